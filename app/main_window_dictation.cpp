// The main window's side of dictation. The dictation itself (its choice and running screens in
// `pnl_wnnx`, and the word list window) is not in this build yet: its button stays out of the
// table of handlers, and leaving a dictation only resets the panel.
#include "app/main_window.h"
#include "wordgames/movie_host.h"

namespace lumoro {

bool Tfrm_Main::dictationAvailable() const
{
    return false;
}

void Tfrm_Main::TB_listenAndWriteClick()
{
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();
    m_movieHost->tim_word1.stop();
    tim_tx.stop();
}

void Tfrm_Main::btn_wnnxshow()
{ }

} // namespace lumoro
