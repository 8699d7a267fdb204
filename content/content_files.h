#pragma once
// Reading a whole content file into memory, refusing one that is larger than its kind may be.

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumoro {

// The bytes of the file at path (taken as it is; resolve it first). std::nullopt, with the
// reason in *error when given, when the file cannot be opened or read, is not a regular file, or
// holds more than maxBytes bytes: then nothing beyond maxBytes + 1 bytes is ever read.
std::optional<QByteArray> ReadContentFile(const QString& path, qsizetype maxBytes, QString* error = nullptr);

} // namespace lumoro
