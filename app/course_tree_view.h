#pragma once
// The table of contents `tv_mulu` built from a CourseTree, and the way back from a tree item to
// the lesson it stands for.

#include "content/course_tree.h"

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace lumoro {

// Replaces every item of the view with the nodes of the tree, in document order, each with its
// picture (its selected picture while selected), and expands them all.
void BuildCourseTree(QTreeWidget& view, const CourseTree& tree);

// The 0-based positions of an item at lesson depth (volume, unit, lesson); std::nullopt for a
// volume or unit item.
std::optional<LessonPosition> PositionOf(const QTreeWidgetItem* item);

// The item of the first lesson of the first unit of the first volume; nullptr when there is none.
QTreeWidgetItem* FirstLessonItem(const QTreeWidget& view);

} // namespace lumoro
