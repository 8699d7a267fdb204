/*
 * Makes one scratch folder per process on first use, under LUMORO_FUZZ_SCRATCH when that is set
 * and otherwise under /dev/shm or the system temp folder. WriteScratchFile makes any subfolders a
 * name needs and stops the run through Check when the file cannot be written whole. Check prints
 * the property before it aborts.
 */
#include "fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace lumoro::fuzz {

const QString& ScratchFolder()
{
    // scripts/fuzz.sh names a folder of its own and removes it after the run, whatever happened.
    const QString parent = qEnvironmentVariableIsSet("LUMORO_FUZZ_SCRATCH")
        ? qEnvironmentVariable("LUMORO_FUZZ_SCRATCH")
        : (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    // Both statics are set only on the first call, so every later call returns the same folder,
    // and the parent it works out again is not used.
    static QTemporaryDir dir(parent + QStringLiteral("/lumoro-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = ScratchFolder() + u'/' + name;
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    Check(file.write(bytes) == bytes.size(), "the scratch file is written whole");
    return path;
}

void Check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

} // namespace lumoro::fuzz
