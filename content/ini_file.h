#pragma once
// A settings (INI) file read with the lookups of the Windows profile functions that wrote the
// edition settings: "[section]" lines and "key=value" lines, sections and keys found without
// regard to letter case, the first occurrence of a key winning (keys of a repeated section join
// the first one), values trimmed of spaces and of one pair of surrounding quotes (" or '). Lines
// starting with ";" and lines without "=" are ignored. Lines end in CR LF, LF or CR. The file may
// be UTF-8, UTF-16 with a byte-order mark, or GBK (see text_encoding.h). Read only; the file is
// read once, when loaded.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace lumoro {

class IniFile
{
public:
    IniFile() = default;

    // Reads the file at path (letter case resolved, content_paths.h). A missing or unreadable file,
    // or one larger than a settings file may be (content_limits.h), gives an empty reader in which
    // every lookup yields its default; returns whether it was read.
    bool load(const QString& path);
    // Reads settings text already in memory (any of the encodings above).
    void loadBytes(const QByteArray& bytes);

    bool contains(const QString& section, const QString& key) const;
    // The value, or defaultValue when the key is missing. A key present with an empty value gives
    // the empty text, not the default.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // The value as a decimal integer ("0x" prefix: hexadecimal; an optional sign), or defaultValue
    // when the key is missing or its whole value is not an integer.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // readInteger(...) != 0, with defaultValue standing for 1 or 0.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

private:
    // Case-folded section -> case-folded key -> value.
    QHash<QString, QHash<QString, QString>> m_sections;
};

} // namespace lumoro
