#pragma once
// Runs external programs (espeak-ng, lame) a few at a time. Programs get an argument list, never a
// shell line, so no text of the course can change what runs.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumoro::demo {

struct ProcessJob
{
    QString program;
    QStringList arguments;
    QByteArray input; // written to the program's standard input, which is then closed
    // Files the program writes; each must exist and be non-empty when the program ends well.
    QStringList outputs;
};

// Runs every job, at most `parallel` at once, in list order of starting. Throws DemoError naming
// the program and its error output when a job cannot start, fails or leaves an output missing.
// progress (optional) is called after each job with the number done so far.
void RunProcessJobs(
    const QList<ProcessJob>& jobs, int parallel, const std::function<void(int)>& progress = {});

} // namespace lumoro::demo
