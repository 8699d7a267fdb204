// Start-up of the program: from process start to the main window shown with the table of
// contents built, the first lesson selected and the lesson menu movie shown, beside two baselines
// started the same way in the same run (same platform, same movie):
//   - a bare Qt 6 window holding one QML view with that movie (the budget's measure);
//   - a bare window with a tree of the same nodes and captions beside that view (the same
//     visible work without the program's own).
// The probes are run in turn, round after round, so that disk caches and machine load treat them
// alike; each figure is the median of the rounds' ratios (each round's starts see nearly the same
// load on a shared machine), beside the ratio of the medians.
//
// Then the peak memory (VmHWM) of each, 6 s after its start, as a ratio to the bare view's; and
// how start-up grows when the edition's tree holds 3x and 10x the demo's volumes (and so its
// units and lessons), against the tree baseline's growth on the same trees.
//   startup_bench [program folder] [--rounds N] [--memory-rounds N] [--no-growth]
#include "content/course_tree.h"
#include "content/textbook_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMemoryAfterSeconds = 6.0;

// Without a platform of the caller's choice the probes run offscreen on a 1366 x 768 screen,
// the common school screen the program is laid out for (the offscreen default, 800 x 800, is
// narrower than the main window's smallest width).
QProcessEnvironment ProbeEnvironment(const QString& screenConfig, const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenConfig);
    if (!environment.contains(u"ALSOFT_DRIVERS"_s))
        environment.insert(u"ALSOFT_DRIVERS"_s, u"null"_s);
    if (!environment.contains(u"XDG_RUNTIME_DIR"_s))
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
    return environment;
}

struct Probe
{
    QString program;
    QStringList arguments;
};

struct Started
{
    double readyMs = -1.0; // negative when the probe failed
    double mainThreadCpuMs = 0; // processor time of its main thread until ready
    long long peakKiB = 0; // VmHWM, read kMemoryAfterSeconds after start (memory runs only)
    long long residentKiB = 0;
};

// A field of /proc/<pid>/status in KiB, 0 when unreadable.
long long StatusKiB(qint64 pid, const QByteArray& field)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Processor time of the process's main thread so far (/proc/<pid>/schedstat), in milliseconds.
double MainThreadCpuMs(qint64 pid)
{
    QFile schedstat(u"/proc/%1/schedstat"_s.arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
}

// Starts the probe and waits for its "ready" line, reading the processor time its main thread
// took to get there (less disturbed by the machine's load than the time on the clock); with
// `memory`, keeps it running until kMemoryAfterSeconds after its start and reads its peak and
// resident memory before ending it.
Started Start(const Probe& probe, const QProcessEnvironment& environment, bool memory)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const QStringList arguments = QStringList { u"--linger"_s } + probe.arguments;
    const Clock::time_point started = Clock::now();
    process.start(probe.program, arguments);
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(30000))
        output += process.readAllStandardOutput();
    const Clock::time_point ready = Clock::now();
    Started result;
    if (output.startsWith("ready")) {
        result.readyMs = std::chrono::duration<double, std::milli>(ready - started).count();
        result.mainThreadCpuMs = MainThreadCpuMs(process.processId());
    }
    if (memory && result.readyMs >= 0) {
        const auto until = started + std::chrono::duration<double>(kMemoryAfterSeconds);
        while (Clock::now() < until)
            QThread::msleep(20);
        result.peakKiB = StatusKiB(process.processId(), "VmHWM");
        result.residentKiB = StatusKiB(process.processId(), "VmRSS");
    }
    process.kill();
    process.waitForFinished(30000);
    // What a probe says on the way (the offscreen platform's notes) only matters when it failed.
    if (result.readyMs < 0)
        std::fprintf(stderr, "%s", process.readAllStandardError().constData());
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The nodes of the table of contents the program starts with (edition "PQ"), in document order,
// each as its depth digit followed by its caption: the tree baseline builds the same tree.
void AppendNodes(const QList<lumoro::CourseNode>& nodes, int depth, QStringList& out)
{
    for (const lumoro::CourseNode& node : nodes) {
        out.append(QString::number(depth) + node.text);
        AppendNodes(node.children, depth + 1, out);
    }
}

struct Probes
{
    Probe program, view, tree;
    int treeNodes = 0;
};

Probes ProbesFor(const QString& programFolder)
{
    // The movie the main window shows at start is also the baselines', so that only the
    // program's own start-up work differs.
    const QString movie = u"kwxx.dat"_s;
    Probes probes;
    probes.program = { QStringLiteral(LUMORO_PROGRAM_PROBE), { programFolder } };
    probes.view = { QStringLiteral(LUMORO_BARE_PROBE), { u"--view-only"_s, movie } };
    QStringList treeArguments { movie };
    AppendNodes(lumoro::LoadTextbookSettings(programFolder, u"PQ"_s).courseTree.volumes, 0, treeArguments);
    probes.tree = { QStringLiteral(LUMORO_BARE_PROBE), treeArguments };
    probes.treeNodes = int(treeArguments.size() - 1);
    return probes;
}

