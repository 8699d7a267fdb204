#include "content/content_paths.h"

namespace lumoro {

QString ResolveContentPath(const QString& path) { return path; }

} // namespace lumoro
