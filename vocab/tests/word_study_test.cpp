// Word study offscreen on the fake engine: a lesson's words from a word file built here, with
// example sentences and their spans, pictures on disk, and the new-word mark read back from disk.
#include "content/text_codec.h"
#include "vocab/study_label.h"
#include "vocab/word_study.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/tests/window_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <vector>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// One sentence slot of a word as the test writes it; empty fields leave the slot unused.
struct Example
{
    QString sentence;
    QString translation;
    QString span; // "start,end" as stored (decoded)
};

// withoutSentenceAttributes leaves out every juzi, juyi and snd_juzi attribute of the word.
struct StudyWord
{
    const char* element = "lesson101";
    QString english;
    QString chinese;
    QList<Example> examples;
    bool withoutSentenceAttributes = false;
};

// Text values go through EncodeStoredText as the stored format needs, while yinbiao is written
// plain; every word with sentence attributes gets all five slots, filled with empty values past
// its examples.
QByteArray StudyWordFile(const QList<StudyWord>& words)
{
    const auto enc = [](const QString& text) { return EncodeStoredText(text).toUtf8(); };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hanzi>\n";
    for (const StudyWord& w : words) {
        xml += "  <" + QByteArray(w.element) + " English=\"" + enc(w.english) + "\" Chinese=\""
            + enc(w.chinese) + "\" info=\"" + enc(u"(n.名词)"_s) + "\" yinbiao=\"/" + w.english.toUtf8()
            + "/\" Fav=\"\" TestRight=\"\" TestTotal=\"\"";
        if (!w.withoutSentenceAttributes) {
            for (int slot = 0; slot < 5; ++slot) {
                const Example e = w.examples.value(slot);
                const QByteArray n = QByteArray::number(slot + 1);
                xml += " juzi" + n + "=\"" + enc(e.sentence) + "\" juyi" + n + "=\"" + enc(e.translation)
                    + "\" snd_juzi" + n + "=\"" + enc(e.span) + "\"";
            }
        }
        xml += "/>\n";
    }
    return xml + "</hanzi>\n";
}

class WordStudyTest : public WindowTest
{
protected:
    WordStudyTest()
    {
        // A fixed area gives the layout checks, such as picture width and the translation sitting
        // below the sentence, a known size.
        area.resize(1100, 640);
        // Span playback needs the sentence file to exist on disk.
        WriteBytes(sound(u"systxt/Snd_Sentence.dat"_s), "sentences");
    }
    void lesson(const QList<StudyWord>& words, const QString& tag = u"lesson101"_s)
    {
        // The fillers sit in lesson900, so they pad the file without joining the lesson being
        // read; sound files are written only for the given words.
        QList<StudyWord> file = words;
        // A volume word file holds at least five words.
        for (int i = int(file.size()); i < 5; ++i)
            file.append({ "lesson900", u"filler"_s + QString::number(i), u"填充"_s, {} });
        WriteBytes(wordFile(1), StudyWordFile(file));
        state.lesson.VolumeWordFile = wordFile(1);
        state.lesson.LessonTag = tag;
        state.words = ReadLessonWords(wordFile(1), tag).lists;
        for (const StudyWord& w : words)
            WriteBytes(state.wordSoundPath(w.english), "x");
    }
    Tfrmwordstudy& open()
    {
        // OpenWordStudy returns the window as a plain widget and nullptr when the lesson is empty;
        // the window is then sized to fill the area.
        study = static_cast<Tfrmwordstudy*>(OpenWordStudy(state, &area));
        EXPECT_NE(study, nullptr);
        area.show();
        study->setGeometry(area.rect());
        study->show();
        return *study;
    }
    void writePicture(const QString& file, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QDir().mkpath(sound(u"picture"_s));
        ASSERT_TRUE(image.save(sound(u"picture/"_s + file)));
    }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    QString sentenceFile() { return state.dataPath(u"systxt/Snd_Sentence.dat"_s); }
    // value() returns an empty string when nothing has played, where indexing at -1 would be out
    // of range.
    QString lastPlayed() const { return audio.playedFiles().value(audio.playedFiles().size() - 1); }

    QWidget area;
    Tfrmwordstudy* study = nullptr;
};

