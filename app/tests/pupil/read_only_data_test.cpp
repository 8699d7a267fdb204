// A Data folder that takes no writes (a shared or installed copy, a read-only medium): the pupil's
// answers go to the pupil's own folder, the next window reads them from there, and nothing under
// Data/ changes.
#include "app/tests/pupil/pupil_path.h"
#include "content/progress_store.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// Takes write access away from Data, Data/PQ, Data/PQ/xml and the volume 1 word file, with a
// ProgressStore installed that is meant to keep the pupil's progress under m_userFolder.
class ReadOnlyData : public PupilPath
{
protected:
    ReadOnlyData()
    {
        InstallProgressStore(&m_store);
        // The original bytes are kept so that the test can later compare the file byte for byte.
        m_original = bytesOf(wordFile());
        for (const QString& folder : { dataFile(QString()), dataFile(u"PQ"_s), dataFile(u"PQ/xml"_s) })
            QFile::setPermissions(folder, kReadOnlyFolder);
        QFile::setPermissions(wordFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ~ReadOnlyData() override
    {
        for (const QString& folder : { dataFile(QString()), dataFile(u"PQ"_s), dataFile(u"PQ/xml"_s) })
            QFile::setPermissions(folder, kReadOnlyFolder | QFile::WriteOwner);
        // Uninstalled here, before m_store itself is destroyed after this body.
        InstallProgressStore(nullptr);
    }

    QString wordFile() const { return dataFile(u"PQ/xml/hanzi1.xml"_s); }
    QString userCopy() const { return m_store.userCopyOf(wordFile()); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // An unreadable or absent file gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

    QTemporaryDir m_userFolder;
    // dataFile() can be used here because the PupilPath base, and with it its temporary folder, is
    // built before this member.
    ProgressStore m_store { dataFile(QString()), m_userFolder.path() };
    QByteArray m_original;
};

TEST_F(ReadOnlyData, AnswersGoToThePupilsFolderAndDataStaysAsItWas)
{
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"tb_word_practice"_s));
    clickMovie(u"study_pinxie"_s);
    type(u"txtword"_s, u"helo"_s);
    // With zero repeats this is one plain Enter, so the wrong spelling "helo" is submitted once
    // before the right one, which gives two tests and one right answer.
    pressEnterHeld(u"txtword"_s, 0);
    widget<QLineEdit>(u"txtword"_s)->clear();
    type(u"txtword"_s, u"hello"_s);
    click(u"btnfav"_s); // ruler into the new-word book

    EXPECT_TRUE(QFile::exists(userCopy()));
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"2"_s);
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestRight, u"1"_s);
    EXPECT_EQ(wordRecord(1, u"ruler"_s).Fav, u"1"_s);
    EXPECT_EQ(bytesOf(wordFile()), m_original);
    EXPECT_FALSE(QFile::exists(wordFile() + u".bak"_s));
    EXPECT_TRUE(prompt.last().text.startsWith(u"单词[ ruler ]已经成功加入生词本！"_s));
}

} // namespace
} // namespace lumoro::testing
