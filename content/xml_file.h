#pragma once
// Internal to content/: reading the XML content files (course tree, word files) with pugixml.

#include <QByteArray>
#include <QString>

#include <optional>
#include <pugixml.hpp>

namespace lumoro::detail {

// How the bytes of an XML file are laid out. The reader and the word-file writer decide it with
// the same function, so that what the writer splices is what the reader sees.
enum class XmlByteForm {
    Utf8, // UTF-8: a UTF-8 byte-order mark, or no declared encoding, or one that names UTF-8
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
    Latin1, // the declaration names ISO-8859-1
    Declared, // another encoding named in the declaration (GBK, GB2312, Big5, windows-1252, ...)
};

struct XmlForm
{
    XmlByteForm form = XmlByteForm::Utf8;
    bool byteOrderMark = false;
    QByteArray declaredEncoding; // lower case, as named in the declaration; empty when none
};

// A byte-order mark decides first (a UTF-8 one wins over any declaration), then the byte pattern
// of a UTF-16 or UTF-32 "<", then the encoding named in the declaration.
XmlForm DetectXmlForm(const QByteArray& bytes);

// Whether the form stores each character in several bytes (UTF-16, UTF-32). All other forms are
// ASCII-compatible: every byte below 0x80 is the ASCII character, so markup stands as it is.
bool IsWideForm(const XmlForm& form);

// The file's text as UTF-8 for the parser. Bytes the encoding cannot map become U+FFFD. An
// encoding that is named but unknown is read as UTF-8. Wide forms that are not well-formed give
// std::nullopt when exact is set (the writer must reproduce the bytes it did not change).
std::optional<QByteArray> XmlTextAsUtf8(const QByteArray& bytes, const XmlForm& form, bool exact = false);

// The UTF-8 text back in a wide form, with the byte-order mark the file had.
QByteArray Utf8AsWideForm(const QByteArray& utf8, const XmlForm& form);

// Whether parsing the bytes gives a document with a document element, as XmlFile::load does;
// *error (when given) says why not.
bool XmlBytesParse(const QByteArray& bytes, QString* error = nullptr);

// A content XML file read and parsed in place. Attribute values are UTF-8 text.
class XmlFile
{
public:
    // Reads the file at path (letter case resolved, and redirected to the pupil's own copy of a
    // word file where there is one: ResolveContentPath). Returns false, with a reason in *error
    // when given, when it cannot be read, is larger than content files may be, is not well-formed
    // or has no document element.
    bool load(const QString& path, QString* error = nullptr);
    // The same for bytes already in memory.
    bool loadBytes(QByteArray bytes, QString* error = nullptr);

    pugi::xml_node documentElement() const { return m_doc.document_element(); }
    const QString& path() const { return m_path; }
    // The UTF-8 text the document was parsed from, in place: names and values start where they
    // start in this text (byte-order mark included), though their ends are rewritten.
    const char* parsedText() const { return m_buffer.constData(); }

private:
    QString m_path;
    QByteArray m_buffer; // pugixml parses in place; its strings point in here
    pugi::xml_document m_doc;
};

// The element child at a 0-based position among the element children of parent (other nodes do
// not count); an empty node when there is none.
pugi::xml_node ElementChildAt(pugi::xml_node parent, int index);

// UTF-8 bytes as text, invalid sequences as U+FFFD. A leading U+FEFF is a character of the value
// like any other and is kept.
QString Utf8Text(const char* text);

} // namespace lumoro::detail
