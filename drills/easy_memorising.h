#pragma once
// The easy-memorising drill `Tfrm_qsbdc` (轻松背单词): the words of one group of a volume, one at
// a time, shown or said in one of four modes; the pupil types the word and Enter judges it. A right
// answer moves on by itself 1800 ms later when "拼写正确自动进入下一词" is on; "我记住了" moves on
// at once. The drill covers the whole screen, stays on top and has no border; "返回" (or Esc)
// closes and destroys it.
//
// Its words come from the volume word file as the content core read it when the drill started;
// its one write, "加入生词本", goes through the progress recorder (a reload-change-save of the
// file), so nothing the drill holds can overwrite what other windows wrote.

#include "audio/audio_engine.h"
#include "widgets/activity_window.h"
#include "widgets/progress_recorder.h"
#include "widgets/word_run.h"

#include <QTimer>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lumoro {

enum class MemoriseMode { ShowEnglish, ShowChinese, ReadEnglish, ReadChinese };

class Tfrm_qsbdc final : public ActivityWindow
{
    Q_OBJECT
public:
    // `run` holds the group's words with their addresses in `run.wordFile()`.
    Tfrm_qsbdc(ProgramState& state, WordRun run, QWidget* parent = nullptr);
    ~Tfrm_qsbdc() override;

    // --- What the drill stands at (for the tests) ---------------------------------------------
    const WordRun& run() const { return m_run; }
    MemoriseMode mode() const { return m_mode; }
    // The pupil went past the last word ("我记住了" on it); the drill stays on it.
    bool finished() const { return m_finished; }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void txtwordKeyUp(int key);
    void btn_rememberClick();
    void btn_shengciClick();
    void btnreplayClick();
    void btnexitClick();
    void lbl_showClick();
    void chk_engtextClick(); // "提示英文" and "提示中文"
    void chk_readenglishClick(); // "朗读英文" and "朗读中文"
    void chkautoClick();
    void timanswerTimer();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label8Click();
    void ShowMemoriseWord();

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnl_options = nullptr;
    QCheckBox* chk_engtext = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chk_chinesetext = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chk_readenglish = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* chk_readchinese = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chkauto = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblposition = nullptr;
    QProgressBar* pro_word = nullptr;
    QLabel* lbl_show = nullptr;
    QToolButton* btnreplay = nullptr;
    QLabel* lbllisten = nullptr; // what to do with what is heard, under the loudspeaker
    QLineEdit* txtword = nullptr;
    QLabel* imgjudge = nullptr;
    QLabel* lblhint = nullptr;
    QPushButton* btn_shengci = nullptr;
    QPushButton* btn_remember = nullptr;
    QPushButton* btnexit = nullptr;

    QTimer timanswer; // 1800 ms after a right answer

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QHBoxLayout*> m_optionPairs; // a tick box and its caption, placed by FormResize
    void buildElements();
    void connectHandlers();
    void chooseMode(MemoriseMode mode);
    void sayWord(const QString& text);
    void playEffect(AudioChannel& channel, const QString& file);
    void showJudgement(bool right);
    void freeChannels();

    WordRun m_run;
    ProgressRecorder m_progress;
    MemoriseMode m_mode = MemoriseMode::ReadEnglish;
    bool m_finished = false;
    AudioChannel m_wordChannel = 0;
    AudioChannel m_keyClick = 0;
};

} // namespace lumoro
