// Starts the program exactly as main() does, on the program folder given as argument, and
// prints "ready" once the main window has painted its table of contents with the first lesson
// selected ("failed" when it is not), then ends (with --linger it stays until it is ended).
#include "app/activity_registry.h"
#include "app/application.h"
#include "app/program_progress.h"
#include "app/starting_audio_engine.h"
#include "app/startup.h"
#include "audio/openal_audio_engine.h"
#include "bench/startup/first_paint.h"
#include "content/random.h"
#include "services/pause.h"
#include "services/prompt.h"

#include <QTreeWidget>

int main(int argc, char** argv)
{
    lumoro::LumoroApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool linger = TakeLingerFlag(arguments);
    if (arguments.size() < 2)
        return 2;
    // A message box would wait for a click for ever; the probe reports the failure instead.
    lumoro::ScriptedPrompt prompt;
    application.setErrorPrompt(&prompt);
    // The sound device opens right after the first frame (StartProgram).
    lumoro::StartingAudioEngine audio([] { return std::make_unique<lumoro::OpenAlAudioEngine>(); }, true);
    lumoro::Random random;
    lumoro::EventLoopPause pause;
    const lumoro::Services services { prompt, audio, random, pause };

    lumoro::NameTheProgram();
    const std::unique_ptr<lumoro::ProgressStore> progress
        = lumoro::MakeProgramProgressStore({ arguments.at(1), {}, false });
    lumoro::InstallProgressStore(progress.get());
    auto window = lumoro::StartProgram(services, arguments.at(1), lumoro::ProgramActivities());
    FirstPaint painted(
        window->tv_mulu->viewport(),
        [&] {
            return !window->programEnded() && window->isVisible() && window->tv_mulu->currentItem() != nullptr
                && !window->state().lesson.LessonTag.isEmpty() && prompt.shown().isEmpty();
        },
        linger);
    const int result = application.exec();
    window.reset();
    application.setErrorPrompt(nullptr);
    lumoro::InstallProgressStore(nullptr);
    return result;
}
