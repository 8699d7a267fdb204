#pragma once
// The pictures the main window draws for itself: tool bar icons, the three pictures of the table
// of contents, the "no words" picture and the tick and cross that the sentence practice copies.
// Drawn with QPainter so that they stay sharp at any scale and need no image files.

#include <QIcon>
#include <QPixmap>

namespace lumoro {

enum class ToolIcon {
    LessonStudy,
    WordStudy,
    WordPractice,
    Dictation,
    SentencePractice,
    WordOrder,
    NewWordBook,
    WordTable,
    EasyMemorising,
    Training,
    SpecialPractice,
    Exit,
};

inline constexpr int kToolIconCount = int(ToolIcon::Exit) + 1;

// The tool bar's icon as the program shows it: the drawing below, made once by the build
// (app/tools/bake_tool_bar_icons.cpp), so that starting the program draws none of them.
QIcon ToolBarIcon(ToolIcon icon);
// Draws the icon, 40 x 40 pixels.
QPixmap DrawToolBarIcon(ToolIcon icon);

// Index 0: a volume (closed book), 1: a unit (folder), 2: a lesson (page).
QIcon TreePicture(int index);

QPixmap NoWordsPicture();
QPixmap TickPicture();
QPixmap CrossPicture();

} // namespace lumoro
