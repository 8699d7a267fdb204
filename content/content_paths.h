#pragma once
// Turning names into paths of content files, and finding content files whose folder and file names
// differ only in letter case from the path the program builds.
//
// Every name a path is built from may come from the content itself (an edition code from a
// settings file, a unit or lesson caption from the course tree, a page label, a word): a Data
// folder copied from a stranger is untrusted, so a name never makes a path that leaves its folder.
// JoinContentPath is the one way such paths are built.
//
// Content made on Windows mixes "Data"/"DATA", "sound"/"Sound", "xml"/"XML"; on a file system
// that tells case apart those paths would not open, hence FindContentPath.

#include <QString>
#include <QStringList>

namespace lumoro {

// Whether name can be one component of a path below a folder: not empty, not "." or "..", and
// holding no "/", "\" or NUL (so it is not absolute either). Any other text is a good name,
// Chinese and mixed case included.
bool IsSafePathComponent(QStringView name);

// Whether path lies inside root (or is root) once every symbolic link of its existing components
// and of root is resolved. Components of path that do not exist yet are taken as written; letter
// case is resolved as FindContentPath does.
bool IsInsideFolder(const QString& path, const QString& root);

// root + "/" + names joined with "/", or an empty text when any name is refused
// (IsSafePathComponent) or the result lies outside root (IsInsideFolder, so a folder link that
// leads out of root refuses every path below it). The path is spelled as asked; open it through
// ResolveContentPath. Callers treat an empty result as a file that is missing: every reader fails
// on it as it fails on a missing file.
QString JoinContentPath(const QString& root, const QStringList& names);

// The Data folder of a program folder (given with or without its trailing "/"): <folder>Data.
QString DataFolderOf(const QString& programFolder);

// The path as it exists on disk. The path as written is tried first (one lookup, no folder
// listing); when it does not exist, each component below the longest existing prefix is matched
// against the folder's entries without regard to letter case (an exact match wins, otherwise the
// first match in name order). When some component has no match at all, the path is returned
// unchanged, so callers report or create the path they asked for. "/" separates components.
QString FindContentPath(const QString& path);

// The file to open for a content path: FindContentPath, then the user's own copy of a word file
// where the installed progress store has one (progress_store.h). Every reader of content files
// opens what this returns. A relative path (such as what is left of a refused path once a
// suffix is added to it) is no content path: the result is empty, which no reader opens.
QString ResolveContentPath(const QString& path);

} // namespace lumoro
