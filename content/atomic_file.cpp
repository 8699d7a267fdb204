#include "content/atomic_file.h"

namespace lumoro {

bool SaveFileAtomically(const QString&, QByteArrayView, QString*) { return false; }

} // namespace lumoro
