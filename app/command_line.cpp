/*
 * Parses the program's arguments and decides which folder holds the content. DescribeOptions gives
 * one option set to two parsers: an early one on a throwaway QCoreApplication that answers only
 * help and version before any display is needed, and the full parse done later. FindContentFolder
 * tries the --data path, then Data beside the executable, then the installed share/lumoro. Each
 * Data folder is looked up through ResolveContentPath.
 */
#include "app/command_line.h"

#include "content/content_paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// One constant both declares --data and reads its value, so the two cannot drift apart.
const QString kDataOption = u"data"_s;

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Lumoro: English words, lessons and drills from the school "
                                     "textbook.\n"
                                     "Content is read from Data/ beside the program, else from the "
                                     "installed share/lumoro/Data."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({ kDataOption,
        u"Run on the content in DIR: a Data folder, or a folder that holds one."_s, u"DIR"_s });
}

bool IsFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

// The Data folder inside `folder`, whatever its letter case, or empty.
QString DataFolderIn(const QString& folder)
{
    const QString data = ResolveContentPath(QDir::cleanPath(folder) + u"/Data"_s);
    return IsFolder(data) ? data : QString();
}

// Prints the help or the version when asked for; true when it did.
bool AnswerRequest(const QCommandLineParser& parser)
{
    // addHelpOption registers --help-all as well as --help, so either name counts as a help
    // request.
    const bool help = parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s);
    if (!help && !parser.isSet(u"version"_s))
        return false;
    const QString text = help
        ? parser.helpText()
        : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    // Printed here instead of through showHelp or showVersion, which exit the process, so the
    // caller decides how the program ends.
    std::fputs(qPrintable(text), stdout);
    return true;
}

} // namespace

void NameTheProgram()
{
    QCoreApplication::setApplicationName(u"Lumoro"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORO_VERSION));
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()),
            qPrintable(u"Try '--help' for more information.\n"_s));
        // A parse error and a stray positional argument both end with exit code 2 and no run.
        return { std::nullopt, 2 };
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Unexpected argument '%s'.\nTry '--help' for more information.\n",
            qPrintable(parser.positionalArguments().constFirst()));
        return { std::nullopt, 2 };
    }
    // Help and version end the program with exit code 0 and no run.
    if (AnswerRequest(parser))
        return { std::nullopt, 0 };
    // An absent --data yields an empty string, which FindContentFolder treats as no option.
    return { CommandLine { parser.value(kDataOption) }, 0 };
}

std::optional<int> AnswerInformationRequest(int argc, char** argv)
{
    // Qt's own options (-platform, -style, …) are not taken out yet, so only the two requests
    // are looked for here; everything else is parsed once the application has its arguments.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // The result is not checked, so arguments this parser does not know do not stop the look for
    // --help and --version.
    parser.parse(QCoreApplication::arguments());
    if (!AnswerRequest(parser))
        return std::nullopt;
    return 0;
}

ContentFolder FindContentFolder(const QString& executableFolder, const QString& dataOption)
{
    if (!dataOption.isEmpty()) {
        // A relative path is made absolute against the current directory before any test.
        const QString given = QDir::cleanPath(QFileInfo(dataOption).absoluteFilePath());
        // First case: the given folder holds a Data folder and is itself the content folder. For
        // example, --data /srv/books with /srv/books/Data present returns /srv/books.
        if (!DataFolderIn(given).isEmpty())
            return { given, {} };
        const QFileInfo info(given);
        // Second case: the path is the Data folder itself, matched case-insensitively by its last
        // part, and its parent is returned. For example, --data /srv/books/data returns
        // /srv/books.
        if (info.isDir() && info.fileName().compare(u"Data"_s, Qt::CaseInsensitive) == 0)
            return { info.absolutePath(), {} };
        return { {},
            u"No content in '%1': give a Data folder or a folder that holds one."_s.arg(dataOption) };
    }
    const QString beside = QDir::cleanPath(executableFolder);
    if (!DataFolderIn(beside).isEmpty())
        return { beside, {} };
    // For an executable in /usr/bin this is /usr/share/lumoro.
    const QString installed = QDir::cleanPath(beside + u"/../share/lumoro"_s);
    if (!DataFolderIn(installed).isEmpty())
        return { installed, {}, true };
    return { beside, {} };
}

} // namespace lumoro
