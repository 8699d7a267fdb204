/*
 * Turns a lesson's sections, from SectionRanges, into the four section buttons and the index of
 * the one opened first, and builds the cover texts shown while a section is built.
 */
#include "reading/lesson_sections.h"

using namespace Qt::StringLiterals;

namespace lumoro {

SectionButtons SectionButtonsFor(const QStringList& lines, const QString& rcLabel)
{
    const QList<LessonSection> sections = SectionRanges(lines, rcLabel);
    SectionButtons result;
    const bool captioned = !sections.isEmpty() && !sections.first().caption.isEmpty();
    if (captioned && sections.size() == 4) {
        for (int i = 0; i < 4; ++i)
            result.buttons[size_t(i)] = { true, false, sections[i].caption, sections[i] };
        // The lesson opens on its first part with lines: a header may give the cover page none.
        result.opening = 0;
        // Walks from the last section to the first, so the lowest index that has lines wins; with
        // part 0 empty and parts 1 to 3 filled, opening is 1. If none has lines, opening stays 0.
        for (int i = 3; i >= 0; --i) {
            if (sections[i].wholeFile || sections[i].first <= sections[i].last)
                result.opening = i;
        }
    } else if (captioned && sections.size() == 2) {
        for (int i = 0; i < 2; ++i)
            result.buttons[size_t(i + 2)] = { true, true, sections[i].caption, sections[i] };
        result.opening = sections[0].wholeFile || sections[0].first <= sections[0].last ? 2 : 3;
    } else {
        result.buttons[0].section
            = sections.isEmpty() ? LessonSection { {}, 1, int(lines.size()), true } : sections.first();
        result.opening = 0;
    }
    return result;
}

QString SectionCoverText(const LessonSection& section, int lineCount)
{
    const QString preparing = u"正在生成本单元的句子内容，请稍后……\r\r　　"_s;
    if (section.wholeFile)
        return preparing + u"本单元共有句子数："_s + QString::number(lineCount) + u"个"_s;
    const int count = qMax(0, section.last - section.first + 1);
    return preparing + u"当前部分共有句子数："_s + QString::number(count) + u"个"_s;
}

QString SectionProgressText(int done, int total)
{
    // Integer division rounds down, so 3 of 8 gives 37%. A total of 0 reports 100%.
    return u"已完成百分比："_s + QString::number(total > 0 ? done * 100 / total : 100) + u"%"_s;
}

} // namespace lumoro
