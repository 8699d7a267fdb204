#pragma once
// Sentences of a lesson timing file and the sections its first line divides the file into.
//
// A timing line reads "[" time "]" English "＠" Chinese, where time is minutes ":" seconds
// (0:12.35); a "★" anywhere marks a title line. Each sentence lasts until the time of the next
// line of the file, so the last line of a sectioned file is only an end mark.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoro {

// minutes ":" seconds as seconds, e.g. "1:02.5" = 62.5. Anything else (no ":", a part that is not
// a number) throws AppError: the operation that needed the time stops with the general error report
// (a Chinese message; the text that is no time is in the details).
double ParseLessonTime(const QString& text);

struct TimedLine
{
    int line = 0; // 1-based line number in the file
    double start = 0;
    double end = 0; // time of the file's next line; 0 after the file's last line: to the end of the sound
    QString english; // after the first "]", up to the first "＠" when there is one
    QString chinese; // after the first "＠"; empty without one
    bool isTitle = false; // the line holds a "★"
};

// The sentences of the 1-based lines first .. last of decoded lines, in order. Line numbers outside
// the file are passed over; sentences beyond limits::kMaxSentencesPerLesson are left out, and
// texts are cut to limits::kMaxLineTextLength. An unreadable time tag, of a line read or of the
// line after it, throws AppError.
QList<TimedLine> ReadTimedLines(const QStringList& lines, int first, int last);

struct LessonSection
{
    QString caption; // the section button's caption; empty when the file has no sections
    int first = 1; // 1-based, inclusive; first > last is an empty section
    int last = 0; // a section closes at last + 1: the next section's first line, or n
    bool wholeFile = false; // the section shows lines 1 .. n of the file
};

// The sections by the edition's "RCLabel" setting (letter case ignored) and the file's first line:
//   "P"         header "a,b,c": "首　页" 2..a-1, "课文 A" a..b-1, "课文 B" b..c-1, "课文 C" c..n-1
//   contains W  header "m":     "Unit 1 (第1单元)" 2..m-1, "Unit 2 (第2单元)" m..n-1
//   otherwise   one section without caption, lines 1..n
// A section that closes where it opens has no lines (header "2,9,14": no "首　页"); another whose
// closing number (the next section's first line, or n) is below 3 is the whole file after the
// header, lines 2..n. A header that does not read as integers makes the file one section without
// caption, lines 1..n. The header line is never read as a sentence.
// Sections are clipped to the file, so a header that points past its end never reads outside it,
// and never takes the end mark (the file's last line) for a sentence.
QList<LessonSection> SectionRanges(const QStringList& lines, const QString& rcLabel);

} // namespace lumoro
