// Opening each activity window from the tool bar, the first and the second time in a run of the
// program, against showing a bare QWidget of the same size in the same process right after
// (activities/activity_probe.cpp). The probe is run several times as a new process, since only the
// first opening of a run pays for loading what the window needs; each figure is the median over
// the runs of the per-opening ratio.
//   activity_bench [program folder] [--runs N]
#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Figures
{
    std::vector<double> ms, bare, ratio;
    QString size;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QString programFolder = QStringLiteral(LUMORO_PROGRAM_FOLDER);
    int runs = 5;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--runs"_s && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else
            programFolder = arguments[i];
    }

    QTemporaryFile screenConfig;
    if (!screenConfig.open()
        || screenConfig.write(R"({ "screens": [ { "name": "School", "x": 0, "y": 0, "width": 1366,
            "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
            < 0
        || !screenConfig.flush())
        return 1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenConfig.fileName());
    if (!environment.contains(u"ALSOFT_DRIVERS"_s))
        environment.insert(u"ALSOFT_DRIVERS"_s, u"null"_s);
    QTemporaryDir runtimeFolder;
    if (!environment.contains(u"XDG_RUNTIME_DIR"_s))
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder.path());

    QStringList order;
    QMap<QString, Figures> figures; // "<pass>\t<name>"
    for (int run = 0; run < runs; ++run) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(LUMORO_ACTIVITY_PROBE), { programFolder });
        if (!probe.waitForFinished(300000) || probe.exitCode() != 0) {
            std::fprintf(stderr, "the activity probe failed:\n%s", probe.readAllStandardError().constData());
            return 1;
        }
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 5)
                continue;
            const QString key = QString::fromUtf8(fields[0]) + u'\t' + QString::fromUtf8(fields[4]);
            if (!order.contains(key))
                order.append(key);
            Figures& f = figures[key];
            const double ms = fields[1].toDouble();
            const double bare = fields[2].toDouble();
            f.ms.push_back(ms);
            f.bare.push_back(bare);
            f.ratio.push_back(bare > 0 ? ms / bare : 0.0);
            f.size = QString::fromUtf8(fields[3]);
        }
    }
    std::printf("Opening each activity from the tool bar until first painted, against a bare window of the "
                "same size (median of %d runs)\n",
        runs);
    std::printf(
        "%-4s %-34s %9s %10s %10s %8s\n", "open", "tool bar item", "size", "activity", "bare", "ratio");
    for (const QString& key : order) {
        const Figures& f = figures[key];
        const QString pass = key.section(u'\t', 0, 0);
        const QString name = key.section(u'\t', 1);
        std::printf("%-4s %-34s %9s %8.1fms %8.1fms %7.2fx\n", pass == u"1"_s ? "1st" : "2nd",
            qPrintable(name), qPrintable(f.size), Median(f.ms), Median(f.bare), Median(f.ratio));
    }
    return 0;
}