struct Timings
{
    std::vector<double> program, view, tree, toView, toTree, cpuToView, cpuToTree;
    double median(const std::vector<double>& v) const { return Median(v); }
};

bool TimeRounds(const Probes& probes, int rounds, const QProcessEnvironment& environment, Timings& out)
{
    for (int round = 0; round < rounds; ++round) {
        const Started ps = Start(probes.program, environment, false);
        const Started vs = Start(probes.view, environment, false);
        const Started ts = Start(probes.tree, environment, false);
        const double p = ps.readyMs, v = vs.readyMs, t = ts.readyMs;
        if (p < 0 || v < 0 || t < 0)
            return false;
        if (vs.mainThreadCpuMs > 0 && ts.mainThreadCpuMs > 0) {
            out.cpuToView.push_back(ps.mainThreadCpuMs / vs.mainThreadCpuMs);
            out.cpuToTree.push_back(ps.mainThreadCpuMs / ts.mainThreadCpuMs);
        }
        out.program.push_back(p);
        out.view.push_back(v);
        out.tree.push_back(t);
        out.toView.push_back(p / v);
        out.toTree.push_back(p / t);
    }
    return true;
}

// A program folder whose edition "PQ" has its volumes repeated `times` times in the course tree
// (each copy's captions marked), everything else linked to the demo's files.
bool ScaledProgramFolder(const QString& programFolder, int times, const QString& out)
{
    const QString data = programFolder + u"/Data"_s;
    const QString treeFile = lumoro::CourseTreePath(programFolder, u"PQ"_s);
    const QString editionFolder = QFileInfo(treeFile).dir().absolutePath() + u"/.."_s;
    QDir().mkpath(out + u"/Data/PQ/xml"_s);
    auto linkAll = [](const QString& from, const QString& to, const QStringList& except) {
        for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (!except.contains(entry.fileName()))
                QFile::link(entry.absoluteFilePath(), to + u'/' + entry.fileName());
        }
    };
    linkAll(data, out + u"/Data"_s, { u"PQ"_s });
    linkAll(QDir(editionFolder).absolutePath(), out + u"/Data/PQ"_s, { u"xml"_s });
    linkAll(QFileInfo(treeFile).absolutePath(), out + u"/Data/PQ/xml"_s, { QFileInfo(treeFile).fileName() });

    pugi::xml_document tree;
    if (!tree.load_file(QFile::encodeName(treeFile).constData()))
        return false;
    pugi::xml_node root = tree.document_element();
    std::vector<pugi::xml_node> books;
    for (pugi::xml_node book : root.children())
        books.push_back(book);
    for (int copy = 2; copy <= times; ++copy) {
        for (const pugi::xml_node& book : books) {
            pugi::xml_node added = root.append_copy(book);
            const QString caption = QString::fromUtf8(added.attribute("text").value()) + u" (%1)"_s.arg(copy);
            added.attribute("text").set_value(caption.toUtf8().constData());
        }
    }
    return tree.save_file(QFile::encodeName(out + u"/Data/PQ/xml/unit.xml"_s).constData());
}

