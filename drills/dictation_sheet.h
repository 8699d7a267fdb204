#pragma once
// The printable dictation sheet ("打印听写单") for a dictation on paper: the lesson's words as
// numbered lines, each with its meaning and a line to write the word on, and from a new page the
// answer key. It goes through Qt's print dialog, which also writes PDF files.

#include "widgets/word_run.h"

#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace lumoro {

class Prompt;

struct DictationSheet
{
    QString lessonDisplayName;
    QList<DrillWord> words;
};

// Paints the sheet onto the device's pages: the words to write from the first page on, the answer
// key from the page after them. Returns the number of pages painted, 0 when the device could not
// be opened (a PDF file that cannot be written, say).
int PaintDictationSheet(QPagedPaintDevice& device, const DictationSheet& sheet);

// Lets the pupil choose the printer, or a PDF file; false when they cancel.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Qt's print dialog. On a machine without a printer it offers a PDF file in the documents folder
// (the home folder where there is none), named after the sheet.
PrinterChooser PrintDialogChooser();

// "打印听写单": asks where to print and prints. A sheet that could not be printed is told to the
// pupil; a cancelled dialog prints nothing and says nothing.
void PrintDictationSheet(
    const DictationSheet& sheet, const PrinterChooser& choose, QWidget* parent, Prompt& prompt);

} // namespace lumoro
