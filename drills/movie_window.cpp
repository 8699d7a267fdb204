#include "drills/movie_window.h"

#include "content/content_paths.h"
#include "content/course_tree.h"
#include "services/program_state.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace lumoro {

QString MovieFolderAddress(const ProgramState& state, const QString& folder)
{
    const QString programFolder = WithTrailingSlash(state.programFolder);
    // folder is "Data/..." with names from the content in it: a name that would lead out of Data/
    // gives the movie no folder at all.
    const QStringList names = folder.split(u'/');
    if (names.size() < 2 || names.first().compare(u"Data", Qt::CaseInsensitive) != 0
        || JoinContentPath(DataFolderOf(programFolder), names.mid(1)).isEmpty())
        return {};
    const QString resolved = ResolveContentPath(programFolder + folder);
    const QString relative = resolved.startsWith(programFolder) ? resolved.mid(programFolder.size()) : folder;
    const QString base = state.MovieBaseDir.isEmpty() ? MovieBaseDir(programFolder) : state.MovieBaseDir;
    return u"file:///"_s + base + relative + u"/"_s;
}

void TakeMainWindowPlace(const ProgramState& state, QWidget& window)
{
    if (state.mainWindow == nullptr)
        return;
    const QWidget* main = state.mainWindow->mainWindowWidget();
    // The place first: where the window system does not maximise (none that manages windows),
    // the window still covers what the main window covers.
    window.setGeometry(main->geometry());
    if (main->isMaximized())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

} // namespace lumoro
