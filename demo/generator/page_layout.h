#pragma once
// The point-reading book of one volume: where every printed text, picture and clickable rectangle
// goes on the double pages, the hotspot lines of each point-reading lesson file and the page
// index. Measuring uses the same fonts as painting (page_painter.h), so a hotspot covers exactly
// what is printed under it. Needs a QGuiApplication (fonts).

#include "demo/generator/course.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

namespace lumoro::demo {

constexpr int kSpreadWidth = 1600; // the settings' ibook_Width
constexpr int kSpreadHeight = 1134; // the settings' ibook_height
constexpr int kPageWidth = kSpreadWidth / 2;
constexpr int kSentenceFontSize = 30;

// A lesson as the book shows it: one lesson file and one sound in the book's Lesson folder.
struct ReadingLesson
{
    QString name; // file name stem of its .lrc and .mp3, e.g. "Unit 1 Lesson 1"
    QString heading; // shown above the title, e.g. "Unit 1 Hello"
    const Lesson* lesson = nullptr;
    QStringList spans; // per line of lesson->allLines(): "start,end" in the lesson sound
};

enum class ItemType {
    Banner, // the lesson's title band
    Scene, // the lesson's picture
    SectionTitle, // a title line inside the lesson
    Sentence, // one line of text with its speaker
    NoteBadge, // the mark of a study note
    LearnHeading, // "Let's learn" above the word cards
    WordCard, // a word with its picture
    Link, // a button that leads to another page
    ContentsTitle,
    ContentsRow,
    Cover, // the book's own page beside the contents
    Filler, // a page between lessons: a large picture
};

struct PageItem
{
    ItemType type = ItemType::Sentence;
    QRect rect; // spread pixels
    QString text; // English, caption or word
    QString detail; // Chinese, page number or heading
    QString emoji; // picture or speaker
    int colour = 0; // index into the book's palette (one colour per unit)
};

struct Spread
{
    QString label; // "目录", "S1-S2", "1-2", ...
    QString leftNumber; // printed page numbers; empty on the contents spread
    QString rightNumber;
    QString leftHeader;
    QString rightHeader;
    QList<PageItem> items;
};

// One clickable rectangle: the line "｛label,x,y,w,h,kind｝payload" of a lesson file.
struct HotspotLine
{
    QString lessonName;
    QString label;
    QRect rect;
    int kind = 0;
    QString payload;

    QString text() const;
};

struct BookLayout
{
    QList<Spread> spreads; // the contents spread first
    int pageCount = 0; // printed pages, "S" pages included
    QList<HotspotLine> hotspots; // lesson pages, in page order
    QList<HotspotLine> indexLines; // 目录.lrc: one link per lesson, in page order

    QStringList labels() const;
    // The stored lines of one lesson file (decoded form).
    QStringList lessonLines(const QString& lessonName) const;
};

// The fonts of the printed page, shared by layout and painting.
QFont PageFont(int pixelSize, bool bold = false);
QFont EmojiFont(int pixelSize);

// Lays the lessons out one after another, the first (the starter) on the "S" pages, each lesson
// from a new page, never two lessons starting on one double page. Throws DemoError when a page
// label would be found inside another page's lines: this program takes a page's lines by their
// whole label, but readers that match labels as substrings must show the demo book right too.
// faces maps a line's speaker to the emoji printed beside the line.
BookLayout LayOutBook(
    const QString& volumeCaption, const QMap<QString, QString>& faces, const QList<ReadingLesson>& lessons);

// The contents page of a volume whose pages are not in the demo: it says so and links nowhere.
Spread PlaceholderContents(const QString& volumeCaption);

} // namespace lumoro::demo
