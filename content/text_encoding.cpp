#include "content/text_encoding.h"

namespace lumoro {

TextFileEncoding DetectTextFileEncoding(const QByteArray&) { return TextFileEncoding::Utf8; }
QString DecodeTextFile(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
QString DecodeGbk(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

} // namespace lumoro
