#pragma once
// Reading the text files that carry a lesson: lesson timing files, point-reading lesson files and
// the page index. Every line of them is stored as Base64 of its UTF-8 text; the readers here hand
// out the decoded lines, and every search of the other lesson readers works on those.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumoro {

// The decoded lines of a file's bytes, read as every content text file is (DecodeTextFile: a
// byte-order mark selects UTF-8 or UTF-16; the stored lines are ASCII, so 8-bit files read alike).
// Lines end in CR LF, LF or CR; a final line end makes no extra empty line. Each line goes through
// DecodeSafeText, so an empty line stays empty; blank lines at the end of the file are left out. Line number
// k (1-based, as section headers count) is element k - 1. Lines beyond limits::kMaxLessonFileLines are left
// out.
QStringList DecodeLessonTimingFile(const QByteArray& bytes);

// The decoded lines of the file at path, looked up through ResolveContentPath so that content
// folders written in another letter case are found. A missing or unreadable file, or one larger
// than a lesson file may be (content_limits.h), throws AppError for the general error report: a
// Chinese message for the pupil, the path and the reason in its details.
QStringList ReadLessonTimingFile(const QString& path);

} // namespace lumoro
