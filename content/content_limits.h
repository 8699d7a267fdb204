#pragma once
// The limits on what the program reads from content files. Real content stays far below each of
// them; a damaged or hostile file above one is cut or refused there, so that reading it can never
// exhaust memory or keep the program busy where the pupil waits. Each limit names what happens
// beyond it.

#include <QString>

namespace lumoro::limits {

// Lengths are counted in UTF-16 units, as QString counts them.

// An XML content file (course tree, volume word file) larger than this is not read: a word file
// of 3,000 words is under 2 MiB. The reading fails as a file that cannot be read does.
inline constexpr qsizetype kMaxXmlFileBytes = 64 * 1024 * 1024;

// A settings or lesson text file larger than this is not read (real ones are a few KiB): a
// settings file then gives the defaults, a lesson file the error of a file that cannot be read.
inline constexpr qsizetype kMaxTextFileBytes = 16 * 1024 * 1024;

// An inflated lesson sound larger than this is refused (the sound stays silent). The longest
// real lessons are a few minutes of MP3, a few MiB; a damaged stream could otherwise inflate to
// gigabytes.
inline constexpr qsizetype kMaxInflatedSoundBytes = 256 * 1024 * 1024;

// The memory one decoded picture may take, in MiB: Qt's image allocation limit, set for the whole
// program at start (LimitPictureMemory). An 8000x8000 page scan fits at 4 bytes a pixel; a
// picture larger than the size it is shown at is read at that size, and one whose header claims
// more than this even so is refused (the picture stays missing).
inline constexpr int kMaxPictureMiB = 256;

// A text shown in one line (a caption of the table of contents, a word, its meaning and
// phonetics, a sentence, a translation, a hotspot's word or label, the edition's name) is cut to
// this length; laying out megabytes of text in one label keeps the program busy for a minute.
inline constexpr qsizetype kMaxLineTextLength = 1024;

// Longer texts shown in a box of several lines (a word's explanation, a note of a page) are cut
// to this length.
inline constexpr qsizetype kMaxBoxTextLength = 16 * 1024;

// Nesting of the course tree below the document element; deeper elements are left out (a table
// of contents is three levels deep).
inline constexpr int kMaxCourseTreeDepth = 32;

// Nodes of the course tree; further elements are left out.
inline constexpr int kMaxCourseTreeNodes = 20000;

// Words of one volume word file that are read; further elements are left out of every list.
inline constexpr int kMaxWordsPerVolume = 20000;

// Words of one lesson; further words of the lesson are left out.
inline constexpr int kMaxWordsPerLesson = 1000;

// Lines of one lesson timing file, point-reading lesson file or page index; further lines are
// left out (a lesson has a few dozen).
inline constexpr int kMaxLessonFileLines = 20000;

// Sentences of a lesson read at once; further ones are left out.
inline constexpr int kMaxSentencesPerLesson = 2000;

// Hotspots of one textbook page: the point-reading window has this many hotspot labels, and
// further lines of the page are ignored.
inline constexpr int kMaxHotspotsPerPage = 320;

// Page labels of one volume in the settings; further labels are left out.
inline constexpr int kMaxPageLabels = 2000;

// The text cut to at most maxLength UTF-16 units, never between the two halves of a character
// outside the Basic Multilingual Plane.
inline QString CutText(QString text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    qsizetype length = maxLength;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    text.truncate(length);
    return text;
}

} // namespace lumoro::limits
