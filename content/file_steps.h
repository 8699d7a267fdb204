#pragma once
// Internal to content/: the steps of changing a file on disk, and a seam through which a test
// makes any one of them fail, stops the process there, or holds it there while another writer
// runs. The program itself never sets a probe; then every step simply runs.

#include <functional>

namespace lumoro::detail {

enum class FileStep {
    LockFolder, // before waiting for the folder's writer lock
    ReadFile, // the word file read for changing
    OpenFolder, // the steps of one atomic save, in their order
    CreateFile,
    SetPermissions,
    Write,
    Flush,
    NameFile,
    Close,
    Replace,
    FlushFolder,
};

// Asked before each step by the thread that runs it. Returns 0 to let the step run, or an errno
// value with which the step then fails as the system call would have.
using FileStepProbe = std::function<int(FileStep)>;

// Sets the calling thread's probe (an empty one removes it) and returns the previous one.
FileStepProbe SetFileStepProbe(FileStepProbe probe);

// What the calling thread's probe says of a step (0 without probe). When it fails the step, errno
// is set to the value it returned.
int ProbeFileStep(FileStep step);

} // namespace lumoro::detail
