#pragma once
// The main window `Tfrm_Main`: the tool bar of activities, the table of contents on the left and
// the working area on the right in which an activity runs, as a game movie, as a window placed
// inside the area, or as a separate window while the main window steps aside. It owns the
// program's state and hands it to every window it creates.
//
// The tool bar is made from the catalog's rows (services/activity_catalog.h): a button's click
// reaches openActivity() with its row. Element and handler names are the ones every part of the
// program refers to (`tv_mulu`, `N5Click`, ...); the signals of the elements reach the handlers
// through Guarded(), the general error report.

#include "app/edition_chooser.h"
#include "app/status_panel.h"
#include "services/activity_catalog.h"
#include "services/dictation_site.h"
#include "services/program_state.h"
#include "wordgames/movie_host_site.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumoro {

class MovieHost;
class MoviePlayer;
class RightClickFilter;

// The main window's hint after a settings failure; closing then releases nothing.
inline const QString kProgramErrorMark = QStringLiteral(u"程序错误");

class Tfrm_Main : public QMainWindow, public MainWindowHost, public MovieHostSite, public DictationSite
{
    Q_OBJECT
public:
    // Creating the window is the program's `FormCreate`: it loads the edition "PQ" (a settings
    // failure shows its message and asks for the program to end, see programEnded()), probes the
    // recording device and sizes the window. Nothing is shown yet.
    Tfrm_Main(const Services& services, const QString& programFolder, ActivityCatalog catalog,
        QWidget* parent = nullptr);
    ~Tfrm_Main() override;

    ProgramState& state() { return m_state; }
    const ActivityCatalog& catalog() const { return m_catalog; }

    // Creates the windows that live for the whole run, in their start-up order (kRunWindows).
    // The first showing leaves this until right after the window's first frame (nothing on it
    // needs them); a run window asked for earlier makes them all at that moment, in that order.
    void CreateRunWindows();
    // The long-lived window of an activity, made now when the start-up has not made it yet;
    // nullptr when the activity is not in this build.
    QWidget* runWindow(Activity activity);
    // True once the run windows have been made (successfully or not).
    bool runWindowsCreated() const { return m_runWindowsMade; }

    // True once a settings failure or the exit button has ended the program.
    bool programEnded() const { return m_programEnded; }
    // The window's hint: kProgramErrorMark after a settings failure.
    const QString& hint() const { return m_hint; }

    // Where the window system lets a program place its windows (not Wayland) parking moves the
    // window; elsewhere it hides it. Decided from the platform; tests set it.
    void setWindowPlacementSupported(bool supported) { m_canPlaceWindows = supported; }

    // --- Editions and lessons --------------------------------------------------------------
    void loadjiaocai(const QString& settingsCode);
    void showjiaocai();
    void tv_muluChange(QTreeWidgetItem* current);
    void SelectLesson(QTreeWidgetItem* node);

    // --- Common steps ----------------------------------------------------------------------
    void ClearWorkArea();
    void ShowMoviePanel() override;
    // A new window of the activity placed inside the working area; nullptr when it could not be
    // made (failures are ignored).
    QWidget* EmbedWindow(Activity activity);
    void ParkMainWindow(int offset, QWidget* openedWindow = nullptr) override;
    void UnparkMainWindow() override;
    bool isMainWindowParked() const override { return m_parked.has_value(); }
    // false when the pupil chose to stay in the running dictation (the action is abandoned).
    bool ConfirmLeaveDictation();
    bool CheckLessonWords(const QString& title) override;
    QWidget* mainWindowWidget() override { return this; }

    // --- The tool bar (made from the catalog's rows, services/activity_catalog.h) -------------
    // The button of the row with that id; nullptr when the table has none.
    QToolButton* toolButton(const QString& id) const;
    // Whether the row can open in this build (and edition: lesson study needs no window of its
    // own in an edition with point-reading).
    bool available(const ToolBarActivity& row) const;
    // Whether a menu item has its handler in this build.
    bool hasHandler(const QAction* item) const;
    // The one gate of every button, menu item and movie card: true when its activity is built;
    // otherwise the pupil is told that「name」is still being made (an information message) and
    // nothing else happens. The name defaults to the activity's own.
    bool activityReady(Activity activity, const QString& name = {});
    bool activityReady(bool built, const QString& name);

