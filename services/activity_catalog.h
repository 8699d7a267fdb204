#pragma once
// The activity windows the main window can open, each behind a factory, and the table of the
// tool-bar activities (one row each). The program fills both in one place (app/activity_table.cpp);
// tests register stand-ins.
//
// An activity whose window has no registration in this build (its area was left out) keeps its
// button or menu item, enabled: a click tells the pupil that it is still being made and changes
// nothing else (the running activity stays pressed and in view); its tooltip says the same.

#include "services/dictation_site.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace lumoro {

struct ProgramState;

enum class Activity {
    // The windows that live for the whole run, in the order they are created at start.
    DictationList,
    WordSpelling,
    LessonStudy,
    SentencePractice,
    WordStudy,
    PointReading,
    EasyMemorisingRange,
    WordOrder,
    WordTable,
    // Created when first needed.
    NewWordBook,
    NewWordPractice,
    ComprehensiveTraining,
    Phonetics,
    KeyboardGame,
};

// The long-lived windows in their start-up order.
inline constexpr Activity kRunWindows[] = { Activity::DictationList, Activity::WordSpelling,
    Activity::LessonStudy, Activity::SentencePractice, Activity::WordStudy, Activity::PointReading,
    Activity::EasyMemorisingRange, Activity::WordOrder, Activity::WordTable };

// What the opener tells a window it creates. Each factory applies the fields its window uses.
struct ActivityRequest
{
    int volumeOrdinal = 0; // training: its volume; new-word practice: its Tag
    QString volumeCaption; // training: the volume caption
    QString caption; // the window caption (new-word practice, phonetics)
    QString title; // new-word practice: the start page title `lblfirsttop`
    QString openerMark; // new-word practice: "" when opened by the main window, "生词" by the book
    QString moviePath; // phonetics: the file name of the movie to play ("zm.dat")
};

// Creates the window. `parent` is the working area for windows placed inside the main window and
// nullptr for separate windows. May throw; the main window then ignores the failure.
using ActivityFactory
    = std::function<QWidget*(ProgramState& state, QWidget* parent, const ActivityRequest& request)>;
// Dictation fills the main window's own panel rather than a window (dictation_site.h).
using DictationFactory = std::function<std::unique_ptr<Dictation>(ProgramState& state, DictationSite& site)>;

// How a tool-bar activity opens.
enum class Opening {
    LessonStudy, // the lesson menu movie (editions with point-reading), otherwise lesson study itself
    WordMenuMovie, // the menu movie `movie` of Data/systxt/, for a lesson that has words
    Dictation, // the dictation, in the working area's own panel
    WorkArea, // a new window of the activity, placed in the working area
    RunWindow, // the long-lived window of the activity, shown over the main window
    Training, // the volume menu `menu`; the training itself for a single-volume edition
    Menu, // nothing but its menu `menu`, which drops down at once
    Exit, // ends the program
};

// One activity of the tool bar. The bar, the click handlers, the icons, the tooltips, what a new
// lesson or edition does and the table-driven pupil-path tests are all made from these rows.
struct ToolBarActivity
{
    QString id {}; // the button's objectName: the handle of tests and tools
    QString caption {}; // as shown under the icon, padding spaces included
    QIcon (*icon)() = nullptr;
    int group = 0; // the bar's groups from left to right, a separator between two
    Opening opening = Opening::WorkArea;
    QString hint {}; // the button's Hint
    QString movie {}; // WordMenuMovie: the file of Data/systxt/
    QString menu {}; // Menu, Training: the objectName of the main window's menu it drops down
    // The registrations it opens; available when any one is registered (or when it needs none).
    // WorkArea and RunWindow open the first.
    QList<Activity> needs {};
    // WorkArea: a window of its own rather than a registration (an activity only the tool bar
    // opens). Its presence makes the row available.
    ActivityFactory factory {};
    // The pupil-facing name in the "still being made" notice; the trimmed caption when empty.
    QString name {};
    bool pressed = false; // stays pressed while it runs (one of a radio group)
    bool asksLeaving = false; // opening it asks before a running dictation is given up
    bool restartsWithLesson = false; // while pressed, runs again for each newly selected lesson
    bool opensWithEdition = false; // what a newly loaded edition starts with (else the start text)
    int parkOffset = 0; // RunWindow: the main window steps aside while it is shown (0: it stays)
    // What the pupil sees once it opened: the objectName of a visible window, panel or menu, or
    // the movie file shown in the movie panel. The table-driven pupil paths look for it.
    QString shows {};
    // The pupil-path test suite that drives the activity further.
    QString pupilPaths {};

    QString pupilName() const { return name.isEmpty() ? caption.trimmed() : name; }
};

class ActivityCatalog
{
public:
    void add(Activity activity, ActivityFactory factory) { m_factories[activity] = std::move(factory); }
    bool has(Activity activity) const { return m_factories.contains(activity); }

    // A new window of the activity, or nullptr when it is not in this build.
    QWidget* create(
        Activity activity, ProgramState& state, QWidget* parent, const ActivityRequest& request = {}) const
    {
        const auto found = m_factories.find(activity);
        return found == m_factories.end() ? nullptr : found->second(state, parent, request);
    }

    void addDictation(DictationFactory factory) { m_dictation = std::move(factory); }
    bool hasDictation() const { return bool(m_dictation); }
    // The dictation of the main window behind `site`, or nullptr when it is not in this build.
    std::unique_ptr<Dictation> createDictation(ProgramState& state, DictationSite& site) const
    {
        return m_dictation ? m_dictation(state, site) : nullptr;
    }

    // The tool bar, in its order from left to right: a new row goes last in its group, and a row
    // whose id is already there replaces it.
    void addToolBarActivity(ToolBarActivity row);
    const QList<ToolBarActivity>& toolBar() const { return m_toolBar; }
    const ToolBarActivity* toolBarActivity(const QString& id) const;
    // Whether the row can open in this build (see the top of this file for when it cannot).
    bool available(const ToolBarActivity& row) const;

private:
    std::map<Activity, ActivityFactory> m_factories;
    DictationFactory m_dictation;
    QList<ToolBarActivity> m_toolBar;
};

// The pupil-facing name of an activity (for the tooltip of a disabled button).
QString ActivityName(Activity activity);

} // namespace lumoro
