/*
 * Fills a QTreeWidget from a CourseTree by recursion, and maps a lesson item back to its volume,
 * unit and lesson indexes. Each item gets an icon whose normal and selected pixmaps come from
 * three drawn pictures. A NodePictures cache lives for one build, so each picture index is painted
 * once and each (picture, selected) pair makes one QIcon. PositionOf accepts only childless items
 * exactly three levels deep, and LessonContextOf passes that position on to LessonContextFor.
 */
#include "widgets/course_tree_view.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPolygonF>
#include <QTreeWidget>

#include <algorithm>

namespace lumoro {

namespace {

QPen Outline(QColor color, qreal width)
{
    // Round caps and joins round off the ends and corners of the thick strokes.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush Glossy(QColor top, QColor bottom, QRectF area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPainterPath ClosedShape(std::initializer_list<QPointF> corners)
{
    QPainterPath shape;
    shape.addPolygon(QPolygonF(QList<QPointF>(corners)));
    shape.closeSubpath();
    return shape;
}

// Designed on a 64-pixel grid, drawn at 32 pixels.
QIcon DrawTreePicture(int index)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Halving the scale maps the 64-unit design coordinates onto the 32-pixel pixmap.
    p.scale(0.5, 0.5);
    switch (index) {
    case 0: {
        p.setPen(Outline(QColor(0x1a, 0x23, 0x7e), 3));
        p.setBrush(Glossy(QColor(0x7f, 0x9c, 0xf5), QColor(0x30, 0x3f, 0x9f), QRectF(12, 4, 42, 56)));
        p.drawRoundedRect(QRectF(12, 4, 42, 56), 5, 5);
        p.setBrush(QColor(0xff, 0xf8, 0xe1));
        p.drawRect(QRectF(20, 14, 26, 14));
        p.setPen(Outline(QColor(0xff, 0xd5, 0x4f), 5));
        p.drawLine(QPointF(16, 4), QPointF(16, 60));
        break;
    }
    case 1: {
        p.setPen(Outline(QColor(0xe6, 0x51, 0x00), 3));
        p.setBrush(Glossy(QColor(0xff, 0xe0, 0x82), QColor(0xff, 0xa7, 0x26), QRectF(4, 12, 56, 44)));
        // Folder outline: a tab from x 4 to 24 at y 16, above a body whose top edge is at y 22.
        p.drawPath(ClosedShape({ { 4, 16 }, { 24, 16 }, { 30, 22 }, { 60, 22 }, { 60, 54 }, { 4, 54 } }));
        break;
    }
    default: {
        p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 3));
        p.setBrush(Qt::white);
        // A page whose top-right corner is cut off by 12 units.
        p.drawPath(ClosedShape({ { 12, 4 }, { 42, 4 }, { 54, 16 }, { 54, 60 }, { 12, 60 } }));
        p.setPen(Outline(QColor(0x66, 0xbb, 0x6a), 3));
        for (int y = 24; y <= 48; y += 8)
            p.drawLine(QPointF(20, y), QPointF(46, y));
        break;
    }
    }
    return QIcon(pixmap);
}

// The pictures of one build: a handful of (picture, selected picture) pairs serve every node.
class NodePictures
{
public:
    QIcon operator()(const CourseNode& node)
    {
        // Nodes that share both indexes share one icon.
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
    // A null parent makes a top-level item of the view.
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&view);
    item->setText(0, node.text);
    item->setIcon(0, pictures(node));
    for (const CourseNode& child : node.children)
        AddNode(view, item, child, pictures);
}

} // namespace

QIcon TreePicture(int index)
{
    return DrawTreePicture(std::clamp(index, 0, 2));
}

void BuildCourseTree(QTreeWidget& view, const CourseTree& tree)
{
    // With updates off, adding and expanding many items causes no repaints until updates are
    // switched back on.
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
    // An item with children is a volume or a unit, so only childless items can be lessons.
    if (item == nullptr || item->childCount() > 0)
        return std::nullopt;
    const QTreeWidgetItem* unit = item->parent();
    const QTreeWidgetItem* volume = unit != nullptr ? unit->parent() : nullptr;
    // Exactly three levels are required. A childless unit has no grandparent, so volume is null. A
    // deeper item's "volume" still has a parent.
    if (volume == nullptr || volume->parent() != nullptr)
        return std::nullopt;
    const QTreeWidget* view = item->treeWidget();
    if (view == nullptr)
        return std::nullopt;
    // The index lookups take non-const pointers, but they only read; the casts change no item.
    return LessonPosition { view->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(volume)),
        volume->indexOfChild(const_cast<QTreeWidgetItem*>(unit)),
        unit->indexOfChild(const_cast<QTreeWidgetItem*>(item)) };
}

std::optional<LessonContext> LessonContextOf(const CourseTree& tree, const QTreeWidgetItem* item,
    const QString& programFolder, const QString& editionCode)
{
    const std::optional<LessonPosition> position = PositionOf(item);
    if (!position)
        return std::nullopt;
    return LessonContextFor(tree, *position, programFolder, editionCode);
}

QTreeWidgetItem* FirstLessonItem(const QTreeWidget& view)
{
    QTreeWidgetItem* volume = view.topLevelItem(0);
    // Any missing level on the first branch gives nullptr; a first unit without lessons gives
    // nullptr even when later units have some.
    QTreeWidgetItem* unit = volume != nullptr ? volume->child(0) : nullptr;
    return unit != nullptr ? unit->child(0) : nullptr;
}

} // namespace lumoro
