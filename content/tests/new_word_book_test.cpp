/*
 * Tests the new-word book: which Fav values mark a word, and how practice totals and right answers
 * become a count and a percentage. It also tests listing, adding and removing marked words in a
 * small word file, where only the mark changes.
 */
#include "content/new_word_book.h"
#include "content/word_file.h"
#include "content_test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;

namespace {

TEST(NewWordBook, IsNewWordLooksForA1Anywhere)
{
    // Per the test's name, a 1 anywhere in Fav marks a word: "11" and " 1" count, while "0", "2"
    // and an empty value do not.
    const std::pair<QString, bool> cases[] = {
        { u"1"_s, true },
        { u"11"_s, true },
        { u" 1"_s, true },
        { u""_s, false },
        { u"0"_s, false },
        { u"2"_s, false },
    };
    for (const auto& [fav, expected] : cases)
        EXPECT_EQ(IsNewWord(fav), expected) << fav.toStdString();
}

TEST(NewWordBook, PracticeFigures)
{
    // Accuracy is right times 100 over total, truncated, so 2 of 3 gives 66% and a total of 0
    // gives 0%. An empty total shows 未练习 with no accuracy. A non-numeric total is shown as it is,
    // with 0%.
    struct Case
    {
        QString total, right, count, accuracy;
    } const cases[] = {
        { u"3"_s, u"2"_s, u"3"_s, u"66%"_s }, { u"3"_s, u""_s, u"3"_s, u"0%"_s },
        { u""_s, u"2"_s, u"未练习"_s, u""_s }, { u"0"_s, u"0"_s, u"0"_s, u"0%"_s },
        { u"x"_s, u"1"_s, u"x"_s, u"0%"_s }, { u"4"_s, u"4"_s, u"4"_s, u"100%"_s },
        { u"3"_s, u"-2"_s, u"3"_s, u"-66%"_s }, // truncates toward zero
    };
    for (const Case& c : cases) {
        const PracticeFigures figures = PracticeFiguresFor(c.total, c.right);
        EXPECT_EQ(figures.practiceCount, c.count) << c.total.toStdString() << "/" << c.right.toStdString();
        EXPECT_EQ(figures.accuracy, c.accuracy) << c.total.toStdString() << "/" << c.right.toStdString();
    }
}

class NewWordBookFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteBytes(path,
            WordFile({
                { "lesson101", u"apple"_s, u"苹果"_s, u"1"_s, u"2"_s, u"3"_s },
                { "lesson101", u"pear"_s, u"梨"_s, u"0"_s, {}, {} },
                { "lesson102", u"peach"_s, u"桃"_s, u"11"_s, {}, {} },
                { "lesson102", u"plum"_s, u"李子"_s, {}, {}, {} },
            }));
    }
    QTemporaryDir dir;
    const QString path = dir.path() + u"/hanzi1.xml"_s;
};

TEST_F(NewWordBookFile, ListsTheMarkedWordsInFileOrder)
{
    const QList<NewWordRow> rows = ListNewWords(path);
    ASSERT_EQ(rows.size(), 2);
    // The first field counts rows from 1, and the last is the word's index in the file: apple is
    // word 0 and peach word 2. Peach has no total, so it shows 未练习.
    EXPECT_EQ(rows[0], (NewWordRow { 1, u"apple"_s, u"苹果"_s, u"[x]"_s, u"3"_s, u"66%"_s, 0 }));
    EXPECT_EQ(rows[1], (NewWordRow { 2, u"peach"_s, u"桃"_s, u"[x]"_s, u"未练习"_s, u""_s, 2 }));

    EXPECT_TRUE(ListNewWords(dir.path() + u"/missing.xml"_s).isEmpty());
    // A file cut inside an attribute lists nothing at all.
    WriteBytes(path, "<hanzi><w Fav=");
    EXPECT_TRUE(ListNewWords(path).isEmpty());
}

// Removing peach's Fav attribute stops the listing there, so only apple comes back. Pear's Fav of
// "0" does not stop it, because the attribute is present.
TEST_F(NewWordBookFile, ARecordWithoutTheMarkEndsTheList)
{
    QByteArray bytes = ReadBytes(path);
    bytes.replace(bytes.indexOf("Fav=\"11\""), 8, "");
    WriteBytes(path, bytes);
    const QList<NewWordRow> rows = ListNewWords(path);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].English, u"apple"_s);
}

// Indices are positions in the file: 0 is apple and 3 is plum. Removing apple's mark and adding it
// back leaves its TestTotal and TestRight unchanged.
TEST_F(NewWordBookFile, AddingAndRemovingTouchOnlyTheMark)
{
    ASSERT_TRUE(RemoveNewWord(path, 0));
    EXPECT_EQ(ListNewWords(path).size(), 1);
    ASSERT_TRUE(AddNewWord(path, 3));
    ASSERT_TRUE(AddNewWord(path, 0));
    const QList<WordEntry> words = ReadWordEntries(path);
    EXPECT_EQ(words[0].Fav, u"1"_s);
    EXPECT_EQ(words[0].TestTotal, u"3"_s);
    EXPECT_EQ(words[0].TestRight, u"2"_s);
    EXPECT_EQ(words[3].Fav, u"1"_s);
    EXPECT_EQ(ListNewWords(path).size(), 3);

    QString error;
    // Index 4 is past the last word, so the add fails and the error says why.
    EXPECT_FALSE(AddNewWord(path, 4, &error)); // no such word: nothing to confirm
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
