#pragma once
// The letters and phonetic symbols window `Tfrmyinbiao`: plays one of two movies that stand on
// their own, the letters A to Z ("zm.dat") or the phonetic symbols ("yb.dat"), each
// sound said when its card is clicked. The main window opens it modally for a menu choice, with
// the movie and the menu item's caption; it answers no movie commands. "返回" in the bar under the
// movie, or Esc, closes it.
//
// The movies find their sounds under the folder handed to them as "strpath", the program's
// Data/systxt/ folder: zm/<letter>.mp3, yb/<symbol>.mp3 and yb/<symbol>_word.mp3.

#include "services/program_state.h"
#include "widgets/activity_window.h"

#include <QWidget>

class QPushButton;

namespace lumoro {

class MoviePlayer;

class Tfrmyinbiao final : public ActivityWindow
{
    Q_OBJECT
public:
    Tfrmyinbiao(
        ProgramState& state, const QString& moviePath, const QString& caption, QWidget* parent = nullptr);

    void FormResize() override;
    void FormClose() override;
    void btnexitClick();

    MoviePlayer* flashbg = nullptr;
    QPushButton* btnexit = nullptr;

private:
    void FormCreate(const QString& moviePath);
};

} // namespace lumoro
