/*
 * Takes an exclusive advisory flock on a descriptor of the folder itself in the constructor, and
 * frees it in the destructor by closing that descriptor.
 */
#include "content/folder_lock.h"

#include "content/file_steps.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumoro::detail {

FolderWriteLock::FolderWriteLock(const QString& folder)
{
    ProbeFileStep(FileStep::LockFolder);
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    // The wait is retried only when a signal interrupts it.
    while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) { }
}

FolderWriteLock::~FolderWriteLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing lets go of the lock
}

} // namespace lumoro::detail
