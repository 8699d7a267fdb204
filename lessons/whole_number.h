#pragma once
// Integers written in lesson files: section headers, hotspot geometry, page labels.

#include <QString>

#include <optional>

namespace lumoro {

// The integer the text spells, spaces around it allowed; nullopt for anything else.
inline std::optional<int> ReadWholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace lumoro