void PrintTimings(const Timings& t)
{
    std::printf("  bare window, one QML view (baseline): %8.1f ms\n", t.median(t.view));
    std::printf("  bare window, tree and QML view:       %8.1f ms\n", t.median(t.tree));
    std::printf("  Lumoro main window:                   %8.1f ms\n", t.median(t.program));
    std::printf("  ratio to the bare QML view:           %8.2fx (median of the rounds; ratio of the medians "
                "%.2fx; goal: within 1.30x)\n",
        t.median(t.toView), t.median(t.program) / t.median(t.view));
    std::printf("  ratio to the tree and QML view:       %8.2fx (median of the rounds; ratio of the medians "
                "%.2fx)\n",
        t.median(t.toTree), t.median(t.program) / t.median(t.tree));
    std::printf(
        "  main thread's processor time until ready, ratio to the bare QML view %.2fx, to the tree and "
        "QML view %.2fx\n",
        t.median(t.cpuToView), t.median(t.cpuToTree));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int rounds = 15;
    int memoryRounds = 3;
    bool growth = true;
    QString programFolder = QStringLiteral(LUMORO_PROGRAM_FOLDER);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--rounds"_s && i + 1 < arguments.size())
            rounds = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == u"--memory-rounds"_s && i + 1 < arguments.size())
            memoryRounds = std::max(0, arguments[++i].toInt());
        else if (arguments[i] == u"--no-growth"_s)
            growth = false;
        else
            programFolder = arguments[i];
    }
    programFolder = QFileInfo(programFolder).absoluteFilePath();

    QTemporaryFile screenConfig;
    if (!screenConfig.open()
        || screenConfig.write(R"({ "screens": [ { "name": "School", "x": 0, "y": 0, "width": 1366,
            "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
            < 0
        || !screenConfig.flush()) {
        std::fprintf(stderr, "cannot write the offscreen screen's settings\n");
        return 1;
    }
    QTemporaryDir runtimeFolder;
    const QProcessEnvironment environment = ProbeEnvironment(screenConfig.fileName(), runtimeFolder.path());

    const Probes probes = ProbesFor(programFolder);
    Timings timings;
    if (!TimeRounds(probes, rounds, environment, timings)) {
        std::fprintf(stderr, "start-up probe failed (program folder %s)\n", qPrintable(programFolder));
        return 1;
    }
    std::printf("Start-up to the main window with the first lesson and its menu movie (median of %d, %s "
                "movie, %d tree nodes)\n",
        rounds, QFileInfo(probes.view.arguments.last()).isFile() ? "the edition's" : "the built-in",
        probes.treeNodes);
    PrintTimings(timings);

    if (memoryRounds > 0) {
        std::vector<double> program, view, tree, toView, toTree, programResident, viewResident;
        for (int round = 0; round < memoryRounds; ++round) {
            const Started p = Start(probes.program, environment, true);
            const Started v = Start(probes.view, environment, true);
            const Started t = Start(probes.tree, environment, true);
            if (p.peakKiB <= 0 || v.peakKiB <= 0 || t.peakKiB <= 0) {
                std::fprintf(stderr, "could not read a probe's memory\n");
                return 1;
            }
            program.push_back(double(p.peakKiB));
            view.push_back(double(v.peakKiB));
            tree.push_back(double(t.peakKiB));
            programResident.push_back(double(p.residentKiB));
            viewResident.push_back(double(v.residentKiB));
            toView.push_back(double(p.peakKiB) / double(v.peakKiB));
            toTree.push_back(double(p.peakKiB) / double(t.peakKiB));
        }
        std::printf(
            "\nPeak memory (VmHWM) %.0f s after start (median of %d)\n", kMemoryAfterSeconds, memoryRounds);
        std::printf("  bare window, one QML view (baseline): %8.1f MiB (resident %.1f MiB)\n",
            Median(view) / 1024, Median(viewResident) / 1024);
        std::printf("  bare window, tree and QML view:       %8.1f MiB\n", Median(tree) / 1024);
        std::printf("  Lumoro main window:                   %8.1f MiB (resident %.1f MiB)\n",
            Median(program) / 1024, Median(programResident) / 1024);
        std::printf("  ratio to the bare QML view:           %8.2fx (goal: within 1.60x)\n", Median(toView));
        std::printf("  ratio to the tree and QML view:       %8.2fx\n", Median(toTree));
    }

    if (growth) {
        // Fewer rounds per size: the largest tree takes the longest to start.
        const int growthRounds = std::max(3, rounds / 2);
        std::printf("\nGrowth with the size of the edition's tree (median of %d per size)\n", growthRounds);
        std::printf("  %5s %6s %10s %10s %10s %8s %8s %9s\n", "size", "nodes", "program", "tree+view", "view",
            "to view", "to tree", "growth");
        double programAtOne = 0, treeAtOne = 0;
        for (int times : { 1, 3, 10 }) {
            QTemporaryDir scaled;
            QString folder = programFolder;
            if (times > 1) {
                folder = scaled.path();
                if (!ScaledProgramFolder(programFolder, times, folder)) {
                    std::fprintf(stderr, "cannot write the %dx tree\n", times);
                    return 1;
                }
            }
            const Probes sized = ProbesFor(folder);
            Timings t;
            if (!TimeRounds(sized, growthRounds, environment, t)) {
                std::fprintf(stderr, "start-up probe failed on the %dx tree\n", times);
                return 1;
            }
            if (times == 1) {
                programAtOne = t.median(t.program);
                treeAtOne = t.median(t.tree);
            }
            std::printf("  %4dx %6d %8.1fms %8.1fms %8.1fms %7.2fx %7.2fx  program %.2fx, tree+view %.2fx\n",
                times, sized.treeNodes, t.median(t.program), t.median(t.tree), t.median(t.view),
                t.median(t.toView), t.median(t.toTree), t.median(t.program) / programAtOne,
                t.median(t.tree) / treeAtOne);
        }
    }
    return 0;
}
