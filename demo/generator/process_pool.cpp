/*
 * Runs external program jobs on a few std::threads that share an atomic next-job index. Each
 * thread takes the next index and runs that job with a blocking QProcess. The first error stops
 * jobs from being handed out. After all threads are joined, that error is thrown on the calling
 * thread, so no exception leaves a worker.
 */
#include "demo/generator/process_pool.h"

#include "demo/generator/demo_error.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

// Runs one job to its end on the calling thread; returns an error text, empty on success.
QString runJob(const ProcessJob& job)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(job.program, job.arguments);
    // Waits without a time limit. A program that cannot be started fails here with QProcess's
    // error text.
    if (!process.waitForStarted(-1))
        return job.program + u": "_s + process.errorString();
    if (!job.input.isEmpty())
        process.write(job.input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // A crash or a nonzero exit is a failure, and the program's standard error goes into the
    // message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return job.program + u" "_s + job.arguments.join(u' ') + u" failed: "_s
            + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    }
    for (const QString& output : job.outputs) {
        if (QFileInfo(output).size() <= 0)
            return job.program + u" wrote no "_s + output;
    }
    return {};
}

} // namespace

void RunProcessJobs(const QList<ProcessJob>& jobs, int parallel, const std::function<void(int)>& progress)
{
    std::atomic<qsizetype> next { 0 };
    std::atomic<int> done { 0 };
    std::mutex lock;
    QString firstError;

    const auto worker = [&] {
        for (;;) {
            const qsizetype i = next++;
            if (i >= jobs.size())
                return;
            const QString error = runJob(jobs.at(i));
            const std::lock_guard<std::mutex> guard(lock);
            // Only the first error is kept. Later failures and successes still finish, but they
            // are not counted.
            if (!error.isEmpty() && firstError.isEmpty())
                firstError = error;
            if (!firstError.isEmpty()) {
                next = jobs.size(); // the others finish the job they hold and stop
                return;
            }
            ++done;
            if (progress)
                progress(done);
        }
    };

    // One thread per job, at most parallel and at least one: 3 jobs with parallel 8 give 3
    // threads, parallel 0 gives 1, and no jobs give none.
    const int threads = int(std::clamp<qsizetype>(jobs.size(), 0, std::max(parallel, 1)));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (std::thread& thread : pool)
        thread.join();
    if (!firstError.isEmpty())
        throw DemoError(firstError);
}

} // namespace lumoro::demo
