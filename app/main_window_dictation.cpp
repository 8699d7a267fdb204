// The main window's side of dictation: opening it in the working area, its two timers and the
// panel it runs in. What happens inside the panel is the dictation's own (services/dictation_site.h).
#include "app/main_window.h"
#include "wordgames/movie_host.h"

#include <QProgressBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

bool Tfrm_Main::dictationAvailable() const
{
    return m_catalog.hasDictation() && m_catalog.has(Activity::DictationList);
}

void Tfrm_Main::TB_listenAndWriteClick()
{
    // The dictation is made once, on the first click where the catalog offers both the dictation
    // and its word list, and later clicks reuse it.
    if (m_dictation == nullptr && dictationAvailable())
        m_dictation = m_catalog.createDictation(m_state, *this);
    // The working area is cleared and the reading timer stopped before the check below, so even a
    // build without dictation leaves no game running.
    pnl_wnnx_main->hide();
    pnl_wnnx->hide();
    m_movieHost->stopBrowsing();
    tim_tx.stop();
    if (m_dictation == nullptr)
        return;
    for (QWidget* panel : { pnlrszc, pnl_info, static_cast<QWidget*>(pro_word), pnl_wordinfo })
        panel->hide();
    if (QToolButton* button = toolButton(Opening::Dictation))
        button->setChecked(true);
    m_dictation->reset();
    // A lesson with no words gets the explanatory panel instead: the word list is closed so
    // nothing from the previous lesson stays listed.
    if (m_state.words.Chinese.isEmpty()) {
        m_dictation->closeWordList();
        CheckLessonWords(u"单词听写说明！"_s);
        return;
    }
    // When opening fails, the panels hidden above stay hidden.
    if (!m_dictation->open())
        return;
    closeEmbeddedWindows();
    pnl_wnnx->show();
    pnl_wnnx->raise();
    btn_wnnxshow();
}

void Tfrm_Main::btn_wnnxshow()
{
    if (m_dictation != nullptr)
        m_dictation->btn_wnnxshow();
}

void Tfrm_Main::tim_txTimer()
{
    // With no dictation to serve it, the timer stops itself so its timeouts end.
    if (m_dictation != nullptr)
        m_dictation->tim_txTimer();
    else
        tim_tx.stop();
}

void Tfrm_Main::tim_leftTimer()
{
    if (m_dictation != nullptr)
        m_dictation->tim_leftTimer();
    else
        tim_left.stop();
}

void Tfrm_Main::showDictationChoice()
{
    pnlrszc->hide();
    pnl_info->hide();
    pro_word->hide();
    pnl_wnnx_main->hide();
    pnl_wnnx->show();
    pnl_wnnx->raise();
    m_movieHost->stopBrowsing();
    tim_tx.stop();
}

} // namespace lumoro
