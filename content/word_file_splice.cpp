#include "content/word_file_splice.h"

#include "content/xml_file.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro::detail {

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

std::nullopt_t failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

bool isAttributeName(const QString& name, bool asciiOnly)
{
    if (name.isEmpty() || !QStringView(name).isValidUtf16())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (asciiOnly && c.unicode() >= 0x80)
            return false;
        // U+FFFD is what the readers make of bytes that are not UTF-8: a name holding it can
        // stand for a different name in the file, which the readers would take for this one.
        if (c == QChar::ReplacementCharacter)
            return false;
        const bool start = c.isLetter() || c == u'_' || c == u':' || c.unicode() >= 0x80;
        const bool inner = c.isDigit() || c == u'-' || c == u'.';
        if (!(start || (i > 0 && inner)))
            return false;
    }
    return true;
}

// Characters an XML 1.0 document cannot hold at all, not even as a character reference.
bool xmlCanHold(char32_t c)
{
    if (c < 0x20)
        return c == U'\t' || c == U'\n' || c == U'\r';
    return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

bool valueCanBeWritten(const QString& value)
{
    if (!QStringView(value).isValidUtf16())
        return false;
    const QList<uint> characters = value.toUcs4();
    return std::all_of(
        characters.cbegin(), characters.cend(), [](uint c) { return xmlCanHold(char32_t(c)); });
}

// The highest character the file's encoding stores as itself; beyond it, character references.
char32_t highestNativeCharacter(const XmlForm& form)
{
    switch (form.form) {
    case XmlByteForm::Latin1:
        return 0xFF;
    case XmlByteForm::Declared:
        return 0x7F;
    default:
        return 0x10FFFF;
    }
}

// One character as UTF-8. (QString::fromUcs4 would take a U+FEFF for a byte-order mark and drop it.)
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
    }
    out += char(0x80 | (c & 0x3F));
}

// The value as it may stand between the given quotes, as UTF-8 (Unicode forms) or in the file's
// 8-bit encoding. Characters that attribute-value normalisation would change are written as
// references.
QByteArray escapedValue(const QString& value, char quote, const XmlForm& form)
{
    const char32_t highest = highestNativeCharacter(form);
    QByteArray out;
    for (const uint code : value.toUcs4()) {
        const char32_t c = char32_t(code);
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
            else if (c > highest)
                out += "&#x" + QByteArray::number(uint(c), 16).toUpper() + ';';
            else if (form.form == XmlByteForm::Latin1)
                out += char(uchar(c));
            else
                appendUtf8(out, c);
        }
    }
    return out;
}

std::vector<pugi::xml_node> wordElements(const pugi::xml_node& documentElement)
{
    std::vector<pugi::xml_node> words;
    for (const pugi::xml_node& child : documentElement.children()) {
        if (child.type() == pugi::node_element)
            words.push_back(child);
    }
    return words;
}

std::optional<QList<Target>> finalValues(const std::vector<pugi::xml_node>& words,
    const QList<AttributeChange>& changes, const XmlForm& form, QString* error)
{
    const bool asciiNames = !IsWideForm(form) && form.form != XmlByteForm::Utf8;
    QList<Target> targets;
    for (const AttributeChange& change : changes) {
        if (!isAttributeName(change.name, asciiNames))
            return failed(error, u"not an attribute name this file can hold: "_s + change.name);
        if (change.nodeIndex < 0 || size_t(change.nodeIndex) >= words.size())
            return failed(error, u"there is no word "_s + QString::number(change.nodeIndex));
        if (change.kind == AttributeChange::Kind::Set && !valueCanBeWritten(change.value))
            return failed(error, u"the value of "_s + change.name + u" holds a character XML cannot hold"_s);
        const QByteArray name = change.name.toUtf8();
        auto target = std::find_if(targets.begin(), targets.end(),
            [&](const Target& t) { return t.nodeIndex == change.nodeIndex && t.name == name; });
        if (target == targets.end()) {
            const char* stored = words[size_t(change.nodeIndex)].attribute(name.constData()).value();
            targets.append({ change.nodeIndex, name, Utf8Text(stored) });
            target = targets.end() - 1;
        }
        target->value = change.kind == AttributeChange::Kind::Increment ? IncrementedCounter(target->value)
                                                                        : change.value;
    }
    return targets;
}

