#pragma once
// What the section buttons of lesson study stand for: "首　页" and "课文 A/B/C" in editions whose
// lessons are in four parts, "Unit 1 (第1单元)" and "Unit 2 (第2单元)" in editions of two units
// per lesson, none where the lesson is one text. Rules without a window, tested by tables.

#include "lessons/timed_lines.h"

#include <QString>
#include <QStringList>

#include <array>

namespace lumoro {

struct SectionButton
{
    bool visible = false;
    bool wide = false; // the unit buttons are wider than the part buttons
    QString caption;
    LessonSection section;
};

// btn1 .. btn4 and the one shown when the lesson opens.
struct SectionButtons
{
    std::array<SectionButton, 4> buttons;
    int opening = 0;
};

// The buttons for a lesson's decoded timing lines and the edition's "RCLabel". Sections never
// reach past the file; a file whose header cannot be read shows whole, without buttons.
SectionButtons SectionButtonsFor(const QStringList& lines, const QString& rcLabel);

// The cover's text while a section is built: how many lines it has (the whole file's or the
// section's).
QString SectionCoverText(const LessonSection& section, int lineCount);

// The cover's text after `done` of `total` lines: "已完成百分比：p%".
QString SectionProgressText(int done, int total);

} // namespace lumoro
