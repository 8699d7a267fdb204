#pragma once
// Internal to content/: the bytes of a word file with some attribute values changed. The file is
// never re-serialised: the new values are spliced into the file's own bytes, so quoting, spacing,
// entities, element order, the declaration and the encoding all come back as they were.

#include "content/word_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace lumoro::detail {

struct SplicedWordFile
{
    QByteArray bytes; // the whole new file
    bool changed = false; // false when every value already was what the changes ask for
};

// The new bytes, or std::nullopt with the reason in *error when the changes cannot be written:
// the file does not parse, a nodeIndex has no word, a name is not an attribute name (or not ASCII
// in a file of an 8-bit encoding), a value holds a character that XML cannot hold, a UTF-16 or
// UTF-32 file is not well-formed in its encoding, or (for a file in an 8-bit encoding, whose raw
// bytes are spliced while the readers decode them) the result would not read back as the original
// with exactly the changed attributes changed. Values are written in the file's own
// encoding: UTF-8, UTF-16 and UTF-32 files take every character, ISO-8859-1 files the characters
// up to U+00FF, and characters beyond what the encoding holds are written as character references
// (&#x...;), which every encoding can carry and every reader turns back into the character.
std::optional<SplicedWordFile> SpliceWordFile(
    const QByteArray& original, const QList<AttributeChange>& changes, QString* error);

// A stored counter plus one: a decimal integer (spaces around it allowed; anything else counts as
// 0), saturated at the largest int instead of overflowing.
QString IncrementedCounter(const QString& stored);

} // namespace lumoro::detail
