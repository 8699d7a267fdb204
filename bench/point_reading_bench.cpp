// Point-reading on OpenAL's silent `null` device: a real pointer click (press and release on the
// hotspot label) on a sentence of a page whose lesson sound lasts 10 minutes, up to the channel
// playing the sentence's first sample. Each figure is a ratio to one full inflate of the same
// lesson sound, measured in the same run, in turns with the clicks so both meet the same load.
//   first click on a page: the window just opened, nothing inflated yet;
//   later clicks: other sentences of the same page (the target is <= 0.2 inflates).
#include "audio/openal_audio_engine.h"
#include "audio/tests/sound_fixtures.h"
#include "bench/click_timing.h"
#include "content/random.h"
#include "content/text_codec.h"
#include "lessons/tests/compressed_fixture.h"
#include "reading/point_reading.h"
#include "services/pause.h"
#include "services/program_state.h"
#include "services/prompt.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::bench;

namespace {

constexpr double kLessonSeconds = 600.0;
constexpr int kSentences = 40;
constexpr int kRounds = 12;
constexpr int kLaterClicks = 60;

QString Time(double seconds)
{
    return QString::asprintf("%d:%05.2f", int(seconds) / 60, seconds - 60 * (int(seconds) / 60));
}

// A book of one lesson on page 1-2: kSentences sentence hotspots spread over the whole sound.
bool WriteBook(const QString& programFolder)
{
    const QString book = programFolder + u"Data/PQ/Lesson/三年级上册/"_s;
    QDir().mkpath(book + u"Lesson"_s);
    QDir().mkpath(book + u"picture"_s);
    const auto writeLines = [&](const QString& name, const QStringList& lines) {
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        return lumoro::testing::WriteAll(
            book + u"Lesson/"_s + name + u".lrc"_s, stored.join(u"\r\n"_s).toLatin1());
    };
    QStringList lines;
    for (int i = 0; i < kSentences; ++i) {
        const double start = 5.0 + double((i * 277) % 580);
        lines.append(u"｛1-2,%1,%2,300,40,2｝[%3,%4]Sentence %5.＠第%5句。"_s.arg(100 + 800 * (i % 2))
                         .arg(60 + 25 * (i / 2))
                         .arg(Time(start), Time(start + 2.0))
                         .arg(i + 1));
    }
    const QString mp3 = programFolder + u"plain.mp3"_s;
    if (!lumoro::testing::WriteTone(mp3, lumoro::testing::SoundFormat::Mp3, kLessonSeconds))
        return false;
    QImage picture(1600, 1134, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return writeLines(u"目录"_s, { u"｛目录,80,210,660,54,0｝<1-2>L1＠"_s }) && writeLines(u"L1"_s, lines)
        && lumoro::testing::WriteAll(
            book + u"Lesson/L1.mp3"_s, lumoro::testing::Deflate(lumoro::testing::ReadAll(mp3)))
        && picture.save(book + u"picture/1-2.jpg"_s);
}

struct Program
{
    Program(AudioEngine& engine, const QString& folder)
        : services { prompt, engine, random, pause }
        , state(services, folder)
    {
        state.edition.pageCounts[0] = 4;
        auto settings = std::make_shared<IniFile>();
        settings->loadBytes("[Book]\r\npage1=\xe7\x9b\xae\xe5\xbd\x95,1-2,3-4\r\n");
        state.settingsFile = settings;
        window = std::make_unique<Tfrm_LessonClick>(state, nullptr, folder + u"heat.json"_s);
        window->show();
        window->SelectPageCell(0, 1);
    }

    ScriptedPrompt prompt;
    Random random { 7 };
    SkippedPause pause;
    Services services;
    ProgramState state;
    std::unique_ptr<Tfrm_LessonClick> window;
};

// Times one click on sentence i and checks that it left the channel playing at the span's start.
double TimedClick(AudioEngine& engine, Tfrm_LessonClick& window, int i)
{
    QLabel* label = window.lbl[size_t(i)];
    const auto began = Clock::now();
    QTest::mouseClick(label, Qt::LeftButton);
    const double ms = Milliseconds(Clock::now() - began);
    SpanPlayer& span = window.span();
    const qint64 position = engine.position(span.FHandle);
    if (engine.state(span.FHandle) != ChannelState::Playing || position < span.FStart
        || position > span.FStart + engine.secondsToBytes(span.FHandle, 0.05)) {
        std::fprintf(stderr, "the click on sentence %d did not start playing it\n", i + 1);
        std::exit(1);
    }
    return ms;
}

void PrintRatio(const char* what, const Summary& s, double baseline)
{
    std::printf("%-30s median %7.3f ms  p95 %7.3f ms  = %.3fx / %.3fx one inflate\n", what, s.median, s.p95,
        s.median / baseline, s.p95 / baseline);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    if (!WriteBook(folder))
        return 1;
    const QString lesson = folder + u"Data/PQ/Lesson/三年级上册/Lesson/L1.mp3"_s;
    OpenAlAudioEngine engine;
    if (!engine.outputAvailable())
        return 1;

    std::vector<double> inflate;
    std::vector<double> first;
    for (int round = 0; round < kRounds; ++round) {
        const auto began = Clock::now();
        benchmark::DoNotOptimize(InflateSoundFile(lesson));
        inflate.push_back(Milliseconds(Clock::now() - began));
        Program program(engine, folder);
        first.push_back(TimedClick(engine, *program.window, round % kSentences));
    }
    const Summary baseline = Summarise(inflate);

    Program program(engine, folder);
    TimedClick(engine, *program.window, 0);
    std::vector<double> later;
    for (int i = 1; i <= kLaterClicks; ++i)
        later.push_back(TimedClick(engine, *program.window, i % kSentences));

    std::printf("lesson sound %.0f s; %d sentence hotspots on the page\n", kLessonSeconds, kSentences);
    std::printf(
        "one full inflate (baseline)     median %7.3f ms  p95 %7.3f ms\n", baseline.median, baseline.p95);
    PrintRatio("first click on a page", Summarise(first), baseline.median);
    PrintRatio("later clicks on the page", Summarise(later), baseline.median);
    const double ratio = Summarise(later).median / baseline.median;
    std::printf("target for later clicks: <= 0.2x  -> %s\n", ratio <= 0.2 ? "met" : "NOT met");
    return 0;
}
