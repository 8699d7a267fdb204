// A volume word file cut short (a copy interrupted, a full disk) while the pupil learns: the answer
// is never written into the damaged file, and the pupil may take back the file as it was before
// this run's first change.
#include "app/tests/pupil/pupil_path.h"
#include "content/word_file_backups.h"
#include "widgets/progress_recorder.h"
#include "widgets/word_file_restore.h"

#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

class DamagedWordFile : public PupilPath
{
protected:
    QString wordFile() const { return dataFile(u"PQ/xml/hanzi1.xml"_s); }
    QByteArray bytesOnDisk() const
    {
        QFile file(wordFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void cutShort() const
    {
        const QByteArray whole = bytesOnDisk();
        QFile file(wordFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(whole.size() / 2));
    }
    // The spelling drill on Unit 1 Lesson 1, one wrong answer given (the run's first write, which
    // keeps the backup), then the file is cut short under the program's feet.
    void answerThenDamage()
    {
        startOnLesson(0, 0, 0);
        pressToolButton(main().toolButton(u"tb_word_practice"_s));
        clickMovie(u"study_pinxie"_s);
        type(u"txtword"_s, u"helo"_s);
        pressEnterHeld(u"txtword"_s, 0);
        ASSERT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"1"_s);
        cutShort();
        prompt.clear();
    }
};

TEST_F(DamagedWordFile, TheNextAnswerOffersTheBackupAndLandsInTheRestoredFile)
{
    answerThenDamage();
    prompt.answerNext(true);
    pressEnterHeld(u"txtword"_s, 0);

    ASSERT_GE(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown().first().text, WordFileDamagedText());
    EXPECT_EQ(prompt.shown().first().title, WordFileRestoreTitle());
    // The backup is the file before this run's first answer; the answer just given is in it.
    EXPECT_TRUE(WordFileParses(wordFile()));
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"1"_s);
}

TEST_F(DamagedWordFile, NoLeavesTheDamagedFileUntouchedAndSaysTheAnswerWasNotSaved)
{
    answerThenDamage();
    const QByteArray damaged = bytesOnDisk();
    prompt.answerNext(false);
    pressEnterHeld(u"txtword"_s, 0);

    EXPECT_EQ(bytesOnDisk(), damaged);
    EXPECT_EQ(prompt.last().text, ProgressNotSavedText());
    // The pupil goes on with the drill; the next answer asks again rather than failing silently.
    prompt.answerNext(true);
    pressEnterHeld(u"txtword"_s, 0);
    EXPECT_TRUE(WordFileParses(wordFile()));
}

TEST_F(DamagedWordFile, ALessonOfADamagedVolumeOpensFromTheBackup)
{
    answerThenDamage();
    click(u"btnexit"_s);
    prompt.answerNext(true);
    clickLesson(0, 0, 1);

    EXPECT_TRUE(WordFileParses(wordFile()));
    EXPECT_EQ(main().state().words.English, (QStringList { u"bag"_s, u"book"_s }));
}

} // namespace
} // namespace lumoro::testing
