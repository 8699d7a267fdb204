#pragma once
// Finding content files whose folder and file names differ only in letter case from the path the
// program builds. Content made on Windows mixes "Data"/"DATA", "sound"/"Sound", "xml"/"XML"; on a
// file system that tells case apart those paths would not open.

#include <QString>

namespace lumoro {

// The path as it exists on disk. The path as written is tried first (one lookup, no folder
// listing); when it does not exist, each component below the longest existing prefix is matched
// against the folder's entries without regard to letter case (an exact match wins, otherwise the
// first match in name order). When some component has no match at all, the path is returned
// unchanged, so callers report or create the path they asked for. "/" separates components.
QString FindContentPath(const QString& path);

// The file to open for a content path: FindContentPath, then the user's own copy of a word file
// where the installed progress store has one (progress_store.h). Every reader of content files
// opens what this returns.
QString ResolveContentPath(const QString& path);

} // namespace lumoro
