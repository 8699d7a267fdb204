#pragma once
// What the movie host needs of the window whose working area plays the game movies: the player,
// the movie panel, the browsing progress bar and the windows the menu movies open. The main
// window implements it; the host knows nothing else of that window.

#include "services/activity_catalog.h"

#include <QString>

namespace lumoro {

class MoviePlayer;

class MovieHostSite
{
public:
    virtual ~MovieHostSite() = default;

    virtual MoviePlayer& moviePlayer() = 0;
    // The movie panel shown with the player placed in it (`ShowMoviePanel`).
    virtual void ShowMoviePanel() = 0;
    virtual bool moviePanelShown() const = 0;

    // The "单词学习" and "单词练习" actions: back to the word study or word practice menu movie.
    virtual void tb_wordStudyClick() = 0;
    virtual void tb_word_practiceClick() = 0;

    // `pro_word`, laid over the status bar while the pupil browses the lesson's words.
    virtual void showBrowseProgress(int maximum) = 0;
    virtual void setBrowseProgress(int value, const QString& hint) = 0;
    virtual void hideBrowseProgress() = 0;

    // The windows the menu movies open. Each does nothing when its window is not in this build
    // (the pupil is told it is still being made).
    // "study_xiangjie", "study_pinxie": a fresh window of the activity in the working area.
    virtual void placeFromMovie(Activity activity) = 0;
    // "btnwbdd": lesson study in the working area, as "课文学习" places it without its menu movie.
    virtual void placeLessonStudyFromMenu() = 0;
    // "btntwdd": a new point-reading window with the main window parked.
    virtual void openPointReading() = 0;
};

} // namespace lumoro