    // --- Tool-bar and menu handlers --------------------------------------------------------
    // What a click on the row's button does (every button's one handler).
    void openActivity(const ToolBarActivity& row);
    void TB_kwxxClick(); // "课文学习"
    void tb_wordStudyClick() override;
    void tb_word_practiceClick() override;
    // Dictation (its panel `pnl_wnnx` lives here): opening it afresh, and laying out its panel.
    void TB_listenAndWriteClick();
    void btn_wnnxshow();
    void tim_txTimer();
    void tim_leftTimer();
    // The dictation in `pnl_wnnx`, made when first opened; nullptr before, or when it is not in
    // this build.
    Dictation* dictation() const { return m_dictation.get(); }
    void N14Click(QAction* item); // a volume of "综合训练": its training
    void MenuItem26Click(QAction* item); // "字母认知" or "音标学习": the letters or phonetics movie
    void MenuItem1Click(); // "键盘练习": the keyboard game
    void N5Click(); // "我的生词本": the new-word book
    void N24Click(QAction* item); // a volume of "生词练习": its new-word practice
    void popshengci2Click();
    void N26Click(); // "生词说明": how the new-word book fills

    // The commands of the movie in the movie panel (`flashbg`), answered by the movie host.
    void flashbgHandleFSCommand(const QString& command, const QString& args);
    // The games of the movie panel: its word pool, modes and rounds.
    MovieHost& movieHost() const { return *m_movieHost; }

    // --- What the movie host asks of the window (MovieHostSite) ------------------------------
    MoviePlayer& moviePlayer() override { return *flashbg; }
    bool moviePanelShown() const override;
    void showBrowseProgress(int maximum) override;
    void setBrowseProgress(int value, const QString& hint) override;
    void hideBrowseProgress() override;
    void placeFromMovie(Activity activity) override;
    void placeLessonStudyFromMenu() override;
    void openPointReading() override;

    // --- What the dictation asks of the window (DictationSite) ------------------------------
    QWidget* dictationPanel() override { return pnl_wnnx; }
    QWidget* dictationRunningScreen() override { return pnl_wnnx_main; }
    QTimer& dictationWordTimer() override { return tim_tx; }
    QTimer& dictationCountdownTimer() override { return tim_left; }
    QWidget* dictationWordList() override { return runWindow(Activity::DictationList); }
    void showDictationChoice() override;

    void tim_regTimer();
    void FormResize();

    // --- Elements --------------------------------------------------------------------------
    QToolBar* TOBzhuanti = nullptr;

    QSplitter* splitter = nullptr;
    QTreeWidget* tv_mulu = nullptr; // the table of contents
    QWidget* pnl_rszc = nullptr; // the working area, right of the table of contents
    QWidget* pnl_info = nullptr; // the start text, when no activity runs
    QWidget* pnl_wordinfo = nullptr; // "no words in this lesson", with its picture
    QLabel* lbl_wordinfo = nullptr;
    QLabel* imgwordinfo = nullptr;
    QWidget* pnlrszc = nullptr; // the movie panel inside the working area (not pnl_rszc)
    MoviePlayer* flashbg = nullptr; // the movie player of the movie panel
    QWidget* pnl_wnnx = nullptr; // the dictation's panel: its choice screen
    QWidget* pnl_wnnx_main = nullptr; // the dictation's running screen, over its choice screen

    QStatusBar* sb_state = nullptr; // the status bar: tagline, edition, lesson, tagline
    std::array<StatusPanel*, 4> sb_panels {};
    QProgressBar* pro_word = nullptr; // the browsing progress, laid over the status bar
    QLabel* imgright = nullptr;
    QLabel* imgwrong = nullptr;

    CourseTree XMLTree;

    QTimer tim_tx; // the dictation: the next word
    QTimer tim_left; // the dictation: its countdown, every second
    QTimer tim_reg; // once, 200 ms after the first showing: the edition chooser

    QMenu* pop_ceshi = nullptr; // "综合训练": one item per volume (N14...)
    std::array<QAction*, 12> pop_ceshiItems {};
    QMenu* popzxxx = nullptr; // "专项练习": letters, phonetic symbols, keyboard
    QAction* MenuItem26 = nullptr; // "字母认知—— A  至  Z"
    QAction* N6 = nullptr; // "音标学习——点击发音"
    QAction* MenuItem1 = nullptr; // "键盘练习"
    QMenu* popshengzi = nullptr; // " 生词本 ": the book, its practice, how it fills
    QAction* N5 = nullptr; // "我的生词本"
    QMenu* popshengci = nullptr; // "生词练习": one item per volume
    std::array<QAction*, 12> popshengciItems {}; // N11 ... N24
    QAction* popshengci2 = nullptr; // "生词练习" of a single-volume edition, in place of the submenu
    QAction* N26 = nullptr; // "生词说明"

