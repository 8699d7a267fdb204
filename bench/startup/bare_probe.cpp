// The baseline of the start-up benchmark: a bare Qt Widgets window with a tree (holding the
// captions the program's tree starts with) and a QQuickWidget (showing the movie file given as
// argument, when there is one), shown maximised the same way as the program's main window;
// prints "ready" once it has painted its tree, then ends.
#include "bench/startup/first_paint.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QQuickWidget>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* splitter = new QSplitter(&window);
    auto* tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    // The captions the program's tree starts with: both windows then load the same fonts.
    auto* volume = new QTreeWidgetItem(tree, QStringList(QStringLiteral(u"三年级上册")));
    auto* unit = new QTreeWidgetItem(volume, QStringList(QStringLiteral("Unit 1")));
    auto* lesson = new QTreeWidgetItem(unit, QStringList(QStringLiteral("Lesson 1")));
    tree->expandAll();
    auto* movie = new QQuickWidget(splitter);
    movie->setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (argc > 1 && QFileInfo(QString::fromLocal8Bit(argv[1])).isFile())
        movie->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.setCentralWidget(splitter);
    window.showMaximized();
    tree->setCurrentItem(lesson);
    FirstPaint painted(tree->viewport(), [&] { return window.isVisible(); });
    return application.exec();
}
