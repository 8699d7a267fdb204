#include "app/tests/app_fixture.h"

#include "app/activity_table.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {

AppFixture::AppFixture() = default;

AppFixture::~AppFixture()
{
    window.reset();
    for (const QPointer<StandInWindow>& standIn : std::as_const(created))
        delete standIn.data();
}

QString AppFixture::programFolder()
{
    return QStringLiteral(LUMORO_TEST_DATA_DIR) + u"/"_s;
}

ActivityCatalog AppFixture::standIns(std::initializer_list<Activity> activities)
{
    ActivityCatalog catalog;
    for (Activity activity : activities) {
        catalog.add(
            activity, [this, activity](ProgramState&, QWidget* parent, const ActivityRequest& request) {
                auto* standIn = new StandInWindow(activity, request, parent);
                created.append(standIn);
                createdOrder.append(activity);
                return standIn;
            });
    }
    return catalog;
}

Tfrm_Main& AppFixture::start(ActivityCatalog catalog)
{
    launch(std::move(catalog));
    untilFirstFrame();
    return *window;
}

ActivityCatalog AppFixture::WithProgramToolBar(ActivityCatalog catalog)
{
    if (catalog.toolBar().isEmpty()) {
        for (ToolBarActivity& row : ProgramToolBar())
            catalog.addToolBarActivity(std::move(row));
    }
    return catalog;
}

Tfrm_Main& AppFixture::launch(ActivityCatalog catalog)
{
    window = StartProgram(services, programFolder(), WithProgramToolBar(std::move(catalog)));
    return *window;
}

void AppFixture::untilFirstFrame()
{
    if (!window || !window->isVisible())
        return;
    // A sanitizer build may take longer than the chooser's 200 ms to paint: its timer is held
    // meanwhile, so that the test still finds the chooser due, not open.
    const bool chooserDue = window->tim_reg.isActive();
    // Stopped in every case but restarted below only if it was running, so a test whose timer was
    // not due never gets it started.
    window->tim_reg.stop();
    const QDeadlineTimer deadline(5000);
    while (!window->runWindowsCreated() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (chooserDue)
        window->tim_reg.start();
}

StandInWindow* AppFixture::lastCreated(Activity activity) const
{
    for (auto it = created.crbegin(); it != created.crend(); ++it) {
        if (!it->isNull() && (*it)->activity == activity)
            return it->data();
    }
    return nullptr;
}

QTreeWidgetItem* AppFixture::item(std::initializer_list<int> path) const
{
    QTreeWidgetItem* node = nullptr;
    // The first position picks a top-level item and each later one a child of the previous; an
    // empty path gives nullptr.
    for (int position : path)
        node = node == nullptr ? window->tv_mulu->topLevelItem(position) : node->child(position);
    return node;
}

} // namespace lumoro::testing
