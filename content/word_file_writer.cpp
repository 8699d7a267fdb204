// The one writer of learning progress. The file is never re-serialised: the changed attribute
// values are spliced into the file's own bytes, so quoting, spacing, entities, element order, the
// declaration and the encoding all come back as they were, and the result replaces the file in one
// atomic save.
#include "content/atomic_file.h"
#include "content/content_paths.h"
#include "content/word_file.h"
#include "content/xml_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

struct Edit
{
    qsizetype offset = 0;
    qsizetype length = 0; // bytes replaced
    QByteArray replacement;
};

// The final value of one attribute of one word after all changes to it.
struct Target
{
    int nodeIndex = 0;
    QByteArray name;
    QString value;
};

bool isAttributeName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool start = c.isLetter() || c == u'_' || c == u':' || c.unicode() >= 0x80;
        const bool inner = c.isDigit() || c == u'-' || c == u'.';
        if (!(start || (i > 0 && inner)))
            return false;
    }
    return true;
}

// The value as it may stand between the given quotes. Characters that attribute-value
// normalisation would change are written as references, and so is everything outside ASCII when
// the file is in an 8-bit code page.
QByteArray escapedValue(const QString& value, char quote, bool asciiOnly)
{
    QByteArray out;
    for (const char32_t c : value.toUcs4()) {
        switch (c) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'"':
            out += quote == '"' ? "&quot;" : "\"";
            break;
        case U'\'':
            out += quote == '\'' ? "&apos;" : "'";
            break;
        case U'\t':
            out += "&#9;";
            break;
        case U'\n':
            out += "&#10;";
            break;
        case U'\r':
            out += "&#13;";
            break;
        default:
            if (c < 0x80)
                out += char(c);
            else if (asciiOnly)
                out += "&#x" + QByteArray::number(uint(c), 16).toUpper() + ';';
            else
                out += QString::fromUcs4(&c, 1).toUtf8();
        }
    }
    return out;
}

QString incremented(const QString& stored)
{
    bool ok = false;
    const qlonglong count = stored.trimmed().toLongLong(&ok);
    return QString::number((ok ? count : 0) + 1);
}

class Splice
{
public:
    explicit Splice(QString* error)
        : m_error(error)
    { }

    // The bytes of original with the targets written; empty with *error set when that is impossible.
    std::optional<QByteArray> apply(const QByteArray& original, const QList<AttributeChange>& changes)
    {
        m_form = detail::DetectXmlForm(original);
        if (!toUtf8(original))
            return std::nullopt;
        QByteArray parseBuffer = m_utf8;
        pugi::xml_document doc;
        // Only names and value positions are needed; the values themselves are not normalised.
        if (!doc.load_buffer_inplace(parseBuffer.data(), size_t(parseBuffer.size()),
                pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8)
            || !doc.document_element())
            return failed(u"not a well-formed XML file"_s);
        m_base = parseBuffer.constData();

        std::vector<pugi::xml_node> words;
        for (const pugi::xml_node& child : doc.document_element().children()) {
            if (child.type() == pugi::node_element)
                words.push_back(child);
        }
        const std::optional<QList<Target>> targets = finalValues(words, changes);
        if (!targets)
            return std::nullopt;

        std::vector<Edit> edits;
        for (const Target& target : *targets) {
            if (!addEdit(words[size_t(target.nodeIndex)], target, edits))
                return std::nullopt;
        }
        std::stable_sort(
            edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.offset < b.offset; });

        QByteArray spliced;
        spliced.reserve(m_utf8.size() + 64);
        qsizetype copied = 0;
        for (const Edit& edit : edits) {
            spliced.append(m_utf8.constData() + copied, edit.offset - copied);
            spliced.append(edit.replacement);
            copied = edit.offset + edit.length;
        }
        spliced.append(m_utf8.constData() + copied, m_utf8.size() - copied);
        return fromUtf8(spliced);
    }

