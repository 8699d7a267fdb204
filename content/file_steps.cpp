#include "content/file_steps.h"

#include <cerrno>
#include <utility>

namespace lumoro::detail {

namespace {

// Per thread, so that tests of writers running side by side each steer their own.
thread_local FileStepProbe t_probe;

} // namespace

FileStepProbe SetFileStepProbe(FileStepProbe probe)
{
    return std::exchange(t_probe, std::move(probe));
}

int ProbeFileStep(FileStep step)
{
    if (!t_probe)
        return 0;
    const int failure = t_probe(step);
    if (failure != 0)
        errno = failure;
    return failure;
}

} // namespace lumoro::detail
