#pragma once
// The demo course as written in demo/course/: editions, volumes, units, lessons, words and the
// point-reading book. Loading checks everything the program will rely on (names that become folder
// and file names, section counts that the lesson files' headers describe, five or more words per
// volume), so that a mistake in the course stops the build instead of reaching a pupil.

#include "content/textbook_settings.h"
#include "demo/generator/demo_error.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

namespace lumoro::demo {

// One line of a lesson text. A "★" in the English marks a title line.
struct TextLine
{
    QString english;
    QString chinese;
    QString speaker; // key into the folder's speaker voices; empty = narrator

    bool isTitle() const { return english.contains(u'★'); }
};

struct Example
{
    QString english;
    QString chinese;
};

struct Word
{
    QString english;
    QString yinbiao; // phonetic transcription as shown, e.g. "/pen/"
    QString chinese;
    QString info; // part of speech and notes, e.g. "(n.名词)"
    QString emoji; // picture source; empty = the word has no picture
    QList<Example> examples; // 1 to 5
};

// A study note of the point-reading page, shown beside the line whose English it names.
struct Note
{
    QString line;
    QString text; // "#13 " stands for a line break, as in the lesson files
};

struct Lesson
{
    QString caption; // also a file name
    QString scene; // a few emoji drawn as the lesson's picture on its textbook page
    QList<QList<TextLine>> sections; // as many as the folder's lesson layout has
    QList<Word> words;
    QList<Note> notes;

    QList<TextLine> allLines() const;
};

struct Unit
{
    QString caption; // also a folder name, unique in its edition
    QList<Lesson> lessons;
};

struct Volume
{
    int ordinal = 0; // VolumeOrdinal, 1-based
    int volumeNo = 0; // VolumeNo 1..12
    QString caption; // "三年级上册"
    QList<Unit> units;
    // Point-reading pages are made for a volume that has a starter (the "S" pages before page 1);
    // other volumes get a contents page that says the book has no pages yet.
    bool hasBook = false;
    Lesson starter;

    int wordCount() const;
};

// The three ways a lesson file begins (header line) and is cut into sections.
enum class LessonLayout {
    FourParts, // RCLabel "P": header "a,b,c"; 首页, 课文 A, B, C; an end-mark line closes the file
    TwoUnits, // RCLabel contains "W": header "m"; Unit 1, Unit 2; an end-mark line closes the file
    Plain, // anything else: no header, one section, the last line plays to the end of the sound
};
int SectionCount(LessonLayout layout);

struct Voices
{
    QString english; // espeak-ng voice for words
    QString chinese; // espeak-ng voice for meanings
    int wordSpeed = 120; // words per minute
    int sentenceSpeed = 135;
    int chineseSpeed = 150;
    QMap<QString, QString> speakers; // speaker key -> voice for lesson lines; "" = narrator
    QMap<QString, QString> faces; // speaker key -> emoji printed beside the line in the book
};

// One edition folder Data/<code>/ with its own content.
struct Folder
{
    QString code; // the EditionCode ("BanBen")
    QString jiaoCai; // display name
    QString rcLabel;
    QString gBegin;
    bool dianDu = true;
    GradeStart gradeStart;
    Voices voices;
    QList<Volume> volumes;

    LessonLayout layout() const;
};

// One entry of the edition chooser: a settings file Data/systxt/Set<code>.ini and its picture.
struct ChooserEntry
{
    int index = 0; // 0-based; the picture is Data/systxt/<index + 1>.jpg
    QString code; // SettingsCode
    QString label; // as the chooser lists it
    QString folder; // the Folder whose content the settings point at
    QColor top;
    QColor bottom;
    QString emoji;
};

struct Course
{
    QList<Folder> folders;
    QList<ChooserEntry> chooser;
    // The sounds of the letters and phonetic symbols movies ("alphabetSounds" in editions.json).
    bool alphabetSounds = false;

    const Folder& folder(const QString& code) const;
};

// Reads demo/course/editions.json and the volume files it names. Throws DemoError.
Course LoadCourse(const QString& courseDir);

} // namespace lumoro::demo
