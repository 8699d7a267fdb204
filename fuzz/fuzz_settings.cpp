// The settings reader: any bytes as an edition's settings file, loaded as the program loads an
// edition, and every value the windows read from it.
#include "content/ini_file.h"
#include "content/textbook_settings.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::StringLiterals;
using namespace lumoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    IniFile ini;
    ini.loadBytes(bytes);
    // Each key goes through all three readers, so text written for one type is parsed as the
    // others too; the results are dropped, and only a crash counts.
    for (const QString& key : { u"DianDu"_s, u"ibook_Width"_s, u"GBegin"_s, u"page"_s }) {
        ini.readString(u"BasicSet"_s, key, u"default"_s);
        ini.readInteger(u"BasicSet"_s, key, 7);
        ini.readBool(u"BasicSet"_s, key, true);
    }

    // The bytes are saved as SetPQ.ini under Data/systxt in the scratch folder, then loaded from
    // that folder as edition PQ.
    fuzz::WriteScratchFile(u"Data/systxt/SetPQ.ini"_s, bytes);
    const TextbookLoad load = LoadTextbookSettings(fuzz::ScratchFolder(), u"PQ"_s);
    for (const SettingsLoadFailure& failure : load.failures)
        fuzz::Check(!failure.error.message().isEmpty() && !failure.error.details().isEmpty(),
            "a settings failure has a message and details");
    fuzz::Check(load.failures.size() <= 2, "at most one failure of each kind");
    if (!load.endsProgram()) {
        for (const AvailableVolume& volume : AvailableVolumes(load.gradeStart))
            PageLabels(*load.settingsFile, volume.ordinal);
        VolumeMenusFor(load.gradeStart);
    }
    // Every ordinal from 0 to 13 is tried, whether or not a volume has it, and even when the load
    // ends the program.
    for (int ordinal = 0; ordinal <= 13; ++ordinal)
        fuzz::Check(PageLabels(*load.settingsFile, ordinal).size() <= 2000, "page labels are capped");
    return 0;
}
