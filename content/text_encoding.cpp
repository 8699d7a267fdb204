/*
 * Turns the bytes of a text file into a QString. DetectTextFileEncoding checks for a UTF-8,
 * UTF-16LE or UTF-16BE byte-order mark, in that order. Without a mark it runs a stateless UTF-8
 * check and picks UTF-8 or GBK. DecodeTextFile acts on that choice: it removes the mark and passes
 * the rest to DecodeUtf8, a UTF-16 QStringDecoder or DecodeGbk. DecodeGbk uses Qt's own GBK
 * decoder when Qt has one and falls back on iconv otherwise.
 */
#include "content/text_encoding.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace lumoro {

namespace {

bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length)
{
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.constData());
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless means the bytes are judged as a whole, so a multi-byte sequence cut off at the end
    // counts as an error instead of being held back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Qt decodes GBK only when it was built with ICU; glibc's iconv always can.
QString gbkThroughIconv(const QByteArray& bytes)
{
    // If the converter cannot be opened, each byte becomes one character through Latin-1.
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QString text;
    // A GBK character of one or two bytes gives one UTF-16 unit of two bytes, so twice the input
    // size is enough; for example, 10 bytes get a 28-byte buffer. Each pass starts writing again
    // at the start of the buffer and appends what it produced.
    QByteArray out(bytes.size() * 2 + 8, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        text += QString::fromUtf16(
            reinterpret_cast<const char16_t*>(out.constData()), (out.size() - qsizetype(outLeft)) / 2);
        // E2BIG only means the buffer filled up, and the next pass goes on from there. Any other
        // error, such as an invalid or incomplete sequence, gives one U+FFFD, skips one byte and
        // goes on.
        if (rc == size_t(-1) && errno != E2BIG) {
            // An undecodable byte: mark it and go on with the next one.
            text += QChar(QChar::ReplacementCharacter);
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return text;
}

} // namespace

TextFileEncoding DetectTextFileEncoding(const QByteArray& bytes)
{
    // The UTF-8 mark is checked before the UTF-8 check runs, so marked files report Utf8Bom and
    // not Utf8.
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return TextFileEncoding::Utf8Bom;
    if (startsWith(bytes, "\xFF\xFE", 2))
        return TextFileEncoding::Utf16LE;
    if (startsWith(bytes, "\xFE\xFF", 2))
        return TextFileEncoding::Utf16BE;
    // Empty input is valid UTF-8. A byte above 0x7F that no valid continuation bytes follow fails
    // the check and sends the whole file to GBK.
    return isValidUtf8(bytes) ? TextFileEncoding::Utf8 : TextFileEncoding::Gbk;
}

QString DecodeGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    // A decoder made from a name is invalid when this Qt build cannot decode GBK.
    if (decoder.isValid())
        return decoder(bytes);
    return gbkThroughIconv(bytes);
}

QString DecodeUtf8(QByteArrayView bytes)
{
    // QString::fromUtf8 is the quick way and differs only where the text starts with U+FEFF.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    // ConvertInitialBom turns a leading U+FEFF into a character instead of dropping it. This path
    // runs only when the bytes start with the mark.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QString DecodeTextFile(const QByteArray& bytes)
{
    switch (DetectTextFileEncoding(bytes)) {
    case TextFileEncoding::Utf8:
        return DecodeUtf8(bytes);
    case TextFileEncoding::Utf8Bom:
        // The file's own mark is sliced off first, so only a second U+FEFF right after it survives
        // as a character.
        return DecodeUtf8(QByteArrayView(bytes).sliced(3));
    case TextFileEncoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    case TextFileEncoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    case TextFileEncoding::Gbk:
        return DecodeGbk(bytes);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

} // namespace lumoro