// Splices the targets into the bytes of an ASCII-compatible text (the file itself, or a wide
// file converted to UTF-8). Every splice is made only where the bytes themselves show that it
// belongs: an attribute's name, "=", and the quote that opens its value.
class Splicer
{
public:
    // text: the bytes to splice into; base: where a parse of the same bytes, in place, began.
    Splicer(const QByteArray& text, const char* base, const XmlForm& form, QString* error)
        : m_text(text)
        , m_form(form)
        , m_error(error)
        , m_base(base)
    { }

    std::optional<QByteArray> apply(const std::vector<pugi::xml_node>& words, const QList<Target>& targets)
    {
        std::vector<Edit> edits;
        for (const Target& target : targets) {
            if (!addEdit(words[size_t(target.nodeIndex)], target, edits))
                return std::nullopt;
        }
        std::stable_sort(
            edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.offset < b.offset; });

        QByteArray spliced;
        spliced.reserve(m_text.size() + 64);
        qsizetype copied = 0;
        for (const Edit& edit : edits) {
            spliced.append(m_text.constData() + copied, edit.offset - copied);
            spliced.append(edit.replacement);
            copied = edit.offset + edit.length;
        }
        spliced.append(m_text.constData() + copied, m_text.size() - copied);
        return spliced;
    }

private:
    // Where a name or value that the parser terminated in place starts in the text; -1 when it
    // lies outside the parse buffer.
    qsizetype offsetOf(const char* text) const
    {
        const qsizetype offset = text - m_base;
        return offset > 0 && offset < m_text.size() ? offset : -1;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Checks in the text that the value starting at valueStart belongs to the attribute name
    // (name, spaces, "=", spaces, quote) and gives where its closing quote is, or -1.
    qsizetype valueEnd(qsizetype valueStart, const char* name, char* quote) const
    {
        if (valueStart <= 0)
            return -1;
        const char* bytes = m_text.constData();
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
        return m_text.indexOf(*quote, valueStart);
    }

    // Whether a new attribute may go in front of the byte at offset: the start tag goes on there.
    bool tagContinuesAt(qsizetype offset) const
    {
        return offset > 0 && offset < m_text.size()
            && (isSpace(m_text[offset]) || m_text[offset] == '/' || m_text[offset] == '>');
    }

    bool addEdit(const pugi::xml_node& word, const Target& target, std::vector<Edit>& edits)
    {
        char quote = '"';
        if (const pugi::xml_attribute attribute = word.attribute(target.name.constData())) {
            const qsizetype start = offsetOf(attribute.value());
            const qsizetype end = valueEnd(start, attribute.name(), &quote);
            if (end < 0)
                return layoutError();
            edits.push_back({ start, end - start, escapedValue(target.value, quote, m_form) });
            return true;
        }
        // A new attribute goes at the end of the start tag: after the last attribute, or the name.
        qsizetype at = -1;
        if (const pugi::xml_attribute last = word.last_attribute()) {
            const qsizetype end = valueEnd(offsetOf(last.value()), last.name(), &quote);
            at = end < 0 ? -1 : end + 1;
        } else {
            const qsizetype nameStart = offsetOf(word.name());
            if (nameStart > 0 && m_text[nameStart - 1] == '<')
                at = nameStart + qsizetype(std::strlen(word.name()));
        }
        if (!tagContinuesAt(at))
            return layoutError();
        edits.push_back({ at, 0, ' ' + target.name + "=\"" + escapedValue(target.value, '"', m_form) + '"' });
        return true;
    }

    bool layoutError() const
    {
        failed(m_error, u"the word element is not laid out as expected"_s);
        return false;
    }

    const QByteArray& m_text;
    const XmlForm& m_form;
    QString* m_error;
    const char* m_base; // start of the parse buffer
};

const Target* findTarget(const QList<Target>& targets, int nodeIndex, const char* name)
{
    for (const Target& target : targets) {
        if (target.nodeIndex == nodeIndex && target.name == name)
            return &target;
    }
    return nullptr;
}

