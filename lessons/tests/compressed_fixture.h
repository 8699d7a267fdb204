#pragma once
// Compressed lesson sounds for tests: any bytes wrapped in a zlib stream as the content stores them.

#include <QByteArray>

#include <zlib.h>

namespace lumoro::testing {

inline QByteArray Deflate(const QByteArray& plain)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    QByteArray packed(static_cast<qsizetype>(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()))
        != Z_OK)
        return {};
    packed.resize(static_cast<qsizetype>(size));
    return packed;
}

} // namespace lumoro::testing
