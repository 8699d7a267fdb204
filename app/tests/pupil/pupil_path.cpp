/*
 * Copies the pupils' edition into a fresh temporary folder when the fixture is built, starts the
 * real program over it, and drives it with real mouse and key events. Each helper first finds its
 * target (a lesson by its place in the tree, a menu item through its QMenu, a movie control or a
 * widget by objectName) and asserts that it can be clicked, then acts and calls settle() so queued
 * commands and deletions run before the test reads anything. m_window owns the main window that
 * most helpers go through, so start() must come before them and writeDataFile() before start().
 * m_keyboardClock keeps rising across calls.
 */
#include "app/tests/pupil/pupil_path.h"

#include "app/activity_table.h"
#include "app/startup.h"
#include "content/text_codec.h"
#include "player/movie_player.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {

namespace {

// Keeps each file's path relative to `from`: with from "/ed", the file "/ed/Data/a.xml" goes to to
// + "/Data/a.xml". Only files are walked, so an empty folder is not recreated, and the first copy
// that fails ends the walk.
void CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

} // namespace

PupilPath::PupilPath()
{
    // m_folder is a member, so its folder already exists when the body runs.
    CopyFolder(QStringLiteral(LUMORO_PUPIL_EDITION), m_folder.path());
}

PupilPath::~PupilPath()
{
    // The window goes first and its deferred deletions run while prompt, audio and the other
    // services it was handed still exist; members are destroyed only after this body.
    m_window.reset();
    settle();
}

QString PupilPath::programFolder() const
{
    // The trailing "/" lets dataFile() append "Data/" directly, giving for example
    // <folder>/Data/PQ/xml/hanzi1.xml.
    return m_folder.path() + u"/"_s;
}

QString PupilPath::dataFile(const QString& relative) const
{
    return programFolder() + u"Data/"_s + relative;
}

