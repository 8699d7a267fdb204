// lumoro_demo_gen: writes the demo edition. Run by the build (demo/CMakeLists.txt):
//   lumoro_demo_gen --course <demo/course> --data <program folder>/Data --cache <dir> [--stamp <file>]
//                   [--jobs <n>]

#include "demo/generator/demo_error.h"
#include "demo/generator/generator.h"
#include "demo/generator/output_tree.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

// Runs the whole generation once and prints its counts. It exits with 0 on success, 1 when
// generation or the stamp write throws, and 2 when a required option is missing.
int main(int argc, char** argv)
{
    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before QGuiApplication is constructed, because the
    // platform plugin is chosen during construction.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes the Lumoro demo edition into a Data folder."_s);
    parser.addHelpOption();
    const QCommandLineOption course(u"course"_s, u"The demo course folder."_s, u"dir"_s);
    const QCommandLineOption data(u"data"_s, u"The Data folder to write."_s, u"dir"_s);
    const QCommandLineOption cache(
        u"cache"_s, u"Where speech and encodings are kept between runs."_s, u"dir"_s);
    const QCommandLineOption stamp(
        u"stamp"_s, u"A file written at the end of a successful run."_s, u"file"_s);
    const QCommandLineOption jobs(
        u"jobs"_s, u"Speech and encoding programs run at once (default 2)."_s, u"n"_s, u"2"_s);
    parser.addOptions({ course, data, cache, stamp, jobs });
    // Handles --help itself and exits on an unknown option, before any checks below.
    parser.process(app);
    if (!parser.isSet(course) || !parser.isSet(data) || !parser.isSet(cache)) {
        std::fputs("lumoro_demo_gen: --course, --data and --cache are required\n", stderr);
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    try {
        // The values go in the order of GeneratorOptions' fields: course, data, cache, then
        // parallel. A --jobs value that does not parse gives 0 from toInt and is raised to 1, as
        // is any negative value.
        const lumoro::demo::GeneratorReport report = lumoro::demo::GenerateDemoEdition({ parser.value(course),
            parser.value(data), parser.value(cache), std::max(1, parser.value(jobs).toInt()) });
        const QString summary
            = u"demo edition: %1 spoken, %2 encoded, %3 files written, %4 unchanged, %5 removed "
              u"in %6 s\n"_s.arg(report.spoken)
                  .arg(report.encoded)
                  .arg(report.written)
                  .arg(report.unchanged)
                  .arg(report.removed)
                  .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1);
        // Stdout gets the text in the local encoding and the stamp gets it as UTF-8. The stamp is
        // written only after GenerateDemoEdition returned, so a failed run leaves any earlier
        // stamp as it was.
        std::fputs(summary.toLocal8Bit().constData(), stdout);
        if (parser.isSet(stamp))
            lumoro::demo::WriteWholeFile(parser.value(stamp), summary.toUtf8());
    } catch (const std::exception& error) {
        // Any std::exception ends the run here, with its message on stderr.
        std::fprintf(stderr, "lumoro_demo_gen: %s\n", error.what());
        return 1;
    }
    return 0;
}
