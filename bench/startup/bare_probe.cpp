// The baselines of the start-up benchmark, shown maximised the same way as the program's main
// window; each prints "ready" once it has painted, then ends (with --linger it stays until it is
// ended):
//   startup_bare_probe [--linger] <movie> <node>...      a bare Qt Widgets window with a tree and
//       a QQuickWidget showing the movie; the nodes are the program's table of contents, each its
//       depth digit followed by its caption, so that both trees hold the same rows of the same
//       text (and load the same fonts for it); ready once the tree has painted
//   startup_bare_probe [--linger] --view-only <movie>    a bare Qt window holding one QML view
//       with the movie and nothing else; ready once the view has painted
// The movie is named as the program names it ("kwxx.dat") and loaded as the program loads it:
// the program's own compiled document, with the movies' module importable.
#include "bench/startup/first_paint.h"
#include "movies/builtin/built_in_movies.h"

#include <QApplication>
#include <QMainWindow>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// false when the movie cannot be shown: a baseline without it would not be comparable.
bool ShowMovie(QQuickWidget& view, const QString& file)
{
    view.engine()->addImportPath(u"qrc:/lumoro"_s);
    const QUrl document = lumoro::BuiltInMovieDocument(file);
    auto* component = new QQmlComponent(view.engine(), document, QQmlComponent::PreferSynchronous, &view);
    auto* item = qobject_cast<QQuickItem*>(component->create());
    if (item == nullptr) {
        qWarning("%s", qPrintable(component->errorString()));
        return false;
    }
    view.setContent(document, component, item);
    return true;
}

int ViewOnly(QApplication& application, const QString& movie, bool linger)
{
    QMainWindow window;
    auto* view = new QQuickWidget(&window);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    const bool movieShown = ShowMovie(*view, movie);
    window.setCentralWidget(view);
    window.showMaximized();
    FirstPaint painted(
        view, [&] { return window.isVisible() && movieShown; }, linger);
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool linger = TakeLingerFlag(arguments);
    const bool viewOnly = arguments.removeAll(u"--view-only"_s) > 0;
    if (arguments.size() < 2)
        return 2;
    if (viewOnly)
        return ViewOnly(application, arguments.at(1), linger);

    QMainWindow window;
    auto* splitter = new QSplitter(&window);
    auto* tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    std::vector<QTreeWidgetItem*> last; // the latest item of each depth
    QTreeWidgetItem* firstLesson = nullptr;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& node = arguments.at(i);
        const size_t depth = size_t(node.left(1).toInt());
        if (depth > last.size())
            continue;
        auto* item = depth == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(last[depth - 1]);
        item->setText(0, node.mid(1));
        last.resize(depth);
        last.push_back(item);
        if (depth == 2 && firstLesson == nullptr)
            firstLesson = item;
    }
    tree->expandAll();
    auto* movie = new QQuickWidget(splitter);
    movie->setResizeMode(QQuickWidget::SizeRootObjectToView);
    const bool movieShown = ShowMovie(*movie, arguments.at(1));
    // Split as the program's window is: the tree at its width, the movie takes the rest (left
    // to the splitter, the movie would get no width and never be drawn).
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 203, 1000 });
    window.setCentralWidget(splitter);
    window.showMaximized();
    tree->setCurrentItem(firstLesson);
    FirstPaint painted(
        tree->viewport(), [&] { return window.isVisible() && firstLesson != nullptr && movieShown; }, linger);
    return application.exec();
}
