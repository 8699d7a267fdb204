/*
 * Reads the course tree from an XML file into nested CourseNode lists, and turns positions in that
 * tree into lesson contexts and into paths under the edition's data folder. LoadCourseTree walks
 * the element children of the document element through nodeFrom. nodeFrom shares one node budget
 * across the whole file and stops descending at a fixed depth, so a damaged file still yields a
 * bounded tree. nodeAt is the one lookup by 0-based positions, and FirstLesson and
 * LessonContextFor both use it. Every edition-relative path is built by editionPath, and the
 * letter case of word sound and picture paths is then resolved against the disk.
 */
#include "content/course_tree.h"

#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/text_codec.h"
#include "content/xml_file.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Reads an attribute as a trimmed decimal integer. A missing attribute reads as the empty text,
// which fails toInt, so both a missing attribute and text such as "2a" give 0.
int integerAttribute(const pugi::xml_node& element, const char* name)
{
    bool ok = false;
    const int value = detail::Utf8Text(element.attribute(name).value()).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Builds the nodes of a damaged file only as deep and as many as a table of contents can be
// (content_limits.h); *budget counts the nodes still allowed.
CourseNode nodeFrom(const pugi::xml_node& element, int depth, int* budget)
{
    // The node itself is counted before its children are visited, so a child loop stops as soon as
    // this call or any deeper one has used the last allowed node.
    --*budget;
    CourseNode node;
    node.text
        = limits::CutText(detail::Utf8Text(element.attribute("text").value()), limits::kMaxLineTextLength);
    node.ImageIndex = integerAttribute(element, "ImageIndex");
    node.SelectedIndex = integerAttribute(element, "SelectedIndex");
    // Volumes enter at depth 1. Once depth reaches kMaxCourseTreeDepth, the node keeps its caption
    // and indexes but its children are dropped.
    if (depth < limits::kMaxCourseTreeDepth) {
        for (const pugi::xml_node& child : element.children()) {
            if (*budget <= 0)
                break;
            // Text, comment and other non-element children are skipped without using the budget.
            if (child.type() == pugi::node_element)
                node.children.append(nodeFrom(child, depth + 1, budget));
        }
    }
    return node;
}

// A path below the edition's folder, every name checked; empty when one is refused.
QString editionPath(const QString& programFolder, const QString& editionCode, const QStringList& names)
{
    return JoinContentPath(DataFolderOf(programFolder), QStringList { editionCode } + names);
}

} // namespace

const CourseNode* CourseTree::nodeAt(const QList<int>& path) const
{
    // Each position picks among the current siblings and then steps into that node's children: {1,
    // 0} takes volumes[1] and then its first child. An empty path returns nullptr, and a position
    // out of range ends the walk with nullptr.
    const QList<CourseNode>* siblings = &volumes;
    const CourseNode* node = nullptr;
    for (const int position : path) {
        if (position < 0 || position >= siblings->size())
            return nullptr;
        node = &(*siblings)[position];
        siblings = &node->children;
    }
    return node;
}

CourseTree LoadCourseTree(const QString& path)
{
    detail::XmlFile file;
    CourseTree tree;
    if (!file.load(path))
        return tree;
    // One budget covers the whole file, so volumes read early can use it up and leave later
    // volumes out.
    int budget = limits::kMaxCourseTreeNodes;
    for (const pugi::xml_node& child : file.documentElement().children()) {
        if (budget <= 0)
            break;
        if (child.type() == pugi::node_element)
            tree.volumes.append(nodeFrom(child, 1, &budget));
    }
    return tree;
}

QString CourseTreePath(const QString& programFolder, const QString& editionCode)
{
    return editionPath(programFolder, editionCode, { u"xml"_s, u"unit.xml"_s });
}

std::optional<LessonPosition> FirstLesson(const CourseTree& tree)
{
    // This checks only that a node exists at {0, 0, 0}; whether it is a leaf is left to
    // LessonContextFor.
    if (tree.nodeAt({ 0, 0, 0 }) == nullptr)
        return std::nullopt;
    return LessonPosition { 0, 0, 0 };
}

