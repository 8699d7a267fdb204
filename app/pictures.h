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

QIcon ToolBarIcon(ToolIcon icon);

// Index 0: a volume (closed book), 1: a unit (folder), 2: a lesson (page).
QIcon TreePicture(int index);

QPixmap NoWordsPicture();
QPixmap TickPicture();
QPixmap CrossPicture();

} // namespace lumoro