TEST_F(WordStudyTest, TheFirstWordWithItsPictureSentencesAndSound)
{
    // The second example's span has no comma, so its row shows no speaker button.
    lesson({ { "lesson101", u"pen"_s, u"钢笔"_s,
                 { { u"I have a pen."_s, u"我有一支钢笔。"_s, u"0:01.00,0:02.50"_s },
                     { u"This is my pen."_s, u"这是我的钢笔。"_s, u"bad"_s } } },
        { "lesson101", u"ruler"_s, u"尺子"_s, {} } });
    writePicture(u"pen.png"_s, QSize(150, 90));
    open();

    EXPECT_EQ(study->lblword->text(), u"　pen　"_s);
    EXPECT_EQ(study->lblyinbiao->text(), u"/pen/"_s);
    EXPECT_EQ(study->lblchinese->text(), u"钢笔"_s);
    EXPECT_EQ(study->lblmean->text(), u" (n.名词)"_s);
    EXPECT_EQ(study->lblword_state->text(), u"第1词，共2词。"_s);
    // A 150-pixel picture keeps its width, as StudyPictureWidth keeps widths up to 200.
    EXPECT_EQ(study->imgself->width(), 150);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"pen"_s));

    // There are always five rows; unused ones are hidden.
    ASSERT_EQ(study->sentenceRows.size(), 5);
    EXPECT_TRUE(study->lbl_liju->isVisible());
    EXPECT_EQ(study->sentenceRows[0].sentence->text(), u"1、I have a pen."_s);
    EXPECT_EQ(study->sentenceRows[0].translation->text(), u" 　我有一支钢笔。"_s);
    EXPECT_TRUE(study->sentenceRows[0].speaker->isVisible());
    EXPECT_TRUE(study->sentenceRows[1].sentence->isVisible());
    EXPECT_FALSE(study->sentenceRows[1].speaker->isVisible()) << "a span text without a comma has no speaker";
    EXPECT_FALSE(study->sentenceRows[2].sentence->isVisible());
    EXPECT_GT(study->sentenceRows[0].translation->y(), study->sentenceRows[0].sentence->geometry().bottom());

    // A word without sentences and without a picture.
    study->btnnextClick();
    EXPECT_EQ(study->lblword_state->text(), u"第2词，共2词。"_s);
    EXPECT_FALSE(study->lbl_liju->isVisible());
    EXPECT_FALSE(study->sentenceRows[0].sentence->isVisible());
    // With no picture file the picture width is 0.
    EXPECT_EQ(study->imgself->width(), 0);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"ruler"_s));
}

TEST_F(WordStudyTest, AOneWordLessonSaysWhereItEndsAndAutoBrowsingStops)
{
    lesson({ { "lesson101", u"kite"_s, u"风筝"_s, {} } });
    open();
    const PromptRequest last { PromptKind::Info, u"已经是所学课程的最后一个单词了！"_s, u"单词浏览说明！"_s };
    const PromptRequest first { PromptKind::Info, u"已经是所学课程的第一个单词了！"_s, u"单词浏览说明！"_s };

    click(study->btnnext);
    click(study->btnpre);
    EXPECT_EQ(prompt.shown(), (QList<PromptRequest> { last, first }));

    // Auto browsing ticks every 4000 ms; a tick on the last word shows the last-word prompt, stops
    // the timer, unticks the box and stays on word 0.
    click(study->chkauto);
    EXPECT_TRUE(study->timauto.isActive());
    EXPECT_EQ(study->timauto.interval(), 4000);
    prompt.clear();
    study->timautoTimer();
    EXPECT_EQ(prompt.shown(), QList<PromptRequest> { last });
    EXPECT_FALSE(study->timauto.isActive());
    EXPECT_FALSE(study->chkauto->isChecked());
    EXPECT_EQ(study->StudyWordIndex, 0);
}

TEST_F(WordStudyTest, AutoBrowsingShowsTheNextWordEveryTickWithItsSound)
{
    lesson({ { "lesson101", u"red"_s, u"红色"_s, {} }, { "lesson101", u"blue"_s, u"蓝色"_s, {} } });
    open();
    study->Label2Click(); // the caption ticks the box
    ASSERT_TRUE(study->timauto.isActive());
    study->timautoTimer();
    EXPECT_EQ(study->lblword_state->text(), u"第2词，共2词。"_s);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"blue"_s));
    // The second tick finds the last word and stops.
    study->timautoTimer();
    EXPECT_FALSE(study->timauto.isActive());
}

