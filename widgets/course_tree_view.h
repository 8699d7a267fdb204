#pragma once
// The table of contents `tv_mulu` built from a CourseTree, and the way back from a tree item to
// the lesson it stands for. The main window and the word table build their trees here, so that
// both show the same pictures and find the same lesson for the same item.

#include "content/course_tree.h"

#include <QIcon>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace lumoro {

// A node picture: 0 a volume (closed book), 1 a unit (folder), 2 a lesson (page); other indexes
// are taken as the nearest of these.
QIcon TreePicture(int index);

// Replaces every item of the view with the nodes of the tree, in document order, each with its
// picture (its selected picture while selected), and expands them all.
void BuildCourseTree(QTreeWidget& view, const CourseTree& tree);

// The 0-based positions of an item at lesson depth (volume, unit, lesson); std::nullopt for a
// volume or unit item.
std::optional<LessonPosition> PositionOf(const QTreeWidgetItem* item);

// The lesson an item stands for in `tree` (LessonContextFor at PositionOf(item)); std::nullopt for
// a volume or unit item and for a position the tree does not hold.
std::optional<LessonContext> LessonContextOf(const CourseTree& tree, const QTreeWidgetItem* item,
    const QString& programFolder, const QString& editionCode);

// The item of the first lesson of the first unit of the first volume; nullptr when there is none.
QTreeWidgetItem* FirstLessonItem(const QTreeWidget& view);

} // namespace lumoro