void PupilPath::writeDataFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = dataFile(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncate replaces an existing edition file as a whole; a file that cannot be opened fails
    // the test and nothing is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

ActivityCatalog PupilPath::activities() const
{
    // Virtual so that a derived fixture can start the program with a catalog of its own.
    return ProgramActivities();
}

Tfrm_Main& PupilPath::start()
{
    m_window = StartProgram(m_services, programFolder(), activities());
    EXPECT_FALSE(m_window->programEnded());
    // The run windows are made right after the first frame; a sanitizer build may take a while.
    const QDeadlineTimer deadline(10000);
    // Polls in 50 ms slices for at most 10 s; when the deadline passes the loop simply ends, and
    // the later checks of the test report what is missing.
    while (!m_window->runWindowsCreated() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    m_window->tim_reg.stop(); // no edition chooser over the paths
    settle();
    return *m_window;
}

Tfrm_Main& PupilPath::startOnLesson(int volume, int unit, int lesson)
{
    start();
    clickLesson(volume, unit, lesson);
    return *m_window;
}

void PupilPath::clickLesson(int volume, int unit, int lesson)
{
    QTreeWidget* tree = m_window->tv_mulu;
    // Walks volume, then unit, then lesson; an index out of range gives nullptr at that level, and
    // every later level stays nullptr.
    QTreeWidgetItem* item = tree->topLevelItem(volume);
    item = item != nullptr ? item->child(unit) : nullptr;
    item = item != nullptr ? item->child(lesson) : nullptr;
    ASSERT_NE(item, nullptr) << "no lesson " << volume << "/" << unit << "/" << lesson;
    // Scrolled first so that visualItemRect() gives a rect on screen; a lesson under a collapsed
    // unit gives an invalid rect and fails the next check.
    tree->scrollToItem(item);
    const QRect where = tree->visualItemRect(item);
    ASSERT_TRUE(where.isValid()) << "the lesson is not shown in the table of contents";
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where.center());
    settle();
    // The click must also have made the lesson the current item, as a pupil's click would.
    ASSERT_EQ(tree->currentItem(), item);
}

void PupilPath::pressToolButton(QToolButton* button)
{
    ASSERT_NE(button, nullptr);
    // A hidden or disabled button fails the test instead of taking a click that does nothing.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void PupilPath::openMenuItem(QAction* item)
{
    ASSERT_NE(item, nullptr);
    QMenu* menu = nullptr;
    // Takes the first QMenu among the objects the action belongs to; a tool button that also holds
    // the action is skipped.
    for (QObject* holder : item->associatedObjects()) {
        if ((menu = qobject_cast<QMenu*>(holder)) != nullptr)
            break;
    }
    ASSERT_NE(menu, nullptr) << item->text().toStdString();
    // Popped up 40 px inside the main window's corner; actionGeometry() is read only after the
    // popup, once the menu has laid out its items.
    menu->popup(m_window->mapToGlobal(QPoint(40, 40)));
    const QRect where = menu->actionGeometry(item);
    ASSERT_TRUE(where.isValid() && item->isVisible() && item->isEnabled()) << item->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, where.center());
    settle();
}

MoviePlayer& PupilPath::movie() const
{
    return *m_window->flashbg;
}

QString PupilPath::movieShown() const
{
    // Empty both when the panel is hidden and when no movie root is loaded; otherwise only the
    // file name, such as "regjy.txt".
    if (!m_window->moviePanelShown() || movie().movieRoot() == nullptr)
        return {};
    return QFileInfo(movie().movie()).fileName();
}

QQuickItem* PupilPath::movieControl(const QString& name) const
{
    return qobject_cast<QQuickItem*>(movie().findControl(name));
}

void PupilPath::clickMovie(const QString& name)
{
    clickMovie(movie(), name);
}

void PupilPath::clickMovie(MoviePlayer& player, const QString& name)
{
    // Unlike the ASSERT helpers, each problem here is reported with ADD_FAILURE() and the method
    // returns, so the test goes on to its later checks.
    auto* control = qobject_cast<QQuickItem*>(player.findControl(name));
    if (control == nullptr) {
        ADD_FAILURE() << "the movie " << QFileInfo(player.movie()).fileName().toStdString()
                      << " has no control " << name.toStdString();
        return;
    }
    // Positioners place their children when the scene is next drawn.
    player.grabFramebuffer();
    if (!control->isVisible() || !player.isVisible()) {
        ADD_FAILURE() << "the control " << name.toStdString() << " is not shown";
        return;
    }
    // The control's centre in scene coordinates is used as a position in the player widget and
    // must fall inside player.rect().
    const QPoint centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    if (!player.rect().contains(centre)) {
        ADD_FAILURE() << "the control " << name.toStdString() << " lies outside the player";
        return;
    }
    QTest::mouseClick(&player, Qt::LeftButton, {}, centre);
    settle();
}

QString PupilPath::movieVariable(const QString& name) const
{
    return movie().GetVariable(name);
}

void PupilPath::settle()
{
    // Twice: a command may queue another (a menu answered by a game that starts at once).
    for (int round = 0; round < 2; ++round) {
        // Only queued meta-calls and deferred deletions are delivered; timers and input events
        // stay pending, and a third level of queued commands waits for the next settle().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* PupilPath::findWidget(const QString& name) const
{
    // Returns the first visible descendant of that name; isVisible() is false when any ancestor is
    // hidden.
    const auto visibleChild = [&name](QWidget* parent) -> QWidget* {
        for (QWidget* found : parent->findChildren<QWidget*>(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    };
    // The working area is searched first; only its descendants are matched, not pnl_rszc itself.
    if (QWidget* found = visibleChild(m_window->pnl_rszc))
        return found;
    // Top-level windows are tried in the order Qt lists them, and a window may match by its own
    // name. The first visible match wins, which is why windows with the same names must not be
    // open together.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == name)
            return window;
        if (QWidget* found = visibleChild(window))
            return found;
    }
    return nullptr;
}

void PupilPath::click(const QString& name)
{
    QWidget* target = findWidget(name);
    ASSERT_NE(target, nullptr) << "no visible widget " << name.toStdString();
    // A disabled target fails the test rather than ignoring the click.
    ASSERT_TRUE(target->isEnabled()) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
    settle();
}

void PupilPath::type(const QString& name, const QString& text)
{
    QWidget* target = findWidget(name);
    ASSERT_NE(target, nullptr) << "no visible widget " << name.toStdString();
    target->setFocus();
    QTest::keyClicks(target, text);
    settle();
}

void PupilPath::pressEnterHeld(const QString& name, int repeats)
{
    QWidget* target = findWidget(name);
    ASSERT_NE(target, nullptr) << "no visible widget " << name.toStdString();
    target->setFocus();
    const auto send = [target](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, u"\r"_s, autoRepeat);
        QCoreApplication::sendEvent(target, &event);
    };
    // Three repeats give eight events: the first press, three release and press pairs marked as
    // repeats, and the last release. With zero repeats this is a single plain Enter.
    send(QEvent::KeyPress, false);
    // The keyboard repeats a held key as release and press pairs marked as repeats.
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    settle();
}

void PupilPath::pressEnterHeldUnmarked(const QString& name, int repeats)
{
    QWidget* target = findWidget(name);
    ASSERT_NE(target, nullptr) << "no visible widget " << name.toStdString();
    target->setFocus();
    const auto send = [target](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(target, &event);
    };
    // From the starting clock of 100000 and three repeats: press at 101000, pairs at 101500,
    // 101533 and 101566, release at 101599. The clock is never reset, so a later hold is always
    // stamped after an earlier one.
    m_keyboardClock += 1000;
    send(QEvent::KeyPress, m_keyboardClock);
    m_keyboardClock += 500; // the keyboard waits before it repeats
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, m_keyboardClock);
        send(QEvent::KeyPress, m_keyboardClock);
        m_keyboardClock += 33;
    }
    send(QEvent::KeyRelease, m_keyboardClock);
    settle();
}

void PupilPath::fire(QTimer& timer)
{
    ASSERT_TRUE(timer.isActive()) << "the timer is not running";
    // Emits the timer's timeout signal in this thread, so the connected slots run during this
    // call; the timer's own interval and next tick are left as they were.
    QMetaObject::invokeMethod(&timer, "timeout");
    settle();
}

WordEntry PupilPath::wordRecord(int volumeOrdinal, const QString& english) const
{
    // Read anew on every call; for example volumeOrdinal 1 reads Data/PQ/xml/hanzi1.xml.
    const QList<WordEntry> entries
        = ReadWordEntries(dataFile(u"PQ/xml/hanzi"_s + QString::number(volumeOrdinal) + u".xml"_s));
    for (const WordEntry& entry : entries) {
        // The first record whose English text matches exactly, letter case included, is returned.
        if (entry.English == english)
            return entry;
    }
    return {};
}

} // namespace lumoro::testing
