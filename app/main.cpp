// The program `lumoro`: reads its content from the Data/ folder beside the executable, from the
// installed share/lumoro/Data, or from the folder given with --data (app/command_line.h).
#include "app/activity_table.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/program_journal.h"
#include "app/program_progress.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "services/log.h"
#include "services/prompt.h"
#include "widgets/picture_reading.h"

#include <cstdio>

int main(int argc, char** argv)
{
    lumoro::NameTheProgram();
    if (const std::optional<int> answered = lumoro::AnswerInformationRequest(argc, argv))
        return *answered;

    lumoro::LumoroApplication application(argc, argv);
    lumoro::LimitPictureMemory();
    const lumoro::ParsedCommandLine commandLine = lumoro::ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.run)
        return commandLine.exitCode;
    const lumoro::ContentFolder content
        = lumoro::FindContentFolder(QCoreApplication::applicationDirPath(), commandLine.run->dataOption);
    if (!content.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(content.error));
        return 2;
    }

    // Progress goes where this content folder allows (app/program_progress.h).
    const std::unique_ptr<lumoro::ProgressStore> progress = lumoro::MakeProgramProgressStore(content);
    lumoro::InstallProgressStore(progress.get());

    // What the pupil is spared (paths, the readers' explanations) is kept for whoever looks.
    lumoro::InstallFileLog(lumoro::DefaultLogFilePath());
    lumoro::MessageBoxPrompt prompt;
    application.setErrorPrompt(&prompt);

    const lumoro::ProgramServices program(prompt);
    // Every judged answer also goes to the pupil's journal, in the user's own folder.
    const lumoro::ProgramJournal journal(lumoro::UserProgressFolder(), prompt);

    auto mainWindow = lumoro::StartProgram(program.services(), content.folder, lumoro::ProgramActivities());
    if (mainWindow->programEnded())
        return 1;
    QObject::connect(mainWindow.get(), &lumoro::Tfrm_Main::programEndRequested, &application,
        &QCoreApplication::quit, Qt::QueuedConnection);
    const int result = application.exec();
    mainWindow.reset();
    application.setErrorPrompt(nullptr);
    lumoro::InstallProgressStore(nullptr);
    return result;
}
