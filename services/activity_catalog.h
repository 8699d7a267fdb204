#pragma once
// The activity windows the main window can open, each behind a factory. An activity without a
// factory does not exist in this build: the main window leaves its button or menu item out of its
// table of handlers (disabled, with a tooltip), so the pupil never meets a broken or empty window.
// The program registers every window it has in one place (activity_registry.cpp); tests register
// stand-ins.

#include "services/dictation_site.h"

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

private:
    std::map<Activity, ActivityFactory> m_factories;
    DictationFactory m_dictation;
};

// The pupil-facing name of an activity (for the tooltip of a disabled button).
QString ActivityName(Activity activity);

} // namespace lumoro
