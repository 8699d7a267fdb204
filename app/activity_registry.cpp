#include "app/activity_registry.h"

#ifdef LUMORO_HAS_VOCAB
#include "vocab/new_word_book_window.h"
#include "vocab/new_word_practice.h"
#endif
#ifdef LUMORO_HAS_DRILLS
#include "drills/dictation_panel.h"
#include "drills/dictation_word_list.h"
#include "drills/easy_memorising_range.h"
#include "drills/keyboard_game.h"
#include "drills/word_order.h"
#include "drills/word_spelling.h"
#endif
#ifdef LUMORO_HAS_READING
#include "reading/lesson_study.h"
#include "reading/sentence_practice.h"
#endif

namespace lumoro {

// Each activity window joins here with one add() when it is built; until then the main window
// keeps its button or menu item disabled.
ActivityCatalog ProgramActivities()
{
    ActivityCatalog catalog;
#ifdef LUMORO_HAS_VOCAB
    catalog.add(Activity::NewWordBook,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrmscb(state); });
    catalog.add(Activity::NewWordPractice, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
        return new Tfrm_shengci_Practice(state, request);
    });
#endif
#ifdef LUMORO_HAS_DRILLS
    catalog.add(Activity::DictationList,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrm_wnnx_list(state); });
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
#endif
#ifdef LUMORO_HAS_READING
    catalog.add(Activity::LessonStudy, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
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
