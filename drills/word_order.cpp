// Word-order sentences: a question, judging it, the end of a round and the rounds that redo the
// sentences answered wrongly.
#include "drills/word_order.h"

#include "content/content_paths.h"
#include "drills/word_order_rules.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/effect_sounds.h"
#include "widgets/typed_answer.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// The caption of btn_next is also its state: btn_nextClick compares the text with these, so
// changing one string changes which action a click takes.
const QString kJudge = u"判 断"_s;
const QString kContinue = u"继 续"_s;
const QString kRedo = u"错题重做"_s;
const QString kDoneTitle = u"测试完成！"_s;

} // namespace

// Rereads the shared word-order pool from <lesson timing stem>.lrc on every opening, then makes
// the game inside workArea.
QWidget* OpenWordOrder(ProgramState& state, QWidget* workArea)
{
    if (workArea == nullptr)
        return nullptr;
    ReadOrderSentences(
        ResolveContentPath(state.lesson.LessonTimingStem + u".lrc"_s), state.random(), state.orderSentences);
    return new Tfrm_lccj(state, workArea);
}

// Each showing starts a fresh test on its own copy of the pool, with m_cur 1-based and m_total the
// number of sentences.
void Tfrm_lccj::FormShow()
{
    m_english = m_state.orderSentences.english;
    m_chinese = m_state.orderSentences.chinese;
    m_redoList.clear();
    m_wrongList.clear();
    m_redo = false;
    m_cur = 1;
    m_total = int(m_english.size());
    m_wrong = 0;
    m_rightPending = false;
    // Stopping the timer and clearing m_rightPending drop an advance still pending from a right
    // answer before.
    tmr_right.stop();
    btn_next->setText(kJudge);
    btn_next->setEnabled(true);
    FormResize();
    // With no sentences, m_index stays -1, which makes btn_nextClick and Image1Click do nothing.
    if (m_english.isEmpty()) {
        showNoSentences();
        return;
    }
    ShowOrderSentence(0);
}

void Tfrm_lccj::showNoSentences()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_index = -1;
    m_correct.clear();
    m_answer.clear();
    lbl_juzi->clear();
    lbl_juzi_underline->clear();
    img_judge->hide();
    Image1->hide();
    lbl_wordstate->setText(u"练习进度:0/0"_s);
    showKey(m_state.lesson.LessonDisplayName + u"，没有可以连词成句的句子噢！\n请选择其它单元再来练习。"_s);
    btn_chongzuo->setEnabled(false);
    btn_next->setEnabled(false);
}

// Frees the effect channel and zeroes CurrentSound, so the next sound gets a new channel.
void Tfrm_lccj::FormClose()
{
    tmr_right.stop();
    m_rightPending = false;
    lbl_juzi->clear();
    img_judge->hide();
    m_state.audio().freeChannel(m_state.CurrentSound);
    m_state.CurrentSound = 0;
    m_english.clear();
    m_chinese.clear();
}

int Tfrm_lccj::roundLength() const
{
    // The first round asks every sentence; a redo round asks only as many as its redo list holds.
    return m_redo ? int(m_redoList.size()) : m_total;
}

void Tfrm_lccj::ShowOrderSentence(int index)
{
    m_index = index;
    btn_next->setText(kJudge);
    btn_next->setEnabled(true);
    lbl_key->hide();
    img_judge->hide();
    Image1->show();
    btn_chongzuo->setEnabled(true);
    gly_choice->setEnabled(true);
    // Third question of a five-sentence round, for example: "练习进度:3/5".
    lbl_wordstate->setText(u"练习进度:"_s + QString::number(m_cur) + u"/"_s + QString::number(roundLength()));
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_answer.clear();
    lbl_juzi->clear();
    // value() gives an empty sentence for an index outside the list, rather than failing.
    m_correct = OrderSentence(m_english.value(index));
    layoutAnswerArea();

    // The words are split on single spaces, which OrderSentence has made of double ones.
    const QStringList words = ShuffleWords(m_correct, u" "_s, m_state.random());
    Prompt& prompt = m_state.prompt();
    for (int k = 0; k < words.size(); ++k) {
        QPushButton* button
            = StyledButton(gly_choice, u"btn_"_s + QString::number(k + 1), words[k], "orderword");
        // Each button captures its position k, so it picks itself through m_buttons.
        connect(button, &QPushButton::clicked, this,
            [this, &prompt, k] { Guarded(prompt, [this, k] { PickOrderWord(k); }); });
        button->show();
        m_buttons.append(button);
    }
    layoutWordButtons();
}

void Tfrm_lccj::PickOrderWord(int button)
{
    // Out-of-range positions, used words and clicks after judging (choice area disabled) are
    // ignored.
    if (button < 0 || button >= m_buttons.size() || m_buttons[button]->isHidden() || !gly_choice->isEnabled())
        return;
    // Every word is added with a leading space; only the label shows the trimmed text.
    m_answer += u" "_s + m_buttons[button]->text();
    m_buttons[button]->hide();
    lbl_juzi->setText(m_answer.trimmed());
}

