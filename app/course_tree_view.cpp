/*
 * Fills a QTreeWidget from a CourseTree and maps a leaf item back to its volume, unit and lesson
 * indices. BuildCourseTree adds nodes depth-first with updates switched off. One NodePictures
 * cache is shared across the whole build, so each picture index is rendered once and each
 * (picture, selected) pair becomes one QIcon. PositionOf accepts only items exactly three levels
 * deep.
 */
#include "app/course_tree_view.h"

#include "app/pictures.h"

#include <QHash>
#include <QPair>
#include <QTreeWidget>

namespace lumoro {

namespace {

// The pictures of one build: a handful of (picture, selected picture) pairs serve every node.
class NodePictures
{
public:
    QIcon operator()(const CourseNode& node)
    {
        // Keyed by both indices, since one normal picture can pair with different selected
        // pictures.
        const QPair<int, int> key(node.ImageIndex, node.SelectedIndex);
        if (const auto found = m_made.constFind(key); found != m_made.constEnd())
            return *found;
        QIcon picture;
        picture.addPixmap(plain(node.ImageIndex), QIcon::Normal);
        picture.addPixmap(plain(node.SelectedIndex), QIcon::Selected);
        m_made.insert(key, picture);
        return picture;
    }

private:
    QPixmap plain(int index)
    {
        if (!m_plain.contains(index))
            m_plain.insert(index, TreePicture(index).pixmap(32, 32));
        return m_plain.value(index);
    }

    QHash<int, QPixmap> m_plain;
    QHash<QPair<int, int>, QIcon> m_made;
};

void AddNode(QTreeWidget& view, QTreeWidgetItem* parent, const CourseNode& node, NodePictures& pictures)
{
    // A top-level item is created in the view and a deeper one under its parent; appending keeps
    // document order.
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&view);
    item->setText(0, node.text);
    item->setIcon(0, pictures(node));
    for (const CourseNode& child : node.children)
        AddNode(view, item, child, pictures);
}

} // namespace

void BuildCourseTree(QTreeWidget& view, const CourseTree& tree)
{
    // Painting is held off while the whole tree is cleared, rebuilt and expanded.
    view.setUpdatesEnabled(false);
    view.clear();
    NodePictures pictures;
    for (const CourseNode& volume : tree.volumes)
        AddNode(view, nullptr, volume, pictures);
    view.expandAll();
    view.setUpdatesEnabled(true);
}

std::optional<LessonPosition> PositionOf(const QTreeWidgetItem* item)
{
    // An item with children is a volume or unit, never a lesson.
    if (item == nullptr || item->childCount() > 0)
        return std::nullopt;
    const QTreeWidgetItem* unit = item->parent();
    const QTreeWidgetItem* volume = unit != nullptr ? unit->parent() : nullptr;
    // Rejects items not at depth three. For example, a childless unit has a volume as its parent
    // and no grandparent, so volume is null here.
    if (volume == nullptr || volume->parent() != nullptr)
        return std::nullopt;
    const QTreeWidget* view = item->treeWidget();
    if (view == nullptr)
        return std::nullopt;
    // The const_casts only satisfy Qt's index functions, which take non-const pointers and only
    // look up positions.
    return LessonPosition { view->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(volume)),
        volume->indexOfChild(const_cast<QTreeWidgetItem*>(unit)),
        unit->indexOfChild(const_cast<QTreeWidgetItem*>(item)) };
}

QTreeWidgetItem* FirstLessonItem(const QTreeWidget& view)
{
    QTreeWidgetItem* volume = view.topLevelItem(0);
    QTreeWidgetItem* unit = volume != nullptr ? volume->child(0) : nullptr;
    // An empty first volume or unit yields nullptr.
    return unit != nullptr ? unit->child(0) : nullptr;
}

} // namespace lumoro
