/*
 * Describes the tool bar as a fixed list of rows and builds the activity catalog from those rows
 * plus a window factory for each activity compiled in. ProgramToolBar gives each button its id,
 * caption, icon, group, opening style and the Activity registrations it needs. ProgramActivities
 * moves every row into the catalog first, then adds factories under the LUMORO_HAS_VOCAB,
 * LUMORO_HAS_DRILLS and LUMORO_HAS_READING switches. Rows are added whatever the build, so a
 * button whose needed activity is not compiled in still has its row. Icons are stored as functions
 * that make the picture only when called.
 */
#include "app/activity_table.h"

#include "app/pictures.h"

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
#include "reading/point_reading.h"
#include "reading/sentence_practice.h"
#endif

namespace lumoro {

namespace {

#ifdef LUMORO_HAS_DRILLS
// The training's wrong words, where this build has the window for them.
WrongWordsOpener WrongWordsWindow([[maybe_unused]] ProgramState& state)
{
#ifdef LUMORO_HAS_VOCAB
    // The lambda keeps a reference to the state, so the ProgramState has to outlive the opener.
    // The main window is read anew at every call.
    return [&state](const WrongWordTally& tally) -> QWidget* {
        // A window of its own that may outlast the training; it ends with the program at the latest.
        QWidget* owner = state.mainWindow != nullptr ? state.mainWindow->mainWindowWidget() : nullptr;
        // With no main window the owner is null and the wrong-words window has no parent.
        return new Tfrmcuoci(state, tally, owner);
    };
#else
    // An empty opener: the training gets a function with no target when vocabulary is not built.
    return {};
#endif
}
#endif

// One instantiation per ToolIcon gives each row a plain function to call later, instead of a QIcon
// built while the list is made.
template <ToolIcon kIcon> QIcon Icon()
{
    return ToolBarIcon(kIcon);
}

} // namespace

// Rows run left to right with group numbers 0 to 4 rising along the list, and every field a row
// omits keeps its ToolBarActivity default. A row may need several registrations (the
// special-practice row needs Phonetics and KeyboardGame) or none (the word-study, word-practice,
// new-word-book and exit rows). asksLeaving is set only on the word-table, easy-memorising and
// training rows, and parkOffset only on the word-table row.
QList<ToolBarActivity> ProgramToolBar()
{
    using namespace Qt::StringLiterals;
    // clang-format off
    return {
        { .id = u"TB_kwxx"_s, .caption = u"课文学习"_s, .icon = Icon<ToolIcon::LessonStudy>, .group = 0,
          .opening = Opening::LessonStudy, .hint = u"kwxx"_s, .needs = { Activity::LessonStudy },
          .pressed = true, .restartsWithLesson = true, .opensWithEdition = true,
          .shows = u"kwxx.dat"_s, .pupilPaths = u"MovieMenuPaths"_s },
        { .id = u"tb_wordStudy"_s, .caption = u"单词学习"_s, .icon = Icon<ToolIcon::WordStudy>, .group = 0,
          .opening = Opening::WordMenuMovie, .hint = u"dcxx"_s, .movie = u"sysdcxx.dat"_s,
          .pressed = true, .restartsWithLesson = true,
          .shows = u"sysdcxx.dat"_s, .pupilPaths = u"WordStudyAndTablePaths"_s },
        { .id = u"tb_word_practice"_s, .caption = u" 单词练习 "_s, .icon = Icon<ToolIcon::WordPractice>, .group = 1,
          .opening = Opening::WordMenuMovie, .hint = u"dclx"_s, .movie = u"sysdclx.dat"_s,
          .pressed = true, .restartsWithLesson = true,
          .shows = u"sysdclx.dat"_s, .pupilPaths = u"WordGameRounds"_s },
        { .id = u"TB_listenAndWrite"_s, .caption = u" 单词听写 "_s, .icon = Icon<ToolIcon::Dictation>, .group = 1,
          .opening = Opening::Dictation, .hint = u"dctx"_s, .needs = { Activity::DictationList },
          .pressed = true, .restartsWithLesson = true,
          .shows = u"pnl_wnnx"_s, .pupilPaths = u"DictationPaths"_s },
        { .id = u"TB_jzlx"_s, .caption = u" 句子练习 "_s, .icon = Icon<ToolIcon::SentencePractice>, .group = 1,
          .opening = Opening::WorkArea, .hint = u"jzlx"_s, .needs = { Activity::SentencePractice },
          .pressed = true, .restartsWithLesson = true,
          .shows = u"frm_jzlx"_s, .pupilPaths = u"LessonWindowPaths"_s },
        { .id = u"TB_lccj"_s, .caption = u"连词成句"_s, .icon = Icon<ToolIcon::WordOrder>, .group = 1,
          .opening = Opening::WorkArea, .needs = { Activity::WordOrder },
          .pressed = true, .restartsWithLesson = true,
          .shows = u"frm_lccj"_s, .pupilPaths = u"WordOrderPaths"_s },
        { .id = u"TB_Szb"_s, .caption = u" 生词本 "_s, .icon = Icon<ToolIcon::NewWordBook>, .group = 2,
          .opening = Opening::Menu, .hint = u"scb"_s, .menu = u"popshengzi"_s,
          .shows = u"popshengzi"_s, .pupilPaths = u"NewWordPaths"_s },
        { .id = u"ToolButton5"_s, .caption = u" 单词表 "_s, .icon = Icon<ToolIcon::WordTable>, .group = 2,
          .opening = Opening::RunWindow, .hint = u"dcb"_s, .needs = { Activity::WordTable },
          .asksLeaving = true, .parkOffset = 5000,
          .shows = u"frmdcb"_s, .pupilPaths = u"WordStudyAndTablePaths"_s },
        { .id = u"tb_sentence"_s, .caption = u"轻松背单词"_s, .icon = Icon<ToolIcon::EasyMemorising>, .group = 2,
          .opening = Opening::RunWindow, .hint = u"qsbdc"_s, .needs = { Activity::EasyMemorisingRange },
          .asksLeaving = true,
          .shows = u"frm_BDC_FW"_s, .pupilPaths = u"EasyMemorisingPaths"_s },
        { .id = u"TB_rszc"_s, .caption = u"综合训练"_s, .icon = Icon<ToolIcon::Training>, .group = 3,
          .opening = Opening::Training, .hint = u"zhxl"_s, .menu = u"pop_ceshi"_s,
          .needs = { Activity::ComprehensiveTraining }, .asksLeaving = true,
          .shows = u"pop_ceshi"_s, .pupilPaths = u"TrainingPaths"_s },
        { .id = u"ToolButton1"_s, .caption = u"专项练习"_s, .icon = Icon<ToolIcon::SpecialPractice>, .group = 3,
          .opening = Opening::Menu, .hint = u"zxxx"_s, .menu = u"popzxxx"_s,
          .needs = { Activity::Phonetics, Activity::KeyboardGame }, .name = u"字母与音标"_s,
          .shows = u"popzxxx"_s, .pupilPaths = u"TrainingPaths"_s },
        { .id = u"ToolButton2"_s, .caption = u" 退  出 "_s, .icon = Icon<ToolIcon::Exit>, .group = 4,
          .opening = Opening::Exit, .hint = u"home"_s },
    };
    // clang-format on
}

// Each activity window joins here with one add() when it is built; until then its row stays
// and says it is still being made.
ActivityCatalog ProgramActivities()
{
    // Every row goes in before any factory, in tool-bar order.
    ActivityCatalog catalog;
    // Each row belongs to the temporary list returned by ProgramToolBar, so it is moved into the
    // catalog rather than copied.
    for (ToolBarActivity& row : ProgramToolBar())
        catalog.addToolBarActivity(std::move(row));
#ifdef LUMORO_HAS_VOCAB
    catalog.add(Activity::NewWordBook,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrmscb(state); });
    catalog.add(Activity::NewWordPractice, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
        // The request reaches the practice window whole; the other vocabulary factories ignore it.
        return new Tfrm_shengci_Practice(state, request);
    });
    catalog.add(Activity::WordStudy, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        // The work area is handed to OpenWordStudy instead of a window being constructed here.
        return OpenWordStudy(state, workArea);
    });
    catalog.add(Activity::WordTable,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrmdcb(state); });
