// The pupil's journal beside the word files: an answer typed in the spelling drill is counted in the
// word file and written to the journal of the run; a journal that cannot be written leaves the word
// file's count as it would be and is told to the pupil once.
#include "app/program_journal.h"
#include "app/tests/pupil/pupil_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

class JournalPaths : public PupilPath
{
protected:
    void answerWrongTwice()
    {
        startOnLesson(0, 0, 0);
        pressToolButton(main().toolButton(u"tb_word_practice"_s));
        clickMovie(u"study_pinxie"_s);
        for (int attempt = 0; attempt < 2; ++attempt) {
            type(u"txtword"_s, u"helo"_s);
            pressEnterHeld(u"txtword"_s, 0);
        }
        settle();
    }

    QTemporaryDir folder;
};

TEST_F(JournalPaths, AnAnswerReachesTheWordFileAndTheJournal)
{
    ProgramJournal journal(folder.path(), prompt);
    answerWrongTwice();
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"2"_s);
    const std::optional<QList<AnswerRecord>> answers = journal.journal().answers();
    ASSERT_TRUE(answers.has_value());
    ASSERT_EQ(answers->size(), 2);
    EXPECT_EQ(answers->at(0).edition, u"PQ"_s);
    EXPECT_EQ(answers->at(0).volume, 1);
    EXPECT_EQ(answers->at(0).word, u"hello"_s);
    EXPECT_FALSE(answers->at(0).right);
    EXPECT_TRUE(prompt.shown().isEmpty() || prompt.last().text != JournalNotSavedText());
}

TEST_F(JournalPaths, AJournalThatCannotBeWrittenIsToldOnceAndTheWordFileStillCounts)
{
    // The journal's file name is taken by a folder: it cannot be opened.
    ASSERT_TRUE(QDir(folder.path()).mkpath(Journal::FileName()));
    ProgramJournal journal(folder.path(), prompt);
    answerWrongTwice();
    EXPECT_EQ(wordRecord(1, u"hello"_s).TestTotal, u"2"_s);
    int told = 0;
    for (const auto& shown : prompt.shown())
        told += shown.text == JournalNotSavedText() ? 1 : 0;
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace lumoro::testing
