// The new-word windows and the spelling drill as the main window opens them, with the program's
// own catalogue of activities: the opener contract of the practice, the book hiding the main
// window, and the movie command that places the drill in the working area.
#include "app/activity_table.h"
#include "app/tests/app_fixture.h"
#include "drills/word_spelling.h"
#include "vocab/new_word_book_window.h"
#include "vocab/new_word_practice.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// Adds nothing to AppFixture; each test starts the main window with ProgramActivities(), the
// program's own catalogue.
class NewWordActivitiesTest : public AppFixture
{
};

// The visible separate window of a class (they have no parent).
template <typename Window> Window* OpenWindow()
{
    // Only visible windows count, so a book that is closed but still exists is not found until it
    // is shown again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(window); found != nullptr && found->isVisible())
            return found;
    }
    return nullptr;
}

TEST_F(NewWordActivitiesTest, PracticeFromTheVolumeMenuParksTheMainWindowBy8000)
{
    Tfrm_Main& main = start(ProgramActivities());
    main.setWindowPlacementSupported(true);
    main.showNormal();
    // A known x makes the parking measurable: from 37 the window should go to -37 - 8000 = -8037
    // and come back to 37.
    main.move(37, 12);
    ASSERT_TRUE(main.popshengciItems[1]->isEnabled());

    main.N24Click(main.popshengciItems[1]);
    auto* practice = OpenWindow<Tfrm_shengci_Practice>();
    ASSERT_NE(practice, nullptr);
    // The menu's second item (index 1) is the second volume, 三年级下册, so the tag is 2 and the file
    // is hanzi2.xml.
    EXPECT_EQ(practice->Tag(), 2);
    EXPECT_EQ(practice->OpenerMark(), QString());
    EXPECT_EQ(practice->windowTitle(), u"生词练习————三年级下册"_s);
    EXPECT_EQ(practice->lblfirsttop->text(), u"三年级下册生词练习"_s);
    EXPECT_TRUE(practice->practiceFile().endsWith(u"PQ/xml/hanzi2.xml"_s));
    EXPECT_EQ(main.x(), -37 - 8000);

    practice->btncloseClick();
    EXPECT_FALSE(main.isMainWindowParked());
    EXPECT_EQ(main.x(), 37);
}

TEST_F(NewWordActivitiesTest, TheBookHidesTheMainWindowUntilItCloses)
{
    Tfrm_Main& main = start(ProgramActivities());
    main.show();
    main.N5Click();
    // A QPointer turns null if the book is deleted when it closes, so the last comparison fails
    // instead of matching a dangling address.
    const QPointer<Tfrmscb> book = OpenWindow<Tfrmscb>();
    ASSERT_FALSE(book.isNull());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(book->selectedVolume(), 0);
    EXPECT_TRUE(book->listedFile().endsWith(u"PQ/xml/hanzi1.xml"_s));

    book->close();
    EXPECT_TRUE(main.isVisible());
    main.N5Click();
    EXPECT_EQ(OpenWindow<Tfrmscb>(), book.data()); // the same window, shown again
}

TEST_F(NewWordActivitiesTest, SpellingCommandPlacesAFreshDrillOrTheNoWordsPanel)
{
    Tfrm_Main& main = start(ProgramActivities());
    main.show();
    // Counts only visible direct children of the working area, so a replaced drill that is hidden
    // but not yet deleted is not counted.
    const auto drills = [&] {
        QList<Tfrm_WordPinXie*> open;
        for (auto* drill : main.pnl_rszc->findChildren<Tfrm_WordPinXie*>(Qt::FindDirectChildrenOnly)) {
            if (drill->isVisible())
                open.append(drill);
        }
        return open;
    };
    main.flashbgHandleFSCommand(u"study_pinxie"_s, QString());
    ASSERT_EQ(drills().size(), 1);
    const QPointer<Tfrm_WordPinXie> first = drills().first();
    EXPECT_EQ(first->geometry(), main.pnl_rszc->rect());
    EXPECT_EQ(first->run().words(), DrillWordsOf(main.state().words));

    main.flashbgHandleFSCommand(u"study_pinxie"_s, QString());
    ASSERT_EQ(drills().size(), 1);
    // A second command replaces the drill rather than reusing it.
    EXPECT_NE(drills().first(), first.data());

    // This lesson has no words, as the next assertion checks.
    main.tv_mulu->setCurrentItem(item({ 0, 1, 0 }));
    ASSERT_TRUE(main.state().words.isEmpty());
    // Clearing the prompt makes the count below hold only the message for the empty lesson.
    prompt.clear();
    // Removes the earlier drill, so an empty result reflects this command alone.
    main.ClearWorkArea();
    main.flashbgHandleFSCommand(u"study_pinxie"_s, QString());
    EXPECT_TRUE(drills().isEmpty());
    EXPECT_TRUE(main.pnl_wordinfo->isVisible());
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last().title, u"学习说明！"_s);
}

} // namespace
} // namespace lumoro::testing