// Shows every word again and empties the answer, hiding any shown key as well.
void Tfrm_lccj::btn_chongzuoClick()
{
    if (!btn_chongzuo->isEnabled())
        return;
    for (QPushButton* button : std::as_const(m_buttons))
        button->show();
    m_answer.clear();
    lbl_juzi->clear();
    lbl_key->hide();
}

void Tfrm_lccj::Image1Click()
{
    // Does nothing while a key is shown, so a shown answer is not replaced by the Chinese.
    if (m_index < 0 || !lbl_key->isHidden())
        return;
    showKey(u"中文："_s + m_chinese.value(m_index));
}

void Tfrm_lccj::btn_nextClick()
{
    // A right answer moves on by itself after its pause; a click meanwhile does nothing.
    if (m_rightPending || m_index < 0 || !btn_next->isEnabled())
        return;
    const QString caption = btn_next->text();
    if (caption == kJudge)
        judge();
    else if (caption == kContinue)
        showNextQuestion();
    else if (caption == kRedo)
        StartRedoRound();
}

void Tfrm_lccj::judge()
{
    // An empty answer is neither judged nor counted wrong.
    if (m_answer.trimmed().isEmpty()) {
        tell(u"请按句子中的单词顺序点击单词。"_s, u"请输入内容！"_s);
        return;
    }
    btn_chongzuo->setEnabled(false);
    gly_choice->setEnabled(false);
    const bool right = AnswerMatches(m_answer, m_correct, WordOrderRule());
    img_judge->setPixmap(JudgementPicture(m_state, right));
    img_judge->show();
    img_judge->raise();
    // A right answer disables btn_next and sets m_rightPending; tmr_right then moves on after its
    // pause.
    if (right) {
        playEffect(u"right.wav"_s);
        m_rightPending = true;
        btn_next->setEnabled(false);
        tmr_right.start();
        return;
    }
    // The position in m_english is kept for the redo round; m_wrong counts only this round.
    m_wrongList.append(m_index);
    ++m_wrong;
    playEffect(u"wrong.wav"_s);
    AfterOrderJudgement(false);
}

void Tfrm_lccj::tmr_rightTimer()
{
    // FormShow and FormClose clear m_rightPending, so a timeout from before them does nothing.
    tmr_right.stop();
    if (!m_rightPending)
        return;
    m_rightPending = false;
    btn_next->setEnabled(true);
    AfterOrderJudgement(true);
}

// With five sentences and the second and fourth wrong, the fifth ends the round with "共：5题 错误：2题",
// m_wrongList {1, 3} and the caption set to redo.
void Tfrm_lccj::AfterOrderJudgement(bool right)
{
    const int length = roundLength();
    if (m_cur >= length) {
        // A round with no mistake ends the test: btn_next stays disabled and no further round
        // starts.
        if (m_wrong == 0) {
            const QString text = m_redo
                ? u"本次错题已经全部做对！\r\r点击【返 回】练习其它内容。"_s
                : u"你真棒！本次测试一次做对！\r\r本次测试共："_s + QString::number(m_total) + u"题。"_s;
            btn_next->setEnabled(false);
            tell(text, kDoneTitle);
            return;
        }
        showKey(u"答案："_s + m_correct);
        btn_next->setText(kRedo);
        btn_next->setEnabled(true);
        tell(u"本次测试共："_s + QString::number(length) + u"题。"_s + u"\r\r"_s + u"错误："_s
                + QString::number(m_wrong) + u"题。"_s,
            kDoneTitle);
        return;
    }
    if (right) {
        showNextQuestion();
        return;
    }
    btn_next->setText(kContinue);
    showKey(u"答案："_s + m_correct);
}

void Tfrm_lccj::showNextQuestion()
{
    ++m_cur;
    // In a redo round, m_cur indexes m_redoList: with {1, 3} and m_cur 2, sentence 3 is asked.
    ShowOrderSentence(m_redo ? m_redoList.value(m_cur - 1) : m_cur - 1);
}

void Tfrm_lccj::StartRedoRound()
{
    // The next redo round asks only those of these sentences that are answered wrongly again.
    m_redoList = m_wrongList;
    m_wrongList.clear();
    m_cur = 1;
    m_wrong = 0;
    m_redo = true;
    btn_next->setText(kJudge);
    ShowOrderSentence(m_redoList.value(0));
}

void Tfrm_lccj::btnexitClick()
{
    close();
}

void Tfrm_lccj::showKey(const QString& text)
{
    lbl_key->setText(text);
    lbl_key->show();
    lbl_key->raise();
}

void Tfrm_lccj::playEffect(const QString& file)
{
    PlayEffect(m_state, m_state.CurrentSound, file, "playing an effect of the word-order game");
}

void Tfrm_lccj::tell(const QString& text, const QString& title)
{
    m_state.prompt().info(text, title);
}

} // namespace lumoro
