// The text codec: any text decoded, the stored form read back as it was written, file-name forms
// and the string helpers on any text.
#include "content/text_codec.h"
#include "fuzz/fuzz_support.h"

#include <QStringView>

using namespace lumoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    // The same bytes as UTF-8 text and as raw UTF-16 units (which may hold lone surrogates).
    const QString utf8 = QString::fromUtf8(bytes);
    const QString utf16 = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);

    for (const QString& text : { utf8, utf16 }) {
        DecodeSafeText(text);
        const QString name = EncodeSafeText(text);
        fuzz::Check(text.isEmpty() == name.isEmpty(), "only the empty text has an empty file name");
        if (QStringView(text).isValidUtf16())
            fuzz::Check(DecodeSafeText(EncodeStoredText(text)) == text, "a stored text reads back as written");
        CountChar(text, u'a');

        const qsizetype third = text.size() / 3;
        const QString start = text.left(qMin<qsizetype>(third, 3));
        const QString end = text.mid(third, qMin<qsizetype>(third, 2));
        const QString between = TextBetween(text, start, end);
        fuzz::Check(between.isEmpty() || text.contains(between), "the text between two marks is part of the text");
    }
    return 0;
}
