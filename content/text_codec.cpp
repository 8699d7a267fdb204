/*
 * Converts text to and from the base64 forms stored in the word data, and offers two small string
 * helpers. EncodeSafeText spaces out a few fixed words, base64-encodes the UTF-8 with a CRLF after
 * every 76 characters, then swaps each character unfit for a file name for a bracketed code.
 * DecodeSafeText reads base64 letters and skips any other character. EncodeStoredText is plain
 * unwrapped base64 of UTF-8.
 */
#include "content/text_codec.h"

#include "content/text_encoding.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kBase64LineLength = 76;

QString base64WithLineBreaks(const QByteArray& bytes)
{
    const QByteArray flat = bytes.toBase64();
    QByteArray wrapped;
    // One CRLF per full line: 200 characters need 200 / 76 = 2 breaks, that is 4 bytes.
    wrapped.reserve(flat.size() + flat.size() / kBase64LineLength * 2);
    for (qsizetype i = 0; i < flat.size(); i += kBase64LineLength) {
        if (i > 0)
            wrapped.append("\r\n");
        wrapped.append(flat.mid(i, kBase64LineLength));
    }
    return QString::fromLatin1(wrapped);
}

int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    // -1 marks padding, line breaks and any other character for the decoder to skip.
    return -1;
}

} // namespace

QString EncodeSafeText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString spoken = text;
    spoken.replace(u"ě"_s, u"(e)"_s)
        .replace(u"昨天"_s, u"昨 天"_s)
        .replace(u"你是"_s, u"你 是"_s)
        .replace(u"蜜蜂"_s, u"蜜 蜂"_s);

    QString name = base64WithLineBreaks(spoken.toUtf8());
    // Order matters: each replacement runs over the whole text before the next.
    static const std::array<std::pair<QStringView, QStringView>, 10> kFileNameCodes { {
        { u"/", u"(z)" },
        { u"\r\n", u"(#13)" },
        { u"\\", u"(f)" },
        { u":", u"(m)" },
        { u"*", u"(x)" },
        { u"?", u"(w)" },
        { u"\"", u"(y)" },
        { u"<", u"(zx)" },
        { u">", u"(yx)" },
        { u"|", u"(s)" },
    } };
    // The CRLF pairs that the wrapping put in are also swapped for a code here.
    for (const auto& [from, to] : kFileNameCodes)
        name.replace(from.toString(), to.toString());
    return name;
}

QString DecodeSafeText(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    QByteArray bytes;
    bytes.reserve(stored.size() * 3 / 4);
    quint32 group = 0;
    int bits = 0;
    // Every base64 letter adds six bits; once eight are held, the top eight come out as a byte.
    // "QQ==" gives 16 then 16, so (1040 >> 4) & 0xFF = 65, 'A'; the four bits left over are
    // dropped.
    for (const QChar ch : stored) {
        const int value = base64Value(ch.unicode());
        if (value < 0)
            continue;
        group = (group << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.append(char((group >> bits) & 0xFF));
        }
    }
    // The decoded bytes are read as UTF-8.
    return DecodeUtf8(bytes);
}

QString EncodeStoredText(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

int CountChar(const QString& text, QChar ch)
{
    // Blank means only characters up to the space, as the Windows trim that wrote the data saw it.
    const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
    // Text made only of characters up to the space, the empty string included, counts as holding
    // none.
    return blank ? 0 : int(text.count(ch));
}

QString TextBetween(const QString& text, const QString& startMark, const QString& endMark)
{
    const qsizetype start = text.indexOf(startMark);
    if (start < 0)
        return {};
    const qsizetype from = start + startMark.size();
    if (endMark.isEmpty())
        return text.mid(from);
    const qsizetype end = text.indexOf(endMark);
    // The end mark is searched from the start of the text, so an end mark found before the start
    // mark, or no end mark at all, gives empty; for "a[b]c" with "[" and "]" the result is "b".
    if (end < from)
        return {};
    return text.mid(from, end - from);
}

} // namespace lumoro
