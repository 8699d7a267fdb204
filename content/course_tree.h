#pragma once
// The course tree (Data/<EditionCode>/xml/unit.xml) that forms the table of contents, the lesson
// context derived from a selected lesson, and the rules that turn a lesson, a word or a picture
// into paths under the program folder's Data/ folder.
//
// Paths are built with "/" separators from a program folder given with or without its trailing
// "/". They are spelled as the content layout names them; open them through ResolveContentPath
// (content_paths.h), which finds folders whose letter case differs.

#include <QList>
#include <QString>

#include <optional>

namespace lumoro {

// One node of the table of contents: a volume (depth 0), unit (depth 1) or lesson (depth 2, a leaf).
struct CourseNode
{
    QString text; // caption; for units and lessons also a folder or file name
    int ImageIndex = 0; // picture index in the tree's image list (0..2)
    int SelectedIndex = 0; // picture index while selected
    QList<CourseNode> children;

    bool operator==(const CourseNode&) const = default;
};

struct CourseTree
{
    QList<CourseNode> volumes; // the children of unit.xml's document element, in document order

    bool isEmpty() const { return volumes.isEmpty(); }
    // The node at a path of 0-based child positions from the top ({v}, {v, u}, {v, u, l}); nullptr
    // when there is none.
    const CourseNode* nodeAt(const QList<int>& path) const;
};

// Reads unit.xml: every element below the document element is a node, nesting is tree nesting,
// element names are not used. "ImageIndex"/"SelectedIndex" that are missing or not integers read
// as 0. A missing or malformed file gives an empty tree; nothing is reported.
CourseTree LoadCourseTree(const QString& path);

// <programFolder>Data/<editionCode>/xml/unit.xml
QString CourseTreePath(const QString& programFolder, const QString& editionCode);

// Where a lesson sits: 0-based positions of its volume, unit and lesson among their siblings.
struct LessonPosition
{
    int volume = 0;
    int unit = 0;
    int lesson = 0;

    bool operator==(const LessonPosition&) const = default;
};

// The first lesson of the first unit of the first volume, when the tree has one.
std::optional<LessonPosition> FirstLesson(const CourseTree& tree);

// "lesson" + unitNumber (decimal) + lessonNumber (two digits, zero-padded); both 1-based.
// (1, 1) -> "lesson101", (12, 3) -> "lesson1203".
QString LessonTagFor(int unitNumber, int lessonNumber);

// <programFolder>Data/<editionCode>/xml/hanzi<volumeOrdinal>.xml
QString VolumeWordFilePath(const QString& programFolder, const QString& editionCode, int volumeOrdinal);

// What selecting a lesson sets, read by every activity. The volume/unit/lesson numbers are the
// 1-based positions of the nodes among their siblings, so the first lesson of the first unit of
// the first volume maps to hanzi1.xml and lesson101.
struct LessonContext
{
    QString VolumeWordFile; // <program>Data/<Edition>/xml/hanzi<VolumeOrdinal>.xml
    QString LessonTag; // "lesson" + unit number + two-digit lesson number
    QString LessonDisplayName; // volume caption + "→【" + lesson caption + "】"
    QString LessonTitle; // lesson caption
    QString LessonSoundStem; // <program>Data/<Edition>/Lesson/<unit caption>/Lesson/<lesson caption>
    QString LessonTimingStem; // <program>Data/<Edition>/Lesson/<unit caption>/original/<lesson caption>
    int volumeOrdinal = 0;
    int unitNumber = 0;
    int lessonNumber = 0;

    bool operator==(const LessonContext&) const = default;
};

// The context of the node at {volume, unit, lesson}, or std::nullopt when that node does not exist
// or has children (only a leaf at lesson depth is a lesson; selecting anything else leaves the
// current context as it is).
std::optional<LessonContext> LessonContextFor(const CourseTree& tree, const LessonPosition& position,
    const QString& programFolder, const QString& editionCode);

// The folder of the executable in the form game movies are given: the program folder with its
// trailing separator, every ":\" replaced by "|/" and then every "\" by "/" (C:\Apps\Learn\ ->
// C|/Apps/Learn/; nothing is URL-escaped, spaces stay). A folder that starts with "/" loses that
// first "/", so that "file:///" + MovieBaseDir is the natural file URL (/opt/lumoro -> opt/lumoro/).
QString MovieBaseDir(const QString& programFolder);

// <programFolder>Data/<editionCode>/sound/ + EncodeSafeText(text) + ".mp3" (English words and
// Chinese meanings alike). Letter case of the folders is resolved against the disk.
QString WordSoundPath(const QString& programFolder, const QString& editionCode, const QString& text);

// "file:///" + MovieBaseDir + "Data/" + editionCode + "/sound/" + EncodeSafeText(text) + ".mp3",
// the form handed to game movies; the folders' letter case is resolved against the disk. It is a
// plain text, not an escaped URL: an encoded name may hold "(#13)" and "+", so turn it back into
// a path by removing "file:///" (and undoing "|/"), never by parsing it as a URL.
QString WordSoundUrl(const QString& programFolder, const QString& editionCode, const QString& text);

// The picture of an English word (the word itself, not encoded): the first of
// Data/picture/<word>.swf, .png, .jpg that exists (letter case resolved); empty when none does.
QString WordPicturePath(const QString& programFolder, const QString& englishWord);

// The program folder with exactly one trailing "/" (empty stays empty).
QString WithTrailingSlash(const QString& folder);

} // namespace lumoro
