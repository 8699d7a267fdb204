// Pupil paths of the lesson windows, on lessons written into the edition by each test: lesson
// study from the lesson menu's card 课文同步, sentence practice from " 句子练习 " and word-order
// sentences from "连词成句", with real clicks on their controls. Timers are stepped with fire();
// draws come from the seeded random source; the fake sound engine reads every sound as 10 s.
#include "app/tests/pupil/pupil_path.h"
#include "content/content_limits.h"
#include "content/text_codec.h"
#include "drills/word_order.h"
#include "lessons/tests/compressed_fixture.h"
#include "reading/lesson_study.h"
#include "reading/sentence_practice.h"
#include "widgets/choice_options.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

constexpr double kBytesPerSecond = 176400;

QString Timed(double seconds, const QString& text = {})
{
    return QString::asprintf("[0:%05.2f]", seconds) + text;
}

class LessonWindowPaths : public PupilPath
{
protected:
    // Lesson study from the lesson menu's card, its list built.
    Tfrm_kwxx* openLessonStudy()
    {
        clickMovie(u"btnwbdd"_s);
        auto* study = widget<Tfrm_kwxx>(u"frm_kwxx"_s);
        if (study != nullptr)
            fire(study->Timer1);
        return study;
    }
    static QList<int> shownLines(const Tfrm_kwxx& study)
    {
        QList<int> lines;
        for (const Tfrm_kwxx::Row& row : study.rows())
            lines.append(row.line.line);
        return lines;
    }
    // The timing file and the compressed sound of lesson `lesson` of unit `unit` of 三年级上册.
    void writeLesson(int unit, int lesson, const QStringList& lines)
    {
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        const QString folder = u"PQ/Lesson/Unit %1/"_s.arg(unit);
        writeDataFile(folder + u"original/Lesson %1.lrc"_s.arg(lesson), stored.join(u"\r\n"_s).toLatin1());
        writeDataFile(folder + u"Lesson/Lesson %1.mp3"_s.arg(lesson), Deflate("lesson sound"));
    }
    // {start, end} in seconds of what the player plays; {-1, -1} when it plays nothing.
    std::pair<double, double> playing(SpanPlayer& span) const
    {
        if (audio.state(span.FHandle) != ChannelState::Playing)
            return { -1, -1 };
        return { span.FStart / kBytesPerSecond, span.FEnd / kBytesPerSecond };
    }
};

// ------------------------------------------------------------------------------------------------
// Lesson study

double PartTime(int line)
{
    return 0.4 * (line - 1);
}

// Header 5,9,14 on 20 lines; line 16 has no English text.
QStringList PartsLesson()
{
    QStringList lines { u"5,9,14"_s };
    for (int k = 2; k <= 19; ++k) {
        QString text = u"Sentence number %1.＠第%1句。"_s.arg(k);
        if (k == 2 || k == 5 || k == 9 || k == 14)
            text = u"★Section %1＠第%1部分"_s.arg(k);
        if (k == 16)
            text = u"＠没有英文"_s;
        lines.append(Timed(PartTime(k), text));
    }
    lines.append(Timed(PartTime(20)));
    return lines;
}

