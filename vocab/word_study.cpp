// Word study: showing a word, browsing, the size buttons, playing words, meanings and sentences,
// and the new-word book.
#include "vocab/word_study.h"

#include "services/error_report.h"
#include "services/prompt.h"
#include "vocab/study_label.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/new_word_adding.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Title of every browsing and new-word-book prompt in this window.
const QString kBrowseTitle = u"单词浏览说明！"_s;

// Point sizes by the chosen text size (FontScale 20, 26, 32).
struct StudyFontSizes
{
    int word;
    int meaning; // lblchinese, lblmean, lblyinbiao
    int meaningCaption; // lblcy
    int examplesCaption; // " 例句:　"
    int sentence;
    int translation;
};

// These are thresholds, not exact values: 32 or more takes the largest set, 26 to 31 the middle
// one, and anything lower, the default 20 included, the smallest.
StudyFontSizes FontSizesFor(int fontScale)
{
    if (fontScale >= 32)
        return { 50, 30, 25, 24, 32, 25 };
    if (fontScale >= 26)
        return { 42, 24, 22, 21, 26, 22 };
    return { 36, 19, 20, 19, 20, 18 };
}

} // namespace

// Returns the new window or nullptr. A missing work area returns before anything else; an empty
// word list calls CheckLessonWords on the main window when there is one.
QWidget* OpenWordStudy(ProgramState& state, QWidget* workArea)
{
    if (workArea == nullptr)
        return nullptr;
    if (state.words.isEmpty()) {
        if (state.mainWindow != nullptr)
            state.mainWindow->CheckLessonWords(u"学习说明！"_s);
        return nullptr;
    }
    return new Tfrmwordstudy(state, workArea);
}

// FormCreate dereferences recorder, so it runs only after buildElements has made it.
Tfrmwordstudy::Tfrmwordstudy(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent)
    , m_span(state.audio(), state.soundBuffer)
    , m_progress(state.prompt())
{
    setObjectName(u"frmwordstudy"_s);
    setWindowTitle(u"单词详解"_s);
    buildElements();
    connectHandlers();
    FormCreate();
}

Tfrmwordstudy::~Tfrmwordstudy()
{
    // Both timers are stopped so neither ticks while the window is torn down.
    timauto.stop();
    m_span.FTimer.stop();
}

void Tfrmwordstudy::FormCreate()
{
    FontScale = 20;
    m_span.FTimer.stop();
    // Pressing record first stops any example sentence still playing.
    recorder->beforeRecordPress = [this] { stopSentence(); };
    recorder->RecorderSetup();
}

// Each showing restarts at word 0, working on copies of the state's current words, word file and
// notes.
void Tfrmwordstudy::FormShow()
{
    if (!recorder->hasKnownDevice())
        recorder->hide();
    // The window keeps the lesson it was opened on, whatever is selected meanwhile.
    m_words = m_state.words;
    m_wordFile = m_state.lesson.VolumeWordFile;
    m_info = m_words.Info;
    StudyWordIndex = 0;
    // Example sentences are read from the lesson's word file for its node indexes.
    m_sentences = ReadStudySentences(m_wordFile, m_words.NodeIndex);
    ShowWord();
    FormResize();
}

void Tfrmwordstudy::FormClose()
{
    IgnoreFailure("closing word study", [this] {
        recorder->RecorderReset();
        recorder->RecorderClose();
    });
    IgnoreFailure("stopping the sentence of word study", [this] { ReleaseSpan(m_span); });
    timauto.stop();
}

void Tfrmwordstudy::ShowWord()
{
    const int count = int(m_words.size());
    // An index out of range, which covers an empty list, shows nothing and plays nothing.
    if (StudyWordIndex < 0 || StudyWordIndex >= count)
        return;
    const int i = StudyWordIndex;
    const QString word = m_words.English.value(i);
    lblword->setText(u"　"_s + word + u"　"_s);
    lblword->hint = word;
    btn_wordsnd->setProperty("hint", word);
    lblchinese->setText(m_words.Chinese.value(i));
    lblchinese->hint = m_words.Chinese.value(i);
    lblyinbiao->setText(m_words.Yinbiao.value(i));
    lblmean->setText(u" "_s + m_info.value(i));
    showPicture(word);
    // The counter is 1-based: index 0 of 5 words reads 第1词，共5词。
    lblword_state->setText(
        u"第"_s + QString::number(i + 1) + u"词，共"_s + QString::number(count) + u"词。"_s);
    applyFontSizes();
    placeWordLine();
    layOutSentences();
    // Each shown word resets the recorder with that word's sound as model, stops any sentence and
    // plays the word; a failed play is ignored.
    recorder->RecorderReset();
    recorder->setModelSound(m_state.wordSoundPath(word));
    stopSentence();
    IgnoreFailure("playing a word of word study",
        [this, &word] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(word)); });
}

void Tfrmwordstudy::applyFontSizes()
{
    // Sets point sizes only and keeps each widget's other font settings. The sentence rows get the
    // sentence and translation sizes.
    const StudyFontSizes sizes = FontSizesFor(FontScale);
    const auto setSize = [](QWidget* widget, int points) {
        QFont f = widget->font();
        f.setPointSize(points);
        widget->setFont(f);
    };
    setSize(lblword, sizes.word);
    for (QWidget* label : { static_cast<QWidget*>(lblchinese), static_cast<QWidget*>(lblmean),
             static_cast<QWidget*>(lblyinbiao) })
        setSize(label, sizes.meaning);
    setSize(lblcy, sizes.meaningCaption);
    setSize(lbl_liju, sizes.examplesCaption);
    for (const SentenceRow& row : std::as_const(sentenceRows)) {
        setSize(row.sentence, sizes.sentence);
        setSize(row.translation, sizes.translation);
    }
}

