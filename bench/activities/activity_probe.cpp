// One run of the activity-window benchmark: starts the program as main() does (on the program
// folder given as argument), then opens everything its tool bar opens, twice over: each button,
// and every item of each button's menu (of a submenu: its first item). Each opening is
// timed from the click until the window that opened (or, for an activity placed in the main
// window, the main window) has painted for the first time, and is followed by three bare
// QWidgets of the size first painted, each timed from show() until painted. Prints one line per
// opening: "<pass>\t<first painted ms>\t<bare median ms>\t<width>x<height>\t<name>"; an item
// whose window is not built yet (the program says so) prints nothing.
#include "app/activity_table.h"
#include "app/application.h"
#include "app/program_services.h"
#include "app/startup.h"
#include "services/prompt.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Watches every paint of the application; the first one inside `target` (and outside
// `excluded`) after arm() ends the wait, once that paint has finished.
class PaintWatch final : public QObject
{
public:
    void arm(QWidget* target, QWidget* excluded)
    {
        m_target = target;
        m_excluded = excluded;
        m_painted = nullptr;
        m_done = false;
        qApp->installEventFilter(this);
    }
    // Milliseconds from the clock given to start() until the first paint had finished; negative
    // without one.
    double wait(int timeoutMs)
    {
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (!m_done)
            loop.exec();
        m_loop = nullptr;
        qApp->removeEventFilter(this);
        return m_done ? m_ms : -1.0;
    }
    void start(const QElapsedTimer* since) { m_since = since; }
    QSize paintedSize() const { return m_size; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_painted != nullptr || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!inside(widget, m_target) || (m_excluded != nullptr && inside(widget, m_excluded)))
            return false;
        m_painted = widget;
        m_size = widget->size();
        // Counted once the paint has finished: a posted call comes before any timer.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_ms = double(m_since->nsecsElapsed()) / 1e6;
                m_done = true;
                if (m_loop != nullptr)
                    m_loop->quit();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static bool inside(const QWidget* widget, const QWidget* ancestor)
    {
        return ancestor != nullptr && (widget == ancestor || ancestor->isAncestorOf(widget));
    }

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_excluded;
    QPointer<QWidget> m_painted;
    const QElapsedTimer* m_since = nullptr;
    QEventLoop* m_loop = nullptr;
    QSize m_size;
    double m_ms = -1.0;
    bool m_done = false;
};

double BareWindowMs(const QSize& size)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        QWidget bare;
        bare.resize(size);
        PaintWatch watch;
        QElapsedTimer since;
        watch.arm(&bare, nullptr);
        watch.start(&since);
        since.start();
        bare.show();
        times.push_back(watch.wait(5000));
        bare.hide();
        Settle(100);
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

struct Opener
{
    QString name;
    std::function<void()> open;
};

// Everything the tool bar opens, in its order; the exit button is left out.
std::vector<Opener> ToolBarOpeners(lumoro::Tfrm_Main& window)
{
    std::vector<Opener> openers;
    for (QAction* action : window.TOBzhuanti->actions()) {
        auto* button = qobject_cast<QToolButton*>(window.TOBzhuanti->widgetForAction(action));
        if (button == nullptr || button == window.toolButton(u"ToolButton2"_s) || !button->isVisible())
            continue;
        const QString caption = button->text().simplified();
        QMenu* menu = button->menu();
        if (menu == nullptr) {
            openers.push_back({ caption, [button] { button->click(); } });
            continue;
        }
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isEnabled())
                continue;
            QAction* target = item;
            if (item->menu() != nullptr) {
                const QList<QAction*> sub = item->menu()->actions();
                if (sub.isEmpty())
                    continue;
                target = sub.first();
            }
            const QString name = caption + u" > "_s + item->text().simplified()
                + (target != item ? u" > "_s + target->text().simplified() : QString());
            openers.push_back({ name, [target] { target->trigger(); } });
        }
    }
    return openers;
}

} // namespace

int main(int argc, char** argv)
{
    lumoro::LumoroApplication application(argc, argv);
    if (argc < 2)
        return 2;
    lumoro::ScriptedPrompt prompt;
    application.setErrorPrompt(&prompt);
    const lumoro::ProgramServices program(prompt);
    auto window = lumoro::StartProgram(
        program.services(), QString::fromLocal8Bit(argv[1]), lumoro::ProgramActivities());
    if (window->programEnded())
        return 1;
    window->tim_reg.stop(); // no edition chooser over the windows
    Settle(1500); // the first frame and the windows made right after it

    const std::vector<Opener> openers = ToolBarOpeners(*window);
    for (int pass = 1; pass <= 2; ++pass) {
        for (const Opener& opener : openers) {
            const QWidgetList before = QApplication::topLevelWidgets();
            std::vector<QPointer<QWidget>> visibleBefore;
            for (QWidget* w : before) {
                if (w->isVisible())
                    visibleBefore.emplace_back(w);
            }
            prompt.clear();
            // Everything new that becomes visible, or the main window, is what the click opened.
            PaintWatch watch;
            QElapsedTimer since;
            watch.arm(nullptr, nullptr);
            watch.start(&since);
            since.start();
            opener.open();
            if (!prompt.shown().isEmpty()) {
                Settle(100);
                continue; // not built yet
            }
            QWidget* opened = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const bool wasVisible = std::any_of(visibleBefore.begin(), visibleBefore.end(),
                    [w](const QPointer<QWidget>& p) { return p == w; });
                if (w->isVisible() && !wasVisible && w != window.get())
                    opened = w;
            }
            watch.arm(
                opened != nullptr ? opened : window.get(), opened != nullptr ? nullptr : window->TOBzhuanti);
            const double ms = watch.wait(5000);
            const QSize size = watch.paintedSize();
            Settle(300);
            if (opened != nullptr) {
                opened->close();
                Settle(300);
            }
            if (ms < 0)
                continue;
            const double bare = BareWindowMs(size);
            std::printf("%d\t%.2f\t%.2f\t%dx%d\t%s\n", pass, ms, bare, size.width(), size.height(),
                qPrintable(opener.name));
            std::fflush(stdout);
        }
    }
    window.reset();
    application.setErrorPrompt(nullptr);
    return 0;
}
