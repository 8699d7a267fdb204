#include "drills/movie_window.h"

#include "content/content_paths.h"
#include "content/course_tree.h"
#include "services/program_state.h"
#include "widgets/activity_style.h"

#include <QPushButton>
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

QPushButton* AddMovieWindowBar(QWidget& window)
{
    QWidget* bar = StyledPanel(&window, u"pnl_bottom"_s, "footer");
    // The movie keeps its own look; only the bar wears the drills' style.
    bar->setStyleSheet(ActivityStyleSheet());
    QPushButton* back = StyledButton(bar, u"btnexit"_s, u"返回"_s, "danger");
    back->setToolTip(u"返回主界面（Esc）"_s);
    // A click must not take the keyboard from the movie (the training is spelled with it).
    back->setFocusPolicy(Qt::NoFocus);
    return back;
}

void PlaceMovieWindowBar(QWidget& window)
{
    auto* bar = window.findChild<QWidget*>(u"pnl_bottom"_s, Qt::FindDirectChildrenOnly);
    if (bar == nullptr)
        return;
    const int top = qMax(0, window.height() - kMovieBarHeight);
    bar->setGeometry(0, top, window.width(), kMovieBarHeight);
    bar->raise();
    if (auto* back = bar->findChild<QPushButton*>(u"btnexit"_s)) {
        const QSize size(qMax(140, back->sizeHint().width()), qMax(44, back->sizeHint().height()));
        back->setGeometry(bar->width() - 25 - size.width(), (kMovieBarHeight - size.height()) / 2,
            size.width(), size.height());
    }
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
