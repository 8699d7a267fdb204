// The spelling drill: showing a word, the three ways of judging it, the counters and marks it
// writes, the hint and the rule line.
#include "drills/word_spelling.h"

#include "services/error_report.h"
#include "services/pause.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/new_word_adding.h"
#include "widgets/typed_answer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

constexpr int kRightPause = 1500;
// Wrong attempts on one word until it goes into the new-word book.
constexpr int kAttemptsToMark = 4;
constexpr int kRightSounds = 6;

} // namespace

QWidget* OpenWordSpelling(ProgramState& state, QWidget* workArea)
{
    if (workArea != nullptr && state.words.Chinese.isEmpty() && state.mainWindow != nullptr) {
        state.mainWindow->CheckLessonWords(u"学习说明！"_s);
        return nullptr;
    }
    return new Tfrm_WordPinXie(state, workArea);
}

Tfrm_WordPinXie::Tfrm_WordPinXie(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
{
    setObjectName(u"frm_WordPinXie"_s);
    setWindowTitle(u"单词拼写"_s);
    setStyleSheet(ActivityStyleSheet());
    buildElements();
    Timer1.setInterval(3600);
    timpd.setInterval(1500);
    timhint.setInterval(15);
    tim_hint.setInterval(1000);
    connectHandlers();
}

Tfrm_WordPinXie::~Tfrm_WordPinXie()
{
    m_state.audio().freeChannel(m_keyClick);
}

void Tfrm_WordPinXie::FormShow()
{
    // The drill keeps the lesson it was opened on, whatever is selected meanwhile.
    m_words = m_state.words;
    m_wordFile = m_state.lesson.VolumeWordFile;
    Timer1.start();
    // The rule line starts with its first rule rather than blank until the timer's first turn.
    m_rulePhase = 0;
    Timer1Timer();
    pnlwordmainResize();
    m_index = 0;
    ShowSpellingWord();
}

void Tfrm_WordPinXie::FormClose()
{
    Timer1.stop();
    timhint.stop();
}

void Tfrm_WordPinXie::playEffect(const QString& file)
{
    PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.dataPath(u"sndsoft/"_s + file));
}

void Tfrm_WordPinXie::playCurrentWord()
{
    if (!hasWord())
        return;
    const QString& text = rb_english->isChecked() ? m_words.English[m_index] : m_words.Chinese[m_index];
    PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(text));
}

void Tfrm_WordPinXie::ShowSpellingWord()
{
    const bool any = hasWord();
    for (QWidget* control :
        std::initializer_list<QWidget*> { txtword, btnjudge, btnfav, btnhint, btninfohint })
        control->setEnabled(any);
    if (!any) {
        lblchinese->clear();
        lblstate->clear();
        lblwordhint->clear();
        return;
    }
    lblwordhint->setText(m_words.English[m_index]);
    lblchinese->setText(u"  "_s + m_words.Chinese[m_index]);
    lblstate->setText(
        u"第"_s + QString::number(m_index + 1) + u"词，共"_s + QString::number(m_words.size()) + u"词"_s);
    txtword->clear();
    txtword->setFocus();
    m_wrongAttempts = 0;
    playCurrentWord();
}

void Tfrm_WordPinXie::txtwordKeyUp(int key)
{
    if (txtword->text().isEmpty()) {
        lblinfo->show();
        tim_hint.start();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        judgeTyped(Judge::Enter);
        return;
    }
    PlaySoundFile(m_state.audio(), m_keyClick, m_state.dataPath(u"sndsoft/tip.mp3"_s));
    if (hasWord() && AnswerMatches(txtword->text(), m_words.English[m_index], PlainAnswerRule()))
        rightAnswer(Judge::Typing);
}

void Tfrm_WordPinXie::btnjudgeClick()
{
    judgeTyped(Judge::Button);
}

void Tfrm_WordPinXie::judgeTyped(Judge judge)
{
    if (!hasWord())
        return;
    if (AnswerMatches(txtword->text(), m_words.English[m_index], WordSpellingRule()))
        rightAnswer(judge);
    else
        wrongAnswer(judge);
}

