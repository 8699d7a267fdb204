// Start-up of the program: from process start to the main window shown with the table of
// contents built and the first lesson selected, beside a bare Qt Widgets window with a tree and a
// QQuickWidget started the same way (same platform, same movie, a tree of the same nodes and
// captions) in the same run. The two are run alternately so that disk caches and machine load
// treat them alike; the figure is the median of the rounds' ratios (each round's two starts see
// nearly the same load on a shared machine), beside the ratio of the medians.
#include "content/textbook_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 15;

// Without a platform of the caller's choice both probes run offscreen on a 1366 x 768 screen,
// the common school screen the program is laid out for (the offscreen default, 800 x 800, is
// narrower than the main window's smallest width).
QProcessEnvironment ProbeEnvironment(const QString& screenConfig)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenConfig);
    if (!environment.contains(u"ALSOFT_DRIVERS"_s))
        environment.insert(u"ALSOFT_DRIVERS"_s, u"null"_s);
    return environment;
}

// Milliseconds from starting `program` to its "ready" line; negative when it failed.
double TimeToReady(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Clock::time_point started = Clock::now();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(30000))
        output += process.readAllStandardOutput();
    const Clock::time_point ready = Clock::now();
    process.waitForFinished(30000);
    if (!output.startsWith("ready"))
        return -1.0;
    return std::chrono::duration<double, std::milli>(ready - started).count();
}

// The nodes of the table of contents the program starts with (edition "PQ"), in document order,
// each as its depth digit followed by its caption: the baseline builds the same tree from them.
void AppendNodes(const QList<lumoro::CourseNode>& nodes, int depth, QStringList& out)
{
    for (const lumoro::CourseNode& node : nodes) {
        out.append(QString::number(depth) + node.text);
        AppendNodes(node.children, depth + 1, out);
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString programFolder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMORO_PROGRAM_FOLDER);
    // The movie the main window shows at start is also the baseline's, so that only the
    // program's own start-up work differs.
    const QString movie = programFolder + u"/Data/systxt/kwxx.dat"_s;
    QStringList bareArguments { movie };
    AppendNodes(lumoro::LoadTextbookSettings(programFolder, u"PQ"_s).courseTree.volumes, 0, bareArguments);

    QTemporaryFile screenConfig;
    if (!screenConfig.open()
        || screenConfig.write(R"({ "screens": [ { "name": "School", "x": 0, "y": 0, "width": 1366,
            "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
            < 0
        || !screenConfig.flush()) {
        std::fprintf(stderr, "cannot write the offscreen screen's settings\n");
        return 1;
    }
    const QProcessEnvironment environment = ProbeEnvironment(screenConfig.fileName());

    std::vector<double> program, bare, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double p = TimeToReady(QStringLiteral(LUMORO_PROGRAM_PROBE), { programFolder }, environment);
        const double b = TimeToReady(QStringLiteral(LUMORO_BARE_PROBE), bareArguments, environment);
        if (p < 0 || b < 0) {
            std::fprintf(stderr, "start-up probe failed (program folder %s)\n", qPrintable(programFolder));
            return 1;
        }
        program.push_back(p);
        bare.push_back(b);
        ratios.push_back(p / b);
    }
    const double programMedian = Median(program);
    const double bareMedian = Median(bare);
    std::printf("Start-up to main window with first lesson (median of %d, %s movie, %d tree nodes)\n",
        kRounds, QFileInfo(movie).isFile() ? "the edition's" : "the built-in", int(bareArguments.size() - 1));
    std::printf("  bare Qt window (baseline): %8.1f ms\n", bareMedian);
    std::printf("  Lumoro main window:        %8.1f ms\n", programMedian);
    std::printf("  ratio of the medians:      %8.2fx\n", programMedian / bareMedian);
    std::printf(
        "  ratio to baseline:         %8.2fx (median of the rounds; goal: within 1.30x)\n", Median(ratios));
    return 0;
}
