// Today's review before a dictation, in two figures, each against a baseline of the same run.
//
// 1. Simulated pupils: 500 pupils learn 30 words for a dictation 7 days ahead, one sitting an evening
//    of the same daily length. Each pupil remembers as the memory model says, with the pupil's own
//    pace of forgetting and each word's own ease (so the model the planner uses is never exactly
//    right about anyone). Three ways to spend the evenings: the planner's list, every word every
//    evening, and every word on the last evening only. Printed: the expected recall at the dictation
//    and the answers spent, as ratios to every-word-every-day. Then how well the memory model
//    predicts the planner pupils' answers against the share of right answers so far (log loss).
// 2. Planning today's list for a 12-volume edition whose journal holds 2,000 answers, against
//    reading one volume's word file with the content core's reader.
//   planner_bench [seed [target recall [due recall]]]
#include "content/text_codec.h"
#include "content/word_file.h"
#include "journal/activity_ids.h"
#include "journal/journal.h"
#include "journal/memory_model.h"
#include "journal/planner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

constexpr int kPupils = 500;
constexpr int kWords = 30;
constexpr int kDays = 7;
constexpr int kDailyMinutes = 10;
constexpr int kAnswerMs = 8000;
constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kStart = 1'796'000'000'000 + 18 * kHour; // the first evening
constexpr qint64 kDictation = kStart + (kDays - 1) * kDay + 14 * kHour; // the morning after the last evening

// One pupil's true memory of one word: the model's formulas on a clock that runs at 1/pace, so a
// pupil-word with pace 2 forgets half as fast as the model's default pupil.
struct TrueWord
{
    double pace = 1;
    std::optional<memory::State> state;
    qint64 lastMs = 0;

    double recallAt(qint64 atMs) const
    {
        return state ? memory::Retrievability(double(atMs - lastMs) / kDay / pace, state->stability) : 0.0;
    }
};

struct Outcome
{
    double recall = 0; // expected at the dictation, over pupils and words
    long answers = 0;
    double modelLogLoss = 0;
    double countersLogLoss = 0;
    long predicted = 0;
};

enum class Strategy { Planner, EveryDay, Cram };

class Pupil
{
public:
    Pupil(std::mt19937& random, double pupilPace, const std::vector<double>& wordEase)
        : m_random(random)
    {
        for (int i = 0; i < kWords; ++i)
            m_words.push_back({ pupilPace * wordEase[std::size_t(i)], std::nullopt, 0 });
    }

    // One sitting: the words in order, a wrong one back three words later, until all are right or
    // the daily length is spent.
    void sit(QList<PlannedWord> list, qint64 atMs, Outcome& outcome)
    {
        ReviewSession session(std::move(list));
        const int cap = kDailyMinutes * 60'000 / kAnswerMs;
        qint64 now = atMs;
        while (!session.isDone() && session.answers() < cap) {
            const int index = session.current().word.nodeIndex;
            const bool right = answer(index, now, outcome);
            session.answer(right);
            now += kAnswerMs;
        }
        outcome.answers += session.answers();
    }

    const QList<AnswerRecord>& journal() const { return m_journal; }
    double recallAtDictation() const
    {
        double sum = 0;
        for (const TrueWord& word : m_words)
            sum += word.recallAt(kDictation);
        return sum / kWords;
    }

private:
    bool answer(int index, qint64 atMs, Outcome& outcome)
    {
        TrueWord& word = m_words[std::size_t(index)];
        // A word met for the first time is known from class half the time.
        const double chance = word.state ? word.recallAt(atMs) : 0.5;
        const bool right = std::uniform_real_distribution<double>(0, 1)(m_random) < chance;
        predict(index, atMs, right, outcome);
        const memory::Grade grade = right ? memory::Grade::Good : memory::Grade::Again;
        word.state = word.state
            ? memory::NextState(*word.state, double(atMs - word.lastMs) / kDay / word.pace, grade)
            : memory::FirstState(grade);
        word.lastMs = atMs;
        m_journal.append({ atMs, u"SIM"_s, 1, u"lesson101"_s, index, u"w%1"_s.arg(index),
            activity_id::kTodaysReview.toString(), right, kAnswerMs });
        return right;
    }

