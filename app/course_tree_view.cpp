#include "app/course_tree_view.h"

#include "app/pictures.h"

#include <QTreeWidget>

namespace lumoro {

namespace {

QIcon NodePicture(const CourseNode& node)
{
    QIcon picture;
    const auto addPicture = [&picture](int index, QIcon::Mode mode) {
        const QIcon source = TreePicture(index);
        for (const QSize& size : source.availableSizes())
            picture.addPixmap(source.pixmap(size), mode);
    };
    addPicture(node.ImageIndex, QIcon::Normal);
    addPicture(node.SelectedIndex, QIcon::Selected);
    return picture;
}

void AddNode(QTreeWidget& view, QTreeWidgetItem* parent, const CourseNode& node)
{
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&view);
    item->setText(0, node.text);
    item->setIcon(0, NodePicture(node));
    for (const CourseNode& child : node.children)
        AddNode(view, item, child);
}

} // namespace

void BuildCourseTree(QTreeWidget& view, const CourseTree& tree)
{
    view.setUpdatesEnabled(false);
    view.clear();
    for (const CourseNode& volume : tree.volumes)
        AddNode(view, nullptr, volume);
    view.expandAll();
    view.setUpdatesEnabled(true);
}

std::optional<LessonPosition> PositionOf(const QTreeWidgetItem* item)
{
    if (item == nullptr || item->childCount() > 0)
        return std::nullopt;
    const QTreeWidgetItem* unit = item->parent();
    const QTreeWidgetItem* volume = unit != nullptr ? unit->parent() : nullptr;
    if (volume == nullptr || volume->parent() != nullptr)
        return std::nullopt;
    const QTreeWidget* view = item->treeWidget();
    if (view == nullptr)
        return std::nullopt;
    return LessonPosition {view->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(volume)),
        volume->indexOfChild(const_cast<QTreeWidgetItem*>(unit)),
        unit->indexOfChild(const_cast<QTreeWidgetItem*>(item))};
}

QTreeWidgetItem* FirstLessonItem(const QTreeWidget& view)
{
    QTreeWidgetItem* volume = view.topLevelItem(0);
    QTreeWidgetItem* unit = volume != nullptr ? volume->child(0) : nullptr;
    return unit != nullptr ? unit->child(0) : nullptr;
}

} // namespace lumoro