// Each label and button of a sentence asks for its span; the span player decides what plays.
TEST_F(WordStudyTest, SentenceSpansPlayFromTheSentenceFileOnlyWhenTheirTimesAllowIt)
{
    // The expected positions follow 176400 bytes a second: a start of 0:01.00 is 176400 and
    // 0:03.00 is 3 × 176400 = 529200; an end of 0:00.00 plays to the end of the file.
    const struct
    {
        QString span;
        bool plays;
        qint64 position; // bytes: 176400 a second on the fake engine
    } cases[] = {
        { u"0:01.00,0:02.50"_s, true, 176400 },
        { u"0:00.00,0:02.00"_s, true, 0 }, // from the beginning of the file
        { u"0:03.00,0:00.00"_s, true, 3 * 176400 }, // to the end of the file
        { u"0:02.00,0:02.00"_s, false, 0 }, // equal times
        { u""_s, false, 0 }, // no span
        { u"x:yy,0:01.00"_s, false, 0 }, // a time that cannot be read
    };
    QList<Example> examples;
    for (const auto& c : cases)
        examples.append({ u"Sentence "_s + c.span, u"句子"_s, c.span });
    // Five slots hold the first five cases on the first word; the sixth goes to the second word,
    // so case 5 moves on and uses row 0 again.
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, examples.mid(0, 5) },
        { "lesson101", u"dog"_s, u"狗"_s, examples.mid(5) } });
    open();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.span.toStdString());
        if (i == 5)
            study->btnnextClick();
        const SentenceRow& row = study->sentenceRows[i % 5];
        for (QWidget* target : { static_cast<QWidget*>(row.sentence), static_cast<QWidget*>(row.translation),
                 static_cast<QWidget*>(row.speaker) }) {
            // Hidden targets, such as a missing speaker, cannot be clicked and are skipped.
            if (!target->isVisible())
                continue;
            audio.clearLog();
            click(target);
            const bool played
                = audio.log().contains(u"play "_s + QString::number(study->spanPlayer().FHandle));
            EXPECT_EQ(played, c.plays) << target->objectName().toStdString();
            if (c.plays) {
                EXPECT_EQ(audio.channel(study->spanPlayer().FHandle)->path, sentenceFile());
                EXPECT_EQ(audio.position(study->spanPlayer().FHandle), c.position);
            }
        }
        // The speaker shows only when the start time before the comma is longer than four
        // characters: "0:02.00,0:02.00" has one yet plays nothing, while "x:yy" and an empty span
        // have none.
        EXPECT_EQ(row.speaker->isVisible(), c.span.section(u',', 0, 0).size() > 4);
    }
}

TEST_F(WordStudyTest, AWordWhoseSentencesCannotBeReadLeavesTheOthersTheirOwn)
{
    StudyWord broken { "lesson101", u"bag"_s, u"书包"_s, {} };
    broken.withoutSentenceAttributes = true;
    lesson({ { "lesson101", u"book"_s, u"书"_s, { { u"A book."_s, u"一本书。"_s, u"0:01.00,0:02.00"_s } } },
        broken,
        { "lesson101", u"desk"_s, u"书桌"_s, { { u"A desk."_s, u"一张书桌。"_s, u"0:03.00,0:04.00"_s } } } });
    open();
    // Three lesson words with five slots each make 15, so the word without attributes still takes
    // its five places and the next word's example keeps its own slot.
    EXPECT_EQ(study->sentences().sentences.size(), 15);
    study->btnnextClick();
    EXPECT_FALSE(study->lbl_liju->isVisible());
    study->btnnextClick();
    EXPECT_EQ(study->sentenceRows[0].sentence->text(), u"1、A desk."_s);
    // The sentence label's hint is the start time of its span.
    EXPECT_EQ(study->sentenceRows[0].sentence->hint, u"0:03.00"_s);
}

