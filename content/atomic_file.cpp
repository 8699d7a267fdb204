#include "content/atomic_file.h"

#include "content/content_paths.h"
#include "content/file_steps.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using detail::FileStep;

// Makes a system call of one step of the save, unless the test probe fails that step: then the
// result is failure, with errno set by the probe.
template <typename Call> auto run(FileStep step, Call call, decltype(call()) failure)
{
    if (detail::ProbeFileStep(step) != 0)
        return failure;
    return call();
}

class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    { }
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and says whether closing worked (it may report a late write error).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = run(
            FileStep::Write, [&] { return ::write(fd, data, size_t(left)); }, ssize_t(-1));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The system's generator, not the process's seeded one: a forked child draws the same numbers as
// its parent from the latter, and would find every name taken by temporary files a killed
// sibling left behind.
QByteArray temporaryName(const QByteArray& fileName)
{
    return '.' + fileName + ".tmp-" + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// What temporaryName makes: a hidden name, the file's name, ".tmp-" and a base-36 number.
const QRegularExpression& temporaryNamePattern()
{
    static const QRegularExpression pattern(u"^\\..+\\.tmp-[0-9a-z]{1,13}$"_s);
    return pattern;
}

} // namespace

bool SaveFileAtomically(const QString& path, QByteArrayView bytes, QString* error,
    const QString& permissionsOf, const QString& root)
{
    const auto fail = [&](const QString& step) {
        if (error)
            *error = u"cannot save "_s + path + u": "_s + step + u": "_s
                + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };

    // The folder by its real path, opened without following a link at its last component: a link
    // swapped in after the check would make the open fail rather than lead elsewhere.
    const QFileInfo pathInfo(path);
    const QString realFolder = QFileInfo(pathInfo.absolutePath()).canonicalFilePath();
    if (realFolder.isEmpty()) {
        errno = ENOENT;
        return fail(u"open folder"_s);
    }
    if (!root.isEmpty() && !IsInsideFolder(realFolder, root)) {
        errno = EACCES;
        return fail(u"the folder lies outside "_s + root);
    }
    const QByteArray folder = QFile::encodeName(realFolder);
    const QByteArray name = QFile::encodeName(pathInfo.fileName());
    Fd dir(run(
        FileStep::OpenFolder,
        [&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }, -1));
    if (!dir.valid())
        return fail(u"open folder"_s);

    struct stat old
    {
    };
    // A link is looked at, not through: the rename below replaces the link itself.
    const bool exists = ::fstatat(dir.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        errno = EINVAL;
        return fail(u"not a regular file"_s);
    }
    const bool hasOld = exists && S_ISREG(old.st_mode);

    // An unnamed file first, so that a process killed while writing leaves nothing behind; it gets
    // a name only once its content is on disk. File systems without unnamed files get a named one.
    // Naming it goes through /proc, so without /proc the named file is used from the start.
    Fd file;
    if (::access("/proc/self/fd", F_OK) == 0)
        file.reset(::openat(dir.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    const bool unnamed = file.valid();
    if (unnamed && detail::ProbeFileStep(FileStep::CreateFile) != 0)
        return fail(u"create temporary file"_s); // the unnamed file vanishes as it is closed
    QByteArray tempName;
    if (!unnamed) {
        for (int attempt = 0; attempt < 16 && !file.valid(); ++attempt) {
            tempName = temporaryName(name);
            file.reset(run(
                FileStep::CreateFile,
                [&] {
                    return ::openat(
                        dir.get(), tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                },
                -1));
            if (!file.valid() && errno != EEXIST)
                break;
        }
        if (!file.valid())
            return fail(u"create temporary file"_s);
    }
    const auto discard = [&](const QString& step) {
        const int saved = errno;
        file.reset();
        if (!tempName.isEmpty())
            ::unlinkat(dir.get(), tempName.constData(), 0);
        errno = saved;
        return fail(step);
    };

    struct stat model
    {
    };
    const bool hasModel = !permissionsOf.isEmpty()
        && ::stat(QFile::encodeName(permissionsOf).constData(), &model) == 0 && S_ISREG(model.st_mode);
    if (hasModel || hasOld) {
        const struct stat& from = hasModel ? model : old;
        // Keep the owner where we may (we may not unless privileged; that is fine), then the mode.
        if (::fchown(file.get(), from.st_uid, from.st_gid) != 0) { }
        if (run(
                FileStep::SetPermissions, [&] { return ::fchmod(file.get(), from.st_mode & 07777); }, -1)
            != 0)
            return discard(u"set permissions"_s);
    }
    if (!writeAll(file.get(), bytes))
        return discard(u"write"_s);
    if (run(
            FileStep::Flush, [&] { return ::fsync(file.get()); }, -1)
        != 0)
        return discard(u"flush to disk"_s);

    if (unnamed) {
        const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(file.get());
        bool linked = false;
        for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
            tempName = temporaryName(name);
            linked = run(
                         FileStep::NameFile,
                         [&] {
                             return ::linkat(AT_FDCWD, procPath.constData(), dir.get(), tempName.constData(),
                                 AT_SYMLINK_FOLLOW);
                         },
                         -1)
                == 0;
            if (!linked && errno != EEXIST)
                break;
        }
        if (!linked) {
            tempName.clear();
            return discard(u"name temporary file"_s);
        }
    }
    if (detail::ProbeFileStep(FileStep::Close) != 0 || !file.close())
        return discard(u"close"_s);
    if (run(
            FileStep::Replace,
            [&] { return ::renameat(dir.get(), tempName.constData(), dir.get(), name.constData()); }, -1)
        != 0)
        return discard(u"replace"_s);
    // The rename itself must reach the disk too, or a power loss could bring the old file back. The
    // new file is in place by now: a failure here cannot be undone and does not make the save fail.
    run(
        FileStep::FlushFolder, [&] { return ::fsync(dir.get()); }, -1);
    return true;
}

bool IsAtomicSaveTemporaryName(const QString& fileName)
{
    return temporaryNamePattern().match(fileName).hasMatch();
}

int RemoveStaleTemporaryFiles(const QString& folder, const QDateTime& now, int minimumAgeSeconds)
{
    Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.valid())
        return 0;
    // The listing gets a descriptor of its own: closedir closes it.
    DIR* listing = ::fdopendir(::dup(dir.get()));
    if (listing == nullptr)
        return 0;
    const qint64 newest = now.toSecsSinceEpoch() - minimumAgeSeconds;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsAtomicSaveTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat info
        {
        };
        if (::fstatat(dir.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (qint64(info.st_mtime) > newest)
            continue;
        if (::unlinkat(dir.get(), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

} // namespace lumoro