TEST_F(LessonWindowPaths, LessonStudyFromTheMenuCardShowsPartCAndPlaysItsSentences)
{
    writeLesson(1, 1, PartsLesson());
    start();
    ASSERT_EQ(movieShown(), u"kwxx.dat"_s);
    clickMovie(u"btnwbdd"_s);
    auto* study = widget<Tfrm_kwxx>(u"frm_kwxx"_s);
    ASSERT_NE(study, nullptr);
    fire(study->Timer1);
    QStringList captions;
    for (QPushButton* button : study->btn)
        captions.append(button->isVisible() ? button->text() : QString());
    EXPECT_EQ(captions, (QStringList { u"首　页"_s, u"课文 A"_s, u"课文 B"_s, u"课文 C"_s }));
    EXPECT_NE(widget(u"lbl_listjuzi2"_s), nullptr); // line 3
    EXPECT_EQ(widget(u"lbl_listjuzi13"_s), nullptr); // line 14 belongs to 课文 C

    click(u"btn4"_s);
    QList<int> shown;
    for (const Tfrm_kwxx::Row& row : study->rows())
        shown.append(row.line.line);
    EXPECT_EQ(shown, (QList<int> { 14, 15, 17, 18, 19 }));
    EXPECT_FALSE(study->pnlhide->isVisible());

    click(u"lbl_listjuzi14"_s); // line 15, which ends where line 16 begins
    EXPECT_NEAR(playing(study->span()).first, PartTime(15), 1e-3);
    EXPECT_NEAR(playing(study->span()).second, PartTime(16), 1e-3);
    click(u"btnsndall"_s);
    EXPECT_NEAR(playing(study->span()).first, PartTime(14), 1e-3);
    EXPECT_NEAR(playing(study->span()).second, PartTime(20), 1e-3);
    click(u"lbl_listjuyi18"_s);
    EXPECT_EQ(widget<QLabel>(u"lbl_listjuyi18"_s)->text(), u"第19句。"_s);

    // Another activity closes lesson study: its sentence stops.
    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    EXPECT_FALSE(study->isVisible());
    EXPECT_EQ(playing(study->span()), std::make_pair(-1.0, -1.0));
}

// A lesson without its timing file shows itself, empty and saying so, under the error report: not
// the lesson shown before under the new lesson's name (whose rows would play the new lesson's
// sound at the old lesson's times), nor an empty question area.
TEST_F(LessonWindowPaths, ALessonWithoutItsTimingFileShowsItselfEmptyWithTheMessage)
{
    writeLesson(1, 1, PartsLesson());
    start();
    Tfrm_kwxx* study = openLessonStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_FALSE(study->rows().isEmpty());

    clickLesson(0, 0, 1); // Lesson 2 has no timing file
    study = openLessonStudy();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    EXPECT_TRUE(prompt.last().text.contains(u"无法读取课文文件"_s));
    EXPECT_TRUE(study->rows().isEmpty());
    EXPECT_EQ(study->lbl_topic1->text().trimmed(), u"Lesson 2"_s);
    ASSERT_NE(study->lblnotice, nullptr);
    EXPECT_TRUE(study->lblnotice->isVisible());
    EXPECT_FALSE(study->pnlhide->isVisible());
    EXPECT_FALSE(study->btnsndall->isVisible());
    for (QPushButton* button : study->btn)
        EXPECT_FALSE(button->isVisible());

    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    EXPECT_FALSE(practice->pnlmain->isVisible()) << "no empty question area";
    EXPECT_TRUE(practice->lblnotice->isVisible());
    EXPECT_TRUE(practice->lblnotice->text().startsWith(u"三年级上册→【Lesson 2】"_s));
}

// Timing files as they come: a header whose lessons have no cover page ("2,4,6"), a blank line
// after the last line, and a file of a header and one sentence.
TEST_F(LessonWindowPaths, TimingFilesWithoutACoverPageOrWithATrailingBlankLineRead)
{
    QStringList stored { EncodeStoredText(u"2,4,6"_s) };
    for (int k = 2; k <= 7; ++k)
        stored.append(
            EncodeStoredText(Timed(0.2 + 1.8 * (k - 2), u"This is sentence number %1.＠第%1句。"_s.arg(k))));
    stored.append(EncodeStoredText(Timed(11.0)));
    writeDataFile(
        u"PQ/Lesson/Unit 1/original/Lesson 1.lrc"_s, (stored.join(u"\r\n"_s) + u"\r\n\r\n"_s).toLatin1());
    writeDataFile(u"PQ/Lesson/Unit 1/Lesson/Lesson 1.mp3"_s, Deflate("lesson sound"));
    writeLesson(1, 2, { u"5,9,14"_s, Timed(0.5, u"Hello, everyone!＠大家好！"_s) });
    start();

    Tfrm_kwxx* study = openLessonStudy();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.last().text.toStdString();
    EXPECT_TRUE(study->btn[1]->property("current").toBool()) << "the lesson opens on 课文 A";
    EXPECT_EQ(shownLines(*study), (QList<int> { 2, 3 }));
    click(u"btn4"_s);
    EXPECT_EQ(shownLines(*study), (QList<int> { 6, 7 }));
    click(u"lbl_listjuzi5"_s); // line 6
    EXPECT_NEAR(playing(study->span()).first, 7.4, 1e-3);
    EXPECT_NEAR(playing(study->span()).second, 9.2, 1e-3);
    EXPECT_TRUE(prompt.shown().isEmpty());

    // A header and one sentence: the sentence, not the header, is the lesson.
    clickLesson(0, 0, 1);
    study = openLessonStudy();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.last().text.toStdString();
    EXPECT_EQ(shownLines(*study), (QList<int> { 2 }));

    clickLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->PoolSize(), 6);
    EXPECT_TRUE(practice->pool().english.contains(u"This is sentence number 7."_s))
        << "the last sentence too";
}

