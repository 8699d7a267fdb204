#pragma once
// Internal to content/: the lock that lets one writer at a time change the files of a folder.

#include <QString>

namespace lumoro::detail {

// Holds the folder's writer lock from construction to destruction, waiting while another writer
// (another thread or another program) holds it. The lock is advisory and taken on the folder
// itself, so it needs no extra file and survives the files being replaced by rename. On a file
// system without such locks the writer goes on unlocked, as it did before locks existed.
class FolderWriteLock
{
public:
    explicit FolderWriteLock(const QString& folder);
    ~FolderWriteLock();
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace lumoro::detail
