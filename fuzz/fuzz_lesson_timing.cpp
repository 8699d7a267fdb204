// Lesson timing files: any bytes as a file, its sections for each kind of edition, the sentences
// of each section, and the word-order game's sentence pool drawn from it.
#include "content/app_error.h"
#include "content/random.h"
#include "fuzz/fuzz_support.h"
#include "lessons/lesson_file.h"
#include "lessons/order_sentences.h"
#include "lessons/timed_lines.h"

using namespace Qt::StringLiterals;
using namespace lumoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = DecodeLessonTimingFile(fuzz::Bytes(data, size));
    for (const QString& rcLabel : { u"P"_s, u"W"_s, u"X"_s }) {
        for (const LessonSection& section : SectionRanges(lines, rcLabel)) {
            fuzz::Check(section.wholeFile || section.last < lines.size(), "a section never takes the end mark");
            try {
                for (const TimedLine& line : ReadTimedLines(lines, section.first, section.last))
                    fuzz::Check(line.line >= 1 && line.line <= lines.size(), "sentences come from the file");
            } catch (const AppError& error) {
                fuzz::Check(!error.message().isEmpty(), "an error has a message");
            }
        }
    }
    Random random(1);
    OrderSentencePool pool;
    DrawOrderSentences(lines, random, pool);
    fuzz::Check(pool.english.size() == pool.timeTags.size() && pool.english.size() == pool.chinese.size(),
        "the pool's lists stay parallel");
    return 0;
}
