/*
 * Works out how an XML content file's bytes are encoded, turns them into UTF-8 and parses them in
 * place with pugixml. DetectXmlForm classifies the bytes in three steps: first by byte-order mark,
 * then by how a "<" is laid out in UTF-16 or UTF-32, then by the encoding named in the
 * declaration. XmlTextAsUtf8 uses that form to produce UTF-8 for the parser, and Utf8AsWideForm
 * turns UTF-8 back into a wide form. XmlFile::load resolves the path and reads the file within the
 * size limit. loadBytes then detects the form, converts and parses into m_buffer, which the
 * document's strings point into for as long as the XmlFile lives.
 */
#include "content/xml_file.h"

#include "content/content_files.h"
#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace lumoro::detail {

namespace {

// The encoding named in the XML declaration of ASCII-compatible bytes, lower case; empty when the
// file has no declaration or names none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    // Only a UTF-8 byte-order mark is skipped here; wide forms are handled before this function is
    // reached.
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The declaration counts only when it opens the text, right after any mark.
    if (bytes.mid(start, 5) != "<?xml")
        return {};
    const qsizetype end = bytes.indexOf("?>", start);
    if (end < 0)
        return {};
    // The slice stops before "?>", so a quote search cannot run past the declaration.
    const QByteArray declaration = bytes.mid(start, end - start);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return {};
    qsizetype i = declaration.indexOf('=', key);
    // i starts on the '=' and the pre-increment moves past it, then over blanks. When no '='
    // exists, i stays -1, the loop never runs and the next check returns empty.
    while (i >= 0 && ++i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t')) { }
    if (i < 0 || i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    // The value must close with the same quote it opened with. For encoding = 'GB2312' this gives
    // "gb2312" after the lower-casing below.
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    return close < 0 ? QByteArray() : declaration.mid(i + 1, close - i - 1).trimmed().toLower();
}

// The comparison is exact and case-sensitive, so callers pass the already lower-cased name.
bool isOneOf(const QByteArray& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

// Names of Unicode encodings: in a file whose bytes are plainly 8-bit they are a wrong label,
// and the bytes are read as UTF-8 (as every XML parser does).
bool namesUnicode(const QByteArray& name)
{
    // These are prefix tests, so "utf-8", "utf-16" and "ucs-2" all match.
    return name.startsWith("utf") || name.startsWith("ucs") || name.startsWith("iso-10646")
        || name == "unicode";
}

bool namesLatin1(const QByteArray& name)
{
    return isOneOf(name,
        { "iso-8859-1", "iso8859-1", "iso_8859-1", "iso_8859-1:1987", "latin1", "latin-1", "l1", "cp819",
            "ibm819", "iso-ir-100", "csisolatin1" });
}

// GB2312 files written on Windows hold GBK characters; all of these read as GBK.
bool namesGbk(const QByteArray& name)
{
    return isOneOf(name, { "gbk", "gb2312", "cp936", "windows-936", "x-gbk", "euc-cn", "csgb2312" });
}

// Any form other than the three named cases maps to Utf32BE.
QStringConverter::Encoding wideEncoding(XmlByteForm form)
{
    switch (form) {
    case XmlByteForm::Utf16LE:
        return QStringConverter::Utf16LE;
    case XmlByteForm::Utf16BE:
        return QStringConverter::Utf16BE;
    case XmlByteForm::Utf32LE:
        return QStringConverter::Utf32LE;
    default:
        return QStringConverter::Utf32BE;
    }
}

// The number of leading bytes to skip before decoding; it is 0 when the file had no mark.
qsizetype byteOrderMarkSize(const XmlForm& form)
{
    if (!form.byteOrderMark)
        return 0;
    switch (form.form) {
    case XmlByteForm::Utf8:
        return 3;
    case XmlByteForm::Utf16LE:
    case XmlByteForm::Utf16BE:
        return 2;
    case XmlByteForm::Utf32LE:
    case XmlByteForm::Utf32BE:
        return 4;
    default:
        return 0;
    }
}

// UTF-8 and the 8-bit forms give an empty mark.
QByteArray byteOrderMark(const XmlForm& form)
{
    switch (form.form) {
    case XmlByteForm::Utf16LE:
        return QByteArray("\xFF\xFE", 2);
    case XmlByteForm::Utf16BE:
        return QByteArray("\xFE\xFF", 2);
    case XmlByteForm::Utf32LE:
        return QByteArray("\xFF\xFE\0\0", 4);
    case XmlByteForm::Utf32BE:
        return QByteArray("\0\0\xFE\xFF", 4);
    default:
        return {};
    }
}

// The length is passed explicitly because the prefixes contain NUL bytes, where a C-string
// comparison would stop early.
bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length)
{
    return bytes.size() >= length && QByteArrayView(bytes).first(length) == QByteArrayView(prefix, length);
}

} // namespace

XmlForm DetectXmlForm(const QByteArray& bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return { XmlByteForm::Utf8, true, declaredEncoding(bytes) };
    // The UTF-32LE mark is tested before the UTF-16LE one because FF FE 00 00 also begins with FF
    // FE. "<\0\0\0" comes before "<\0" for the same reason.
    if (startsWith(bytes, "\xFF\xFE\0\0", 4))
        return { XmlByteForm::Utf32LE, true, {} };
    if (startsWith(bytes, "\0\0\xFE\xFF", 4))
        return { XmlByteForm::Utf32BE, true, {} };
    if (startsWith(bytes, "\xFF\xFE", 2))
        return { XmlByteForm::Utf16LE, true, {} };
    if (startsWith(bytes, "\xFE\xFF", 2))
        return { XmlByteForm::Utf16BE, true, {} };
    if (startsWith(bytes, "<\0\0\0", 4))
        return { XmlByteForm::Utf32LE, false, {} };
    if (startsWith(bytes, "\0\0\0<", 4))
        return { XmlByteForm::Utf32BE, false, {} };
    if (startsWith(bytes, "<\0", 2))
        return { XmlByteForm::Utf16LE, false, {} };
    if (startsWith(bytes, "\0<", 2))
        return { XmlByteForm::Utf16BE, false, {} };
    // From here on, the bytes are ASCII-compatible and carry no mark, so the declaration can be
    // read byte by byte.
    const QByteArray encoding = declaredEncoding(bytes);
    // ASCII is a subset of UTF-8, so ASCII labels are parsed as UTF-8 too.
    if (encoding.isEmpty() || namesUnicode(encoding) || encoding == "us-ascii" || encoding == "ascii")
        return { XmlByteForm::Utf8, false, encoding };
    if (namesLatin1(encoding))
        return { XmlByteForm::Latin1, false, encoding };
    return { XmlByteForm::Declared, false, encoding };
}

bool IsWideForm(const XmlForm& form)
{
    return form.form == XmlByteForm::Utf16LE || form.form == XmlByteForm::Utf16BE
        || form.form == XmlByteForm::Utf32LE || form.form == XmlByteForm::Utf32BE;
}

std::optional<QByteArray> XmlTextAsUtf8(const QByteArray& bytes, const XmlForm& form, bool exact)
{
    // std::min keeps the slice inside bytes even when form claims a mark longer than the data.
    const QByteArrayView body = QByteArrayView(bytes).sliced(std::min(byteOrderMarkSize(form), bytes.size()));
    if (IsWideForm(form)) {
        // Stateless makes this one call decode the whole body, with no state carried over from
        // another call.
        QStringDecoder decoder(wideEncoding(form.form), QStringConverter::Flag::Stateless);
        const QString text = decoder(body);
        // Without exact, malformed input still yields text, with U+FFFD for the bad units.
        if (exact && decoder.hasError())
            return std::nullopt;
        return text.toUtf8();
    }
    switch (form.form) {
    case XmlByteForm::Utf8:
        return body.toByteArray();
    case XmlByteForm::Latin1:
        return QString::fromLatin1(body).toUtf8();
    default:
        break;
    }
    // Names in the GBK family go to DecodeGbk; every other name is looked up in Qt's converter by
    // name.
    if (namesGbk(form.declaredEncoding))
        return DecodeGbk(body.toByteArray()).toUtf8();
    QStringDecoder decoder(form.declaredEncoding.constData(), QStringConverter::Flag::Stateless);
    // When Qt knows no encoding by that name, the raw bytes are handed on and parsed as UTF-8.
    if (!decoder.isValid())
        return body.toByteArray();
    return QString(decoder(body)).toUtf8();
}

QByteArray Utf8AsWideForm(const QByteArray& utf8, const XmlForm& form)
{
    QStringEncoder encoder(wideEncoding(form.form), QStringConverter::Flag::Stateless);
    // The mark is written only when the file had one.
    QByteArray bytes = form.byteOrderMark ? byteOrderMark(form) : QByteArray();
    bytes += encoder(QString::fromUtf8(utf8));
    return bytes;
}

// Parses into a throwaway XmlFile, so no path prefix is added to the error.
bool XmlBytesParse(const QByteArray& bytes, QString* error)
{
    XmlFile file;
    return file.loadBytes(bytes, error);
}

bool XmlFile::load(const QString& path, QString* error)
{
    // m_path is set before reading so that an error can name the resolved path.
    m_path = ResolveContentPath(path);
    std::optional<QByteArray> bytes = ReadContentFile(m_path, limits::kMaxXmlFileBytes, error);
    if (!bytes)
        return false;
    if (!loadBytes(std::move(*bytes), error)) {
        if (error)
            *error = m_path + u": "_s + *error;
        return false;
    }
    return true;
}

bool XmlFile::loadBytes(QByteArray bytes, QString* error)
{
    // UTF-8 is parsed as it is (the parser passes over a byte-order mark itself), so that the
    // offsets of names and values in the buffer are those in the file.
    const XmlForm form = DetectXmlForm(bytes);
    // UTF-8 moves in untouched, mark included. With exact left false, every path of XmlTextAsUtf8
    // returns a value, so the dereference holds.
    m_buffer = form.form == XmlByteForm::Utf8 ? std::move(bytes) : *XmlTextAsUtf8(bytes, form);
    // Parsing in place writes into m_buffer and leaves the nodes pointing into it, so m_buffer
    // must not change while m_doc is in use.
    const pugi::xml_parse_result result = m_doc.load_buffer_inplace(
        m_buffer.data(), size_t(m_buffer.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        if (error)
            *error = u"not a well-formed XML file: "_s + QString::fromUtf8(result.description())
                + u" at byte "_s + QString::number(result.offset);
        return false;
    }
    // A document that holds only comments or processing instructions parses without error but has
    // no element.
    if (!m_doc.document_element()) {
        if (error)
            *error = u"no document element"_s;
        return false;
    }
    return true;
}

pugi::xml_node ElementChildAt(pugi::xml_node parent, int index)
{
    if (index < 0)
        return {};
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        // The post-decrement counts element children only. For index 1, the first element tests
        // 1==0 and leaves 0, and the second element matches.
        if (child.type() == pugi::node_element && index-- == 0)
            return child;
    }
    return {};
}

QString Utf8Text(const char* text)
{
    // QByteArrayView over a const char* measures up to the first NUL.
    return DecodeUtf8(QByteArrayView(text));
}

} // namespace lumoro::detail