void Tfrm_WordPinXie::wrongAnswer(Judge judge)
{
    imgwrong->show();
    timpd.start();
    playEffect(u"think.mp3"_s);
    ++m_wrongAttempts;
    const int nodeIndex = m_words.NodeIndex[m_index];
    if (m_wrongAttempts < kAttemptsToMark) {
        UpdateWordAttributes(m_wordFile, nodeIndex, u"TestTotal"_s, u"1"_s);
        return;
    }
    // The pupil is told only when the word really went into the book.
    if (UpdateWordAttributes(m_wordFile, nodeIndex, u"Fav"_s, u"1"_s, u"TestTotal"_s, u"1"_s)) {
        m_state.prompt().info(
            u"拼写次数超过3次，该单词已被自动加入到生词本中！\r\r以后可通过生词练习，以达到巩固本词的目的！"_s,
            u"提示！"_s);
    }
    m_wrongAttempts = 0;
    if (judge == Judge::Enter)
        imgwrong->hide();
}

void Tfrm_WordPinXie::rightAnswer(Judge judge)
{
    UpdateWordAttributes(
        m_wordFile, m_words.NodeIndex[m_index], u"TestRight"_s, u"1"_s, u"TestTotal"_s, u"1"_s);
    playEffect(u"right_"_s + QString::number(m_state.random().bounded(kRightSounds)) + u".mp3"_s);
    if (m_index < m_words.size() - 1) {
        if (judge != Judge::Enter) {
            const QPointer<Tfrm_WordPinXie> alive(this);
            m_state.pause().wait(kRightPause);
            if (alive.isNull())
                return;
        }
        ++m_index;
        ShowSpellingWord();
        return;
    }
    const bool again = m_state.prompt().question(
        u"本单元中的单词已经全部拼写完毕，您是否要重新进行单词拼写呢？\r\r点击是，将重新开始本单元中单词的拼写练习，点击否，直接退出本学习界面。"_s,
        u"是否重新开始拼写训练？"_s);
    if (again) {
        m_index = 0;
        ShowSpellingWord();
    } else {
        close();
    }
}

void Tfrm_WordPinXie::btnfavClick()
{
    if (hasWord()) {
        AddToNewWordBook(
            m_state.prompt(), m_wordFile, m_words.NodeIndex[m_index], m_words.English[m_index], u"提示！"_s);
    }
}

void Tfrm_WordPinXie::btnclearClick()
{
    txtword->clear();
}

void Tfrm_WordPinXie::btnexitClick()
{
    close();
}

void Tfrm_WordPinXie::btn_wordsndClick()
{
    playCurrentWord();
}

void Tfrm_WordPinXie::Label1Click()
{
    rb_chinese->setChecked(true);
}

void Tfrm_WordPinXie::Label2Click()
{
    rb_english->setChecked(true);
}

void Tfrm_WordPinXie::btnhintClick()
{
    if (!hasWord())
        return;
    lblinfohint->hide();
    lblwordhint->resize(lblwordhint->width(), m_hintHeight);
    lblwordhint->show();
    lblwordhint->raise();
    timhint.start();
}

void Tfrm_WordPinXie::timhintTimer()
{
    const int height = lblwordhint->height() - 1;
    if (height > 0) {
        lblwordhint->resize(lblwordhint->width(), height);
        return;
    }
    timhint.stop();
    lblwordhint->hide();
    lblwordhint->resize(lblwordhint->width(), m_hintHeight);
    lblinfohint->show();
}

void Tfrm_WordPinXie::Timer1Timer()
{
    static const QString rules[] = { u"1. 单词如果拼写正确会自动判断。"_s,
        u"2. 三次拼写不正确的单词，会自动加入生词本。"_s, u"3. 输入单词后，按回车键可进行判断。"_s };
    lblinfohint->setText(rules[m_rulePhase]);
    m_rulePhase = (m_rulePhase + 1) % 3;
}

void Tfrm_WordPinXie::timpdTimer()
{
    imgwrong->hide();
    timpd.stop();
}

void Tfrm_WordPinXie::tim_hintTimer()
{
    lblinfo->hide();
    tim_hint.stop();
}

} // namespace lumoro