// A lesson sound that would inflate past the limit is not inflated further: the lesson plays
// nothing and the next lesson's sound plays as usual.
TEST_F(LessonWindowPaths, AnOversizedLessonSoundPlaysNothingAndTheNextLessonPlays)
{
    writeLesson(1, 1, PartsLesson());
    writeLesson(1, 2, PartsLesson());
    writeDataFile(u"PQ/Lesson/Unit 1/Lesson/Lesson 1.mp3"_s,
        Deflate(QByteArray(limits::kMaxInflatedSoundBytes + 1024 * 1024, '\0')));
    start();
    clickMovie(u"btnwbdd"_s);
    auto* study = widget<Tfrm_kwxx>(u"frm_kwxx"_s);
    ASSERT_NE(study, nullptr);
    fire(study->Timer1);
    click(u"btnsndall"_s);
    EXPECT_EQ(playing(study->span()), std::make_pair(-1.0, -1.0));
    EXPECT_TRUE(main().state().soundBuffer.bytes()->isEmpty());

    clickLesson(0, 0, 1);
    clickMovie(u"btnwbdd"_s);
    study = widget<Tfrm_kwxx>(u"frm_kwxx"_s);
    ASSERT_NE(study, nullptr);
    fire(study->Timer1);
    click(u"btnsndall"_s);
    EXPECT_NE(playing(study->span()), std::make_pair(-1.0, -1.0));
}

// A caption of megabytes in the table of contents is cut when read: the tree and the status bar
// show a line of text, not the whole caption.
TEST_F(LessonWindowPaths, AHugeCaptionInTheTableOfContentsIsCut)
{
    const QByteArray huge(10 * 1024 * 1024, 'A');
    writeDataFile(u"PQ/xml/unit.xml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tree><node text=\"" + huge
            + "\"><node text=\"Unit 1\"><node text=\"Lesson 1\"/></node></node></tree>");
    start();
    const QTreeWidgetItem* volume = main().tv_mulu->topLevelItem(0);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->text(0).size(), limits::kMaxLineTextLength);
    for (const StatusPanel* panel : main().sb_panels)
        EXPECT_LE(panel->text().size(), 2 * limits::kMaxLineTextLength);
}

// ------------------------------------------------------------------------------------------------
// Sentence practice

// Each line lasts until the next one's time.
QStringList PracticeLesson()
{
    return {
        u"[0:00.00]This first line reads like a sentence too.＠第一行"_s, // never asked
        Timed(0.5, u"It is a red ruler.＠它是一把红尺子。"_s), // 12.4 s: asked
        Timed(12.9, u"This is my pencil box.＠这是我的铅笔盒。"_s), // 12.6 s: too long
        Timed(25.5, u"Hello, my name is Tom.＠你好，我叫汤姆。"_s), // 1.65 s: too short
        Timed(27.15, u"Where is my eraser?＠我的橡皮在哪儿？"_s), // 1.75 s: asked
        Timed(28.9, u"Show me your pencil, please.＠请给我看看你的铅笔。"_s), // asked
        Timed(30.9, u"Listen and say, please.＠听一听，说一说。"_s), // an instruction
        Timed(32.9, u"Hello, Miss White!＠你好，怀特老师！"_s), // asked
        Timed(34.9),
    };
}