    // The model's and the counters' forecasts of this answer from the answers before it (on another
    // day: within a sitting the word has just been shown).
    void predict(int index, qint64 atMs, bool right, Outcome& outcome)
    {
        QList<memory::Review> history;
        int rights = 0;
        qint64 last = 0;
        for (const AnswerRecord& past : m_journal) {
            if (past.nodeIndex == index) {
                history.append({ past.atMs, activity_id::GradeOf(past.activity, past.right) });
                rights += past.right ? 1 : 0;
                last = past.atMs;
            }
        }
        if (history.isEmpty() || atMs - last < kHour)
            return;
        const auto loss = [right](double p) {
            p = std::clamp(p, 1e-4, 1 - 1e-4);
            return -std::log(right ? p : 1 - p);
        };
        outcome.modelLogLoss += loss(memory::RecallAt(*memory::Replay(history), atMs));
        outcome.countersLogLoss += loss((rights + 1.0) / (double(history.size()) + 2.0));
        ++outcome.predicted;
    }

    std::mt19937& m_random;
    std::vector<TrueWord> m_words;
    QList<AnswerRecord> m_journal;
};

QList<PlanWord> SimulatedWords()
{
    QList<PlanWord> words;
    for (int i = 0; i < kWords; ++i)
        words.append({ u"SIM"_s, 1, i, u"lesson101"_s, u"w%1"_s.arg(i), {}, {}, {}, {} });
    return words;
}

QList<PlannedWord> Everything(const QList<PlanWord>& words)
{
    QList<PlannedWord> list;
    for (const PlanWord& word : words)
        list.append({ word, true, std::nullopt });
    return list;
}

PlanSettings g_marks; // the planner's target and due marks

Outcome Simulate(Strategy strategy, unsigned seed)
{
    // The same pupils and the same luck for every strategy.
    std::mt19937 random(seed);
    std::lognormal_distribution<double> pupilPace(0.0, 0.35);
    std::lognormal_distribution<double> wordEase(0.0, 0.35);
    const QList<PlanWord> words = SimulatedWords();
    Outcome outcome;
    for (int p = 0; p < kPupils; ++p) {
        const double pace = pupilPace(random);
        std::vector<double> ease;
        for (int i = 0; i < kWords; ++i)
            ease.push_back(wordEase(random));
        Pupil pupil(random, pace, ease);
        for (int day = 0; day < kDays; ++day) {
            const qint64 evening = kStart + day * kDay;
            if (strategy == Strategy::EveryDay || (strategy == Strategy::Cram && day == kDays - 1)) {
                pupil.sit(Everything(words), evening, outcome);
            } else if (strategy == Strategy::Planner) {
                PlanSettings settings = g_marks;
                settings.nowMs = evening;
                settings.dictationMs = kDictation;
                settings.dailyMinutes = kDailyMinutes;
                settings.defaultAnswerMs = kAnswerMs;
                pupil.sit(PlanReview(words, pupil.journal(), settings).today, evening, outcome);
            }
        }
        outcome.recall += pupil.recallAtDictation();
    }
    outcome.recall /= kPupils;
    return outcome;
}

