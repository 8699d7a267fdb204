// The main window as the pupil meets it: start-up, the edition chooser, lesson selection, the
// activity buttons with their common steps, parking, right clicks and resizing.
#include "app/tests/app_fixture.h"
#include "app/work_area_layout.h"
#include "player/movie_player.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

// The whole notice expected when a word activity is picked on a lesson with no words, compared in
// full with what the scripted prompt recorded.
const QString kNoWordsText
    = u"您当前选择的单元，对应的课本中不包含相应的单词内容！\r\r\r请选择其它单元进行相关单词的学习与训练！"_s;

class MainWindowTest : public AppFixture
{
};

// The sizes a widget is given, empty ones left out.
class ResizeRecorder final : public QObject
{
public:
    // Watches the widget without owning it; the list it fills must outlive the recorder.
    ResizeRecorder(QWidget& widget, QList<QSize>& sizes)
        : m_sizes(sizes)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Empty sizes are left out, so a widget laid out first at zero size adds no entry.
        if (event->type() == QEvent::Resize && !static_cast<QResizeEvent*>(event)->size().isEmpty())
            m_sizes.append(static_cast<QResizeEvent*>(event)->size());
        // The event is passed on unchanged: the recorder only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QSize>& m_sizes;
};

TEST_F(MainWindowTest, StartsInOrderAndOpensTheChooserOnTheTimer)
{
    // Every run window must find the edition loaded; none is needed for the first frame, so they
    // come right after it.
    QStringList seenAtCreation;
    // Each run-window factory logs the edition code and whether the main window is visible at that
    // moment, which proves creation comes after loading and after showing.
    ActivityCatalog catalog;
    for (Activity activity : kRunWindows) {
        catalog.add(activity, [&, activity](ProgramState& state, QWidget* parent, const ActivityRequest&) {
            seenAtCreation.append(state.settingsCode
                + (state.mainWindow->mainWindowWidget()->isVisible() ? u" shown"_s : u" hidden"_s));
            createdOrder.append(activity);
            return new QWidget(parent);
        });
    }
    Tfrm_Main& main = launch(std::move(catalog));
    // launch() runs no event loop, so no run window exists yet.
    EXPECT_TRUE(createdOrder.isEmpty());
    untilFirstFrame();

    // The run windows appear in exactly the order of kRunWindows.
    EXPECT_EQ(createdOrder, QList<Activity>(std::begin(kRunWindows), std::end(kRunWindows)));
    EXPECT_EQ(seenAtCreation, QStringList(int(std::size(kRunWindows)), u"PQ shown"_s));
    EXPECT_EQ(main.windowTitle(), u"Lumoro"_s);
    EXPECT_TRUE(main.isMaximized());

    // First showing: the tree is built and expanded, the first lesson selected, lesson study on.
    ASSERT_EQ(main.tv_mulu->topLevelItemCount(), 2);
    EXPECT_TRUE(item({ 0 })->isExpanded());
    EXPECT_EQ(main.tv_mulu->currentItem(), item({ 0, 0, 0 }));
    EXPECT_EQ(main.state().lesson.LessonTag, u"lesson101"_s);
    EXPECT_TRUE(main.state().lesson.VolumeWordFile.endsWith(u"Data/PQ/xml/hanzi1.xml"_s));
    EXPECT_EQ(main.state().words.English, QStringList({ u"hello"_s, u"ruler"_s, u"pencil"_s }));
    EXPECT_TRUE(main.toolButton(u"TB_kwxx"_s)->isChecked());
    EXPECT_TRUE(main.pnlrszc->isVisible());
    EXPECT_EQ(main.flashbg->movie(), u"kwxx.dat"_s);
    EXPECT_EQ(main.flashbg->GetVariable(u"str_choicebook"_s), u"Unit 1"_s);
    EXPECT_EQ(main.sb_panels[0]->text(), u"全面掌握小学英语的绿色平台"_s);
    EXPECT_EQ(main.sb_panels[1]->text(), u"教材版本：《人民教育出版社(PEP版)》"_s);
    EXPECT_EQ(main.sb_panels[2]->text(), u"正在学习：三年级上册→【Lesson 1】"_s);
    EXPECT_EQ(main.sb_panels[3]->text(), u"无任何广告，不一样的英语，快乐的学习！"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());

    // 200 ms later the chooser opens modally, once.
    EXPECT_TRUE(main.tim_reg.isActive());
    EXPECT_EQ(main.tim_reg.interval(), 200);
    EXPECT_EQ(main.chooser(), nullptr);
    // Called directly instead of waiting for the timer, so the test checks what the timer does,
    // not its firing.
    main.tim_regTimer();
    EXPECT_FALSE(main.tim_reg.isActive());
    ASSERT_NE(main.chooser(), nullptr);
    EXPECT_TRUE(main.chooser()->isVisible());
    EXPECT_EQ(main.chooser()->windowModality(), Qt::ApplicationModal);
}

