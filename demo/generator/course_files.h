#pragma once
// The text and XML files of an edition, in the exact forms the program reads: the settings file,
// the course tree, the volume word files, the training word books and the lesson timing files.
// Stored texts go through the program's own codec (content/text_codec.h).

#include "demo/generator/course.h"
#include "demo/generator/lesson_track.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumoro::demo {

// What the settings file says about one volume's point-reading book.
struct BookPages
{
    int pageCount = 0; // printed pages, "S" pages included
    QStringList labels; // "目录" first, then one label per double page
};

// Data/systxt/Set<code>.ini: [BasicSet] pointing at the folder, [Book] with the twelve page
// counts and one label list per volume (books[i] is volume ordinal i + 1).
QByteArray SettingsFileBytes(const ChooserEntry& entry, const Folder& folder, const QList<BookPages>& books);

// Data/<code>/xml/unit.xml: volumes, units and lessons with their captions and tree pictures.
QByteArray CourseTreeBytes(const Folder& folder);

// "start,end" of an example sentence in Data/systxt/Snd_Sentence.dat (times as FormatLessonTime).
using SentenceSpanLookup = std::function<QString(const Word& word, const Example& example)>;

// Data/<code>/xml/hanzi<N>.xml: one element per word named by its lesson tag, with every attribute
// the program reads present (empty where there is no value), practice counters empty.
QByteArray WordFileBytes(const Volume& volume, const SentenceSpanLookup& spanOf);

// Data/<code>/xml/Wbook<N>.xml, the word book of the training movie (dhrz.txt), which reads it
// with the runtime object's readXmlRecords: one <word> element per word of the volume, directly in
// the document element, in course order; a word of two lessons appears twice. Plain UTF-8 texts
// (no Base64):
//   <wbook edition="PQ" ordinal="1" volume="三年级上册">
//     <word unit="Unit 1 Hello" lesson="Lesson 1" tag="lesson101" English="pen" Chinese="钢笔"
//           yinbiao="/pen/" info="(n.名词)" sound="cGVu.mp3" meaningSound="6ZKi56yU.mp3"
//           picture="picture/pen.png"/>
// unit and lesson are the captions of the course tree, tag the lesson's tag in the volume word
// file. sound and meaningSound are file names in the edition's sound folder (the "strpath" the
// movie is given), picture is relative to Data/ and empty when the word has none. Pictures are
// shared by all editions: hasPicture tells whether any edition gives the English word one.
QByteArray WordBookBytes(
    const Folder& folder, const Volume& volume, const std::function<bool(const QString&)>& hasPicture);

// A lesson timing file: the header the layout needs, one "[time]English＠Chinese" line per text
// line (track.starts[i] is line i's time) and, in the sectioned layouts, the end-mark line. Every
// line Base64, CR LF between lines and none after the last (the last line is the end mark).
QByteArray LessonTimingBytes(LessonLayout layout, const Lesson& lesson, const Track& track);

// Lines stored as the lesson files store them: each Base64 of its UTF-8, joined by CR LF.
QByteArray StoredLines(const QStringList& lines);

// The text a line shows and speaks: the English without its title mark.
QString SpokenEnglish(const TextLine& line);

} // namespace lumoro::demo