// Planning data: a volume word file as the textbook content has it, 12 lessons of 20 words with every
// attribute and two example sentences each.
QByteArray VolumeFile(int volume)
{
    const auto stored = [](const QString& text) { return EncodeStoredText(text).toUtf8(); };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<hanzi>\r\n";
    for (int i = 0; i < 240; ++i) {
        const QByteArray tag = "lesson" + QByteArray::number(volume * 100 + i / 20 + 1);
        const QString word = u"v%1word%2"_s.arg(volume).arg(i);
        xml += "  <" + tag + " English=\"" + stored(word) + "\" Chinese=\"" + stored(u"词语第%1号"_s.arg(i))
            + "\" info=\"" + stored(u"这是单词 %1 的解释。"_s.arg(word)) + "\" yinbiao=\"[x]\" Fav=\""
            + (i % 24 == 0 ? "1" : QByteArray()) + "\" TestRight=\"1\" TestTotal=\"2\"";
        for (int slot = 1; slot <= 5; ++slot) {
            const QByteArray n = QByteArray::number(slot);
            const bool used = slot <= 2;
            xml += " juzi" + n + "=\""
                + (used ? stored(u"This is sentence %1 for %2."_s.arg(slot).arg(word)) : QByteArray())
                + "\" juyi" + n + "=\"" + (used ? stored(u"这是%1的例句。"_s.arg(word)) : QByteArray())
                + "\" snd_juzi" + n + "=\""
                + (used ? stored(u"1:0%1.25,1:0%2.75"_s.arg(slot).arg(slot + 1)) : QByteArray()) + "\"";
        }
        xml += "/>\r\n";
    }
    return xml + "</hanzi>\r\n";
}

double CpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Timing
{
    double real = 0;
    double cpu = 0;
};

// The median over rounds of the mean time of `repeats` calls, real and processor time.
struct Measured
{
    std::vector<double> real;
    std::vector<double> cpu;
    void add(const std::function<void()>& work, int repeats)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        for (int i = 0; i < repeats; ++i)
            work();
        cpu.push_back((CpuSeconds() - cpuStart) / repeats);
        real.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats);
    }
    static double median(std::vector<double> values)
    {
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
        return values[values.size() / 2];
    }
    Timing result() const { return { median(real), median(cpu) }; }
};