TEST_F(LessonWindowPaths, SentencePracticeAsksTheLinesThatLastLongEnoughWithOneChanceEach)
{
    writeLesson(1, 1, PracticeLesson());
    // Lesson 2 (two words) has three sentences: too few for four different options.
    writeLesson(1, 2,
        { Timed(0, u"★Lesson 2＠第二课"_s), Timed(0.5, u"I have a new bag.＠我有一个新书包。"_s),
            Timed(2.5, u"This is my book.＠这是我的书。"_s),
            Timed(4.5, u"Open your book, please.＠请打开你的书。"_s), Timed(6.5) });
    start();
    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    QStringList asked = practice->pool().english;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked,
        (QStringList { u"Hello, Miss White!"_s, u"It is a red ruler."_s, u"Show me your pencil, please."_s,
            u"Where is my eraser?"_s }));
    EXPECT_EQ(practice->lblstate->text(),
        u"正在进行：三年级上册→【Lesson 1】的【听音练习】，当前位置：第1题，共4题。"_s);

    const QStringList letters { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    // Right: the next question comes after 2 s.
    click(u"lbl"_s + letters[practice->correctOption()]);
    EXPECT_TRUE(practice->imgright->isVisible());
    EXPECT_EQ(practice->Timer1.interval(), 2000);
    EXPECT_TRUE(practice->choices->testAttribute(Qt::WA_TransparentForMouseEvents)) << "held still";
    fire(practice->Timer1);
    EXPECT_FALSE(practice->choices->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Wrong: the answer is shown, then 4 s to look at it.
    const int correct = practice->correctOption();
    click(u"lbl"_s + letters[(correct + 1) % 4]);
    EXPECT_EQ(prompt.last().text,
        u"本题的答案是第"_s + QString::number(correct + 1)
            + u"项，请仔细看一下噢！\r\r点击“确定”按钮，还会有4秒的记忆时间！"_s);
    EXPECT_TRUE(practice->choices->lbl[size_t(correct)]->property("correct").toBool());
    EXPECT_EQ(practice->Timer1.interval(), 4000);
    fire(practice->Timer1);
    for (int k = 2; k < 4; ++k) {
        if (k == 3)
            prompt.answerNext(false);
        click(u"lbl"_s + letters[practice->correctOption()]);
        fire(practice->Timer1);
    }
    EXPECT_EQ(prompt.last().title, u"是否重新开始句子练习？"_s);
    EXPECT_EQ(widget<Tfrm_jzlx>(u"frm_jzlx"_s), nullptr); // "否" closed it

    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    clickLesson(0, 0, 1);
    practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->PoolSize(), 3);
    EXPECT_EQ(practice->lblstate->text(), u"三年级上册→【Lesson 2】，可以练习的句子太少，还不能出题噢！ "_s);
    EXPECT_TRUE(practice->lblnotice->isVisible());
}

double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear
            = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lesson words that sit inside longer words ("pencil" in "pencils") still make fill-in questions
