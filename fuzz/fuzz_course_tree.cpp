// The course tree on any bytes as unit.xml, and the lesson contexts of the lessons it offers.
#include "content/content_limits.h"
#include "content/course_tree.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// Counts nodes at every level and records the deepest level, with the top level as depth 1. It
// also checks every caption's length along the way.
int countNodes(const QList<CourseNode>& nodes, int depth, int* deepest)
{
    *deepest = std::max(*deepest, depth);
    int count = int(nodes.size());
    for (const CourseNode& node : nodes) {
        fuzz::Check(node.text.size() <= limits::kMaxLineTextLength, "captions are cut");
        count += countNodes(node.children, depth + 1, deepest);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteScratchFile(u"Data/PQ/xml/unit.xml"_s, fuzz::Bytes(data, size));
    const CourseTree tree = LoadCourseTree(path);
    int deepest = 0;
    fuzz::Check(countNodes(tree.volumes, 1, &deepest) <= limits::kMaxCourseTreeNodes, "the tree is capped");
    fuzz::Check(deepest <= limits::kMaxCourseTreeDepth, "the tree is no deeper than its limit");
    // The first lesson's context is built only to run the code; its result is not checked.
    if (const std::optional<LessonPosition> first = FirstLesson(tree))
        LessonContextFor(tree, *first, fuzz::ScratchFolder(), u"PQ"_s);
    // Probes up to 3 volumes by 3 units by 3 lessons, including positions that may not exist. Any
    // context that does come back must carry a tag beginning with "lesson".
    for (int v = 0; v < std::min<qsizetype>(tree.volumes.size(), 3); ++v) {
        for (int u = 0; u < 3; ++u) {
            for (int l = 0; l < 3; ++l) {
                if (const std::optional<LessonContext> context
                    = LessonContextFor(tree, { v, u, l }, fuzz::ScratchFolder(), u"PQ"_s))
                    fuzz::Check(context->LessonTag.startsWith(u"lesson"_s), "a lesson has its tag");
            }
        }
    }
    return 0;
}
