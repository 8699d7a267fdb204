// Word files: reading a lesson and counting an answer on a volume of 3,000 words, each measured
// against pugixml's own work on the same file in the same run (load; load + durable save), and
// printed as a ratio to it. Then the same on the demo edition's first volume word file at 1x, 3x
// and 10x its size (each word repeated in place, so lessons grow with the file), with each
// figure's growth: reading and counting stay linear in the file's size when they grow as
// pugixml's own load does.
//   content_bench [demo word file] [Google Benchmark flags]
#include "content/atomic_file.h"
#include "content/text_codec.h"
#include "content/word_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
void LoadAndDurableSave(const QString& file, int nodeIndex)
{
    pugi::xml_document doc;
    doc.load_file(file.toLocal8Bit().constData());
    pugi::xml_node word = doc.document_element().first_child();
    for (int i = 0; i < nodeIndex; ++i)
        word = word.next_sibling();
    for (const char* counter : { "TestTotal", "TestRight" })
        word.attribute(counter).set_value(word.attribute(counter).as_int() + 1);
    StringWriter writer;
    doc.save(writer, "  ", pugi::format_raw);
    benchmark::DoNotOptimize(lumoro::SaveFileAtomically(file, writer.bytes));
}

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

// The demo's word file at a multiple of its size: every word element followed by copies of
// itself, so that each lesson and the whole file grow by the same factor.
struct ScaledFile
{
    int times = 1;
    QString file;
    QString lessonTag; // the first word's lesson
    int words = 0;
    qint64 bytes = 0;
};

std::vector<ScaledFile> g_scaled;

bool WriteScaled(const QString& demoFile, int times, const QString& out, ScaledFile& scaled)
{
    pugi::xml_document doc;
    if (!doc.load_file(
            QFile::encodeName(demoFile).constData(), pugi::parse_default | pugi::parse_declaration))
        return false;
    std::vector<pugi::xml_node> words;
    for (pugi::xml_node word : doc.document_element().children()) {
        if (word.type() == pugi::node_element)
            words.push_back(word);
    }
    if (words.empty())
        return false;
    for (pugi::xml_node word : words) {
        for (int copy = 1; copy < times; ++copy)
            doc.document_element().insert_copy_after(word, word);
    }
    if (!doc.save_file(QFile::encodeName(out).constData(), "  "))
        return false;
    scaled = { times, out, QString::fromUtf8(words.front().name()), int(words.size()) * times,
        QFileInfo(out).size() };
    return true;
}

void RegisterGrowth(const QString& demoFile, const QString& folder)
{
    for (int times : { 1, 3, 10 }) {
        ScaledFile scaled;
        if (!WriteScaled(demoFile, times, folder + u"/hanzi%1x.xml"_s.arg(times), scaled)) {
            std::printf("cannot scale the demo word file %s\n", qPrintable(demoFile));
            return;
        }
        g_scaled.push_back(scaled);
    }
    for (const ScaledFile& scaled : g_scaled) {
        const std::string suffix = "/x" + std::to_string(scaled.times);
        const QString file = scaled.file;
        const QString tag = scaled.lessonTag;
        const int middle = scaled.words / 2;
        benchmark::RegisterBenchmark(("PugixmlLoad" + suffix).c_str(), [file](benchmark::State& state) {
            for (auto _ : state) {
                pugi::xml_document doc;
                benchmark::DoNotOptimize(doc.load_file(file.toLocal8Bit().constData()));
            }
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadLessonWords" + suffix).c_str(),
            [file, tag](benchmark::State& state) {
                for (auto _ : state)
                    benchmark::DoNotOptimize(lumoro::ReadLessonWords(file, tag));
            })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PugixmlLoadAndDurableSave" + suffix).c_str(),
            [file, middle](benchmark::State& state) {
                for (auto _ : state)
                    LoadAndDurableSave(file, middle);
            })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("UpdateWordAttributes" + suffix).c_str(),
            [file, middle](benchmark::State& state) {
                for (auto _ : state)
                    benchmark::DoNotOptimize(lumoro::UpdateWordAttributes(
                        file, middle, u"TestTotal"_s, u"1"_s, u"TestRight"_s, u"1"_s));
            })
            ->Unit(benchmark::kMillisecond);
    }
}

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

    double time(const std::string& name, bool cpu) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : cpu ? found->second.cpu : found->second.real;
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

// Each figure at 3x and 10x the demo's size as a multiple of its time at 1x, beside pugixml's; a
// figure that grows no faster than the file (3x, 10x) is linear in its size.
void PrintGrowth(const RatioReporter& reporter)
{
    if (g_scaled.empty())
        return;
    std::printf("\ngrowth over the demo edition's word file (");
    for (const ScaledFile& scaled : g_scaled)
        std::printf("%s%dx: %d words, %lld bytes", scaled.times == 1 ? "" : "; ", scaled.times, scaled.words,
            static_cast<long long>(scaled.bytes));
    std::printf(")\n");
    const std::pair<const char*, const char*> pairs[]
        = { { "ReadLessonWords", "PugixmlLoad" }, { "UpdateWordAttributes", "PugixmlLoadAndDurableSave" } };
    for (const bool cpu : { false, true }) {
        std::printf("%-26s %10s %7s %7s   %s\n", cpu ? "cpu time" : "real time", "at 1x", "3x", "10x",
            "ratio to baseline at 1x, 3x, 10x");
        for (const auto& [measured, baseline] : pairs) {
            for (const char* name : { baseline, measured }) {
                const double one = reporter.time(std::string(name) + "/x1", cpu);
                std::printf("%-26s %8.3fms", name, one * 1e3);
                for (const char* times : { "/x3", "/x10" })
                    std::printf(
                        " %6.2fx", one > 0 ? reporter.time(std::string(name) + times, cpu) / one : 0.0);
                if (name == measured) {
                    std::printf("  ");
                    for (const char* times : { "/x1", "/x3", "/x10" }) {
                        const double b = reporter.time(std::string(baseline) + times, cpu);
                        std::printf(
                            " %.2fx", b > 0 ? reporter.time(std::string(measured) + times, cpu) / b : 0.0);
                    }
                }
                std::printf("\n");
            }
        }
    }
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    g_file = dir.path() + u"/hanzi1.xml"_s;
    const QByteArray volume = generatedVolume();
    if (!lumoro::SaveFileAtomically(g_file, volume))
        return 1;
    std::printf("volume word file: %d words, %lld bytes\n", kWords, static_cast<long long>(volume.size()));

    benchmark::Initialize(&argc, argv);
    const QString demoFile
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMORO_DEMO_WORD_FILE);
    if (QFileInfo(demoFile).isFile())
        RegisterGrowth(demoFile, dir.path());
    else
        std::printf("no demo word file at %s: no growth figures\n", qPrintable(demoFile));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios to pugixml on the same file, same run:\n");
    reporter.printRatio("ReadLessonWords", "PugixmlLoad");
    reporter.printRatio("UpdateWordAttributes", "PugixmlLoadAndDurableSave");
    PrintGrowth(reporter);
    benchmark::Shutdown();
    return 0;
}
