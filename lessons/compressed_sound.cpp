#include "lessons/compressed_sound.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <array>

namespace lumoro {

namespace {

constexpr int kChunkSize = 16534;

} // namespace

QByteArray InflateSoundFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray packed = file.readAll();
    if (packed.isEmpty())
        return {};

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = static_cast<uInt>(packed.size());

    QByteArray sound;
    sound.reserve(packed.size() + packed.size() / 8);
    std::array<char, kChunkSize> chunk;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = kChunkSize;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = kChunkSize - static_cast<qsizetype>(zs.avail_out);
        sound.append(chunk.data(), produced);
        // Z_DATA_ERROR, Z_NEED_DICT, Z_BUF_ERROR (input cut off) all end here with what we have.
        if (rc != Z_OK || (produced == 0 && zs.avail_in == 0))
            break;
    }
    inflateEnd(&zs);
    return sound;
}

void LoadCompressedSound(SharedSoundBuffer& buffer, const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        buffer.m_bytes = std::make_shared<const QByteArray>();
        buffer.m_path.clear();
        return;
    }
    const QString absolute = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    if (absolute == buffer.m_path && info.size() == buffer.m_size && modified == buffer.m_modified)
        return;

    // Let go of the old sound before inflating the new one: streams that still play it keep it.
    buffer.m_bytes = std::make_shared<const QByteArray>();
    buffer.m_bytes = std::make_shared<const QByteArray>(InflateSoundFile(path));
    ++buffer.m_inflateCount;
    // A file that gave nothing is tried afresh next time; it costs nothing to find out again.
    buffer.m_path = buffer.m_bytes->isEmpty() ? QString() : absolute;
    buffer.m_size = info.size();
    buffer.m_modified = modified;
}

} // namespace lumoro
