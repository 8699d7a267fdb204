#pragma once
// The lines of the point-reading files: clickable rectangles of a page picture (point-reading
// lesson files) and the page index "目录.lrc" that tells on which page each lesson begins.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

enum class HotspotKind {
    LinkHotspot, // "0": jumps to another page and lesson file
    WordHotspot, // "1": plays a word sound
    SentenceHotspot, // "2": plays a span of the lesson sound
    SentenceOrWordHotspot, // "3": a span when its span text is long enough, else a word
    NoteHotspot, // "4": shows a study note
    OtherHotspot, // anything else: a rectangle without actions
};

// One decoded line "｛" label "," x "," y "," w "," h "," kind "｝" payload.
struct PageHotspotLine {
    QString pageKey; // the label between "｛" and the first ","
    QRect rect; // at the page picture's stored size
    HotspotKind kind = HotspotKind::OtherHotspot;
    // Link: target page label; word: the word; sentence: "[" span "]" with span "start,end";
    // note: the note. Kind 3 with a span shorter than 6 characters: the word between "｝" and "＠",
    // empty for a dead hotspot.
    QString text;
    // Link: target lesson file name; sentence kinds: the translation; empty otherwise.
    // Translations and notes keep their "#13 " marks (see ExpandLineMarks).
    QString slot;
    bool playsSentence = false; // text is a span: kind 2, or kind 3 with a span of 6+ characters
};

// The hotspot of a decoded line; nullopt when its geometry does not read as four integers and a kind.
// Texts are cut to the limits of content_limits.h (the slot, a translation or note, to a box's).
std::optional<PageHotspotLine> ParsePageHotspotLine(const QString& line);

struct PageHotspot {
    PageHotspotLine line;
    bool fromPreviousLesson = false; // read from the previous lesson file, else the current one
};

// The hotspots of a page, numbered as the page shows them: first the lines of the previous lesson
// file that contain the page label, then those of the current lesson file that contain "｛" and the
// label, each in file order. A line whose geometry cannot be read is skipped without using up a
// number; the page has at most limits::kMaxHotspotsPerPage hotspots, further lines are ignored.
QList<PageHotspot> PageHotspots(
    const QString& pageLabel, const QStringList& previousLines, const QStringList& currentLines);

// A translation or note with each "#13 " (with its space) turned into a line break.
QString ExpandLineMarks(const QString& text);

// One decoded line "<" page label ">" lesson file name "＠" ... of the page index.
struct PageIndexLine {
    QString pageLabel; // the page (or page pair) on which the lesson begins
    QString lessonName; // names both the lesson file and its sound
};

PageIndexLine ParsePageIndexLine(const QString& line);

// The number of a page label: its part before "-" as an integer; a part marked "S" (pages before
// page 1) loses its "S"s and 50, so "S2-S3" is -48. nullopt when that part is not a number.
std::optional<int> PageNumber(const QString& label);

struct PageLessons {
    QString current; // lesson file of the page
    QString previous; // lesson file before it when the page opens a lesson, else empty
};

// The lesson of a page from the decoded index lines: the line whose label is the page's, or the
// line whose page number lies strictly before the page's and whose next line's lies after it;
// failing both, the last line's lesson.
PageLessons FindPageLessons(const QString& pageLabel, const QStringList& indexLines);

} // namespace lumoro