// Whether the new file reads back, through the same reader as every window uses, as the old one
// with exactly the targets changed: same words, same names, same attributes in the same order,
// same values apart from the targets, and each target holding its new value.
bool readsBackAsIntended(const std::vector<pugi::xml_node>& before, const QByteArray& bytes,
    const QList<Target>& targets, QString* error)
{
    XmlFile result;
    QString why;
    if (!result.loadBytes(bytes, &why)) {
        failed(error, u"the changed file would not parse: "_s + why);
        return false;
    }
    const std::vector<pugi::xml_node> after = wordElements(result.documentElement());
    if (after.size() != before.size()) {
        failed(error, u"the changed file would not hold the same words"_s);
        return false;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (std::strcmp(before[i].name(), after[i].name()) != 0) {
            failed(error, u"the changed file would not hold the same words"_s);
            return false;
        }
        // Attribute by attribute, leaving out the ones added; a changed one is checked below.
        pugi::xml_attribute old = before[i].first_attribute();
        pugi::xml_attribute now = after[i].first_attribute();
        for (; now; now = now.next_attribute()) {
            // Readers see the first attribute of a name, and only that one is ever changed.
            const bool changed
                = findTarget(targets, int(i), now.name()) && after[i].attribute(now.name()) == now;
            if (changed && !before[i].attribute(now.name()))
                continue;
            if (!old || std::strcmp(old.name(), now.name()) != 0
                || (!changed && std::strcmp(old.value(), now.value()) != 0))
                break;
            old = old.next_attribute();
        }
        if (now || old) {
            failed(error, u"the changed file would not read back as intended"_s);
            return false;
        }
    }
    for (const Target& target : targets) {
        const pugi::xml_attribute now = after[size_t(target.nodeIndex)].attribute(target.name.constData());
        if (!now || Utf8Text(now.value()) != target.value) {
            failed(error, u"the changed file would not read back as intended"_s);
            return false;
        }
    }
    return true;
}

} // namespace

QString IncrementedCounter(const QString& stored)
{
    constexpr qlonglong kMax = std::numeric_limits<int>::max();
    constexpr qlonglong kMin = std::numeric_limits<int>::min();
    static const QRegularExpression kInteger(u"^[+-]?[0-9]+$"_s);
    const QString text = stored.trimmed();
    bool ok = false;
    qlonglong count = text.toLongLong(&ok);
    if (!ok && kInteger.match(text).hasMatch()) {
        // More digits than a 64-bit number holds: as far beyond the int range as can be.
        count = text.startsWith(u'-') ? kMin : kMax;
        ok = true;
    }
    if (!ok)
        count = 0;
    count = std::clamp(count, kMin, kMax);
    return QString::number(std::min(count + 1, kMax));
}

std::optional<SplicedWordFile> SpliceWordFile(
    const QByteArray& original, const QList<AttributeChange>& changes, QString* error)
{
    XmlFile reader;
    QString why;
    if (!reader.loadBytes(original, &why))
        return failed(error, u"the file does not parse: "_s + why);
    const std::vector<pugi::xml_node> words = wordElements(reader.documentElement());

    const XmlForm form = DetectXmlForm(original);
    const std::optional<QList<Target>> targets = finalValues(words, changes, form, error);
    if (!targets)
        return std::nullopt;

    SplicedWordFile result;
    if (form.form == XmlByteForm::Utf8 || IsWideForm(form)) {
        // The reader parsed this very text (wide files converted to UTF-8, exactly for
        // well-formed ones, and turned back afterwards): its positions are the text's.
        const std::optional<QByteArray> text
            = IsWideForm(form) ? XmlTextAsUtf8(original, form, true) : original;
        if (!text)
            return failed(error, u"the file is not well-formed in its encoding"_s);
        const std::optional<QByteArray> spliced
            = Splicer(*text, reader.parsedText(), form, error).apply(words, *targets);
        if (!spliced)
            return std::nullopt;
        result.bytes = IsWideForm(form) ? Utf8AsWideForm(*spliced, form) : *spliced;
        result.changed = result.bytes != original;
        return result;
    }

    // An 8-bit encoding: the bytes are spliced as they are, at the positions of a parse of the
    // bytes themselves, and the result must read back as intended through the decoding reader.
    QByteArray parseBuffer = original;
    pugi::xml_document raw;
    if (!raw.load_buffer_inplace(
            parseBuffer.data(), size_t(parseBuffer.size()), pugi::parse_minimal, pugi::encoding_utf8)
        || !raw.document_element())
        return failed(error, u"not a well-formed XML file"_s);
    const std::vector<pugi::xml_node> rawWords = wordElements(raw.document_element());
    if (rawWords.size() != words.size())
        return failed(error, u"the file's words are not laid out as expected"_s);
    const std::optional<QByteArray> spliced
        = Splicer(original, parseBuffer.constData(), form, error).apply(rawWords, *targets);
    if (!spliced)
        return std::nullopt;
    result.bytes = *spliced;
    result.changed = result.bytes != original;
    if (result.changed && !readsBackAsIntended(words, result.bytes, *targets, error))
        return std::nullopt;
    return result;
}

} // namespace lumoro::detail
