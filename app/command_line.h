#pragma once
// The program's command line and where it finds its content.
//
// The content folder is the folder that holds Data/. A portable copy keeps Data/ beside the
// executable (a folder made on Windows and copied there keeps working); an installed program
// finds its read-only Data/ in share/lumoro/ beside bin/ (<prefix>/bin/lumoro reads
// <prefix>/share/lumoro/Data). `--data DIR` runs on another content folder.

#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

struct CommandLine
{
    QString dataOption; // --data as given, empty when absent
};

// What the program does with its arguments: run with them, or end at once with an exit code
// after printing (--help and --version to standard output, a usage error to standard error).
struct ParsedCommandLine
{
    std::optional<CommandLine> run;
    int exitCode = 0;
};

// Parses the arguments (the first is the program), as left by QApplication once it has taken
// its own options. Needs a QCoreApplication for the program's name and version.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// Answers --help and --version before the windowing system is reached, so that both work
// without a display. Returns the exit code when the program is to end, nothing otherwise.
std::optional<int> AnswerInformationRequest(int argc, char** argv);

struct ContentFolder
{
    QString folder; // holds Data/ (with its letter case on disk); empty when `error` is set
    QString error; // for the terminal, when --data names no content
    bool installed = false; // the installed share/lumoro: its Data/ is never written
};

// The program's name and version, set before anything asks for the user's folders, so that the
// log and the user's progress share one folder (~/.local/share/Lumoro).
void NameTheProgram();

// The folder that holds Data/: the one --data names (the Data folder itself or a folder holding
// one), else the executable's folder when Data/ lies beside it, else the installed
// ../share/lumoro (marked installed). When neither exists the executable's folder is returned,
// so the program reports the missing settings as a portable copy would.
ContentFolder FindContentFolder(const QString& executableFolder, const QString& dataOption);

} // namespace lumoro
