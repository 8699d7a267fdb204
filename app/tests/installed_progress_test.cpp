// The installed program keeps each user's progress apart from its content. CTest installs the
// build into a fresh prefix and takes the write permissions off its Data/ folder first
// (packaging/install_read_only.cmake); the prefix comes in LUMORO_INSTALLED_PREFIX. The answer is
// recorded as a drill records it (ProgressRecorder), on the progress store the program makes for
// the content it finds from its installed executable.
#include "app/command_line.h"
#include "app/program_progress.h"
#include "content/content_paths.h"
#include "content/course_tree.h"
#include "content/progress_store.h"
#include "content/word_file.h"
#include "services/prompt.h"
#include "widgets/progress_recorder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// Every file under folder with the hash of its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(
                file.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InstalledProgram, WritesProgressIntoTheUsersFolderAndNeverIntoItsData)
{
    const QString prefix = qEnvironmentVariable("LUMORO_INSTALLED_PREFIX");
    ASSERT_FALSE(prefix.isEmpty()) << "run by CTest after install_into_prefix";
    // The user's data folder as the program finds it (XDG_DATA_HOME), in a fresh temporary home
    // rather than the tests' shared one, so that the first write has to make the copy.
    QTemporaryDir userHome;
    ASSERT_TRUE(userHome.isValid());
    qputenv("XDG_DATA_HOME", userHome.path().toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    NameTheProgram();

    // What the installed executable finds: the installed content, known to be installed.
    const ContentFolder content = FindContentFolder(prefix + u"/bin"_s, {});
    ASSERT_EQ(content.folder, QDir::cleanPath(prefix + u"/share/lumoro"_s));
    ASSERT_TRUE(content.installed);
    const QString data = content.folder + u"/Data"_s;
    // Read-only by its permissions, as the install left it; the administrator could still write
    // there, so the test means something when CI runs it as root.
    ASSERT_FALSE(QFileInfo(data).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    const QMap<QString, QByteArray> installedBefore = Snapshot(data);

    const std::unique_ptr<ProgressStore> store = MakeProgramProgressStore(content);
    InstallProgressStore(store.get());
    const QString wordFile = FindContentPath(VolumeWordFilePath(content.folder, u"PQ"_s, 1));
    const QByteArray installedBytes = Bytes(wordFile);
    ASSERT_FALSE(installedBytes.isEmpty()) << wordFile.toStdString();
    const QList<WordEntry> words = ReadWordEntries(ResolveContentPath(wordFile));
    ASSERT_FALSE(words.isEmpty());
    const WordEntry& word = words.first();

    ScriptedPrompt prompt;
    ProgressRecorder recorder(prompt);
    ASSERT_TRUE(recorder.countAnswer(wordFile, word.nodeIndex, true));
    EXPECT_TRUE(prompt.shown().isEmpty());

    // The change is in the user's own copy, kept for this Data/ folder under the same path as
    // under Data/ ...
    const QString copy = UserProgressFolder() + u'/' + DataFolderKey(data) + wordFile.mid(data.size());
    EXPECT_TRUE(copy.startsWith(userHome.path())) << copy.toStdString();
    ASSERT_TRUE(QFileInfo(copy).isFile()) << copy.toStdString();
    const QList<WordEntry> after = ReadWordEntries(ResolveContentPath(wordFile));
    ASSERT_EQ(after.size(), words.size());
    EXPECT_EQ(after.first().TestTotal.toInt(), word.TestTotal.toInt() + 1);
    EXPECT_EQ(after.first().TestRight.toInt(), word.TestRight.toInt() + 1);
    // ... and the next answer goes on from there.
    ASSERT_TRUE(recorder.countAnswer(wordFile, word.nodeIndex, false));
    EXPECT_EQ(
        ReadWordEntries(ResolveContentPath(wordFile)).first().TestTotal.toInt(), word.TestTotal.toInt() + 2);

    // Nothing under the installed Data/ changed or was added: no backup, no temporary file.
    EXPECT_EQ(Bytes(wordFile), installedBytes);
    EXPECT_EQ(Snapshot(data), installedBefore);
    InstallProgressStore(nullptr);
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace
