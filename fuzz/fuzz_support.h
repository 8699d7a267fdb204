#pragma once
// What the fuzz targets share: a scratch folder for readers that take a path, and a check that
// stops the run with a message when a property does not hold.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace lumoro::fuzz {

// The input as bytes (copied; the readers may keep them).
inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder of this process for the files the targets write; in memory where the system has
// /dev/shm, so that each input costs no disk write.
const QString& ScratchFolder();

// Writes bytes to name in the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);

// Aborts the run (libFuzzer then keeps the input) when a property does not hold.
void Check(bool holds, const char* property);

} // namespace lumoro::fuzz
