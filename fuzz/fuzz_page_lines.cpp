// Point-reading files: any bytes as a lesson file and as the page index, every hotspot line, the
// hotspots of a page and the lesson of a page.
#include "content/content_limits.h"
#include "fuzz/fuzz_support.h"
#include "lessons/lesson_file.h"
#include "lessons/page_lines.h"

using namespace Qt::StringLiterals;
using namespace lumoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = DecodeLessonTimingFile(fuzz::Bytes(data, size));
    for (const QString& line : lines) {
        if (const std::optional<PageHotspotLine> hotspot = ParsePageHotspotLine(line))
            ExpandLineMarks(hotspot->slot);
        const PageIndexLine entry = ParsePageIndexLine(line);
        PageNumber(entry.pageLabel);
    }
    const QString page = lines.isEmpty() ? u"12-13"_s : ParsePageIndexLine(lines.first()).pageLabel;
    for (const QString& label : { page, u"12-13"_s, u"S2-S3"_s }) {
        fuzz::Check(PageHotspots(label, lines, lines).size() <= limits::kMaxHotspotsPerPage, "a page's hotspots are capped");
        FindPageLessons(label, lines);
    }
    return 0;
}
