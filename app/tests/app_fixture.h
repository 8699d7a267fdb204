#pragma once
// What the window tests share: the services with their test stand-ins (scripted prompt, fake
// audio engine, seeded random source, skipped pauses), the fixture program folder
// (tests/data: a "PQ" edition of two volumes with one lesson without words, and settings files
// for the other grade-start modes and the failures), and stand-in activity windows.

#include "app/main_window.h"
#include "audio/fake_audio_engine.h"
#include "content/random.h"
#include "services/pause.h"
#include "services/prompt.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace lumoro::testing {

// An activity window that only remembers how it was opened.
class StandInWindow final : public QWidget
{
public:
    StandInWindow(Activity activity, const ActivityRequest& request, QWidget* parent)
        : QWidget(parent)
        , activity(activity)
        , request(request)
    { }
    Activity activity;
    ActivityRequest request;
};

class AppFixture : public ::testing::Test
{
protected:
    AppFixture();
    ~AppFixture() override;

    // A catalogue of stand-ins for the given activities; every creation is logged in `created`.
    ActivityCatalog standIns(std::initializer_list<Activity> activities);
    // The program's tool bar in front of the stand-ins, unless the catalog brings a bar of its own.
    static ActivityCatalog WithProgramToolBar(ActivityCatalog catalog);
    // Starts the program as main() does, on the fixture folder, and lets the first frame pass
    // (the run windows are made right after it).
    Tfrm_Main& start(ActivityCatalog catalog = {});
    // Starts the program without running the event loop: nothing is painted yet.
    Tfrm_Main& launch(ActivityCatalog catalog = {});
    // Runs the event loop until the shown main window has had its first frame and made its run
    // windows (at most a few seconds).
    void untilFirstFrame();
    // The stand-in most recently created for an activity; nullptr when none.
    StandInWindow* lastCreated(Activity activity) const;

    // The tree item at 0-based positions (volume[, unit[, lesson]]).
    QTreeWidgetItem* item(std::initializer_list<int> path) const;

    static QString programFolder();

    ScriptedPrompt prompt;
    FakeAudioEngine audio;
    Random random { 7 };
    SkippedPause pause;
    Services services { prompt, audio, random, pause };
    std::unique_ptr<Tfrm_Main> window;
    QList<QPointer<StandInWindow>> created;
    QList<Activity> createdOrder;
};

} // namespace lumoro::testing