#endif
#ifdef LUMORO_HAS_DRILLS
    catalog.add(Activity::DictationList,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrm_wnnx_list(state); });
    // Dictation goes through addDictation with OpenDictation itself, not a lambda keyed by an
    // Activity.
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
            // Volume ordinal and caption come from the request, and a new wrong-words opener is
            // made for each training window.
            return new Tfrm_zhxl(
                state, request.volumeOrdinal, request.volumeCaption, WrongWordsWindow(state));
        });
    catalog.add(Activity::Phonetics, [](ProgramState& state, QWidget*, const ActivityRequest& request) {
        // The movie path and caption of the request are passed through unchanged.
        return new Tfrmyinbiao(state, request.moviePath, request.caption);
    });
#endif
#ifdef LUMORO_HAS_READING
    catalog.add(Activity::LessonStudy, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
        // Built directly with the work area, while word study, spelling, word order and sentence
        // practice reach it through Open… functions.
        return new Tfrm_kwxx(state, workArea);
    });
    catalog.add(
        Activity::SentencePractice, [](ProgramState& state, QWidget* workArea, const ActivityRequest&) {
            return OpenSentencePractice(state, workArea);
        });
    // No row of ProgramToolBar lists PointReading in its needs, so this window is reached only
    // through the catalog. It is built without the work area.
    catalog.add(Activity::PointReading,
        [](ProgramState& state, QWidget*, const ActivityRequest&) { return new Tfrm_LessonClick(state); });
#endif
    // The catalog returns holding both the rows and the factories.
    return catalog;
}

} // namespace lumoro
