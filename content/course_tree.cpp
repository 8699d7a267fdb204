#include "content/course_tree.h"

namespace lumoro {

const CourseNode* CourseTree::nodeAt(const QList<int>&) const { return nullptr; }
CourseTree LoadCourseTree(const QString&) { return {}; }
QString CourseTreePath(const QString&, const QString&) { return {}; }
std::optional<LessonPosition> FirstLesson(const CourseTree&) { return {}; }
QString LessonTagFor(int, int) { return {}; }
QString VolumeWordFilePath(const QString&, const QString&, int) { return {}; }
std::optional<LessonContext> LessonContextFor(const CourseTree&, const LessonPosition&, const QString&, const QString&) { return {}; }
QString MovieBaseDir(const QString&) { return {}; }
QString WordSoundPath(const QString&, const QString&, const QString&) { return {}; }
QString WordSoundUrl(const QString&, const QString&, const QString&) { return {}; }
QString WordPicturePath(const QString&, const QString&) { return {}; }
QString WithTrailingSlash(const QString& f) { return f; }

} // namespace lumoro
