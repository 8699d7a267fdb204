#pragma once
// Pupil paths: the whole program driven the way a pupil drives it.
//
// A test on each side of a seam is not a test of the seam. The tests of this layer start the real
// program (StartProgram with ProgramActivities(), every window of the build) on a small edition of
// their own, click the real controls and read what happened from the screen and from the word
// files on disk. Each window adds one test file of its paths here (dictation, word study, word
// table, lesson study, ...); add it to `pupil_path_tests` in app/CMakeLists.txt.
//
// How to write one:
//
//   class WordTablePaths : public PupilPath {};
//
//   TEST_F(WordTablePaths, ...)
//   {
//       startOnLesson(0, 0, 0);                        // volume, unit, lesson (0-based)
//       pressToolButton(main().toolButton(u"tb_wordStudy"_s));          // a real click on the tool bar
//       clickMovie(u"study_jiyi"_s);                   // a real click on the movie's card
//       EXPECT_EQ(movieShown(), u"regjy.txt"_s);
//       clickMovie(u"btnnorember"_s);
//       EXPECT_EQ(wordRecord(1, u"hello"_s).Fav, u"1"_s);   // what the file on disk now holds
//       fire(main().movieHost().tim_word_rember);      // the next round, without waiting for it
//   }
//
// - The edition (app/tests/pupil/data) is copied into a temporary folder for every test, so
//   tests may write to it: writeDataFile() before start() changes or adds content files (a
//   picture, a damaged file). Edition "PQ", volume 1 (三年级上册): Unit 1 Lesson 1 has four
//   words (hello 你好, ruler 尺子, pencil 铅笔, eraser 橡皮), Lesson 2 two (bag 书包, book 书);
//   Unit 2 Lesson 1 has none. Volume 2 has one unit of one lesson. Movies are the program's own
//   (a test may stand its own in for one: ScopedMovieStandIn).
// - Services are the test ones: `prompt` records every message box and answers from its script
//   (prompt.answerNext(false) before the click that asks), `audio` records what was played,
//   `random` is seeded, pauses are skipped.
// - The edition chooser that the start opens after 200 ms is held back.
// - Movies: controls are found by objectName (MoviePlayer::findControl); clickMovie() presses the
//   mouse on the control's centre in the player, then lets the command the movie queued reach the
//   program, and the replaced movie be deleted, before it returns. A control that is hidden or
//   lies outside the player fails the test: the pupil could not click it either.
// - Widgets: widget<T>(name) finds a visible widget by objectName in the main window's working
//   area or in any visible window; click(), type() and pressEnterHeld() act on it with real
//   mouse and key events (a held key repeats as the keyboard repeats it).
// - Timers are never waited for: fire(timer) runs one tick of a running timer at once.
// - Counters and marks are read back from disk with wordRecord(), as the next window would.
//
// A window found by name must be the one the pupil sees: close a drill (its "返回") before opening
// another window that has elements of the same names.

#include "app/main_window.h"
#include "audio/fake_audio_engine.h"
#include "content/random.h"
#include "content/word_file.h"
#include "services/pause.h"
#include "services/prompt.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QAction;
class QQuickItem;
class QTimer;
class QToolButton;

namespace lumoro {
class MoviePlayer;
}

// Texts in failure messages as text, not as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace lumoro::testing {

class PupilPath : public ::testing::Test
{
protected:
    PupilPath();
    ~PupilPath() override;

    // --- The edition -------------------------------------------------------------------------
    // The program folder of this test (with a trailing "/"); Data/ lies in it.
    QString programFolder() const;
    // <programFolder>Data/<relative>.
    QString dataFile(const QString& relative) const;
    // Writes a content file of the edition (folders are made); before start().
    void writeDataFile(const QString& relative, const QByteArray& bytes) const;

    // --- Starting ----------------------------------------------------------------------------
    // What the program is started with: the program's own table (a test build may add rows).
    virtual ActivityCatalog activities() const;
    // Starts the program as main() does and lets its first frame pass. The first lesson is
    // selected and "课文学习" pressed, as at every start.
    Tfrm_Main& start();
    // start(), then a click on the lesson in the table of contents (0-based positions).
    Tfrm_Main& startOnLesson(int volume, int unit, int lesson);
    void clickLesson(int volume, int unit, int lesson);
    Tfrm_Main& main() const { return *m_window; }

    // --- Tool bar and menus --------------------------------------------------------------------
    void pressToolButton(QToolButton* button);
    // Opens the menu holding `item` and clicks the item in it.
    void openMenuItem(QAction* item);

    // --- The movie panel -----------------------------------------------------------------------
    MoviePlayer& movie() const;
    // The file name of the movie in the movie panel ("regjy.txt"); empty when the panel is hidden
    // or empty.
    QString movieShown() const;
    // The movie's element of that objectName; nullptr when it has none.
    QQuickItem* movieControl(const QString& name) const;
    // A real click on the control, then what it sent is answered (see above).
    void clickMovie(const QString& name);
    // The same in the player of a window with a movie of its own (the training, the letters).
    void clickMovie(MoviePlayer& player, const QString& name);
    QString movieVariable(const QString& name) const;
    // Runs what is queued (commands of movies, deletions), no timers.
    static void settle();

    // --- Widgets of the windows shown ----------------------------------------------------------
    template <typename Widget = QWidget> Widget* widget(const QString& name) const
    {
        return qobject_cast<Widget*>(findWidget(name));
    }
    void click(const QString& name);
    void type(const QString& name, const QString& text);
    // Enter pressed and held: the key repeats `repeats` times before it is let go.
    void pressEnterHeld(const QString& name, int repeats = 3);
    // The same as an X server may send it: every event stamped with its time, none marked as a
    // repeat; the repeats are release and press pairs at one moment, 33 ms apart.
    void pressEnterHeldUnmarked(const QString& name, int repeats);

    // --- Time and disk -------------------------------------------------------------------------
    // One tick of a running timer, now.
    void fire(QTimer& timer);
    // The record of a word in the volume word file hanzi<volumeOrdinal>.xml, as the disk holds it
    // now (found by its English text; an empty record when there is none).
    WordEntry wordRecord(int volumeOrdinal, const QString& english) const;

    ScriptedPrompt prompt;
    FakeAudioEngine audio;
    Random random { 7 };
    SkippedPause pause;

private:
    QWidget* findWidget(const QString& name) const;

    QTemporaryDir m_folder;
    Services m_services { prompt, audio, random, pause };
    std::unique_ptr<Tfrm_Main> m_window;
    quint64 m_keyboardClock = 100000; // milliseconds, as the window system stamps key events
};

} // namespace lumoro::testing
