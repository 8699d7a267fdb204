#include "services/program_state.h"

#include "content/content_paths.h"
#include "services/pupil_settings.h"

using namespace Qt::StringLiterals;

namespace lumoro {

ProgramState::ProgramState(const Services& services, const QString& programFolder)
    : services(services)
    , programFolder(WithTrailingSlash(programFolder))
    , pupilSettingsFile(DefaultPupilSettingsFile())
{ }

QString ProgramState::dataPath(const QString& relative) const
{
    return ResolveContentPath(programFolder + u"Data/"_s + relative);
}

QString ProgramState::wordSoundPath(const QString& text) const
{
    return WordSoundPath(programFolder, editionCode(), text);
}

} // namespace lumoro
