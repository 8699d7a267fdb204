#pragma once
// The pictures the main window draws for itself: tool bar icons, the "no words" picture and the
// tick and cross that the sentence practice copies. Drawn with QPainter so that they stay sharp
// at any scale and need no image files. (The table of contents draws its own node pictures,
// widgets/course_tree_view.h, as the word table shows the same tree.)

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

QPixmap NoWordsPicture();
QPixmap TickPicture();
QPixmap CrossPicture();

} // namespace lumoro