// The width rule is 0 when no picture path exists, 2 when the file cannot be decoded, and
// otherwise StudyPictureWidth of the picture's size; layOutPicture runs after it.
void Tfrmwordstudy::showPicture(const QString& englishWord)
{
    m_picture = QPixmap();
    imgself->clear();
    const QString path = StudyPicturePath(m_state.programFolder, englishWord);
    if (!path.isEmpty()) {
        QImageReader reader(path);
        const QImage image = reader.read();
        m_picture = QPixmap::fromImage(image);
        // A picture file whose size cannot be read leaves a narrow empty box.
        m_pictureWidth = m_picture.isNull() ? 2 : StudyPictureWidth(m_picture.size());
    } else {
        m_pictureWidth = 0;
    }
    layOutPicture();
}

void Tfrmwordstudy::btnnextClick()
{
    // At the last word, auto-browse is stopped and its box unchecked, so the timer does not raise
    // the same message on every tick.
    if (StudyWordIndex < int(m_words.size()) - 1) {
        ++StudyWordIndex;
        ShowWord();
        return;
    }
    timauto.stop();
    chkauto->setChecked(false);
    m_state.prompt().info(u"已经是所学课程的最后一个单词了！"_s, kBrowseTitle);
}

void Tfrmwordstudy::btnpreClick()
{
    // There is no wrap at the first word, only a message.
    if (StudyWordIndex > 0) {
        --StudyWordIndex;
        ShowWord();
        return;
    }
    m_state.prompt().info(u"已经是所学课程的第一个单词了！"_s, kBrowseTitle);
}

void Tfrmwordstudy::timautoTimer()
{
    btnnextClick();
}

void Tfrmwordstudy::chkautoClick()
{
    if (chkauto->isChecked())
        timauto.start();
    else
        timauto.stop();
}

void Tfrmwordstudy::Label2Click()
{
    // chkautoClick is called after the toggle so the timer starts or stops to match the box.
    chkauto->setChecked(!chkauto->isChecked());
    chkautoClick();
}

void Tfrmwordstudy::rb_largeClick(QRadioButton* button)
{
    if (button == nullptr)
        return;
    button->setChecked(true);
    // The button's Tag property becomes the scale. ShowWord then redraws and also plays the word
    // again.
    FontScale = button->property("Tag").toInt();
    ShowWord();
}

void Tfrmwordstudy::btnfavClick()
{
    const int i = StudyWordIndex;
    if (i < 0 || i >= int(m_words.size()))
        return;
    // Adds the shown word through its node index in the lesson's word file.
    AddToNewWordBook(m_progress, m_state.prompt(), m_wordFile, m_words.NodeIndex.value(i),
        m_words.English.value(i), kBrowseTitle);
}

void Tfrmwordstudy::addListedWord(int index)
{
    if (index < 0 || index >= int(m_words.size()))
        return;
    // Same as btnfavClick, but for a listed word and with the volume-book wording.
    AddToNewWordBook(m_progress, m_state.prompt(), m_wordFile, m_words.NodeIndex.value(index),
        m_words.English.value(index), kBrowseTitle, NewWordWording::VolumeBook);
}

void Tfrmwordstudy::btnexitClick()
{
    close();
}

void Tfrmwordstudy::FTimerTimer()
{
    PollSpan(m_span);
}

// Returns true, after an information prompt, while the recorder is recording; every play request
// checks this first.
bool Tfrmwordstudy::refusedWhileRecording()
{
    if (!recorder->isRecording())
        return false;
    m_state.prompt().info(
        u"当前正在录音，不支持单词和句子的朗读噢~~\r\r\r请点击“停止”录音的按钮后，再点击相应的单词或句子即可发音。"_s,
        u"录音说明！"_s);
    return true;
}

void Tfrmwordstudy::playWordText(const QString& text)
{
    if (refusedWhileRecording())
        return;
    IgnoreFailure("playing a word of word study",
        [this, &text] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, m_state.wordSoundPath(text)); });
}

void Tfrmwordstudy::playSentence(const QString& startText, const QString& endText)
{
    if (refusedWhileRecording())
        return;
    // No span for these texts means silence; otherwise the span is played from the data folder's
    // sentence sound file.
    const std::optional<SentenceSpan> span = SentenceSpanFor(startText, endText);
    if (!span)
        return;
    const QString file = m_state.dataPath(u"systxt/Snd_Sentence.dat"_s);
    IgnoreFailure("playing an example sentence",
        [this, &file, &span] { PlayFileSpan(m_span, file, span->start, span->end); });
}

void Tfrmwordstudy::stopSentence()
{
    StopSpan(m_span);
}

void Tfrmwordstudy::FormMouseWheel(int delta)
{
    // A negative delta steps down. The all-words view exists only while it is open; the one-word
    // view's scroll area always gets the step.
    const QScrollBar::SliderAction action
        = delta < 0 ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub;
    if (allWords != nullptr)
        allWords->verticalScrollBar()->triggerAction(action);
    sbox->verticalScrollBar()->triggerAction(action);
}

} // namespace lumoro