TEST_F(WordStudyTest, NothingPlaysWhileRecordingAndAnotherWordStopsTheRecording)
{
    audio.setRecordingAvailable(true);
    state.RecordingAvailable = true;
    // One microphone input is enough for the recorder to show.
    audio.setRecordInputs({ { u"Microphone"_s, true, RecordInputKind::Microphone, 0.5f } });
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, { { u"A cat."_s, u"一只猫。"_s, u"0:01.00,0:02.00"_s } } },
        { "lesson101", u"dog"_s, u"狗"_s, {} } });
    open();
    ASSERT_TRUE(study->recorder->isVisible());
    click(study->recorder->bRecord);
    ASSERT_TRUE(study->recorder->isRecording());

    audio.clearLog();
    // The word, its Chinese, the sound button and a sentence each answer with the guard prompt
    // while recording, and nothing reaches the audio log.
    for (QWidget* target : { static_cast<QWidget*>(study->lblword), static_cast<QWidget*>(study->lblchinese),
             static_cast<QWidget*>(study->btn_wordsnd),
             static_cast<QWidget*>(study->sentenceRows[0].sentence) })
        click(target);
    const PromptRequest guard { PromptKind::Info,
        u"当前正在录音，不支持单词和句子的朗读噢~~\r\r\r请点击“停止”录音的按钮后，再点击相应的单词或句子即可发音。"_s,
        u"录音说明！"_s };
    EXPECT_EQ(prompt.shown(), QList<PromptRequest>(4, guard));
    EXPECT_TRUE(audio.log().isEmpty()) << audio.log().join(u", "_s).toStdString();

    // Moving to another word stops the recording, which the log shows as "record stop".
    click(study->btnnext);
    EXPECT_FALSE(study->recorder->isRecording());
    EXPECT_TRUE(audio.log().contains(u"record stop"_s));
    EXPECT_EQ(study->recorder->lPos->text(), u"可点击“开始录音”，进行发音对比。"_s);
    prompt.clear();
    // Play after the stop answers with a prompt under that title.
    click(study->recorder->bPlay);
    EXPECT_EQ(prompt.last().title, u"播放说明！"_s);
}

TEST_F(WordStudyTest, AddingToTheNewWordBookConfirmsOnlyASaveThatWorked)
{
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, {} }, { "lesson101", u"dog"_s, u"狗"_s, {} } });
    open();
    click(study->btnfav);
    EXPECT_EQ(storedWord(1, 0).Fav, u"1"_s);
    EXPECT_EQ(prompt.last(),
        (PromptRequest { PromptKind::Info,
            u"单词[ cat ]已经成功加入生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s,
            u"单词浏览说明！"_s }));

    prompt.clear();
    // With the word file removed the save fails, and the single prompt must not report success.
    QFile::remove(wordFile(1));
    click(study->btnfav);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_NE(prompt.last().text.left(6), u"单词[ ca"_s) << "no success after a failed save";
    EXPECT_FALSE(prompt.last().text.contains(u"成功加入"_s));
}

// The word starts at 36 points; large gives 50 for the word, 32 for sentences and 25 for
// translations, and plays the word a second time, the first being on opening.
TEST_F(WordStudyTest, TheSizeButtonsShowTheWordAgainLargerAndPlayIt)
{
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, { { u"A cat."_s, u"一只猫。"_s, u"0:01.00,0:02.00"_s } } } });
    open();
    EXPECT_EQ(study->lblword->font().pointSize(), 36);
    audio.clearLog();
    click(study->Label5); // the caption "大" chooses its button
    EXPECT_TRUE(study->rb_large->isChecked());
    EXPECT_EQ(study->FontScale, 32);
    EXPECT_EQ(study->lblword->font().pointSize(), 50);
    EXPECT_EQ(study->sentenceRows[0].sentence->font().pointSize(), 32);
    EXPECT_EQ(study->sentenceRows[0].translation->font().pointSize(), 25);
    EXPECT_EQ(audio.playedFiles().count(state.wordSoundPath(u"cat"_s)), 2);
    click(study->rb_normal);
    // Normal puts the Chinese back at 24 points.
    EXPECT_EQ(study->lblchinese->font().pointSize(), 24);
}

