#include "content/textbook_settings.h"

namespace lumoro {

std::optional<GradeStart> GradeStartFor(const QString&, const QString&) { return GradeStart {}; }
QString VolumeCaption(int) { return {}; }
int VolumeOrdinal(const GradeStart&, int) { return 0; }
QList<AvailableVolume> AvailableVolumes(const GradeStart&) { return {}; }
VolumeMenus VolumeMenusFor(const GradeStart&) { return {}; }
QStringList PageLabels(const IniFile&, int) { return {}; }
QStringList SplitSettingsList(const QString&) { return {}; }
bool TextbookLoad::endsProgram() const { return false; }
QString SettingsFilePath(const QString&, const QString&) { return {}; }
TextbookLoad LoadTextbookSettings(const QString&, const QString&) { return {}; }

} // namespace lumoro
