#pragma once
// Internal to content/: reading the XML content files (course tree, word files) with pugixml.

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace lumoro::detail {

// How the bytes of an XML file are laid out, as far as rewriting them is concerned.
enum class XmlByteForm {
    Utf8, // UTF-8, with or without byte-order mark
    Utf16LE,
    Utf16BE,
    Gbk, // the declaration names GBK, GB2312 or GB18030
};

struct XmlForm
{
    XmlByteForm form = XmlByteForm::Utf8;
    bool byteOrderMark = false; // for the UTF-16 forms
};

XmlForm DetectXmlForm(const QByteArray& bytes);

// A content XML file read and parsed in place. Attribute values are UTF-8 text.
class XmlFile
{
public:
    // Reads the file at path (letter case resolved). Returns false, with a reason in *error when
    // given, when it cannot be read, is not well-formed or has no document element.
    bool load(const QString& path, QString* error = nullptr);

    pugi::xml_node documentElement() const { return m_doc.document_element(); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_buffer; // pugixml parses in place; its strings point in here
    pugi::xml_document m_doc;
};

// The element child at a 0-based position among the element children of parent (other nodes do
// not count); an empty node when there is none.
pugi::xml_node ElementChildAt(pugi::xml_node parent, int index);

inline QString Utf8Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace lumoro::detail
