// Starts the program exactly as main() does, on the program folder given as argument, and
// prints "ready" once the main window has painted its table of contents with the first lesson
// selected ("failed" when it is not), then ends (with --linger it stays until it is ended).
#include "app/activity_table.h"
#include "app/application.h"
#include "app/program_progress.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "bench/startup/first_paint.h"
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
    const lumoro::ProgramServices program(prompt);

    lumoro::NameTheProgram();
    const std::unique_ptr<lumoro::ProgressStore> progress
        = lumoro::MakeProgramProgressStore({ arguments.at(1), {}, false });
    lumoro::InstallProgressStore(progress.get());
    auto window = lumoro::StartProgram(program.services(), arguments.at(1), lumoro::ProgramActivities());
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
