#pragma once
// The main window's side of its game movies: the answers to every command a movie sends
// (`flashbgHandleFSCommand`), the word pool of the games and their rounds under the games'
// timers (browsing `tim_word1`, memorising `tim_word_rember`, fill-in `tim_buquanword`,
// listen-and-choose `tim_word_lessonchoice`, spelling `tim_pinxieword`).
//
// The pool is `RemainingEnglish` / `RemainingChinese` (word_pool.h): entry 0 is the current word.
// Answers count on the current word's record in the volume word file, found by its English text
// (the first equal entry of the lesson, so a word listed twice always counts on the first),
// through one progress recorder: a save that failed is told to the pupil once, the game goes on.
// The host reaches the window it plays in only through MovieHostSite.
//
// A round whose timer fires after the pupil has left its game (another activity took the movie
// panel) does nothing: it must not put up a completion message or take the pupil back to a menu
// from somewhere else.

#include "widgets/progress_recorder.h"
#include "wordgames/word_pool.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace lumoro {

class MovieHostSite;
struct ProgramState;

class MovieHost final : public QObject
{
    Q_OBJECT
public:
    MovieHost(MovieHostSite& site, ProgramState& state, QObject* parent = nullptr);

    void flashbgHandleFSCommand(const QString& command, const QString& args);

    // --- Flags the movies switch ---------------------------------------------------------
    const QString& ReadMode() const { return m_readMode; } // "0" / "1"
    const QString& QuickMode() const { return m_quickMode; } // "0" / "1"
    bool AutoAddToNewWords() const { return m_autoAdd; }

    // --- The word pool ---------------------------------------------------------------------
    const WordPool& pool() const { return m_pool; }
    QStringList RemainingEnglish() const { return m_pool.english(); }
    QStringList RemainingChinese() const { return m_pool.chinese(); }
    // The next word to browse (an index into the lesson's lists).
    int browseCounter() const { return m_browseCounter; }

    // Copies the lesson's words into the pool, plays the movie <movieFile> in the movie panel
    // and starts the game with ReadMode "0".
    void StartWordGame(const QString& movieFile);

    // --- Rounds (the timers' handlers) -----------------------------------------------------
    void tim_word1Timer();
    void MemoriseRound();
    void FillInRound();
    void ListenChooseRound();
    void SpellRound();

    // Stops every round timer (another activity takes the working area).
    void stopRounds();
    // Stops only the browsing (the working area is cleared, or the main window hides).
    void stopBrowsing() { tim_word1.stop(); }

    // Each round timer fires once: its round starts by stopping it, an answer starts it again.
    // `tim_word1` steps the browsing; its interval is set anew at every step.
    QTimer tim_word1;
    QTimer tim_word_rember;
    QTimer tim_buquanword;
    QTimer tim_word_lessonchoice;
    QTimer tim_pinxieword;

private:
    void startBrowsing();
    void exitBrowsing();
    void firstMemoriseRound();
    void showMemoriseWord();
    void answeredRight(const QString& game);
    void answeredWrong();
    void notRemembered();
    void spelledWrongTwice();
    void setTotal();
    // The current word's NodeIndex in the volume word file; -1 when the pool is empty or the word
    // is not one of the lesson's.
    int currentNodeIndex() const;
    void playEffect(const QString& file);
    QString soundUrl(const QString& text) const;
    // Whether the game movie of that file is the one in the movie panel.
    bool showing(const QString& movieFile) const;
    // The common start of a round: its timer stops; nothing happens once the pupil has left the
    // game; the movie goes back to its first frame and hears how many words are left; an empty
    // pool ends the game (false: no round).
    bool beginRound(QTimer& timer, bool inGame, void (MovieHostSite::*menu)());
    // A game's end: the completion message, then back to the menu movie of the game.
    void allDone(const QString& text, const QString& title, void (MovieHostSite::*menu)());

    MovieHostSite& m_site;
    ProgramState& m_state;
    WordPool m_pool;
    ProgressRecorder m_progress;
    QString m_readMode = QStringLiteral("0");
    QString m_quickMode = QStringLiteral("0");
    bool m_autoAdd = false;
    int m_browseCounter = 0;
};

} // namespace lumoro
