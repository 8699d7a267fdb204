// Clicking a sentence of a 10-minute compressed lesson sound, on OpenAL's silent `null` device:
// (a) the time from PlaySpan to the channel playing at the span's start, first click (nothing
//     inflated yet) and later clicks, each as a ratio to one full inflate of the same file
//     measured in the same run;
// (b) how far past its end a span plays before the 10 ms poll stops it, beside the poll's own
//     measured tick.
#include "audio/openal_audio_engine.h"
#include "audio/tests/sound_fixtures.h"
#include "bench/click_timing.h"
#include "lessons/span_player.h"
#include "lessons/tests/compressed_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::bench;

namespace {

constexpr double kLessonSeconds = 600.0;
constexpr int kRounds = 15;
constexpr int kLaterClicks = 60;
constexpr int kOvershootSpans = 40;

long ResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

bool WriteLesson(const QString& path, const QString& scratchMp3)
{
    if (!lumoro::testing::WriteTone(scratchMp3, lumoro::testing::SoundFormat::Mp3, kLessonSeconds))
        return false;
    const QByteArray mp3 = lumoro::testing::ReadAll(scratchMp3);
    const QByteArray packed = lumoro::testing::Deflate(mp3);
    std::printf("lesson sound: %.0f s, MP3 %lld bytes, compressed %lld bytes\n", kLessonSeconds,
        static_cast<long long>(mp3.size()), static_cast<long long>(packed.size()));
    return lumoro::testing::WriteAll(path, packed);
}

// Spans spread over the whole lesson, in an order that jumps back and forth.
double SpanStart(int i)
{
    return 5.0 + static_cast<double>((i * 277) % 580);
}

// Times one click and checks that it left the channel playing at the span's start.
double TimedClick(AudioEngine& engine, SpanPlayer& player, const QString& path, double start)
{
    const auto began = Clock::now();
    const bool played = PlaySpan(player, path, start, start + 2.0);
    const double ms = Milliseconds(Clock::now() - began);
    const qint64 position = engine.position(player.FHandle);
    if (!played || engine.state(player.FHandle) != ChannelState::Playing || position < player.FStart
        || position > player.FStart + engine.secondsToBytes(player.FHandle, 0.05)) {
        std::fprintf(stderr, "click at %.1f s did not start playing there\n", start);
        std::exit(1);
    }
    return ms;
}

void PrintRatio(const char* what, const Summary& s, double baseline)
{
    std::printf("%-28s median %7.3f ms  p95 %7.3f ms  = %.3fx / %.3fx one inflate\n", what, s.median, s.p95,
        s.median / baseline, s.p95 / baseline);
}

struct Overshoot
{
    std::vector<double> pastEndMs;
    std::vector<double> tickMs;
};

Overshoot MeasureOvershoot(AudioEngine& engine, SharedSoundBuffer& sound, const QString& path)
{
    Overshoot result;
    SpanPlayer player(engine, sound);
    QEventLoop loop;
    Clock::time_point lastTick;
    QObject::connect(&player.FTimer, &QTimer::timeout, &loop, [&] {
        const auto now = Clock::now();
        if (lastTick != Clock::time_point())
            result.tickMs.push_back(Milliseconds(now - lastTick));
        lastTick = now;
        PollSpan(player);
        if (!player.FTimer.isActive())
            loop.quit();
    });
    for (int i = 0; i < kOvershootSpans; ++i) {
        const double start = SpanStart(i);
        lastTick = Clock::time_point();
        if (!PlaySpan(player, path, start, start + 0.3))
            std::exit(1);
        loop.exec();
        const qint64 past = engine.position(player.FHandle) - player.FEnd;
        result.pastEndMs.push_back(1000.0 * engine.bytesToSeconds(player.FHandle, past));
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS"))
        qputenv("ALSOFT_DRIVERS", "null");
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString lesson = dir.filePath(u"lesson.mp3"_s);
    if (!WriteLesson(lesson, dir.filePath(u"plain.mp3"_s)))
        return 1;
    OpenAlAudioEngine engine;
    if (!engine.outputAvailable())
        return 1;

    // Baseline and first clicks take turns, so that both meet the same load on the machine.
    std::vector<double> inflate;
    std::vector<double> first;
    for (int i = 0; i < kRounds; ++i) {
        const auto began = Clock::now();
        benchmark::DoNotOptimize(InflateSoundFile(lesson));
        inflate.push_back(Milliseconds(Clock::now() - began));

        SharedSoundBuffer sound;
        SpanPlayer player(engine, sound);
        first.push_back(TimedClick(engine, player, lesson, SpanStart(i)));
    }
    const Summary baseline = Summarise(inflate);

    SharedSoundBuffer sound;
    SpanPlayer player(engine, sound);
    TimedClick(engine, player, lesson, SpanStart(0));
    const long residentAfterFirst = ResidentKiB();
    std::vector<double> later;
    for (int i = 1; i <= kLaterClicks; ++i)
        later.push_back(TimedClick(engine, player, lesson, SpanStart(i)));
    const long residentAfterLater = ResidentKiB();
    ReleaseSpan(player);

    const Overshoot overshoot = MeasureOvershoot(engine, sound, lesson);
    const Summary past = Summarise(overshoot.pastEndMs);
    const Summary tick = Summarise(overshoot.tickMs);

    std::printf(
        "\none full inflate (baseline)   median %7.3f ms  p95 %7.3f ms\n", baseline.median, baseline.p95);
    PrintRatio("first click (inflate+open)", Summarise(first), baseline.median);
    PrintRatio("later clicks (seek)", Summarise(later), baseline.median);
    std::printf("past the span's end          median %7.3f ms  p95 %7.3f ms  max %7.3f ms"
                "  (poll tick median %.3f ms: p95 = %.2fx tick)\n",
        past.median, past.p95, past.max, tick.median, past.p95 / tick.median);
    std::printf("resident memory: %ld KiB after the first click, %ld KiB after %d more clicks\n",
        residentAfterFirst, residentAfterLater, kLaterClicks);
    return 0;
}
