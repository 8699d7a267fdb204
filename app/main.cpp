// The program `lumoro`: reads its content from the Data/ folder beside the executable.
#include "app/activity_registry.h"
#include "app/application.h"
#include "app/starting_audio_engine.h"
#include "app/startup.h"
#include "audio/openal_audio_engine.h"
#include "content/random.h"
#include "services/log.h"
#include "services/pause.h"
#include "services/prompt.h"

#include <QDir>

int main(int argc, char** argv)
{
    lumoro::LumoroApplication application(argc, argv);
    // What the pupil is spared (paths, the readers' explanations) is kept for whoever looks.
    lumoro::InstallFileLog(lumoro::DefaultLogFilePath());
    lumoro::MessageBoxPrompt prompt;
    application.setErrorPrompt(&prompt);

    // The sound device opens while the windows are built.
    lumoro::StartingAudioEngine audio([] { return std::make_unique<lumoro::OpenAlAudioEngine>(); });
    lumoro::Random random;
    lumoro::EventLoopPause pause;
    const lumoro::Services services { prompt, audio, random, pause };

    const QString programFolder = QCoreApplication::applicationDirPath();
    auto mainWindow = lumoro::StartProgram(services, programFolder, lumoro::ProgramActivities());
    if (mainWindow->programEnded())
        return 1;
    QObject::connect(mainWindow.get(), &lumoro::Tfrm_Main::programEndRequested, &application,
        &QCoreApplication::quit, Qt::QueuedConnection);
    const int result = application.exec();
    mainWindow.reset();
    application.setErrorPrompt(nullptr);
    return result;
}
