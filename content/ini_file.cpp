#include "content/ini_file.h"

namespace lumoro {

bool IniFile::load(const QString&) { return false; }
void IniFile::loadBytes(const QByteArray&) { }
bool IniFile::contains(const QString&, const QString&) const { return false; }
QString IniFile::readString(const QString&, const QString&, const QString& d) const { return d; }
int IniFile::readInteger(const QString&, const QString&, int d) const { return d; }
bool IniFile::readBool(const QString&, const QString&, bool d) const { return d; }

} // namespace lumoro