// where they stand on their own: a round of three sentences (too few to hear and choose) asks all
// three. The feedback is seen in colour, and every option reads well on its page.
TEST_F(LessonWindowPaths, FillInQuestionsFindTheWordWhereItStandsAloneAndTheFeedbackReads)
{
    writeLesson(1, 1,
        { Timed(0, u"★Lesson 1 Pencils＠第一课"_s),
            Timed(0.5, u"My pencils are new, my pencil is red.＠我的铅笔都是新的，这支是红色的。"_s),
            Timed(3.0, u"Two pencils and one pencil, please.＠请拿两支铅笔和一支铅笔。"_s),
            Timed(5.5, u"Pencils, pencils, where is my pencil?＠铅笔，铅笔，我的铅笔在哪儿？"_s),
            Timed(8.0) });
    start();
    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    ASSERT_EQ(practice->PoolSize(), 3);

    // The options' colours against the page, as drawn: plain, under the pointer, the right answer.
    const QColor page = practice->pnlmain->palette().color(QPalette::Window);
    QLabel* option = practice->choices->lbl[0];
    EXPECT_GE(Contrast(option->palette().color(QPalette::WindowText), page), 4.5);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), option->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(option, &enter);
    EXPECT_EQ(option->palette().color(QPalette::WindowText), PracticeColours().hover);
    EXPECT_GE(Contrast(option->palette().color(QPalette::WindowText), page), 4.5);
    EXPECT_EQ(page, PracticeColours().page);
    EXPECT_GE(Contrast(PracticeColours().correct, page), 4.5);

    const QStringList letters { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(practice->questionKind(), Tfrm_jzlx::QuestionKind::Blank)
            << practice->lblstate->text().toStdString();
        EXPECT_TRUE(practice->lbltopic->text().contains(u"______"_s));
        EXPECT_EQ(practice->choices->lbl[size_t(practice->correctOption())]->text(), u"　pencil"_s);
        if (k == 0) {
            // Wrong: the cross and the right answer in their colours, not greyed.
            const int correct = practice->correctOption();
            click(u"lbl"_s + letters[(correct + 1) % 4]);
            EXPECT_TRUE(practice->imgwrong->isVisible());
            EXPECT_TRUE(practice->imgwrong->isEnabled());
            EXPECT_TRUE(practice->choices->lbl[size_t(correct)]->isEnabled());
            EXPECT_EQ(practice->choices->lbl[size_t(correct)]->palette().color(QPalette::WindowText),
                PracticeColours().correct);
        } else {
            if (k == 2)
                prompt.answerNext(false);
            click(u"lbl"_s + letters[practice->correctOption()]);
            EXPECT_TRUE(practice->imgright->isVisible());
            EXPECT_TRUE(practice->imgright->isEnabled());
        }
        fire(practice->Timer1);
    }
    EXPECT_EQ(prompt.last().title, u"是否重新开始句子练习？"_s);
}

// When no question at all can be asked, the practice says so; choosing the mode again starts it
// again (and says so again), and the other mode can be chosen.
TEST_F(LessonWindowPaths, WithNoQuestionChoosingAModeAgainStartsIt)
{
    writeLesson(1, 2,
        { Timed(0, u"★Lesson 2＠第二课"_s), Timed(0.5, u"I have a new bag.＠我有一个新书包。"_s),
            Timed(2.5, u"This is my book.＠这是我的书。"_s),
            Timed(4.5, u"Open your book, please.＠请打开你的书。"_s), Timed(6.5) });
    startOnLesson(0, 0, 1);
    pressToolButton(main().toolButton(u"TB_jzlx"_s));
    auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
    ASSERT_NE(practice, nullptr);
    const QString tooFew = u"三年级上册→【Lesson 2】，可以练习的句子太少，还不能出题噢！ "_s;
    EXPECT_EQ(practice->lblstate->text(), tooFew);

    const struct
    {
        QString caption;
        QString message;
    } clicks[] = {
        { u"Label5"_s, u"下面开始进入“听音练习”，点击“确定”将从新开始练习！"_s },
        { u"Label6"_s, u"下面开始进入“翻译练习”，点击“确定”将开始句子的翻译练习！"_s },
        { u"Label6"_s, u"下面开始进入“翻译练习”，点击“确定”将开始句子的翻译练习！"_s },
        { u"Label5"_s, u"下面开始进入“听音练习”，点击“确定”将从新开始练习！"_s },
    };
    for (const auto& step : clicks) {
        prompt.clear();
        click(step.caption);
        ASSERT_FALSE(prompt.shown().isEmpty()) << step.caption.toStdString();
        EXPECT_TRUE(prompt.last().text.startsWith(step.message)) << step.caption.toStdString();
        EXPECT_EQ(practice->lblstate->text(), tooFew);
        EXPECT_TRUE(practice->lblnotice->isVisible());
    }
}

// ------------------------------------------------------------------------------------------------
// Word-order sentences

class WordOrderPaths : public LessonWindowPaths
{
protected:
    Tfrm_lccj* game() const { return widget<Tfrm_lccj>(u"frm_lccj"_s); }
    // Real clicks on the shown word buttons that spell `words`, in that order.
    void clickWords(const QStringList& words)
    {
        for (const QString& word : words) {
            QPushButton* found = nullptr;
            for (QPushButton* button : game()->wordButtons()) {
                if (found == nullptr && button->isVisible() && button->text() == word)
                    found = button;
            }
            ASSERT_NE(found, nullptr) << word.toStdString();
            QTest::mouseClick(found, Qt::LeftButton);
        }
    }
};

