/*
 * Tests how DrawOrderSentences picks and shuffles timing lines into an OrderSentencePool of three
 * parallel lists (time tags, English, Chinese), and how ReadOrderSentences refills that pool from
 * a file. The cases pin the filters: a time tag, a "＠" mark, a sentence end, a line length of 25
 * to 119 characters, and no inner dots, tick marks, headings, numbered items, double spaces or
 * third full stop or exclamation mark. Seeded Random values make each draw repeatable.
 */
#include "content/app_error.h"
#include "lessons/order_sentences.h"
#include "lessons/tests/stored_file.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

QString timingLine(const QString& english, const QString& chinese = u"我的红色铅笔盒在哪里？"_s)
{
    return u"[0:04.50]"_s + english + u"＠"_s + chinese;
}

const QString kSentence = u"Where is my red pencil box?"_s;

TEST(DrawOrderSentences, KeepsLinesThatReadLikeOneSentence)
{
    const struct
    {
        const char* name;
        QString line;
        QString english; // empty: not in the pool
    } cases[] = {
        { "a sentence", timingLine(kSentence), kSentence },
        { "25 characters", timingLine(u"I am Tom."_s, QString(6, u'中')), u"I am Tom."_s },
        { "24 characters", timingLine(u"I am Tom."_s, QString(5, u'中')), {} },
        { "119 characters", timingLine(kSentence, QString(82, u'中')), kSentence },
        { "120 characters", timingLine(kSentence, QString(83, u'中')), {} },
        { "dots inside", timingLine(u"Wait... where is my box?"_s), {} },
        { "dots first", u"..."_s + timingLine(kSentence), kSentence },
        { "tick mark", timingLine(kSentence + u" √"_s), {} },
        { "unit heading", timingLine(u"Unit 3 Where is my pencil box?"_s), {} },
        { "numbered item", timingLine(u"Look at picture 1. Where is it?"_s), {} },
        { "time that reads like a number", u"[0:12.35]"_s + kSentence + u"＠我的红色铅笔盒在哪里？"_s,
            kSentence },
        { "two spaces", timingLine(u"Where is my  red pencil box?"_s), {} },
        { "two full stops", timingLine(kSentence, u"我的。红色。铅笔盒"_s), kSentence },
        { "three full stops", timingLine(kSentence, u"我的。红色。铅笔盒。"_s), {} },
        { "three exclamation marks", timingLine(kSentence, u"我的！红色！铅笔盒！"_s), {} },
        { "no translation mark", u"[0:04.50]Where is my red pencil box? Here it is."_s, {} },
        { "no sentence end", timingLine(u"Where is my red pencil box"_s), {} },
        { "ideographic space", timingLine(u"Where is my　red pencil box?"_s), kSentence },
        { "no time tag", kSentence + u"＠我的红色铅笔盒在哪里？"_s, {} },
    };
    // An ideographic space inside the English is expected back as an ordinary space, and the
    // digits of a time tag do not count as a numbered item.
    for (const auto& c : cases) {
        // A fresh generator and pool for each case keep one case's draw from affecting the next.
        Random random(1);
        OrderSentencePool pool;
        DrawOrderSentences({ c.line }, random, pool);
        EXPECT_EQ(pool.english, c.english.isEmpty() ? QStringList() : QStringList { c.english }) << c.name;
    }

    Random random(1);
    OrderSentencePool pool;
    DrawOrderSentences({ timingLine(kSentence) }, random, pool);
    // The tag keeps its brackets, and the Chinese is the text after "＠".
    EXPECT_EQ(pool.timeTags, QStringList { u"[0:04.50]"_s });
    EXPECT_EQ(pool.chinese, QStringList { u"我的红色铅笔盒在哪里？"_s });
}

TEST(DrawOrderSentences, NoTwoSentencesDifferOnlyInLetterCase)
{
    const QStringList lines = {
        u"[0:04.50]Where is my red pencil box?＠甲"_s,
        u"[0:06.50]WHERE IS MY RED PENCIL BOX?＠乙"_s,
        u"[0:08.50]where is my Red Pencil Box?＠丙"_s,
        u"[0:09.50]This is my new school bag.＠丁"_s,
    };
    // Three lines differ only in letter case, so whatever order a seed draws, exactly one of them
    // is kept beside the fourth line.
    for (quint32 seed = 0; seed < 20; ++seed) {
        Random random(seed);
        OrderSentencePool pool;
        DrawOrderSentences(lines, random, pool);
        ASSERT_EQ(pool.english.size(), 2) << "seed " << seed;
        ASSERT_EQ(pool.timeTags.size(), 2);
        ASSERT_EQ(pool.chinese.size(), 2);
        EXPECT_NE(pool.english.at(0).compare(pool.english.at(1), Qt::CaseInsensitive), 0);
        for (int i = 0; i < 2; ++i) // the three lists stay parallel
            EXPECT_TRUE(
                lines.contains(pool.timeTags.at(i) + pool.english.at(i) + u"＠"_s + pool.chinese.at(i)));
    }
}

TEST(DrawOrderSentences, TheSeedReplaysTheDrawOfEveryLineOnce)
{
    QStringList lines;
    for (int k = 0; k < 8; ++k)
        lines.append(timingLine(u"This is sentence %1 of the lesson."_s.arg(QChar(u'a' + k))));
    const auto draw = [&](quint32 seed) {
        Random random(seed);
        OrderSentencePool pool;
        DrawOrderSentences(lines, random, pool);
        return pool.english;
    };
    const QStringList first = draw(42);
    EXPECT_EQ(draw(42), first);
    ASSERT_EQ(first.size(), lines.size());
    // The eight distinct sentences, a to h, each come back exactly once.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), lines.size());

    QSet<QStringList> orders;
    for (quint32 seed = 0; seed < 10; ++seed)
        orders.insert(draw(seed));
    EXPECT_GT(orders.size(), 1) << "the order does not follow the file";
}

TEST(ReadOrderSentences, RefillsThePoolFromTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = test::WriteStoredFile(dir, u"lesson.lrc"_s, { u"Unit 1"_s, timingLine(kSentence) });
    ASSERT_FALSE(path.isEmpty());

    Random random(3);
    OrderSentencePool pool;
    // The leftover entry must be replaced, not appended to, and the "Unit 1" line without a time
    // tag is dropped.
    pool.english = { u"left over"_s };
    ReadOrderSentences(path, random, pool);
    EXPECT_EQ(pool.english, QStringList { kSentence });
    EXPECT_EQ(pool.timeTags, QStringList { u"[0:04.50]"_s });

    // After the failed read of a missing file all three lists are empty, so the pool is cleared
    // even when AppError is thrown.
    EXPECT_THROW(ReadOrderSentences(dir.filePath(u"missing.lrc"_s), random, pool), AppError);
    EXPECT_TRUE(pool.english.isEmpty() && pool.timeTags.isEmpty() && pool.chinese.isEmpty());
}

} // namespace
