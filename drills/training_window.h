#pragma once
// The comprehensive training `Tfrm_zhxl` (综合训练): a window of its own playing the training
// movie (the program's "dhrz.txt") over the word book of one volume. The movie runs the test; the
// window hands it the paths it reads, says words for it, and keeps the tally of the words answered
// wrongly while it is open, which the wrong-words window shows.
//
// "返回" in the bar under the movie, or Esc, closes the window.
//
// The main window creates one per menu choice, parks itself while it is shown and comes back when
// it closes. Every training window starts with an empty tally; closing it ends the tally.

#include "services/program_state.h"
#include "widgets/activity_window.h"
#include "widgets/wrong_word_tally.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

namespace lumoro {

class MoviePlayer;

// Makes the wrong-words window over a copy of the tally (not shown yet); nullptr when there is
// none in this build.
using WrongWordsOpener = std::function<QWidget*(const WrongWordTally& tally)>;

class Tfrm_zhxl final : public ActivityWindow
{
    Q_OBJECT
public:
    // `volumeOrdinal` names the word book (Wbook<N>.xml), `volumeCaption` is shown by the movie.
    Tfrm_zhxl(ProgramState& state, int volumeOrdinal, const QString& volumeCaption,
        WrongWordsOpener openWrongWords = {}, QWidget* parent = nullptr);
    ~Tfrm_zhxl() override;

    int volumeOrdinal() const { return m_volumeOrdinal; }
    const WrongWordTally& tally() const { return m_tally; }
    // The wrong-words windows opened from here that are still shown, oldest first.
    QList<QWidget*> wrongWordWindows() const;

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormResize() override;
    void FormClose() override;
    void flashbgFSCommand(const QString& command, const QString& args);
    void btnexitClick();
    void ClearWrongWords() { m_tally.clear(); }
    void AddWrongWord(const QString& word) { m_tally.add(word); }

    // --- Elements -----------------------------------------------------------------------------
    MoviePlayer* flashbg = nullptr;
    QPushButton* btnexit = nullptr;

private:
    void FormCreate();
    void openWrongWords();

    int m_volumeOrdinal = 0;
    QString m_volumeCaption;
    WrongWordsOpener m_openWrongWords;
    WrongWordTally m_tally;
    QList<QPointer<QWidget>> m_wrongWordWindows;
};

} // namespace lumoro
