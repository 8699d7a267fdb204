#pragma once
// Picture files made byte by byte for the tests of pictures' bounds: a real 8000x8000 scan would
// take a quarter of a gigabyte to paint and encode, and a header claiming 30000x30000 over a few
// bytes is what a damaged or hostile file holds, which no picture library writes.

#include <QByteArray>
#include <QSize>
#include <QtEndian>

#include <zlib.h>

namespace lumoro::testing {

// A PNG of `size`, 8-bit RGB. With `pixels`, every row is one grey (deflated row by row, so no
// buffer of the whole picture is ever made); without, the data stops after a few bytes.
inline QByteArray HandMadePng(QSize size, bool pixels = true)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&png](const char* type, const QByteArray& data) {
        char word[4];
        qToBigEndian(quint32(data.size()), word);
        png.append(word, 4);
        const QByteArray typed = QByteArray(type, 4) + data;
        png.append(typed);
        qToBigEndian(
            quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))), word);
        png.append(word, 4);
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    chunk("IHDR", header);

    QByteArray row(1 + 3 * qsizetype(size.width()), '\x90');
    row[0] = 0; // no filter
    const int rows = pixels ? size.height() : 1;
    z_stream zs {};
    deflateInit(&zs, 1);
    QByteArray data;
    QByteArray out(64 * 1024, Qt::Uninitialized);
    for (int y = 0; y <= rows; ++y) {
        const bool last = y == rows;
        zs.next_in = reinterpret_cast<Bytef*>(row.data());
        zs.avail_in = last ? 0 : uInt(row.size());
        do {
            zs.next_out = reinterpret_cast<Bytef*>(out.data());
            zs.avail_out = uInt(out.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out.constData(), out.size() - qsizetype(zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    chunk("IDAT", data);
    chunk("IEND", {});
    return png;
}

} // namespace lumoro::testing
