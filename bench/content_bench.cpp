// Word files: reading a lesson and counting an answer on a volume of 3,000 words, each measured
// against pugixml's own work on the same file in the same run (load; load + durable save), and
// printed as a ratio to it.
#include "content/atomic_file.h"
#include "content/text_codec.h"
#include "content/word_file.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWords = 3000;
constexpr int kWordsPerLesson = 20;

QString g_file;

QByteArray stored(const QString& text)
{
    return lumoro::EncodeStoredText(text).toUtf8();
}

// A volume as the textbook content has it: every attribute on every word, two example sentences
// on each, 150 lessons of 20 words in 25 units.
QByteArray generatedVolume()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<hanzi>\r\n";
    for (int i = 0; i < kWords; ++i) {
        const int lesson = i / kWordsPerLesson;
        const QByteArray tag = "lesson" + QByteArray::number(lesson / 6 + 1)
            + QByteArray::number(lesson % 6 + 1).rightJustified(2, '0');
        const QString word = u"word%1"_s.arg(i);
        xml += "  <" + tag + " English=\"" + stored(word) + "\" Chinese=\"" + stored(u"词语第%1号"_s.arg(i))
            + "\" info=\"" + stored(u"这是单词 %1 的解释，包括用法和例子。"_s.arg(word))
            + "\" yinbiao=\"[ˈwɜːd]\" Fav=\"\"" + " TestRight=\"" + QByteArray::number(i % 3)
            + "\" TestTotal=\"" + QByteArray::number(i % 5) + "\"";
        for (int slot = 1; slot <= 5; ++slot) {
            const QByteArray n = QByteArray::number(slot);
            const bool used = slot <= 2;
            xml += " juzi" + n + "=\""
                + (used ? stored(u"This is the %1 sentence for %2."_s.arg(slot).arg(word)) : QByteArray())
                + "\" juyi" + n + "=\""
                + (used ? stored(u"这是%1的第%2个例句。"_s.arg(word).arg(slot)) : QByteArray())
                + "\" snd_juzi" + n + "=\""
                + (used ? stored(u"1:%1.25,1:%2.75"_s.arg(slot * 2).arg(slot * 2 + 1)) : QByteArray()) + "\"";
        }
        xml += "/>\r\n";
    }
    return xml + "</hanzi>\r\n";
}

struct StringWriter : pugi::xml_writer
{
    std::string bytes;
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

void PugixmlLoad(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(g_file.toLocal8Bit().constData()));
    }
}

void ReadLessonWords(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lumoro::ReadLessonWords(g_file, u"lesson1305"_s));
}

// What a plain DOM writer does for one answer: load, raise the counters, serialise the whole
// document, and replace the file with the same durable save.
void PugixmlLoadAndDurableSave(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_file(g_file.toLocal8Bit().constData());
        pugi::xml_node word = doc.document_element().first_child();
        for (int i = 0; i < 1500; ++i)
            word = word.next_sibling();
        for (const char* counter : { "TestTotal", "TestRight" })
            word.attribute(counter).set_value(word.attribute(counter).as_int() + 1);
        StringWriter writer;
        doc.save(writer, "  ", pugi::format_raw);
        benchmark::DoNotOptimize(lumoro::SaveFileAtomically(g_file, writer.bytes));
    }
}

void UpdateWordAttributes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lumoro::UpdateWordAttributes(g_file, 1500, u"TestTotal"_s, u"1"_s, u"TestRight"_s, u"1"_s));
}

BENCHMARK(PugixmlLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLessonWords)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoadAndDurableSave)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateWordAttributes)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration so the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = { run.real_accumulated_time / double(run.iterations),
                    run.cpu_accumulated_time / double(run.iterations) };
        }
    }

    void printRatio(const std::string& measured, const std::string& baseline) const
    {
        const auto m = m_times.find(measured);
        const auto b = m_times.find(baseline);
        if (m == m_times.end() || b == m_times.end() || b->second.real <= 0 || b->second.cpu <= 0)
            return;
        std::printf("%-20s / %-25s  real %7.3f / %7.3f ms = %.2fx   cpu %7.3f / %7.3f ms = %.2fx\n",
            measured.c_str(), baseline.c_str(), m->second.real * 1e3, b->second.real * 1e3,
            m->second.real / b->second.real, m->second.cpu * 1e3, b->second.cpu * 1e3,
            m->second.cpu / b->second.cpu);
    }

private:
    struct Times
    {
        double real = 0; // seconds per iteration
        double cpu = 0;
    };
    std::map<std::string, Times> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    g_file = dir.path() + u"/hanzi1.xml"_s;
    const QByteArray volume = generatedVolume();
    if (!lumoro::SaveFileAtomically(g_file, volume))
        return 1;
    std::printf("volume word file: %d words, %lld bytes\n", kWords, static_cast<long long>(volume.size()));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios to pugixml on the same file, same run:\n");
    reporter.printRatio("ReadLessonWords", "PugixmlLoad");
    reporter.printRatio("UpdateWordAttributes", "PugixmlLoadAndDurableSave");
    benchmark::Shutdown();
    return 0;
}
