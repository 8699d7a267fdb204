#include "lessons/compressed_sound.h"

#include "content/content_files.h"

#include <QFileInfo>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace lumoro {

namespace {

constexpr int kChunkSize = 16534;

} // namespace

QByteArray InflateSoundBytes(QByteArrayView packed, qsizetype maxBytes)
{
    if (packed.isEmpty())
        return {};
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    QByteArray sound;
    std::array<char, kChunkSize> chunk;
    bool tooLarge = false;
    // zlib counts its input in 32-bit units: feed it in pieces.
    qsizetype fed = 0;
    for (;;) {
        if (zs.avail_in == 0 && fed < packed.size()) {
            const qsizetype piece = std::min<qsizetype>(packed.size() - fed, 1 << 30);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + fed));
            zs.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = kChunkSize;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = kChunkSize - static_cast<qsizetype>(zs.avail_out);
        if (sound.size() + produced > maxBytes) {
            tooLarge = true;
            break;
        }
        // Grow by doubling, but never past the limit: memory stays within it.
        if (sound.size() + produced > sound.capacity())
            sound.reserve(std::min(maxBytes, std::max(sound.capacity() * 2, sound.size() + produced)));
        sound.append(chunk.data(), produced);
        // Z_DATA_ERROR, Z_NEED_DICT, Z_BUF_ERROR (input cut off) all end here with what we have.
        if (rc != Z_OK || (produced == 0 && zs.avail_in == 0 && fed == packed.size()))
            break;
    }
    inflateEnd(&zs);
    if (tooLarge)
        return {};
    sound.squeeze();
    return sound;
}

QByteArray InflateSoundFile(const QString& path, qsizetype maxBytes)
{
    // Deflating makes nothing more than a few bytes per 64 KiB larger: a file larger than the
    // limit could only give a sound over it.
    const std::optional<QByteArray> packed = ReadContentFile(path, maxBytes);
    if (!packed)
        return {};
    return InflateSoundBytes(*packed, maxBytes);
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