TEST_F(WordOrderPaths, WrongOrderIsRedoneUntilRightAndRepeatedWordsGoEitherWay)
{
    writeLesson(1, 1,
        { Timed(0, u"★Lesson 1 Colours and things＠第一课"_s),
            Timed(0.5, u"Is it a red pen?＠它是一支红钢笔吗？"_s),
            Timed(2.5, u"I like red and I like blue.＠我喜欢红色，也喜欢蓝色。"_s),
            Timed(4.5, u"This is my pencil.＠这是我的铅笔。"_s), Timed(6.5) });
    start();
    pressToolButton(main().toolButton(u"TB_lccj"_s));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->total(), 3);
    for (int question = 1; question <= 3; ++question) {
        EXPECT_EQ(game()->lbl_wordstate->text(), u"练习进度:%1/3"_s.arg(question));
        const QString sentence = game()->correctSentence();
        if (sentence == u"Is it a red pen?"_s) {
            // The capital and the question mark stay on their words, and order counts.
            clickWords({ u"it"_s, u"Is"_s, u"a"_s, u"red"_s, u"pen?"_s });
            click(u"btn_next"_s);
            EXPECT_EQ(game()->lbl_key->text(), u"答案：Is it a red pen?"_s);
            if (question < 3) {
                EXPECT_EQ(game()->btn_next->text(), u"继 续"_s);
                click(u"btn_next"_s);
            }
            continue;
        }
        if (sentence == u"I like red and I like blue."_s) {
            // The second "I" and "like" first: the same sentence.
            QList<QPushButton*> is;
            for (QPushButton* button : game()->wordButtons()) {
                if (button->text() == u"I"_s)
                    is.append(button);
            }
            ASSERT_EQ(is.size(), 2);
            QTest::mouseClick(is[1], Qt::LeftButton);
            clickWords({ u"like"_s, u"red"_s, u"and"_s, u"I"_s, u"like"_s, u"blue."_s });
        } else {
            clickWords(sentence.split(u' '));
        }
        click(u"btn_next"_s);
        EXPECT_FALSE(game()->btn_next->isEnabled()); // no second judgement during the pause
        EXPECT_EQ(game()->tmr_right.interval(), 700);
        fire(game()->tmr_right);
    }
    EXPECT_EQ(prompt.last().text, u"本次测试共：3题。\r\r错误：1题。"_s);
    EXPECT_EQ(game()->btn_next->text(), u"错题重做"_s);

    click(u"btn_next"_s);
    EXPECT_EQ(game()->lbl_wordstate->text(), u"练习进度:1/1"_s);
    EXPECT_EQ(game()->correctSentence(), u"Is it a red pen?"_s);
    clickWords({ u"Is"_s, u"it"_s, u"a"_s, u"red"_s, u"pen?"_s });
    click(u"btn_next"_s);
    fire(game()->tmr_right);
    EXPECT_EQ(prompt.last().text, u"本次错题已经全部做对！\r\r点击【返 回】练习其它内容。"_s);
    EXPECT_FALSE(game()->btn_next->isEnabled());

    // The button the message names is there, and takes the pupil out.
    const QString named = prompt.last().text.section(u"【"_s, 1).section(u"】"_s, 0, 0);
    ASSERT_NE(widget<QPushButton>(u"btnexit"_s), nullptr);
    EXPECT_EQ(widget<QPushButton>(u"btnexit"_s)->text(), named);
    click(u"btnexit"_s);
    EXPECT_EQ(game(), nullptr);
}

TEST_F(WordOrderPaths, ALessonWithoutSentencesSaysSo)
{
    writeLesson(1, 1,
        { Timed(0, u"★Colour chant＠颜色歌谣"_s), Timed(1, u"Red and yellow＠红色和黄色"_s), Timed(3) });
    start();
    pressToolButton(main().toolButton(u"TB_lccj"_s));
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->lbl_key->isVisible());
    EXPECT_TRUE(game()->lbl_key->text().startsWith(u"三年级上册→【Lesson 1】，没有可以连词成句的句子噢！"_s));
    EXPECT_FALSE(game()->btn_next->isEnabled());
}

} // namespace
} // namespace lumoro::testing