int PlanningFigure()
{
    QTemporaryDir dir;
    QList<PlanWord> words;
    for (int volume = 1; volume <= 12; ++volume) {
        const QString path = dir.filePath(u"PQ/xml/hanzi%1.xml"_s.arg(volume));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(VolumeFile(volume)) < 0) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString volumeFile = dir.filePath(u"PQ/xml/hanzi6.xml"_s);
    // The dictation's two lessons of volume 6, and the new-word book of every volume.
    for (int volume = 1; volume <= 12; ++volume) {
        for (const WordEntry& entry : ReadWordEntries(dir.filePath(u"PQ/xml/hanzi%1.xml"_s.arg(volume)))) {
            const bool lesson
                = volume == 6 && (entry.elementName == u"lesson604"_s || entry.elementName == u"lesson605"_s);
            if (lesson || entry.Fav == u"1"_s)
                words.append({ u"PQ"_s, volume, entry.nodeIndex, entry.elementName, entry.English,
                    entry.Chinese, entry.TestTotal, entry.TestRight, entry.Fav });
        }
    }

    // 2,000 answers over 60 days across the edition.
    std::mt19937 random(7);
    SteppedClock clock(kStart - 60 * kDay);
    {
        Journal journal(dir.filePath(u"pupil"_s), clock);
        for (int i = 0; i < 2000; ++i) {
            const int volume = int(random() % 12) + 1;
            const int index = int(random() % 240);
            journal.recordAnswer({ 0, u"PQ"_s, volume, u"lesson%1"_s.arg(volume * 100 + index / 20 + 1),
                index, u"v%1word%2"_s.arg(volume).arg(index), activity_id::kWordSpelling.toString(),
                random() % 4 != 0, int(3000 + random() % 8000) });
            clock.step(60 * kDay / 2000);
        }
    }
    Journal journal(dir.filePath(u"pupil"_s), clock);
    const QList<AnswerRecord> answers = *journal.answers(u"PQ"_s);
    PlanSettings settings;
    settings.nowMs = kStart;
    settings.dictationMs = kStart + 3 * kDay;

    QList<Journal::WordOfEdition> asked;
    for (const PlanWord& word : words)
        asked.append({ word.volume, word.english });

    Measured read;
    Measured plan;
    Measured readAndPlan;
    Measured readWordsAndPlan;
    std::size_t sink = 0;
    for (int round = 0; round < 15; ++round) {
        read.add([&] { sink += std::size_t(ReadWordEntries(volumeFile).size()); }, 20);
        plan.add([&] { sink += std::size_t(PlanReview(words, answers, settings).today.size()); }, 20);
        readAndPlan.add(
            [&] { sink += std::size_t(PlanReview(words, journal.answers(u"PQ"_s), settings).today.size()); },
            20);
        readWordsAndPlan.add(
            [&] {
                PlanSettings reading = settings;
                reading.recentDurations = journal.recentDurations(200);
                sink += std::size_t(
                    PlanReview(words, journal.answersTo(u"PQ"_s, asked), reading).today.size());
            },
            20);
    }
    const Timing base = read.result();
    const Timing wordsOnly = readWordsAndPlan.result();
    const Timing planned = plan.result();
    const Timing both = readAndPlan.result();
    std::printf(
        "\nPlanning today's list: %lld words (2 lessons + 12 volumes' new-word books), %lld answers\n",
        static_cast<long long>(words.size()), static_cast<long long>(answers.size()));
    std::printf("baseline: reading one volume word file (%d words, %lld KB): %.3f ms real, %.3f ms CPU\n",
        240, static_cast<long long>(QFileInfo(volumeFile).size() / 1024), base.real * 1e3, base.cpu * 1e3);
    std::printf("%-44s %8s %8s\n", "figure / baseline", "real", "CPU");
    std::printf("%-44s %7.3fx %7.3fx   goal <= 0.2x\n", "plan (journal's answers in memory)",
        planned.real / base.real, planned.cpu / base.cpu);
    std::printf(
        "%-44s %7.3fx %7.3fx\n", "read all the journal + plan", both.real / base.real, both.cpu / base.cpu);
    std::printf("%-44s %7.3fx %7.3fx   goal <= 0.2x\n", "read the words' answers + plan (as the window)",
        wordsOnly.real / base.real, wordsOnly.cpu / base.cpu);
    return sink == 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 2026;
    if (argc > 2)
        g_marks.targetRecall = std::strtod(argv[2], nullptr);
    if (argc > 3)
        g_marks.dueRecall = std::strtod(argv[3], nullptr);
    std::printf(
        "Simulated week: %d pupils, %d words, %d evenings of %d minutes (%d answers at most), seed %u,"
        " planner target %.2f, due %.2f\n",
        kPupils, kWords, kDays, kDailyMinutes, kDailyMinutes * 60'000 / kAnswerMs, seed, g_marks.targetRecall,
        g_marks.dueRecall);
    const Outcome everyDay = Simulate(Strategy::EveryDay, seed);
    const Outcome cram = Simulate(Strategy::Cram, seed);
    const Outcome planner = Simulate(Strategy::Planner, seed);
    std::printf(
        "%-28s %16s %10s %22s\n", "strategy", "recall at dictation", "answers", "answers / every-day");
    const auto row = [&](const char* name, const Outcome& o) {
        std::printf("%-28s %16.3f %10ld %21.2fx\n", name, o.recall, o.answers,
            double(o.answers) / double(everyDay.answers));
    };
    row("planner", planner);
    row("every word every day", everyDay);
    row("cram the evening before", cram);
    std::printf("planner: recall %s 0.90, answers %s 0.5x every-day, recall %s cramming (%+.3f)\n",
        planner.recall >= 0.90 ? ">=" : "BELOW",
        double(planner.answers) / double(everyDay.answers) <= 0.5 ? "<=" : "ABOVE",
        planner.recall > cram.recall ? "beats" : "DOES NOT BEAT", planner.recall - cram.recall);
    std::printf(
        "forecast of the planner pupils' %ld later answers, log loss: memory model %.3f, share right so "
        "far %.3f (ratio %.2fx)\n",
        planner.predicted, planner.modelLogLoss / double(planner.predicted),
        planner.countersLogLoss / double(planner.predicted), planner.modelLogLoss / planner.countersLogLoss);
    return PlanningFigure();
}
