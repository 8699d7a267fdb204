/*
 * Tests the text codec. EncodeSafeText writes the Base64 of the UTF-8 bytes, with rewrites for
 * file names, some spellings and long output, and DecodeSafeText reads stored Base64 back.
 * DecodeSafeText undoes EncodeStoredText, not the file-name form. CountChar and TextBetween are
 * small helpers checked on edge cases.
 */
#include "content/text_codec.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// Plain Base64 of the UTF-8 bytes with none of EncodeSafeText's rewrites, used to build expected
// names.
QString base64Of(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

struct CodecCase
{
    const char16_t* text;
    const char16_t* expected;
};

TEST(EncodeSafeText, FileNameForms)
{
    // "ok?" has the Base64 "b2s/", and its '/', which cannot stand in a file name, is written
    // "(z)".
    const CodecCase cases[] = {
        { u"", u"" },
        { u"abc", u"YWJj" },
        { u"ok?", u"b2s(z)" },
        { u"What's this?", u"V2hhdCdzIHRoaXM(z)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeSafeText(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(EncodeSafeText, SplitsTheSpellingsThatNeedTheirOwnSound)
{
    // Some spellings are rewritten before encoding: blanks are inserted into these words and "ě"
    // becomes "(e)".
    EXPECT_EQ(EncodeSafeText(u"昨天"_s), base64Of(u"昨 天"_s));
    EXPECT_EQ(EncodeSafeText(u"你是蜜蜂"_s), base64Of(u"你 是蜜 蜂"_s));
    EXPECT_EQ(EncodeSafeText(u"ě"_s), base64Of(u"(e)"_s));
}

TEST(EncodeSafeText, LongTextsCarryTheLineBreakCode)
{
    // 58 bytes make ceil(58/3)*4 = 80 Base64 characters, so one "(#13)" follows character 76. 57
    // bytes make exactly 76 characters and get no break.
    const QString text(58, u'a'); // 58 bytes: the Base64 runs past 76 characters
    const QString name = EncodeSafeText(text);
    EXPECT_EQ(name.indexOf(u"(#13)"_s), 76);
    EXPECT_EQ(name.count(u"(#13)"_s), 1);
    EXPECT_EQ(EncodeSafeText(QString(57, u'a')).indexOf(u"(#13)"_s), -1);
}

TEST(DecodeSafeText, StoredValues)
{
    // Blanks and line ends are skipped, missing padding is accepted, a lone leftover character is
    // dropped, and invalid UTF-8 turns into U+FFFD.
    const CodecCase cases[] = {
        { u"", u"" }, { u"YWJj", u"abc" }, { u"YW Jj\r\n", u"abc" }, { u"YQ==", u"a" },
        { u"5L2g5aW9", u"你好" }, { u"YWJjZA=", u"abcd" }, // a lone trailing character would make no byte
        { u"/w==", u"\uFFFD" }, // invalid UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeSafeText(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(DecodeSafeText, NeverUndoesFileNameCodes)
{
    EXPECT_NE(DecodeSafeText(u"b2s(z)"_s), u"ok?"_s);
}

TEST(DecodeSafeText, ReadsWhatTheStoreWrites)
{
    // The 200-character text and the leading U+FEFF must also come back unchanged.
    for (const QString& text :
        { u"Hello, Tom!"_s, u"[0:01.20]Hello.＠你好。"_s, QString(200, u'x'), u"\uFEFFleading mark"_s })
        EXPECT_EQ(DecodeSafeText(EncodeStoredText(text)), text);
}

TEST(CountChar, CountsInTheWholeTextUnlessBlank)
{
    EXPECT_EQ(CountChar(u"。。！"_s, u'。'), 2);
    // A text made only of blanks counts 0, even when the blank is the character counted.
    EXPECT_EQ(CountChar(u"   "_s, u' '), 0);
    EXPECT_EQ(CountChar(u" a b "_s, u' '), 3);
    EXPECT_EQ(CountChar({}, u'a'), 0);
}

TEST(TextBetween, Cases)
{
    struct Case
    {
        QString text, start, end, expected;
    };
    // When the start or end mark is missing, or the end comes only before the start, the result is
    // empty. An empty end mark takes the rest of the text after the start mark.
    const Case cases[] = {
        { u"[0:01.20]Hello.＠你好。"_s, u"]"_s, u"＠"_s, u"Hello."_s },
        { u"[0:01.20]Hello.＠你好。"_s, u"＠"_s, {}, u"你好。"_s },
        { u"abc"_s, u"x"_s, u"c"_s, {} },
        { u"abc"_s, u"a"_s, u"x"_s, {} },
        { u"b]a["_s, u"["_s, u"]"_s, {} },
        { u"aXbXc"_s, u"X"_s, u"X"_s, {} }, // the first end mark is the start mark itself
        { u"<12-13>lesson1＠"_s, u"<"_s, u">"_s, u"12-13"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBetween(c.text, c.start, c.end), c.expected) << c.text.toStdString();
}

} // namespace
