// The writer of learning progress on any bytes as the word file. A save that fails leaves the
// file's bytes as they were; one that succeeds changes exactly the named attributes, as the
// readers see the file, and keeps the file as it was as its backup.
//
// Input: the word file, or "@" + change lines + "---\n" + the word file. A change line is
// "<node index> <name>++" (count up) or "<node index> <name>=<value>". Without changes the writer
// counts an answer on word 1 and marks word 0 as a new word.
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content/word_file_splice.h"
#include "content/xml_file.h"
#include "fuzz/fuzz_support.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

struct Attribute
{
    QString name;
    QString value;
    bool operator==(const Attribute&) const = default;
};
struct Element
{
    QString name;
    QList<Attribute> attributes;
    bool operator==(const Element&) const = default;
};

// The words of a file as the readers see them; std::nullopt when it does not parse.
std::optional<QList<Element>> readerView(const QByteArray& bytes)
{
    detail::XmlFile file;
    if (!file.loadBytes(bytes))
        return std::nullopt;
    QList<Element> elements;
    for (const pugi::xml_node& child : file.documentElement().children()) {
        if (child.type() != pugi::node_element)
            continue;
        Element element { detail::Utf8Text(child.name()), {} };
        for (const pugi::xml_attribute& a : child.attributes())
            element.attributes.append({ detail::Utf8Text(a.name()), detail::Utf8Text(a.value()) });
        elements.append(element);
    }
    return elements;
}

QList<AttributeChange> parseChanges(const QByteArray& spec)
{
    QList<AttributeChange> changes;
    for (const QByteArray& line : spec.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        AttributeChange change;
        change.nodeIndex = line.left(space).toInt();
        const QByteArray rest = line.mid(space + 1);
        if (rest.endsWith("++")) {
            change.name = QString::fromUtf8(rest.chopped(2));
            change.kind = AttributeChange::Kind::Increment;
        } else {
            const qsizetype equals = rest.indexOf('=');
            change.name = QString::fromUtf8(rest.left(equals));
            change.value = equals < 0 ? QString() : QString::fromUtf8(rest.mid(equals + 1));
        }
        changes.append(change);
    }
    return changes;
}

// What the readers must see after the changes: the value of the first attribute of each name
// changed (or the attribute added at the end of the element).
QList<Element> expectedAfter(QList<Element> elements, const QList<AttributeChange>& changes)
{
    for (const AttributeChange& change : changes) {
        QList<Attribute>& attributes = elements[change.nodeIndex].attributes;
        auto found = std::find_if(
            attributes.begin(), attributes.end(), [&](const Attribute& a) { return a.name == change.name; });
        if (found == attributes.end()) {
            attributes.append({ change.name, {} });
            found = attributes.end() - 1;
        }
        found->value = change.kind == AttributeChange::Kind::Increment ? detail::IncrementedCounter(found->value)
                                                                       : change.value;
    }
    return elements;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray original = fuzz::Bytes(data, size);
    QList<AttributeChange> changes = { { 1, u"TestTotal"_s, {}, AttributeChange::Kind::Increment },
        { 1, u"TestRight"_s, {}, AttributeChange::Kind::Increment }, { 0, u"Fav"_s, u"1"_s } };
    if (original.startsWith('@')) {
        const qsizetype separator = original.indexOf("\n---\n");
        if (separator < 0)
            return 0;
        changes = parseChanges(original.mid(1, separator - 1));
        original = original.mid(separator + 5);
    }
    const QString path = fuzz::WriteScratchFile(u"xml/hanzi1.xml"_s, original);
    QFile::remove(path + u".bak"_s);

    ProgressStore run; // every input is the first write of its run
    QString error;
    const bool saved = ChangeWordAttributes(path, changes, &error, &run);
    const QByteArray now = readFile(path);
    const QByteArray backup = readFile(path + u".bak"_s);
    if (!saved) {
        fuzz::Check(now == original, "a failed save leaves the file's bytes");
        fuzz::Check(!error.isEmpty(), "a failed save says why");
        fuzz::Check(backup == "(missing)" || backup == original, "the backup is the file as it was");
        return 0;
    }
    if (changes.isEmpty()) {
        fuzz::Check(now == original, "no change writes nothing");
        return 0;
    }
    const std::optional<QList<Element>> before = readerView(original);
    const std::optional<QList<Element>> after = readerView(now);
    fuzz::Check(before && after, "only a file that parses is written, and it parses afterwards");
    const QList<Element> expected = expectedAfter(*before, changes);
    if (*after != expected) {
        for (qsizetype i = 0; i < std::max(after->size(), expected.size()); ++i) {
            const Element got = i < after->size() ? after->at(i) : Element {};
            const Element want = i < expected.size() ? expected.at(i) : Element {};
            if (got == want)
                continue;
            std::fprintf(stderr, "word %d: %s / %s\n", int(i), qPrintable(got.name), qPrintable(want.name));
            for (qsizetype a = 0; a < std::max(got.attributes.size(), want.attributes.size()); ++a) {
                const Attribute g = a < got.attributes.size() ? got.attributes.at(a) : Attribute {};
                const Attribute w = a < want.attributes.size() ? want.attributes.at(a) : Attribute {};
                std::fprintf(stderr, "  got  %s=%s\n  want %s=%s\n", g.name.toUtf8().toHex().constData(),
                    g.value.toUtf8().toHex().constData(), w.name.toUtf8().toHex().constData(),
                    w.value.toUtf8().toHex().constData());
            }
        }
    }
    fuzz::Check(*after == expected, "exactly the named attributes changed");
    fuzz::Check(now == original || backup == original, "the file as it was is kept as the backup");
    return 0;
}
