#pragma once
// Turning the bytes of a content text file into text. Content made on Windows comes as UTF-8 (with
// or without a byte-order mark), UTF-16 with a byte-order mark, or the Chinese 8-bit code page
// GBK; all of them read the same.

#include <QByteArray>
#include <QString>

namespace lumoro {

enum class TextFileEncoding {
    Utf8, // no byte-order mark
    Utf8Bom,
    Utf16LE, // with byte-order mark
    Utf16BE, // with byte-order mark
    Gbk, // not valid UTF-8 and no byte-order mark
};

// Which of the encodings above the bytes are in: a byte-order mark decides; without one, bytes that
// are valid UTF-8 are UTF-8 and anything else is GBK.
TextFileEncoding DetectTextFileEncoding(const QByteArray& bytes);

// The text of a whole file in the detected encoding, byte-order mark removed. Never fails:
// undecodable bytes become U+FFFD.
QString DecodeTextFile(const QByteArray& bytes);

// GBK bytes to text (U+FFFD for what GBK cannot map).
QString DecodeGbk(const QByteArray& bytes);

// UTF-8 bytes to text, invalid sequences as U+FFFD. Unlike QString::fromUtf8, a leading U+FEFF is
// kept: inside a stored value it is a character of the text, not a byte-order mark.
QString DecodeUtf8(QByteArrayView bytes);

} // namespace lumoro
