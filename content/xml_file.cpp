#include "content/xml_file.h"

#include "content/content_paths.h"
#include "content/text_encoding.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace lumoro::detail {

namespace {

// The encoding named in the XML declaration of ASCII-compatible bytes, lower case; empty when the
// file has no declaration or names none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(start, 5) != "<?xml")
        return {};
    const qsizetype end = bytes.indexOf("?>", start);
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.mid(start, end - start);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return {};
    qsizetype i = declaration.indexOf('=', key);
    while (i >= 0 && ++i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t')) { }
    if (i < 0 || i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    return close < 0 ? QByteArray() : declaration.mid(i + 1, close - i - 1).toLower();
}

} // namespace

XmlForm DetectXmlForm(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return { XmlByteForm::Utf16LE, true };
    if (bytes.startsWith("\xFE\xFF"))
        return { XmlByteForm::Utf16BE, true };
    if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == '\0')
        return { XmlByteForm::Utf16LE, false };
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] == '<')
        return { XmlByteForm::Utf16BE, false };
    const QByteArray encoding = declaredEncoding(bytes);
    if (encoding == "gbk" || encoding == "gb2312" || encoding == "gb18030" || encoding == "cp936")
        return { XmlByteForm::Gbk, false };
    return { XmlByteForm::Utf8, false };
}

bool XmlFile::load(const QString& path, QString* error)
{
    m_path = ResolveContentPath(path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"cannot open "_s + path + u": "_s + file.errorString();
        return false;
    }
    m_buffer = file.readAll();
    pugi::xml_encoding encoding = pugi::encoding_auto;
    if (DetectXmlForm(m_buffer).form == XmlByteForm::Gbk) {
        m_buffer = DecodeGbk(m_buffer).toUtf8();
        encoding = pugi::encoding_utf8;
    }
    const pugi::xml_parse_result result
        = m_doc.load_buffer_inplace(m_buffer.data(), size_t(m_buffer.size()), pugi::parse_default, encoding);
    if (!result || !m_doc.document_element()) {
        if (error)
            *error = path + u" is not a well-formed XML file: "_s + Utf8Text(result.description());
        return false;
    }
    return true;
}

pugi::xml_node ElementChildAt(pugi::xml_node parent, int index)
{
    if (index < 0)
        return {};
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && index-- == 0)
            return child;
    }
    return {};
}

} // namespace lumoro::detail
