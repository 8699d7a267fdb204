/*
 * Builds the activity catalog by keying a window factory to each Activity, registering only the
 * areas compiled in through LUMORO_HAS_VOCAB, LUMORO_HAS_DRILLS and LUMORO_HAS_READING. Every
 * factory receives the program state, the main window's work area and the request that opened it.
 * Some build their window with new, while others hand the work area to an Open… function. The
 * comprehensive training also receives a WrongWordsOpener from WrongWordsWindow, which is an empty
 * function when the build lacks the vocabulary area.
 */
#include "app/activity_registry.h"

#ifdef LUMORO_HAS_VOCAB
#include "vocab/new_word_book_window.h"
#include "vocab/new_word_practice.h"
#include "vocab/word_study.h"
#include "vocab/word_table.h"
#include "vocab/wrong_words_window.h"
#endif
#ifdef LUMORO_HAS_DRILLS
#include "drills/dictation_panel.h"
#include "drills/dictation_word_list.h"
#include "drills/easy_memorising_range.h"
#include "drills/keyboard_game.h"
#include "drills/phonetics_window.h"
#include "drills/training_window.h"
#include "drills/word_order.h"
#include "drills/word_spelling.h"
#endif
#ifdef LUMORO_HAS_READING
#include "reading/lesson_study.h"
#include "reading/sentence_practice.h"
#endif

namespace lumoro {

namespace {

#ifdef LUMORO_HAS_DRILLS
// The training's wrong words, where this build has the window for them.
WrongWordsOpener WrongWordsWindow([[maybe_unused]] ProgramState& state)
{
#ifdef LUMORO_HAS_VOCAB
    // The state is captured by reference, so the ProgramState must outlive every call of the
    // opener. The main window is looked up at each call, not when the opener is made.
    return [&state](const WrongWordTally& tally) -> QWidget* {
        // A window of its own that may outlast the training; it ends with the program at the latest.
        QWidget* owner = state.mainWindow != nullptr ? state.mainWindow->mainWindowWidget() : nullptr;
        // With no main window the owner is null and the wrong-words window is created without a
        // parent.
        return new Tfrmcuoci(state, tally, owner);
    };
#else
    // An empty std::function, so the training receives an opener with no target.
    return {};
#endif
}
#endif

} // namespace

// Each activity window joins here with one add() when it is built; until then the main window
// keeps its button or menu item disabled.
ActivityCatalog ProgramActivities()
{
    // Starts empty; an area switched off at build time leaves its activities unregistered.
    ActivityCatalog catalog;
#ifdef LUMORO_HAS_VOCAB
    catalog.add(Activity::NewWordBook,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrmscb(state); });
    // The only vocabulary factory that passes the request on to its window.
    catalog.add(Activity::NewWordPractice, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
        return new Tfrm_shengci_Practice(state, request);
    });
    // Word study does not construct a window here: the work area is handed to OpenWordStudy.
    catalog.add(Activity::WordStudy, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        return OpenWordStudy(state, workArea);
    });
    catalog.add(Activity::WordTable,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrmdcb(state); });
#endif
#ifdef LUMORO_HAS_DRILLS
    catalog.add(Activity::DictationList,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrm_wnnx_list(state); });
    // Dictation is registered through its own addDictation with OpenDictation passed directly, not
    // through a lambda keyed by an Activity.
    catalog.addDictation(OpenDictation);
    catalog.add(Activity::WordSpelling, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        return OpenWordSpelling(state, workArea);
    });
    catalog.add(Activity::EasyMemorisingRange,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrm_BDC_FW(state); });
    catalog.add(Activity::KeyboardGame,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new TfrmABCKeyboard(state); });
    catalog.add(Activity::WordOrder, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        return OpenWordOrder(state, workArea);
    });
    catalog.add(
        Activity::ComprehensiveTraining, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
            // Each creation gets the volume ordinal and caption from the request, plus a fresh
            // wrong-words opener bound to this state.
            return new Tfrm_zhxl(
                state, request.volumeOrdinal, request.volumeCaption, WrongWordsWindow(state));
        });
    catalog.add(Activity::Phonetics, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
        // The request's movie path and caption go straight to the window.
        return new Tfrmyinbiao(state, request.moviePath, request.caption);
    });
#endif
#ifdef LUMORO_HAS_READING
    catalog.add(Activity::LessonStudy, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        // Constructed directly with the work area, unlike the other work-area factories, which go
        // through an Open… function.
        return new Tfrm_kwxx(state, workArea);
    });
    catalog.add(
        Activity::SentencePractice, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
            return OpenSentencePractice(state, workArea);
        });
#endif
    return catalog;
}

} // namespace lumoro
