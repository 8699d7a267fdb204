#pragma once
// The word table's search: a typed English word looked up in every volume of the edition, lesson
// by lesson as the table of contents lists them. Computed without a window.

#include "content/course_tree.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumoro {

// Where a word stands: its lesson in the tree and its row in that lesson's word list.
struct WordHit
{
    LessonPosition lesson;
    int row = 0;
    bool operator==(const WordHit&) const = default;
};

// The form a typed and a stored word are compared in: trimmed, inner spaces made single,
// lower-cased, the typed apostrophe made the course's.
QString SearchForm(const QString& word);

// Every place of `typed` in the edition, in the order of the tree: for each volume its word file
// (hanzi<volume position + 1>.xml), for each lesson of the volume the words whose element name
// holds the lesson's tag, in file order. A volume whose word file cannot be read is passed over.
// Empty for an empty search.
QList<WordHit> FindWordInEdition(
    const CourseTree& tree, const QString& programFolder, const QString& editionCode, const QString& typed);

// The hit to show: the first one after the place shown now (so that searching again goes on to
// the next place of the same word), else the first of all; none when there is no hit.
std::optional<WordHit> NextHit(const QList<WordHit>& hits, const std::optional<WordHit>& shown);

} // namespace lumoro