TEST_F(WordStudyTest, TheAllWordsViewListsEveryWordAndAddsFromItsList)
{
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, { { u"A cat."_s, u"一只猫。"_s, u"0:01.00,0:02.00"_s } } },
        { "lesson101", u"dog"_s, u"狗"_s, {} }, { "lesson101", u"pig"_s, u"猪"_s, {} } });
    open();
    click(study->chkauto);
    // Opening the list stops auto browsing and unticks its box.
    click(study->btnall);
    EXPECT_TRUE(study->allWordsShown());
    EXPECT_FALSE(study->timauto.isActive());
    EXPECT_FALSE(study->chkauto->isChecked());
    EXPECT_EQ(study->lbl_wordtotal->text(), u"　　本单元共有单词数：3个"_s);
    EXPECT_EQ(study->lblper->text(), u"已完成百分比：66%"_s);
    EXPECT_TRUE(study->pnlhide->isHidden());
    EXPECT_TRUE(study->allWordsProgress->isHidden());

    QWidget* list = study->allWords->widget();
    // The list's children are named by index: word 1 is dog, sentence 0_0 is the first word's
    // first sentence, and button 2 belongs to pig.
    auto* dog = list->findChild<StudyLabel*>(u"lbl_listword1"_s);
    ASSERT_NE(dog, nullptr);
    audio.clearLog();
    // The list scrolls so that the click lands on a visible part of the target.
    study->allWords->ensureWidgetVisible(dog);
    click(dog);
    EXPECT_EQ(lastPlayed(), state.wordSoundPath(u"dog"_s));
    ASSERT_NE(list->findChild<StudyLabel*>(u"lbl_listjuzi0_0"_s), nullptr);
    EXPECT_EQ(list->findChild<StudyLabel*>(u"lbl_listjuzi0_0"_s)->text(), u"1、A cat."_s);

    auto* add = list->findChild<QToolButton*>(u"btn_shengci2"_s);
    ASSERT_NE(add, nullptr);
    study->allWords->ensureWidgetVisible(add);
    click(add);
    EXPECT_EQ(storedWord(1, 2).Fav, u"1"_s);
    EXPECT_EQ(prompt.last().text,
        u"单词[ pig ]已经成功加入到本册的生词本！\r\r可通过生词练习进行专项训练，以达到巩固本词的目的！"_s);

    // Going back shows the one-word view on the word it had before.
    click(study->btnword_xiangjie);
    EXPECT_FALSE(study->allWordsShown());
    EXPECT_TRUE(study->pnlword_xiangjie->isVisible());
    EXPECT_EQ(study->lblword->text(), u"　cat　"_s) << "the one-word view kept its word";
}

TEST_F(WordStudyTest, AnEmptyLessonOpensTheNoWordsPanelInstead)
{
    // lesson105 has no words in the file, so the loaded lists are empty.
    lesson({ { "lesson101", u"cat"_s, u"猫"_s, {} } }, u"lesson105"_s);
    ASSERT_TRUE(state.words.isEmpty());
    EXPECT_EQ(OpenWordStudy(state, &area), nullptr);
    EXPECT_EQ(host.noWordsTitles, QStringList { u"学习说明！"_s });
    EXPECT_EQ(OpenWordStudy(state, nullptr), nullptr) << "nothing is made at start-up";
}

TEST(WordStudyPictures, OnlyAPlainFileNameFindsAPictureInTheExtensionOrder)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // Both gif and jpg exist for pen, so the result shows the extension order; bag.JPEG shows that
    // the extension's case is kept.
    for (const char* file : { "pen.gif", "pen.jpg", "bag.JPEG", "ice cream.bmp" })
        WriteBytes(folder + u"Data/picture/"_s + QLatin1StringView(file), "x");
    // A file outside picture/ must not be reached through separators, "..", ":" or "?", and an
    // empty word finds nothing.
    WriteBytes(folder + u"Data/secret.png"_s, "x");
    const struct
    {
        QString word;
        QString found; // under Data/picture/, empty for none
    } cases[] = {
        { u"pen"_s, u"pen.gif"_s },
        { u"bag"_s, u"bag.JPEG"_s },
        { u"ice cream"_s, u"ice cream.bmp"_s },
        { u"cat"_s, QString() },
        { u"../secret"_s, QString() },
        { u"..\\secret"_s, QString() },
        { u"picture/../secret"_s, QString() },
        { u"a:b"_s, QString() },
        { u"who?"_s, QString() },
        { QString(), QString() },
    };
    for (const auto& c : cases) {
        const QString expected = c.found.isEmpty() ? QString() : folder + u"Data/picture/"_s + c.found;
        EXPECT_EQ(StudyPicturePath(folder, c.word), expected) << c.word.toStdString();
    }
    // An empty size gives 0, a width up to 200 is kept, and 201 jumps to 320.
    EXPECT_EQ(StudyPictureWidth(QSize()), 0);
    EXPECT_EQ(StudyPictureWidth(QSize(200, 900)), 200);
    EXPECT_EQ(StudyPictureWidth(QSize(201, 50)), 320);
}

} // namespace
} // namespace lumoro
