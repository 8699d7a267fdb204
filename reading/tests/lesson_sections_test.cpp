// The section buttons of lesson study and the cover's texts, as tables.
#include "reading/lesson_sections.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// count includes the header, so Lines("5,9,14", 20) has 20 lines: the header and 19 filler lines.
QStringList Lines(const QString& header, int count)
{
    QStringList lines { header };
    while (lines.size() < count)
        lines.append(u"[0:01.00]line＠行"_s);
    return lines;
}

// One expected section button: whether it shows, its caption, its first and last line, and whether
// it covers the whole file.
struct Expected
{
    bool visible;
    QString caption;
    int first;
    int last;
    bool wholeFile;
};

TEST(LessonSectionsTest, ButtonsByEditionAndHeader)
{
    struct Case
    {
        const char* name;
        QString rcLabel;
        QStringList lines;
        std::array<Expected, 4> buttons;
        // The index of the button the lesson opens on.
        int opening;
    };
    const Case cases[] = {
        { "four parts", u"p"_s, Lines(u"5,9,14"_s, 20),
            { { { true, u"首　页"_s, 2, 4, false }, { true, u"课文 A"_s, 5, 8, false },
                { true, u"课文 B"_s, 9, 13, false }, { true, u"课文 C"_s, 14, 19, false } } },
            0 },
        { "two units", u"W"_s, Lines(u"9"_s, 15),
            { { { false, {}, 1, 0, false }, { false, {}, 1, 0, false },
                { true, u"Unit 1 (第1单元)"_s, 2, 8, false },
                { true, u"Unit 2 (第2单元)"_s, 9, 14, false } } },
            2 },
        { "neither P nor W", u"XP"_s, Lines(u"5,9,14"_s, 20),
            { { { false, {}, 1, 20, true }, { false, {}, 1, 0, false }, { false, {}, 1, 0, false },
                { false, {}, 1, 0, false } } },
            0 },
        { "unreadable header", u"P"_s, Lines(u"[0:00.00]Hello＠你好"_s, 6),
            { { { false, {}, 1, 6, true }, { false, {}, 1, 0, false }, { false, {}, 1, 0, false },
                { false, {}, 1, 0, false } } },
            0 },
        // A header past the end of the file never reaches outside it, nor takes the end mark (the
        // last line) for a sentence; a lesson without a cover page opens on its first part.
        { "no cover page, header past the end", u"P"_s, Lines(u"2,9,40"_s, 20),
            { { { true, u"首　页"_s, 2, 1, false }, { true, u"课文 A"_s, 2, 8, false },
                { true, u"课文 B"_s, 9, 19, false }, { true, u"课文 C"_s, 40, 19, false } } },
            1 },
        { "a part that closes below line 3 is the whole file after the header", u"P"_s,
            Lines(u"1,9,14"_s, 20),
            { { { true, u"首　页"_s, 2, 20, true }, { true, u"课文 A"_s, 2, 8, false },
                { true, u"课文 B"_s, 9, 13, false }, { true, u"课文 C"_s, 14, 19, false } } },
            0 },
        { "no first unit", u"W"_s, Lines(u"2"_s, 9),
            { { { false, {}, 1, 0, false }, { false, {}, 1, 0, false },
                { true, u"Unit 1 (第1单元)"_s, 2, 1, false },
                { true, u"Unit 2 (第2单元)"_s, 2, 8, false } } },
            3 },
    };
    // For every case, the opening button and each of the four buttons are checked, and each
    // failure is labelled with the case name and button number.
    for (const Case& c : cases) {
        const SectionButtons buttons = SectionButtonsFor(c.lines, c.rcLabel);
        EXPECT_EQ(buttons.opening, c.opening) << c.name;
        for (size_t i = 0; i < 4; ++i) {
            const SectionButton& button = buttons.buttons[i];
            const Expected& expected = c.buttons[i];
            const std::string label = std::string(c.name) + " btn" + std::to_string(i + 1);
            EXPECT_EQ(button.visible, expected.visible) << label;
            // Only a visible button of the W edition is expected to be wide.
            EXPECT_EQ(button.wide, c.rcLabel == u"W"_s && expected.visible) << label;
            EXPECT_EQ(button.caption, expected.caption) << label;
            EXPECT_EQ(button.section.first, expected.first) << label;
            EXPECT_EQ(button.section.last, expected.last) << label;
            EXPECT_EQ(button.section.wholeFile, expected.wholeFile) << label;
        }
    }
}

TEST(LessonSectionsTest, CoverCountsTheLinesItBuilds)
{
    const QString preparing = u"正在生成本单元的句子内容，请稍后……\r\r　　"_s;
    EXPECT_EQ(SectionCoverText({ {}, 1, 20, true }, 20), preparing + u"本单元共有句子数：20个"_s);
    EXPECT_EQ(SectionCoverText({ u"课文 C"_s, 14, 19, false }, 20), preparing + u"当前部分共有句子数：6个"_s);
    EXPECT_EQ(SectionCoverText({ u"课文 C"_s, 40, 19, false }, 20), preparing + u"当前部分共有句子数：0个"_s);
    // One of three gives 33%. With nothing to build, 0 of 0 reports 100%.
    EXPECT_EQ(SectionProgressText(1, 3), u"已完成百分比：33%"_s);
    EXPECT_EQ(SectionProgressText(6, 6), u"已完成百分比：100%"_s);
    EXPECT_EQ(SectionProgressText(0, 0), u"已完成百分比：100%"_s);
}

} // namespace
} // namespace lumoro
