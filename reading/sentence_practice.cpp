// Sentence practice: the pool of a round, the four question kinds, answering with its feedback
// pause, and the two practice modes.
#include "reading/sentence_practice.h"

#include "content/content_paths.h"
#include "lessons/lesson_file.h"
#include "lessons/page_lines.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/choice_options.h"
#include "widgets/effect_sounds.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Pauses in milliseconds between an answer and the next question: two seconds after a right
// answer, four after a wrong one. The wrong pause starts only once the pupil has closed the answer
// prompt.
constexpr int kRightPause = 2000;
constexpr int kWrongPause = 4000;

} // namespace

// The window is made a child of the work area, so it is shown there and owned by it. Without an
// area nothing is made and null is returned.
QWidget* OpenSentencePractice(ProgramState& state, QWidget* workArea)
{
    if (workArea == nullptr)
        return nullptr;
    return new Tfrm_jzlx(state, workArea);
}

void Tfrm_jzlx::FormShow()
{
    try {
        // The timing file is read only here, once per window. Each later round reshuffles these
        // lines through BuildPool.
        m_lines = ReadLessonTimingFile(m_state.lesson.LessonTimingStem + u".lrc"_s);
    } catch (...) {
        // Not an empty question area under the error report, but this lesson's state: nothing
        // to practise, said in the window.
        m_lines.clear();
        // The pool is still built, from no lines, so a later round or mode click finds an empty
        // pool. m_kind None and m_listen -1 make Answer and the replay button ignore clicks. The
        // exception is rethrown after the window shows the reason, so it still reaches the caller.
        BuildPool();
        m_kind = QuestionKind::None;
        m_listen = -1;
        showNoQuestion(m_state.lesson.LessonDisplayName + u"，找不到课文的句子，还不能练习噢！ "_s);
        throw;
    }
    BuildPool();
    AskQuestion(0);
}

void Tfrm_jzlx::FormClose()
{
    // Stopping Timer1 keeps a pending feedback pause from asking a question after the window has
    // closed.
    Timer1.stop();
    ReleaseSpan(m_span);
    m_pool = {};
}

void Tfrm_jzlx::BuildPool()
{
    // m_answered doubles as the index of the next question, so a new pool must start it at 0.
    m_answered = 0;
    m_pool = BuildSentencePool(m_lines, m_state.random());
}