QString LessonTagFor(int unitNumber, int lessonNumber)
{
    // (2, 15) gives "lesson215". rightJustified does not cut, so a lesson number of 100 or more
    // keeps all its digits: (1, 100) gives "lesson1100".
    return u"lesson"_s + QString::number(unitNumber) + QString::number(lessonNumber).rightJustified(2, u'0');
}

QString VolumeWordFilePath(const QString& programFolder, const QString& editionCode, int volumeOrdinal)
{
    return editionPath(
        programFolder, editionCode, { u"xml"_s, u"hanzi"_s + QString::number(volumeOrdinal) + u".xml"_s });
}

std::optional<LessonContext> LessonContextFor(const CourseTree& tree, const LessonPosition& position,
    const QString& programFolder, const QString& editionCode)
{
    const CourseNode* volume = tree.nodeAt({ position.volume });
    const CourseNode* unit = tree.nodeAt({ position.volume, position.unit });
    const CourseNode* lesson = tree.nodeAt({ position.volume, position.unit, position.lesson });
    // A lesson node exists only when its unit and volume do, so volume and unit below are non-null
    // once this check passes.
    if (lesson == nullptr || !lesson->children.isEmpty())
        return std::nullopt;

    LessonContext context;
    // Positions are 0-based and the stored numbers 1-based: position {0, 2, 4} gives hanzi1.xml
    // and the tag "lesson305".
    context.volumeOrdinal = position.volume + 1;
    context.unitNumber = position.unit + 1;
    context.lessonNumber = position.lesson + 1;
    context.VolumeWordFile = VolumeWordFilePath(programFolder, editionCode, context.volumeOrdinal);
    context.LessonTag = LessonTagFor(context.unitNumber, context.lessonNumber);
    context.LessonDisplayName = volume->text + u"→【"_s + lesson->text + u"】"_s;
    context.LessonTitle = lesson->text;
    // A caption that would leave the edition's folder leaves the stems empty: the lesson's files are
    // then missing, and what is missing is reported as for any lesson without its files.
    context.LessonSoundStem
        = editionPath(programFolder, editionCode, { u"Lesson"_s, unit->text, u"Lesson"_s, lesson->text });
    context.LessonTimingStem
        = editionPath(programFolder, editionCode, { u"Lesson"_s, unit->text, u"original"_s, lesson->text });
    return context;
}

QString WithTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

QString MovieBaseDir(const QString& programFolder)
{
    QString base = WithTrailingSlash(programFolder);
    // The ":\" pair is replaced first, while its backslash still marks it; after the second
    // replace only "/" separators remain.
    base.replace(u":\\"_s, u"|/"_s).replace(u'\\', u'/');
    if (base.startsWith(u'/'))
        base.remove(0, 1);
    return base;
}

QString WordSoundPath(const QString& programFolder, const QString& editionCode, const QString& text)
{
    return ResolveContentPath(
        editionPath(programFolder, editionCode, { u"sound"_s, EncodeSafeText(text) + u".mp3"_s }));
}

QString WordSoundUrl(const QString& programFolder, const QString& editionCode, const QString& text)
{
    // The trailing "/" is added once here, so the prefix test below and MovieBaseDir see the same
    // form of the folder.
    const QString folder = WithTrailingSlash(programFolder);
    const QString path = WordSoundPath(folder, editionCode, text);
    if (path.isEmpty())
        return {};
    // When the resolved path no longer starts with the folder as given, the relative part is
    // rebuilt from the plain layout names instead of being cut from the resolved path.
    const QString relative = path.startsWith(folder)
        ? path.mid(folder.size())
        : u"Data/"_s + editionCode + u"/sound/"_s + EncodeSafeText(text) + u".mp3"_s;
    return u"file:///"_s + MovieBaseDir(folder) + relative;
}

QString WordPicturePath(const QString& programFolder, const QString& englishWord)
{
    if (englishWord.isEmpty())
        return {};
    // Extensions are tried in this order, so a word with both a .swf and a .png picture gets the
    // .swf.
    for (const QStringView extension : { u".swf", u".png", u".jpg" }) {
        const QString path = ResolveContentPath(
            JoinContentPath(DataFolderOf(programFolder), { u"picture"_s, englishWord + extension }));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace lumoro