private:
    std::nullopt_t failed(const QString& why)
    {
        if (m_error)
            *m_error = why;
        return std::nullopt;
    }

    bool isUtf16() const
    {
        return m_form.form == detail::XmlByteForm::Utf16LE || m_form.form == detail::XmlByteForm::Utf16BE;
    }

    QStringConverter::Encoding utf16Encoding() const
    {
        return m_form.form == detail::XmlByteForm::Utf16LE ? QStringConverter::Utf16LE
                                                           : QStringConverter::Utf16BE;
    }

    // UTF-16 files are rewritten through UTF-8 and back, which is exact for well-formed UTF-16.
    bool toUtf8(const QByteArray& original)
    {
        if (!isUtf16()) {
            m_utf8 = original;
            return true;
        }
        QStringDecoder decoder(utf16Encoding(), QStringConverter::Flag::Stateless);
        const QString text = decoder(QByteArrayView(original).sliced(m_form.byteOrderMark ? 2 : 0));
        if (decoder.hasError()) {
            failed(u"the file is not well-formed UTF-16"_s);
            return false;
        }
        m_utf8 = text.toUtf8();
        return true;
    }

    QByteArray fromUtf8(const QByteArray& utf8) const
    {
        if (!isUtf16())
            return utf8;
        QStringEncoder encoder(utf16Encoding(), QStringConverter::Flag::Stateless);
        QByteArray bytes = m_form.byteOrderMark
            ? QByteArray(m_form.form == detail::XmlByteForm::Utf16LE ? "\xFF\xFE" : "\xFE\xFF", 2)
            : QByteArray();
        bytes += encoder(QString::fromUtf8(utf8));
        return bytes;
    }

    std::optional<QList<Target>> finalValues(
        const std::vector<pugi::xml_node>& words, const QList<AttributeChange>& changes)
    {
        QList<Target> targets;
        for (const AttributeChange& change : changes) {
            if (!isAttributeName(change.name))
                return failed(u"not an attribute name: "_s + change.name);
            if (change.nodeIndex < 0 || size_t(change.nodeIndex) >= words.size())
                return failed(u"there is no word "_s + QString::number(change.nodeIndex));
            const QByteArray name = change.name.toUtf8();
            auto target = std::find_if(targets.begin(), targets.end(),
                [&](const Target& t) { return t.nodeIndex == change.nodeIndex && t.name == name; });
            if (target == targets.end()) {
                const char* stored = words[size_t(change.nodeIndex)].attribute(name.constData()).value();
                targets.append({ change.nodeIndex, name, QString::fromUtf8(stored) });
                target = targets.end() - 1;
            }
            target->value
                = change.kind == AttributeChange::Kind::Increment ? incremented(target->value) : change.value;
        }
        return targets;
    }

    // Where a name or value that the parser terminated in place starts in the file's bytes; -1
    // when it lies outside the parse buffer.
    qsizetype offsetOf(const char* text) const
    {
        const qsizetype offset = text - m_base;
        return offset > 0 && offset < m_utf8.size() ? offset : -1;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Checks in the file's own bytes that the value starting at valueStart belongs to the
    // attribute name (name, spaces, "=", spaces, quote) and gives where its closing quote is, or -1.
    // The splice is only ever made where these bytes say it belongs.
    qsizetype valueEnd(qsizetype valueStart, const char* name, char* quote) const
    {
        if (valueStart <= 0)
            return -1;
        const char* bytes = m_utf8.constData();
        *quote = bytes[valueStart - 1];
        if (*quote != '"' && *quote != '\'')
            return -1;
        qsizetype i = valueStart - 2;
        while (i >= 0 && isSpace(bytes[i]))
            --i;
        if (i < 0 || bytes[i] != '=')
            return -1;
        --i;
        while (i >= 0 && isSpace(bytes[i]))
            --i;
        const qsizetype nameLength = qsizetype(std::strlen(name));
        const qsizetype nameStart = i - nameLength + 1;
        if (nameStart < 1 || std::memcmp(bytes + nameStart, name, size_t(nameLength)) != 0
            || !isSpace(bytes[nameStart - 1]))
            return -1;
        return m_utf8.indexOf(*quote, valueStart);
    }

    // Whether a new attribute may go in front of the byte at offset: the start tag goes on there.
    bool tagContinuesAt(qsizetype offset) const
    {
        return offset > 0 && offset < m_utf8.size()
            && (isSpace(m_utf8[offset]) || m_utf8[offset] == '/' || m_utf8[offset] == '>');
    }

    bool addEdit(const pugi::xml_node& word, const Target& target, std::vector<Edit>& edits)
    {
        const bool asciiOnly = m_form.form == detail::XmlByteForm::Gbk;
        char quote = '"';
        if (const pugi::xml_attribute attribute = word.attribute(target.name.constData())) {
            const qsizetype start = offsetOf(attribute.value());
            const qsizetype end = valueEnd(start, attribute.name(), &quote);
            if (end < 0)
                return layoutError();
            edits.push_back({ start, end - start, escapedValue(target.value, quote, asciiOnly) });
            return true;
        }
        // A new attribute goes at the end of the start tag: after the last attribute, or the name.
        qsizetype at = -1;
        if (const pugi::xml_attribute last = word.last_attribute()) {
            const qsizetype end = valueEnd(offsetOf(last.value()), last.name(), &quote);
            at = end < 0 ? -1 : end + 1;
        } else {
            const qsizetype nameStart = offsetOf(word.name());
            if (nameStart > 0 && m_utf8[nameStart - 1] == '<')
                at = nameStart + qsizetype(std::strlen(word.name()));
        }
        if (!tagContinuesAt(at))
            return layoutError();
        edits.push_back(
            { at, 0, ' ' + target.name + "=\"" + escapedValue(target.value, '"', asciiOnly) + '"' });
        return true;
    }

    bool layoutError()
    {
        failed(u"the word element is not laid out as expected"_s);
        return false;
    }

    QString* m_error;
    detail::XmlForm m_form;
    QByteArray m_utf8; // the file's bytes, as UTF-8
    const char* m_base = nullptr; // start of the parse buffer
};

} // namespace

bool ChangeWordAttributes(const QString& file, const QList<AttributeChange>& changes, QString* error)
{
    if (changes.isEmpty())
        return true;
    const QString path = ResolveContentPath(file);
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        if (error)
            *error = u"cannot open "_s + file + u": "_s + input.errorString();
        return false;
    }
    const QByteArray original = input.readAll();
    input.close();

    QString why;
    const std::optional<QByteArray> changed = Splice(&why).apply(original, changes);
    if (!changed) {
        if (error)
            *error = u"cannot change "_s + file + u": "_s + why;
        return false;
    }
    if (*changed == original)
        return true;
    return SaveFileAtomically(path, *changed, error);
}

bool UpdateWordAttributes(const QString& file, int nodeIndex, const QString& firstName,
    const QString& firstValue, const QString& secondName, const QString& secondValue, QString* error)
{
    QList<AttributeChange> changes;
    for (const auto& [rawName, value] :
        { std::pair { &firstName, &firstValue }, std::pair { &secondName, &secondValue } }) {
        const QString name = rawName->trimmed();
        if (name.isEmpty())
            continue;
        const bool counter = name == u"TestTotal" || name == u"TestRight";
        changes.append({ nodeIndex, name, counter ? QString() : *value,
            counter ? AttributeChange::Kind::Increment : AttributeChange::Kind::Set });
    }
    return ChangeWordAttributes(file, changes, error);
}

} // namespace lumoro