TEST_F(MainWindowTest, ARunWindowNeededBeforeTheFirstFrameMakesThemAllInOrder)
{
    // Only the word table and word spelling have factories here; the other run windows have none.
    Tfrm_Main& main = launch(standIns({ Activity::WordTable, Activity::WordSpelling }));
    ASSERT_TRUE(createdOrder.isEmpty());

    // Clicking the word-table button before any frame makes the run windows at once, in
    // kRunWindows order: word spelling comes first although only the word table was asked for.
    main.toolButton(u"ToolButton5"_s)->click();
    EXPECT_EQ(createdOrder, QList<Activity>({ Activity::WordSpelling, Activity::WordTable }));
    ASSERT_NE(lastCreated(Activity::WordTable), nullptr);
    EXPECT_TRUE(lastCreated(Activity::WordTable)->isVisible());

    // The first frame then makes none again.
    main.UnparkMainWindow();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(createdOrder.size(), 2);
}

// The notice for an activity not yet built, with the activity's pupil-facing name between the
// brackets.
PromptRequest ComingSoonNotice(const QString& name)
{
    return { PromptKind::Info, u"「"_s + name + u"」还在制作中，敬请期待！"_s, u"温馨提示！"_s,
        PromptIcon::Information };
}

// An activity whose window is not in the build keeps its button, enabled; a click only says that
// it is still being made. Every row of the program's tool bar, with no window but the word table.
TEST_F(MainWindowTest, ActivitiesNotBuiltYetSaySoWhenClicked)
{
    Tfrm_Main& main = start(standIns({ Activity::WordTable }));
    int notBuilt = 0;
    for (const ToolBarActivity& row : main.catalog().toolBar()) {
        SCOPED_TRACE(row.id.toStdString());
        QToolButton* button = main.toolButton(row.id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        // A row whose window the catalogue can make has its caption as tooltip; every other row
        // has the coming-soon text as tooltip.
        if (main.available(row)) {
            EXPECT_EQ(button->toolTip(), row.caption.trimmed());
            continue;
        }
        ++notBuilt;
        EXPECT_EQ(button->toolTip(), ComingSoonNotice(row.pupilName()).text);
        if (row.opening == Opening::Menu)
            continue; // its menu's items say it (below)
        // Cleared before each click, so only this click's prompt is compared.
        prompt.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(prompt.shown(), QList<PromptRequest> { ComingSoonNotice(row.pupilName()) });
        // Nothing else happens: the running activity stays pressed and in view.
        EXPECT_FALSE(button->isChecked());
        EXPECT_TRUE(main.toolButton(u"TB_kwxx"_s)->isChecked());
        EXPECT_TRUE(main.pnlrszc->isVisible());
        // The training menu must not pop up as a side effect of the click.
        EXPECT_FALSE(main.pop_ceshi->isVisible());
    }
    // 单词听写, 句子练习, 连词成句, 轻松背单词, 综合训练, 专项练习
    EXPECT_EQ(notBuilt, 6);

    // Menu items leading to activities not built, each with the name its notice must carry; two
    // items share one name.
    const struct
    {
        QAction* item;
        QString name;
    } items[] = { { main.N5, u"我的生词本"_s }, { main.popshengciItems[0], u"生词练习"_s },
        { main.pop_ceshiItems[0], u"综合训练"_s }, { main.MenuItem26, u"字母与音标"_s },
        { main.N6, u"字母与音标"_s }, { main.MenuItem1, u"键盘练习"_s } };
    for (const auto& [item, name] : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_TRUE(item->isEnabled());
        prompt.clear();
        item->trigger();
        EXPECT_EQ(prompt.shown(), QList<PromptRequest> { ComingSoonNotice(name) });
    }
    // No item parked the main window, and the word table is still the only window ever created.
    EXPECT_FALSE(main.isMainWindowParked());
    EXPECT_EQ(createdOrder, QList<Activity> { Activity::WordTable });

    // A built one opens without a word.
    prompt.clear();
    QTest::mouseClick(main.toolButton(u"ToolButton5"_s), Qt::LeftButton);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(lastCreated(Activity::WordTable)->isVisible());
}

struct ChooserCase
{
    const char* name;
    // The index is the chooser's combo row; the case names give the edition it must lead to.
    int index; // -1: closed without a change
    QString expectedCode;
    QString expectedEdition;
};
void PrintTo(const ChooserCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChooserTest : public AppFixture, public ::testing::WithParamInterface<ChooserCase>
{
};

TEST_P(ChooserTest, StartLoadsTheChosenEdition)
{
    Tfrm_Main& main = start();
    main.tim_regTimer();
    Tfrmjiaocai* chooser = main.chooser();
    ASSERT_NE(chooser, nullptr);
    // With -1 the combo keeps the edition the program started with.
    if (GetParam().index >= 0)
        chooser->cmb_chubanshe->setCurrentIndex(GetParam().index);
    // Another lesson is selected first, so the return to the first lesson after the rebuild can be
    // seen.
    main.tv_mulu->setCurrentItem(item({ 1, 0, 0 }));

    QTest::mouseClick(chooser->btnmulu, Qt::LeftButton);

    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(main.state().settingsCode, GetParam().expectedCode);
    EXPECT_EQ(main.sb_panels[1]->text(), u"教材版本：《"_s + GetParam().expectedEdition + u"》"_s);
    // The tree was rebuilt and its first lesson selected again.
    EXPECT_EQ(main.tv_mulu->currentItem(), item({ 0, 0, 0 }));
    EXPECT_EQ(main.sb_panels[2]->text(), u"正在学习：三年级上册→【Lesson 1】"_s);
    EXPECT_TRUE(main.toolButton(u"TB_kwxx"_s)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Editions, ChooserTest,
    ::testing::Values(ChooserCase { "Unchanged", -1, u"PQ"_s, u"人民教育出版社(PEP版)"_s },
        ChooserCase { "ForeignLanguageGradeOne", 3, u"W1Q"_s, u"外语教学与研究出版社(1年级起)"_s }),
    [](const auto& info) { return std::string(info.param.name); });

// "SLQ" opens lesson study without its menu movie ("DianDu" 0).
TEST_F(MainWindowTest, AnEditionWithoutTheLessonMenuLeavesNoMovieOfThePreviousOne)
{
    // Runs twice in one test; each pass calls start(), which replaces the previous main window
    // with a fresh one.
    for (const bool lessonStudyBuilt : { false, true }) {
        SCOPED_TRACE(lessonStudyBuilt ? "lesson study built" : "lesson study not built");
        Tfrm_Main& main = start(lessonStudyBuilt ? standIns({ Activity::LessonStudy }) : ActivityCatalog {});
        ASSERT_TRUE(main.pnlrszc->isVisible());
        main.tim_regTimer();
        // Index 10 is the chooser row the assertion below expects to load as "SLQ".
        main.chooser()->cmb_chubanshe->setCurrentIndex(10);
        prompt.clear();
        QTest::mouseClick(main.chooser()->btnmulu, Qt::LeftButton);

        ASSERT_EQ(main.state().settingsCode, u"SLQ"_s);
        EXPECT_FALSE(main.pnlrszc->isVisible());
        EXPECT_TRUE(prompt.shown().isEmpty());
        EXPECT_TRUE(main.toolButton(u"TB_kwxx"_s)->isEnabled());
        EXPECT_EQ(main.toolButton(u"TB_kwxx"_s)->isChecked(), lessonStudyBuilt);
        QWidget* lesson = lessonStudyBuilt ? main.runWindow(Activity::LessonStudy) : nullptr;
        if (lessonStudyBuilt) {
            ASSERT_NE(lesson, nullptr);
            // The lesson-study window is embedded in pnl_rszc and stays visible even though the
            // movie panel is hidden.
            EXPECT_EQ(lesson->parentWidget(), main.pnl_rszc);
            EXPECT_TRUE(lesson->isVisible());
            continue;
        }
        // Without a lesson-study window the info panel is what shows.
        EXPECT_TRUE(main.pnl_info->isVisible());
        QTest::mouseClick(main.toolButton(u"TB_kwxx"_s), Qt::LeftButton);
        EXPECT_EQ(prompt.shown(), QList<PromptRequest> { ComingSoonNotice(u"课文学习"_s) });
        EXPECT_FALSE(main.toolButton(u"TB_kwxx"_s)->isChecked());
        // Another lesson restarts nothing that is not there.
        main.tv_mulu->setCurrentItem(item({ 0, 0, 1 }));
        EXPECT_FALSE(main.pnlrszc->isVisible());
        // Still only the notice from the click: changing lessons showed no second one.
        EXPECT_EQ(prompt.shown().size(), 1);
    }
}

TEST_F(MainWindowTest, TheChooserHasNoWayOutButStart)
{
    Tfrm_Main& main = start();
    main.tim_regTimer();
    Tfrmjiaocai* chooser = main.chooser();
    // Three usual ways to close a dialog, tried in turn; the chooser must still be visible after
    // all of them.
    chooser->reject();
    chooser->close();
    QTest::keyClick(chooser, Qt::Key_Escape);
    EXPECT_TRUE(chooser->isVisible());
    // The chooser lists eleven editions and still shows the starting one.
    EXPECT_EQ(chooser->cmb_chubanshe->count(), 11);
    EXPECT_EQ(chooser->cmb_chubanshe->currentText(), u"人民教育出版社(PEP)"_s);
}

TEST_F(MainWindowTest, SelectingALessonSetsTheContextAndRestartsThePressedActivity)
{
    Tfrm_Main& main = start();
    // Word practice is pressed first, so the lesson change has a running activity to restart.
    main.toolButton(u"tb_word_practice"_s)->click();
    ASSERT_EQ(main.flashbg->movie(), u"sysdclx.dat"_s);
    // A stale value proves the lesson change writes the variable again rather than leaving it
    // alone.
    main.flashbg->SetVariable(u"str_choicebook"_s, u"stale"_s);

    main.tv_mulu->setCurrentItem(item({ 1, 0, 0 }));
    EXPECT_EQ(main.state().lesson.LessonDisplayName, u"三年级下册→【Lesson 1】"_s);
    EXPECT_TRUE(main.state().lesson.VolumeWordFile.endsWith(u"hanzi2.xml"_s));
    EXPECT_EQ(main.state().words.English.size(), 5);
    EXPECT_EQ(main.sb_panels[2]->text(), u"正在学习：三年级下册→【Lesson 1】"_s);
    EXPECT_EQ(main.flashbg->GetVariable(u"str_choicebook"_s), u"Unit 1"_s);

    // A unit changes nothing.
    const LessonContext before = main.state().lesson;
    // A path of two positions is a unit, not a lesson; selecting it leaves the lesson context as
    // it was.
    main.tv_mulu->setCurrentItem(item({ 0, 1 }));
    EXPECT_EQ(main.state().lesson, before);
    EXPECT_EQ(main.flashbg->GetVariable(u"str_choicebook"_s), u"Unit 1"_s);
}

TEST_F(MainWindowTest, WordActivitiesOnALessonWithoutWordsShowTheNoWordsPanel)
{
    Tfrm_Main& main = start(standIns({ Activity::WordStudy }));
    // In the fixture folder the first lesson of the second unit has no words.
    main.tv_mulu->setCurrentItem(item({ 0, 1, 0 }));
    ASSERT_TRUE(main.state().words.isEmpty());

    for (QToolButton* button :
        { main.toolButton(u"tb_wordStudy"_s), main.toolButton(u"tb_word_practice"_s) }) {
        prompt.clear();
        // Each pass puts the movie panel back and embeds the word-study window, so both buttons
        // start from the same state.
        main.ShowMoviePanel();
        QWidget* embedded = main.EmbedWindow(Activity::WordStudy);
        ASSERT_NE(embedded, nullptr);
        // The QPointer tells whether the click deleted the embedded window or only hid it; either
        // outcome passes.
        QPointer<QWidget> watch(embedded);

        button->click();

        EXPECT_TRUE(main.pnl_wordinfo->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(main.pnlrszc->isVisible());
        EXPECT_TRUE(watch.isNull() || !watch->isVisible());
        ASSERT_EQ(prompt.shown().size(), 1);
        EXPECT_EQ(prompt.last(),
            (PromptRequest { PromptKind::Info, kNoWordsText, u"学习说明！"_s, PromptIcon::Information }));
    }
    // The picture and its label stay centred side by side.
    const NoWordsPlacement placement
        = NoWordsLayout(main.pnl_wordinfo->size(), main.imgwordinfo->size(), main.lbl_wordinfo->size());
    EXPECT_EQ(main.imgwordinfo->pos(), placement.picture);
    EXPECT_EQ(main.lbl_wordinfo->pos(), placement.label);
}

TEST_F(MainWindowTest, AnsweringNoToTheDictationQuestionOpensNothing)
{
    Tfrm_Main& main = start(standIns({ Activity::WordTable }));
    StandInWindow* table = lastCreated(Activity::WordTable);
    ASSERT_NE(table, nullptr);
    // Kept to prove that a refused switch leaves the main window where it was and not parked.
    const QPoint home = main.pos();
    // A dictation under way (its window is not in this build: the test presses its button).
    main.toolButton(u"TB_listenAndWrite"_s)->setCheckable(true);
    main.toolButton(u"TB_listenAndWrite"_s)->setChecked(true);
    // This timer must keep running after a "no" and stop after a "yes".
    main.tim_tx.start();

    // The scripted prompt answers the next question with "no"; the second click below gets "yes".
    prompt.answerNext(false);
    main.toolButton(u"ToolButton5"_s)->click();

    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Question,
            u"当前正在进行单词听写，你确定不进行单词听写了吗？\r\r\r点击“是”后，将结束单词听写，进入您选所的训练内容！"_s,
            u"确定不进行单词听写了吗？"_s, PromptIcon::Question }));
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(main.tim_tx.isActive());
    EXPECT_FALSE(main.isMainWindowParked());
    EXPECT_EQ(main.pos(), home);

    prompt.answerNext(true);
    main.toolButton(u"ToolButton5"_s)->click();
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(main.tim_tx.isActive());
    // Opening the table after the "yes" parks the main window.
    EXPECT_TRUE(main.isMainWindowParked());
}

struct ParkingCase
{
    const char* name;
    // Whether the main window is told the window system lets it place windows.
    bool canPlaceWindows;
};
void PrintTo(const ParkingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParkingTest : public AppFixture, public ::testing::WithParamInterface<ParkingCase>
{
};

TEST_P(ParkingTest, ClosingTheOpenedWindowBringsTheMainWindowBack)
{
    Tfrm_Main& main = start(standIns({ Activity::ComprehensiveTraining }));
    // Covers both ways of parking: moved off screen where windows can be placed, hidden elsewhere.
    main.setWindowPlacementSupported(GetParam().canPlaceWindows);
    main.showNormal();
    // A normal, unmaximised window at a known place, so the x it returns to can be compared.
    main.move(37, 12);
    const int left = main.x();

    // The second training item opens volume ordinal 2, captioned with the second volume of the PQ
    // edition.
    main.N14Click(main.pop_ceshiItems[1]);
    StandInWindow* training = lastCreated(Activity::ComprehensiveTraining);
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->request.volumeOrdinal, 2);
    EXPECT_EQ(training->request.volumeCaption, u"三年级下册"_s);
    EXPECT_TRUE(training->isVisible());
    if (GetParam().canPlaceWindows) {
        // The parked x mirrors the left edge and moves a further 5000 pixels: a window at x 37
        // goes to -37 - 5000 = -5037.
        EXPECT_EQ(main.x(), -left - 5000);
        EXPECT_TRUE(main.isVisible());
    } else {
        EXPECT_FALSE(main.isVisible());
    }

    // A second parking request while parked must not move the window any further.
    main.ParkMainWindow(5000);
    training->close();

    EXPECT_FALSE(main.isMainWindowParked());
    EXPECT_TRUE(main.isVisible());
    // The window returns to the x it had before the first parking, unchanged by the second
    // request.
    EXPECT_EQ(main.x(), left);
}

INSTANTIATE_TEST_SUITE_P(WindowSystems, ParkingTest,
    ::testing::Values(
        ParkingCase { "MovesOutOfSight", true }, ParkingCase { "HidesWhereWindowsCannotBePlaced", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TrainingButtonOpensTheMenuOrTheSingleVolumeDirectly)
{
    Tfrm_Main& main = start(standIns({ Activity::ComprehensiveTraining }));
    // PQ has eight volumes, so the button has a drop-down menu: the click opens it and creates
    // nothing.
    main.toolButton(u"TB_rszc"_s)->click();
    EXPECT_EQ(lastCreated(Activity::ComprehensiveTraining), nullptr);
    EXPECT_TRUE(main.pop_ceshi->isVisible());
    main.pop_ceshi->close();

    // RQ has a single volume; once it is shown, the button opens that volume's training directly
    // and parks the main window.
    main.loadjiaocai(u"RQ"_s);
    main.showjiaocai();
    main.toolButton(u"TB_rszc"_s)->click();
    StandInWindow* training = lastCreated(Activity::ComprehensiveTraining);
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->request.volumeOrdinal, 1);
    EXPECT_EQ(training->request.volumeCaption, u"四年级上册"_s);
    EXPECT_TRUE(main.isMainWindowParked());
    EXPECT_FALSE(main.pop_ceshi->isVisible());
}

TEST_F(MainWindowTest, RightClicksAreDropped)
{
    Tfrm_Main& main = start();
    QTreeWidgetItem* other = item({ 0, 0, 1 });
    const QPoint where = main.tv_mulu->visualItemRect(other).center();

    // A right click at the centre of another lesson's row.
    QTest::mouseClick(main.tv_mulu->viewport(), Qt::RightButton, {}, where);
    EXPECT_EQ(main.tv_mulu->currentItem(), item({ 0, 0, 0 }));

    // The same place with the left button does select: the right click really was dropped.
    QTest::mouseClick(main.tv_mulu->viewport(), Qt::LeftButton, {}, where);
    EXPECT_EQ(main.tv_mulu->currentItem(), other);
}

TEST_F(MainWindowTest, TheMovieDrawsItsFirstPictureOnceAtTheSizeItIsShownAt)
{
    // Each size the software-drawn movie is given is a whole new picture: before the window
    // system has placed the maximised window, the movie must wait at no size.
    Tfrm_Main& main = launch();
    QList<QSize> sizes;
    // Installed before the event loop runs, so every size the movie is given, from the first on,
    // is recorded.
    ResizeRecorder recorder(*main.flashbg, sizes);
    untilFirstFrame();

    // Exactly one non-empty size was given, and it is the movie's final size.
    EXPECT_EQ(sizes, QList<QSize>({ main.flashbg->size() }));
    EXPECT_EQ(main.flashbg->geometry(), MoviePlayerGeometry(main.pnlrszc->size()));
    EXPECT_FALSE(main.flashbg->size().isEmpty());
}

TEST_F(MainWindowTest, ResizingKeepsTheMovieTwentyOnePixelsHigh)
{
    Tfrm_Main& main = start();
    main.showNormal();
    // Two sizes of a normal window; at each one the movie follows the panel, with its top at y =
    // -21.
    for (const QSize size : { QSize(860, 600), QSize(1211, 777) }) {
        main.resize(size);
        // One event pass lets the layout apply the new size before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(main.flashbg->geometry(), MoviePlayerGeometry(main.pnlrszc->size()));
        EXPECT_EQ(main.flashbg->y(), -21);
    }
}

struct SettingsFailureCase
{
    const char* name;
    QString code;
    QString text;
    QString title;
    // Whether the failure leaves kProgramErrorMark as the window's hint().
    bool marked;
};
void PrintTo(const SettingsFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsFailureTest : public AppFixture, public ::testing::WithParamInterface<SettingsFailureCase>
{
};

TEST_P(SettingsFailureTest, ShowsTheMessageAndEndsTheProgram)
{
    Tfrm_Main& main = start();
    // Attached before the failing load, so it counts only the end that load asks for.
    QSignalSpy ended(&main, &Tfrm_Main::programEndRequested);

    // BADPAGE and NOCORE are settings codes whose files in the fixture folder make loading fail.
    main.loadjiaocai(GetParam().code);

    // Only the first prompt is compared; any later ones are not checked.
    ASSERT_FALSE(prompt.shown().isEmpty());
    EXPECT_EQ(prompt.shown().first(),
        (PromptRequest { PromptKind::Info, GetParam().text, GetParam().title, PromptIcon::Information }));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(main.programEnded());
    // Of the two cases, only the page-list failure sets hint() to kProgramErrorMark.
    EXPECT_EQ(main.hint() == kProgramErrorMark, GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsFailureTest,
    ::testing::Values(SettingsFailureCase { "PageListTooShort", u"BADPAGE"_s,
                          u"无法载入软件所需资源！\r\r请重新安装软件，或联系客服"_s, u"程序错误！"_s, true },
        SettingsFailureCase { "EmptyEditionFolder", u"NOCORE"_s, u"无法载入软件核心文件。"_s,
            u"请重新安装软件或联系客服"_s, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumoro::testing
