/*
 * Parses settings text into a two-level hash of case-folded section and key names. The hash is
 * filled once by load or loadBytes and only read after that. Each line is trimmed; a "[" line
 * selects or creates a section, and a "key=value" line adds to the current section. Lookups fold
 * their arguments the same way before searching. readInteger builds on contains and readString,
 * and readBool builds on readInteger.
 */
#include "content/ini_file.h"

#include "content/content_files.h"
#include "content/content_limits.h"
#include "content/content_paths.h"
#include "content/text_encoding.h"
#include "content/text_lines.h"

#include <QStringView>

#include <limits>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Trimming before folding lets "[ Main ]" and "main" name the same section.
QString foldedName(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}

// Only a matching pair is removed: quoted abc gives abc, while "abc' with mixed quotes, or a
// single quote alone, stays as it is.
QString unquoted(QStringView value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == u'"' || value.front() == u'\''))
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

} // namespace

bool IniFile::load(const QString& path)
{
    m_sections.clear();
    const std::optional<QByteArray> bytes
        = ReadContentFile(ResolveContentPath(path), limits::kMaxTextFileBytes);
    if (!bytes)
        return false;
    loadBytes(*bytes);
    return true;
}

void IniFile::loadBytes(const QByteArray& bytes)
{
    m_sections.clear();
    const QString text = DecodeTextFile(bytes);
    // Lines before the first section header have no section to go to and are skipped.
    QHash<QString, QString>* section = nullptr;
    for (QStringView line : SplitTextLines(text)) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header without "]" takes the rest of the line as its name, so "[Main" names
            // section main.
            const QStringView name = close < 0 ? line.sliced(1) : line.sliced(1, close - 1);
            section = &m_sections[foldedName(name)];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // An equals position of 0 means a line such as "=x" with no key, which is skipped like a
        // line without "=".
        if (section == nullptr || equals <= 0)
            continue;
        const QString key = foldedName(line.first(equals));
        if (!key.isEmpty() && !section->contains(key))
            section->insert(key, unquoted(line.sliced(equals + 1)));
    }
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    const auto found = m_sections.constFind(foldedName(section));
    return found != m_sections.cend() && found->contains(foldedName(key));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto found = m_sections.constFind(foldedName(section));
    if (found == m_sections.cend())
        return defaultValue;
    return found->value(foldedName(key), defaultValue);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    if (!contains(section, key))
        return defaultValue;
    QString value = readString(section, key);
    bool negative = false;
    if (value.startsWith(u'-') || value.startsWith(u'+')) {
        negative = value.startsWith(u'-');
        value.remove(0, 1);
    }
    int base = 10;
    if (value.startsWith(u"0x"_s, Qt::CaseInsensitive)) {
        base = 16;
        value.remove(0, 2);
    }
    // A second sign after the first one is no number.
    if (value.isEmpty() || !value.front().isLetterOrNumber())
        return defaultValue;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok, base);
    // The extra 1 lets a negative value reach the int minimum: "-2147483648" passes, while
    // "2147483648" gives the default. For "-0x1F", the sign and prefix are removed, "1F" reads as
    // 31 in base 16, and the result is -31.
    if (!ok || number > qlonglong(std::numeric_limits<int>::max()) + (negative ? 1 : 0))
        return defaultValue;
    return int(negative ? -number : number);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

} // namespace lumoro
