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
    // A trailing "/" names the folder itself; every other part must be a name that stays below Data/
    // (JoinContentPath), since parts of relative come from the content (edition code, book and
    // page labels, lesson names). A refused path is empty, which reads as a missing file.
    QStringList names = relative.split(u'/');
    if (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    const QString path = JoinContentPath(DataFolderOf(programFolder), names);
    return path.isEmpty() ? QString() : ResolveContentPath(path);
}

QString ProgramState::wordSoundPath(const QString& text) const
{
    return WordSoundPath(programFolder, editionCode(), text);
}

} // namespace lumoro
