/*
 * Names a random cheer file and plays effect files from the content's sndsoft folder; a failure to
 * play is logged through IgnoreFailure and never escapes.
 */
#include "widgets/effect_sounds.h"

#include "content/random.h"
#include "services/error_report.h"
#include "services/program_state.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QString DrawCheer(Random& random)
{
    return u"right_"_s + QString::number(random.bounded(kCheerSounds)) + u".mp3"_s;
}

void PlayEffect(ProgramState& state, AudioChannel& channel, const QString& file, const char* what) noexcept
{
    IgnoreFailure(what, [&state, &channel, &file] {
        PlaySoundFile(state.audio(), channel, state.dataPath(u"sndsoft/"_s + file));
    });
}

} // namespace lumoro