void Tfrm_jzlx::AskQuestion(int k)
{
    const QString lesson = m_state.lesson.LessonDisplayName;
    // The kind is cleared before anything is asked. If every question kind fails, Answer then
    // ignores clicks on the old options.
    m_kind = QuestionKind::None;
    if (m_pool.isEmpty()) {
        showNoQuestion(lesson + u"，没有可以练习的句子噢！ "_s);
        return;
    }
    // k past the last pool entry means the round is over. For example, a pool of 5 and k = 5 gives
    // 5 < 6.
    if (m_pool.size() < k + 1) {
        const bool again = m_state.prompt().question(
            u"已经完成本单元的第一次句子练习！\r\r你是否要重新开始新一轮的练习呢？\r\r点击是，将重新开始练习，点击“否”，则退出句子练习。"_s,
            u"是否重新开始句子练习？"_s);
        if (!again) {
            // Closing may destroy the window; it happens once this handler has returned.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        // In translation practice, checking rbLesson emits toggled. That runs rbLessonClick, which
        // builds a new pool and asks question 0, so returning here keeps the question from being
        // asked twice.
        if (!rbLesson->isChecked()) {
            // Choosing listening practice starts its own round.
            rbLesson->setChecked(true);
            return;
        }
        BuildPool();
        AskQuestion(0);
        return;
    }
    pnlmain->show();
    lblnotice->hide();
    const QString position = u"，当前位置：第"_s + QString::number(k + 1) + u"题，共"_s
        + QString::number(m_pool.size()) + u"题。"_s;
    bool asked = false;
    if (rbLesson->isChecked()) {
        lblstate->setText(u"正在进行："_s + lesson + u"的【听音练习】"_s + position);
        // bounded(3) yields 0, 1 or 2. The blank question comes first only on 1, and only when
        // there are more than three words. Otherwise the listen question comes first. The || tries
        // the second kind only when the first returns false.
        const int r = m_state.random().bounded(3);
        if (r == 1 && m_state.words.English.size() > 3)
            asked = BlankQuestion() || ListenQuestion(k);
        else
            asked = ListenQuestion(k) || BlankQuestion();
    } else {
        lblstate->setText(u"正在进行："_s + lesson + u"的【翻译练习】"_s + position);
        setListenWide(false);
        // bounded(2) puts either translation direction first, each half the time. The other
        // direction is the fallback.
        const int r = m_state.random().bounded(2);
        if (r == 1)
            asked = ChooseChinese(k) || ChooseEnglish(k);
        else
            asked = ChooseEnglish(k) || ChooseChinese(k);
    }
    if (!asked)
        showNoQuestion(lesson + u"，可以练习的句子太少，还不能出题噢！ "_s);
}

// The status bar keeps the text with its trailing space, while the notice in the question area
// gets it trimmed.
void Tfrm_jzlx::showNoQuestion(const QString& text)
{
    lblstate->setText(text);
    lblnotice->setText(text.trimmed());
    pnlmain->hide();
    lblnotice->show();
}

bool Tfrm_jzlx::ListenQuestion(int k)
{
    // The correct option is sentence k, drawn against the other English sentences of the pool. No
    // question results when four different options cannot be drawn.
    const std::optional<ChoiceQuestion> question
        = DrawFullChoiceQuestion(m_pool.english[k], m_pool.english, m_state.random());
    if (!question)
        return false;
    setListenWide(true);
    // The topic stays empty: the pupil has only the played sentence to go by.
    showQuestion(QuestionKind::Listen, QString(), *question, k);
    playSentence(k);
    return true;
}

bool Tfrm_jzlx::BlankQuestion()
{
    const QStringList& words = m_state.words.English;
    // Without four different words the options cannot be drawn: look for no sentence then.
    if (QSet<QString>(words.begin(), words.end()).size() < 4)
        return false;
    // The sentence holding the blank is chosen by FindBlankSentence, not by k. The replay index
    // and the played sentence are therefore blank->sentence.
    const std::optional<BlankSentence> blank = FindBlankSentence(m_pool.english, words, m_state.random());
    if (!blank)
        return false;
    const std::optional<ChoiceQuestion> question
        = DrawFullChoiceQuestion(blank->word, words, m_state.random());
    if (!question)
        return false;
    setListenWide(false);
    showQuestion(QuestionKind::Blank, BlankQuestionText(m_pool.english[blank->sentence], *blank), *question,
        blank->sentence);
    playSentence(blank->sentence);
    return true;
}

bool Tfrm_jzlx::ChooseEnglish(int k)
{
    const std::optional<ChoiceQuestion> question
        = DrawFullChoiceQuestion(m_pool.english[k], m_pool.english, m_state.random());
    if (!question)
        return false;
    // Chinese topic, English options. Line marks are expanded in the topic here and in every
    // option by showQuestion.
    showQuestion(QuestionKind::ChooseEnglish, ExpandLineMarks(m_pool.chinese[k]), *question, k);
    return true;
}

bool Tfrm_jzlx::ChooseChinese(int k)
{
    const std::optional<ChoiceQuestion> question
        = DrawFullChoiceQuestion(m_pool.chinese[k], m_pool.chinese, m_state.random());
    if (!question)
        return false;
    // English topic shown as stored, Chinese options.
    showQuestion(QuestionKind::ChooseChinese, m_pool.english[k], *question, k);
    return true;
}

void Tfrm_jzlx::showQuestion(
    QuestionKind kind, const QString& topic, const ChoiceQuestion& question, int listen)
{
    m_kind = kind;
    // m_listen is the sentence " 再听一次" replays. It is set for every kind, translation included.
    m_listen = listen;
    m_correct = question.correctOption;
    lbltopic->setText(topic);
    QStringList options;
    for (const QString& option : question.options)
        options.append(ExpandLineMarks(option));
    choices->setOptions(options);
    // A relayout is needed because the topic's height depends on its new text.
    FormResize();
}

void Tfrm_jzlx::Answer(int option)
{
    // Clicks are dropped during the feedback pause, when no question is shown, and for indices
    // outside the options.
    if (m_waiting || m_kind == QuestionKind::None || option < 0 || option >= choices->optionCount())
        return;
    m_waiting = true;
    // Counted before judging. After the first answer m_answered is 1, so Timer1Timer asks question
    // 1.
    ++m_answered;
    if (option == m_correct) {
        placeJudgement(imgright, option);
        holdOptions(true);
        Timer1.start(kRightPause);
        playEffect(DrawCheer(m_state.random()));
        return;
    }
    placeJudgement(imgwrong, option);
    playEffect(u"wrong.mp3"_s);
    choices->markCorrect(m_correct);
    holdOptions(true);
    // While the prompt is open, the window may be destroyed, or endFeedback may run through a mode
    // change and clear m_waiting. In either case no pause timer is started afterwards.
    const QPointer<Tfrm_jzlx> alive(this);
    m_state.prompt().info(u"本题的答案是第"_s + QString::number(m_correct + 1)
            + u"项，请仔细看一下噢！\r\r点击“确定”按钮，还会有4秒的记忆时间！"_s,
        u"提示！"_s);
    if (alive.isNull() || !m_waiting)
        return;
    Timer1.start(kWrongPause);
}

void Tfrm_jzlx::endFeedback()
{
    // Stopping the timer here keeps a pending pause from asking a question into a round that a
    // mode change has just started.
    Timer1.stop();
    m_waiting = false;
    holdOptions(false);
    imgright->hide();
    imgwrong->hide();
}

void Tfrm_jzlx::Timer1Timer()
{
    endFeedback();
    AskQuestion(m_answered);
}

void Tfrm_jzlx::btnlessonClick()
{
    // The index can be -1, when no question has been shown, or outside a rebuilt pool. A sentence
    // whose start equals its end has nothing to play.
    if (m_listen < 0 || m_listen >= m_pool.size())
        return;
    if (m_pool.end[m_listen] != m_pool.start[m_listen])
        playSentence(m_listen);
}

void Tfrm_jzlx::Label5Click()
{
    // When the mode is already chosen and a question is showing, both calls change nothing. When
    // it is not chosen, setChecked emits toggled, which starts the mode.
    if (!restartWithoutQuestion(rbLesson))
        rbLesson->setChecked(true);
}

void Tfrm_jzlx::Label6Click()
{
    if (!restartWithoutQuestion(RBtranse))
        RBtranse->setChecked(true);
}

bool Tfrm_jzlx::restartWithoutQuestion(QRadioButton* mode)
{
    // A mode already chosen does not start again when chosen once more; but with no question on
    // show (the practice said why) the pupil's click is the only way on, so it starts the mode.
    if (!mode->isChecked() || m_kind != QuestionKind::None)
        return false;
    if (mode == rbLesson)
        rbLessonClick();
    else
        RBtranseClick();
    return true;
}

void Tfrm_jzlx::rbLessonClick()
{
    btnlesson->show();
    startMode(true);
}

void Tfrm_jzlx::RBtranseClick()
{
    setListenWide(false);
    startMode(false);
}

void Tfrm_jzlx::startMode(bool listening)
{
    // Ending the feedback first cancels a pending pause that would otherwise ask a question of the
    // old pool.
    endFeedback();
    if (listening) {
        m_state.prompt().info(u"下面开始进入“听音练习”，点击“确定”将从新开始练习！"_s, u"练习提示！"_s);
    } else {
        m_state.prompt().info(
            u"下面开始进入“翻译练习”，点击“确定”将开始句子的翻译练习！\r\r说明：“翻译练习”在进行时，默认是不发音的。\r\r点击左上角的喇叭图标可进行句子的发音。"_s,
            u"练习提示！"_s);
        // Translation practice starts silent, so a sentence still playing from listening practice
        // is stopped.
        StopSpan(m_span);
    }
    BuildPool();
    AskQuestion(0);
}

void Tfrm_jzlx::playSentence(int index)
{
    // Plays the sentence's span of the lesson sound, from its start to its end offset in the pool.
    PlaySpan(m_span, ResolveContentPath(m_state.lesson.LessonSoundStem + u".mp3"_s), m_pool.start[index],
        m_pool.end[index]);
}

void Tfrm_jzlx::playEffect(const QString& file)
{
    // The text names the action in any error report from PlayEffect.
    PlayEffect(m_state, m_state.CurrentSound, file, "playing an effect of the sentence practice");
}

} // namespace lumoro