    Tfrmjiaocai* chooser() const { return m_chooser; }

Q_SIGNALS:
    // The program must end (settings failure or the exit button); main() quits the event loop.
    void programEndRequested();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    void hideEvent(QHideEvent* event) override; // FormHide
    void resizeEvent(QResizeEvent* event) override; // FormResize
    void closeEvent(QCloseEvent* event) override; // FormClose
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    // The first button of that kind of opening; nullptr when the bar has none.
    QToolButton* toolButton(Opening opening) const;
    void openRunWindow(const ToolBarActivity& row);
    void openInWorkArea(const ToolBarActivity& row);
    void openTrainingButton(QToolButton* button);
    // Places a window made for the working area there, to be closed when the area is cleared.
    QWidget* embed(QWidget* window);
    // The tool-bar buttons narrow with the window, so that the whole row stays on the bar.
    void fitToolBar();
    // The status-bar panels share the bar's width (see status_bar_fit.h); after a resize and a
    // change of their texts.
    void fitStatusBar();
    // The movie over the whole movie panel, once the window has been placed (see there).
    void placeMoviePlayer();
    void buildMenus();
    void buildWorkArea();
    void buildStatusBar();
    void buildHiddenElements();
    void connectHandlers();
    void applyVolumeMenus();
    void updateHandlerTable();
    void restartPressedActivity();
    bool dictationAvailable() const;
    // True while a dictation runs (also paused) with its button pressed.
    bool dictationRunning() const;
    void placeLessonStudy();
    // A menu movie (by its file name) in the movie panel, with the selected unit's caption.
    void showMenuMovie(const QString& file);
    // The word activities' menu movies: only for a lesson with words.
    void showWordMenuMovie(const QString& file);
    // Shows a window opened for one use (it is deleted when closed); a parkOffset above 0 parks
    // the main window until it closes.
    void showSeparateWindow(QWidget* window, int parkOffset, bool modal = false);
    // A new comprehensive-training window for one volume, with the main window parked.
    void openTraining(int volumeOrdinal, const QString& volumeCaption);
    void closeEmbeddedWindows();
    // The start-up text alone in the working area, with no activity pressed.
    void showStartPanel();
    void stopWordTimers();
    void endProgram();
    void FormClose();
    QString selectedUnitCaption() const;
    QString selectedItemHint(const QAction* item) const;

    ProgramState m_state;
    ActivityCatalog m_catalog;
    // The tool bar's buttons, one per row of the catalog, in the same order.
    QList<QToolButton*> m_toolButtons;
    std::map<Activity, QPointer<QWidget>> m_runWindows;
    QList<QPointer<QWidget>> m_embedded;
    QList<QPointer<QWidget>> m_separateWindows;
    QPointer<QWidget> m_newWordPractice;
    QPointer<Tfrmjiaocai> m_chooser;
    // The tree item of the lesson in force (whose words the state holds); none before the first.
    QTreeWidgetItem* m_lessonItem = nullptr;
    RightClickFilter* m_rightClicks = nullptr;
    MovieHost* m_movieHost = nullptr;
    std::unique_ptr<Dictation> m_dictation;

    QString m_hint;
    bool m_firstShow = true;
    bool m_windowPlaced = false; // exposed once: its size is the window system's, not a guess
    bool m_runWindowsMade = false;
    bool m_programEnded = false;
    bool m_released = false;
    bool m_canPlaceWindows = true;
    bool m_trainingHasDropDown = true;

    struct Parking
    {
        int offset = 0;
        bool moved = false; // false: hidden instead (no window placement)
        bool wasMaximized = false;
        QPointer<QWidget> openedWindow;
    };
    std::optional<Parking> m_parked;
};

// The caption, Tag and hint of tool-bar buttons and menu items live in Qt's own properties:
// caption = text, Tag = QAction::data (menu items) and hint = the dynamic property "hint".
QString Hint(const QObject* element);
void SetHint(QObject* element, const QString& hint);
int Tag(const QAction* item);

} // namespace lumoro
