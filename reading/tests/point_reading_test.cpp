// Point-reading, offscreen, on a small book written by the test: the page table and moving between
// pages, links, what each kind of hotspot shows and plays, repeats, speed, the note panel and the
// week's heat map. The fake sound engine reads every sound as 10 s of 44100 Hz stereo.
#include "content/text_codec.h"
#include "reading/point_reading.h"
#include "reading/point_reading_overlay.h"
#include "reading/point_reading_rules.h"
#include "reading/tests/lesson_fixture.h"
#include "services/error_report.h"
#include "widgets/follow_along_recorder.h"
#include "widgets/tests/picture_fixtures.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

using namespace lumoro::testing;

// The book every test opens first; its name is part of the data paths and of the heat-map keys.
const QString kBook = u"三年级上册"_s;

// The contents page links to the lessons and is the page index; lesson L1 starts on 1-2 and ends
// on the left half of 5-6, where L2 begins.
const QStringList kContents = {
    u"｛目录,100,100,400,50,0｝<1-2>L1＠"_s,
    u"｛目录,100,200,400,50,0｝<5-6>L2＠"_s,
};
// Each line gives the page label, the hotspot's x, y, width, height and kind, then optional times,
// the text and, after ＠, the translation or note; links carry their page in angle brackets. The
// trailing numbers are the hotspots' 1-based numbers on page 1-2; the 12-13, 3-4 and 5-6 lines
// belong to other pages. Kind 0 links, 1 plays a word, 2 and 3 play sentences, 4 opens a note.
const QStringList kLessonOne = {
    u"｛1-2,100,100,300,40,2｝[0:01.00,0:02.00]Hello there.＠你好。"_s, // 1
    u"｛1-2,900,100,300,40,3｝[0:02.00,0:03.50]Good morning, class.＠同学们，早上好。"_s, // 2
    u"｛1-2,900,200,100,40,3｝ruler＠尺子"_s, // 3: a short span, a word
    u"｛1-2,900,300,300,40,3｝[0:04.00,0:05.00]No translation.＠"_s, // 4
    u"｛1-2,100,300,100,40,1｝pencil"_s, // 5
    u"｛1-2,100,400,40,40,4｝＠First line.#13 Second line."_s, // 6
    u"｛1-2,500,500,100,40,0｝<5-6>L2＠"_s, // 7
    u"｛1-2,500,600,100,40,0｝<77-78>Nowhere＠"_s, // 8: a page the book does not have
    u"｛12-13,100,100,100,40,1｝not this book"_s,
    u"｛3-4,100,100,300,40,2｝[0:06.00,0:07.00]Page three.＠第三页。"_s,
    u"｛5-6,100,100,300,40,2｝[0:08.00,0:09.00]The end of lesson one.＠第一课完。"_s,
};
// L2's line on 5-6 lies in the right half (x 900), so the left half of 5-6 stays with L1 until a
// test rewrites the files.
const QStringList kLessonTwo = {
    u"｛5-6,900,100,300,40,2｝[0:01.00,0:02.00]Lesson two.＠第二课。"_s,
    u"｛7-8,100,100,300,40,2｝[0:03.00,0:04.00]Left half of seven.＠七页左边。"_s,
};

class PointReadingTest : public LessonTest
{
protected:
    // Builds one edition on disk: the settings give the first book 8 pages and the second 2, with
    // the page labels each table shows, matching pageCounts.
    PointReadingTest()
    {
        state.edition.GBegin = u"Q"_s;
        state.gradeStart = { u"3"_s, 5 };
        state.edition.pageCounts[0] = 8;
        state.edition.pageCounts[1] = 2;
        auto settings = std::make_shared<IniFile>();
        settings->loadBytes(
            u"[Book]\r\npage=8,2\r\npage1=目录,1-2,3-4,5-6,7-8\r\npage2=目录,1-2\r\n"_s.toUtf8());
        state.settingsFile = settings;
        writeLessonFile(u"目录"_s, kContents);
        writeLessonFile(u"L1"_s, kLessonOne);
        writeLessonFile(u"L2"_s, kLessonTwo);
        // Each lesson sound is stored deflated; the tests expect the playing channel's data to
        // read back as "L1 sound" or "L2 sound".
        for (const QString& name : { u"L1"_s, u"L2"_s })
            WriteBytes(lessonFile(name, u".mp3"_s), Deflate(name.toUtf8() + " sound"));
        // Word sounds exist only for the two words the tests click, the kind 1 line and the short
        // kind 3 line.
        for (const QString& word : { u"pencil"_s, u"ruler"_s })
            WriteBytes(state.wordSoundPath(word), "word");
        // Only page 1-2 gets a picture, 1600x1134, the size the fit checks use.
        QImage picture(1600, 1134, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QDir().mkpath(state.dataPath(u"PQ/Lesson/"_s + kBook + u"/picture"_s));
        picture.save(state.dataPath(u"PQ/Lesson/"_s + kBook + u"/picture/1-2.jpg"_s));
    }
    // window is a QPointer, so a window already deleted by a test or by closing leaves null here
    // and the delete does nothing.
    ~PointReadingTest() override { delete window.data(); }

    QString lessonFile(const QString& name, const QString& suffix) const
    {
        return state.programFolder + u"Data/PQ/Lesson/"_s + kBook + u"/Lesson/"_s + name + suffix;
    }
    void writeLessonFile(const QString& name, const QStringList& lines)
    {
        // Lines are encoded as the program stores them and written as Latin-1 bytes with CRLF
        // between them.
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        WriteBytes(lessonFile(name, u".lrc"_s), stored.join(u"\r\n"_s).toLatin1());
    }
    Tfrm_LessonClick& open()
    {
        // The heat map goes to the test's temporary folder, and today is fixed so every mark falls
        // in one week.
        window = new Tfrm_LessonClick(state, nullptr, dir.filePath(u"heat.json"_s));
        window->today = [] { return QDate(2026, 12, 9); };
        window->show();
        return *window;
    }
    Tfrm_LessonClick& openOn(const QString& page)
    {
        open();
        // The index in the first book's labels gives row index/4 and column index%4: "5-6" is
        // (0,3) and "7-8" is (1,0).
        const qsizetype cell
            = QStringList { u"目录"_s, u"1-2"_s, u"3-4"_s, u"5-6"_s, u"7-8"_s }.indexOf(page);
        EXPECT_TRUE(window->SelectPageCell(int(cell / 4), int(cell % 4)));
        return *window;
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = window->GridChar->item(row, column);
        // A cell without an item reads as an empty string, the same as a blank label.
        return item != nullptr ? item->text() : QString();
    }
    // The hotspot of the page whose line starts the text (1-based number, as its label's Tag).
    int hotspot(const QString& text) const
    {
        const QList<PageHotspot>& all = window->hotspots();
        for (qsizetype i = 0; i < all.size(); ++i) {
            // Matches either field, so a line can be found by the part after ＠, as with "第一课完" or
            // "左。".
            if (all.at(i).line.text.contains(text) || all.at(i).line.slot.contains(text))
                return int(i + 1);
        }
        ADD_FAILURE() << "no hotspot " << text.toStdString();
        return 0;
    }
    // The lesson sound the span plays ("L1 sound"), with its times.
    std::pair<QString, std::pair<double, double>> sentence() const
    {
        // Without a channel or its data the sound reads as empty, so the comparison fails rather
        // than dereferencing null.
        const auto* channel = audio.channel(window->span().FHandle);
        const QString sound
            = channel != nullptr && channel->data ? QString::fromUtf8(*channel->data) : QString();
        return { sound, playing(window->span()) };
    }
    // isVisibleTo checks the bubble against the window rather than the screen, so it works
    // offscreen.
    bool bubbleShown() const { return window->lblTrans_chinese->isVisibleTo(window); }

    // Becomes null once the window deletes itself, which the closing test relies on.
    QPointer<Tfrm_LessonClick> window;
};

TEST_F(PointReadingTest, OpensOnTheContentsOfTheFirstBook)
{
    open();
    EXPECT_TRUE(window->windowTitle().endsWith(u"——————图文点读"_s));
    EXPECT_EQ(window->lbl_book->text(), u"《三年级上册》▼"_s);
    EXPECT_EQ(window->CurrentPage(), u"目录"_s);
    EXPECT_EQ(window->CurrentLesson(), u"目录"_s);
    EXPECT_EQ(window->GridChar->rowCount(), 2); // (8 + 10) div 8
    // Five labels fill row 0 and the first cell of row 1; the next cell stays empty.
    const QStringList cells { cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(1, 0), cell(1, 1) };
    EXPECT_EQ(cells, (QStringList { u"目录"_s, u"1-2"_s, u"3-4"_s, u"5-6"_s, u"7-8"_s, QString() }));
    // The contents page has two hotspots, so labels 0 and 1 are used and label 2 stays hidden.
    EXPECT_EQ(window->hotspots().size(), 2);
    EXPECT_TRUE(window->lbl[0]->isVisibleTo(window));
    EXPECT_FALSE(window->lbl[2]->isVisibleTo(window));
    // The first fit uses the scroll box's size against the 1600x1134 picture.
    EXPECT_EQ(window->Scale(), FitScale(window->sbox->size(), { 1600, 1134 }));
}

TEST_F(PointReadingTest, PagesTakeOnlyTheirOwnLinesAndTheirLessons)
{
    // Page 1-2 takes L1's first eight lines; its 3-4 and 5-6 lines belong to other pages.
    openOn(u"1-2"_s);
    EXPECT_EQ(window->CurrentLesson(), u"L1"_s);
    EXPECT_EQ(window->PreviousLesson(), QString()) << "the contents line before L1 names no lesson";
    EXPECT_EQ(window->hotspots().size(), 8) << "the 12-13 line is not on page 1-2";
    // Hotspots sit on the picture at its scale.
    const QRect first = window->lbl[0]->geometry();
    // Expected through the same ScaledRect rule, offset by the picture's top-left.
    EXPECT_EQ(first, ScaledRect({ 100, 100, 300, 40 }, window->Scale(), window->pictureRect().topLeft()));

    // Cell (0,3) is 5-6, where L1 ends on the left half and L2 begins, so each lesson gives one
    // line and L1's comes first, flagged as from the previous lesson.
    ASSERT_TRUE(window->SelectPageCell(0, 3));
    EXPECT_EQ(window->CurrentLesson(), u"L2"_s);
    EXPECT_EQ(window->PreviousLesson(), u"L1"_s);
    EXPECT_EQ(window->hotspots().size(), 2);
    EXPECT_TRUE(window->hotspots().first().fromPreviousLesson);

    // Cell (1,0) is 7-8, which only L2 lists, so no previous lesson is named.
    ASSERT_TRUE(window->SelectPageCell(1, 0));
    EXPECT_EQ(window->CurrentLesson(), u"L2"_s);
    EXPECT_EQ(window->PreviousLesson(), QString());
}

TEST_F(PointReadingTest, EmptyCellsNextPreviousAndTheContentsButton)
{
    open();
    // Cell (1,2) lies past the five labels.
    EXPECT_FALSE(window->SelectPageCell(1, 2)) << "an empty cell is refused";
    EXPECT_EQ(window->CurrentPage(), u"目录"_s);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "the contents cell is not at the end of the book";

    // Going back from the contents page shows a message instead of moving.
    window->btnpreClick();
    EXPECT_EQ(prompt.last().text, u"已经是目录了！\r\r\r目录前面没有内容了！"_s);
    EXPECT_EQ(prompt.last().title, u"浏览说明！"_s);

    // Four steps from the contents cell pass 1-2, 3-4 and 5-6, then wrap from column 3 to row 1.
    for (int i = 0; i < 4; ++i)
        window->btnnextClick();
    EXPECT_EQ(window->CurrentPage(), u"7-8"_s) << "from column 3 to the next row in one step";
    EXPECT_EQ(window->SelectedCell(), (std::pair { 1, 0 }));
    prompt.clear();
    window->btnnextClick();
    EXPECT_EQ(prompt.last().text, u"已经到最后一页了！\r\r\r请点击其它页进行学习！"_s);
    EXPECT_EQ(window->CurrentPage(), u"7-8"_s);
    // Back from 7-8 lands on 5-6 at (0,3), the cell the click on an empty cell below must keep.
    window->btnpreClick();
    EXPECT_EQ(window->CurrentPage(), u"5-6"_s);

    // The pupil clicks an empty cell of the table: it stays on the page shown.
    window->GridChar->setCurrentCell(1, 3);
    EXPECT_EQ(window->GridChar->currentRow(), 0);
    EXPECT_EQ(window->GridChar->currentColumn(), 3);

    // The contents button returns to cell (0,0).
    window->btnmuluClick();
    EXPECT_EQ(window->CurrentPage(), u"目录"_s);
    EXPECT_EQ(window->SelectedCell(), (std::pair { 0, 0 }));
}

TEST_F(PointReadingTest, AnotherBookEmptiesTheCellsOfTheBookBefore)
{
    open();
    // The second book has 2 pages, so (2+10) div 8 gives one row; its cells after 1-2 must be
    // empty rather than keep 3-4 and 5-6 from the first book.
    window->ChooseBook(2); // a book without point-reading files
    EXPECT_TRUE(prompt.shown().isEmpty()) << "its contents page opens empty, without a message";
    EXPECT_EQ(window->lbl_book->text(), u"《三年级下册》▼"_s);
    EXPECT_EQ(window->PageCount(), 2);
    EXPECT_EQ(window->GridChar->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), u"1-2"_s);
    EXPECT_EQ(cell(0, 2), QString());
    EXPECT_EQ(cell(0, 3), QString());
    // Guarded returns false and the last prompt is an error, since this book has no lesson files.
    EXPECT_FALSE(Guarded(prompt, [this] { window->SelectPageCell(0, 1); }));
    EXPECT_EQ(prompt.last().kind, PromptKind::Error) << "a page whose files are missing is reported";
}

TEST_F(PointReadingTest, TheBookMenuOpensForASeriesOnly)
{
    // Each case sets GBegin and the grade start, reopens the window and checks the first book,
    // whether the book menu opens, and how many book items are visible: 8 for mode "3", otherwise
    // 12.
    const struct
    {
        QString gBegin;
        GradeStart grade;
        bool opens;
        QString firstBook;
    } cases[] = {
        { u"Q"_s, { u"3"_s, 5 }, true, u"三年级上册"_s },
        { u"1Q"_s, { u"1"_s, 1 }, true, u"一年级上册"_s }, // a series from grade 1
        { u"7"_s, { u"0"_s, 7 }, false, u"四年级上册"_s }, // one volume
    };
    for (const auto& c : cases) {
        state.edition.GBegin = c.gBegin;
        state.gradeStart = c.grade;
        open();
        EXPECT_EQ(window->CurrentBook(), c.firstBook) << c.gBegin.toStdString();
        window->lbl_bookClick();
        EXPECT_EQ(window->popbook->isVisible(), c.opens) << c.gBegin.toStdString();
        int shown = 0;
        for (QAction* book : window->bookItems)
            shown += book->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.grade.mode == u"3"_s ? 8 : 12) << c.gBegin.toStdString();
        window->popbook->hide();
        // Deleting the window makes the next case open a fresh one on the changed state.
        delete window.data();
    }
}

TEST_F(PointReadingTest, LinksGoToTheirPageOrNowhere)
{
    open();
    // Hotspot 1 on the contents page links to 1-2, which also selects cell (0,1) and moves the
    // table's current column.
    window->HotspotClick(1);
    EXPECT_EQ(window->CurrentPage(), u"1-2"_s);
    EXPECT_EQ(window->SelectedCell(), (std::pair { 0, 1 }));
    EXPECT_EQ(window->GridChar->currentColumn(), 1);

    // The 77-78 link names a page the table lacks.
    window->HotspotClick(hotspot(u"77-78"_s));
    EXPECT_EQ(window->CurrentPage(), u"1-2"_s) << "a page the table lacks changes nothing";
    EXPECT_EQ(window->CurrentLesson(), u"L1"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());

    window->HotspotClick(hotspot(u"5-6"_s));
    EXPECT_EQ(window->CurrentPage(), u"5-6"_s);
    EXPECT_EQ(window->CurrentLesson(), u"L2"_s);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "no last-page message on the way";
}

TEST_F(PointReadingTest, EachKindShowsAndPlaysItsOwnWay)
{
    // Enter and Leave stand for the pointer moving onto and off a hotspot; Click for pressing it.
    openOn(u"1-2"_s);
    // Kind 2: frame and slot bubble; plays its span.
    window->HotspotEnter(1);
    EXPECT_TRUE(window->shpshow->isVisibleTo(window));
    EXPECT_EQ(window->lblTrans_chinese->text(), u"你好。"_s);
    window->HotspotLeave(1);
    EXPECT_FALSE(bubbleShown());
    // Hotspot 1 has times 1 to 2 s in L1, so its span plays that stretch of "L1 sound".
    window->HotspotClick(1);
    EXPECT_EQ(sentence(), (std::pair { u"L1 sound"_s, std::pair { 1.0, 2.0 } }));

    // Kind 3: dotted frame and the translation while translation is on.
    window->HotspotEnter(2);
    EXPECT_EQ(window->lblTrans_chinese->text(), u"同学们，早上好。"_s);
    window->HotspotClick(2);
    // 0:02.00 to 0:03.50 become 2.0 and 3.5 seconds.
    EXPECT_EQ(sentence().second, (std::pair { 2.0, 3.5 }));
    // Hotspot 4 has nothing after ＠.
    window->HotspotEnter(4);
    EXPECT_TRUE(window->shpshow->isVisibleTo(window));
    EXPECT_FALSE(bubbleShown()) << "an empty translation shows only the frame";

    // Kind 3 with a short span and kind 1 play their word.
    window->HotspotClick(3);
    // Hotspot 3 has no times, so it plays the ruler's word sound rather than a span of L1.
    EXPECT_EQ(audio.channel(window->span().FHandle)->path, state.wordSoundPath(u"ruler"_s));
    window->HotspotClick(5);
    EXPECT_EQ(audio.channel(window->span().FHandle)->path, state.wordSoundPath(u"pencil"_s));
    EXPECT_EQ(audio.state(window->span().FHandle), ChannelState::Playing);

    // Translation off hides kind 3 bubbles only.
    window->ntransClick();
    EXPECT_EQ(window->ntrans->text(), u"中文翻译（已关闭）"_s);
    window->HotspotEnter(2);
    EXPECT_FALSE(bubbleShown());
    window->HotspotEnter(1);
    EXPECT_TRUE(bubbleShown());
    window->ntransClick();
    EXPECT_EQ(window->ntrans->text(), u"中文翻译（已开启）"_s);

    // Kind 4: the hint, then the note.
    window->HotspotEnter(6);
    EXPECT_EQ(window->lblTrans_chinese->text(), u"点击查看解读"_s);
    window->HotspotClick(6);
    EXPECT_TRUE(window->pnl_info->isVisibleTo(window));
    // "#13 " in the stored line becomes a line break, and the note begins with two full-width
    // spaces.
    EXPECT_EQ(window->txtinfo->toPlainText(), u"　　First line.\nSecond line."_s);
    EXPECT_EQ(window->Panel8->text(), u"  学习解读"_s);
    // A click on the picture closes the note panel.
    window->imgshowClick();
    EXPECT_FALSE(window->pnl_info->isVisibleTo(window));
}

TEST_F(PointReadingTest, ANoteOfElevenLinesScrolls)
{
    // A note of 10 lines keeps the default scroll policy; 11 lines force the vertical bar on.
    for (int lines : { 10, 11 }) {
        QStringList note;
        for (int i = 1; i <= lines; ++i)
            note.append(u"Line %1"_s.arg(i));
        // L1 is rewritten to a single note on 1-2, so that note is hotspot 1.
        writeLessonFile(u"L1"_s, { u"｛1-2,100,400,40,40,4｝＠"_s + note.join(u"#13 "_s) });
        openOn(u"1-2"_s);
        window->HotspotClick(1);
        EXPECT_EQ(window->txtinfo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, lines >= 11) << lines;
        // Deleted so the next pass opens a fresh window on the rewritten file.
        delete window.data();
    }
}

TEST_F(PointReadingTest, RepeatsPlayTheSentenceBackToBackAndAWordStopsThem)
{
    openOn(u"1-2"_s);
    // Repeat count 3 checks the third menu item, index 2.
    window->RepeatClick(3);
    EXPECT_TRUE(window->mnu_fudu_n[2]->isChecked());
    EXPECT_FALSE(window->mnu_fudu_n[0]->isChecked());
    window->HotspotClick(1);
    SpanPlayer& span = window->span();
    // The fake engine moves only when told: each pass advances the channel to the span's end and
    // fires the timer, which replays the span until three plays are done.
    for (int play = 1; play <= 3; ++play) {
        EXPECT_EQ(playing(span), (std::pair { 1.0, 2.0 })) << play;
        audio.advance(span.FHandle, span.FEnd - audio.position(span.FHandle));
        window->FTimerTimer();
    }
    EXPECT_EQ(plays(span), 3);
    // After the third play the sound is no longer playing, the timer is stopped and no repeats
    // remain.
    EXPECT_NE(audio.state(span.FHandle), ChannelState::Playing);
    EXPECT_FALSE(span.FTimer.isActive());
    EXPECT_EQ(window->RepeatDone(), 0);

    // A word clicked during the repeats plays to its end: the sentence neither cuts it nor restarts.
    window->HotspotClick(1);
    // The first play reaches its end just before the word is clicked; the word must stop the
    // timer, so the next tick neither restarts the sentence nor replaces the word's channel.
    audio.advance(span.FHandle, span.FEnd - audio.position(span.FHandle));
    window->HotspotClick(5);
    EXPECT_FALSE(span.FTimer.isActive());
    const AudioChannel word = span.FHandle;
    window->FTimerTimer();
    EXPECT_EQ(span.FHandle, word);
    EXPECT_EQ(audio.state(word), ChannelState::Playing);
    EXPECT_EQ(audio.channel(word)->path, state.wordSoundPath(u"pencil"_s));

    // A sentence after the word plays its span again.
    window->HotspotClick(1);
    EXPECT_EQ(playing(span), (std::pair { 1.0, 2.0 }));
}

TEST_F(PointReadingTest, TheLeftHalfPlaysThePreviousLessonWhileItHasLinesOnThePage)
{
    // On 5-6 the L1 line (x 100, left half) plays L1's sound and the L2 line (x 900) plays L2's.
    openOn(u"5-6"_s);
    window->HotspotClick(hotspot(u"第一课完"_s));
    EXPECT_EQ(sentence().first, u"L1 sound"_s);
    window->HotspotClick(hotspot(u"第二课"_s));
    EXPECT_EQ(sentence().first, u"L2 sound"_s);

    // L1 no longer lists the page: its left half plays from L2.
    writeLessonFile(u"L1"_s, kLessonOne.mid(0, 10));
    writeLessonFile(
        u"L2"_s, kLessonTwo + QStringList { u"｛5-6,100,300,300,40,2｝[0:05.00,0:06.00]Left.＠左。"_s });
    // Selecting the cell again reloads the lesson files for the page.
    window->SelectPageCell(0, 3);
    EXPECT_EQ(window->PreviousLesson(), QString());
    window->HotspotClick(hotspot(u"左。"_s));
    EXPECT_EQ(sentence(), (std::pair { u"L2 sound"_s, std::pair { 5.0, 6.0 } }));
}

TEST_F(PointReadingTest, SpeedIsTheSoundsOwnRateTimesTheFactor)
{
    openOn(u"1-2"_s);
    window->HotspotClick(1);
    // FBaseRate is the sound's own rate; each step sets that base times the new factor.
    const float base = window->span().FBaseRate;
    window->SpeedClick(1.1f);
    window->SpeedClick(1.1f);
    EXPECT_FLOAT_EQ(window->SpeedFactor(), 1.21f);
    EXPECT_FLOAT_EQ(audio.sampleRate(window->span().FHandle), base * 1.21f)
        << "not 1.331 on the playing sound";
    // A new sentence starts at the factor already set.
    window->HotspotClick(2);
    EXPECT_FLOAT_EQ(audio.sampleRate(window->span().FHandle), base * 1.21f);
    // The word is a fake 44100 Hz sound, so its rate is 44100 times 1.21.
    window->HotspotClick(5);
    EXPECT_FLOAT_EQ(audio.sampleRate(window->span().FHandle), 44100.0f * 1.21f);
    // Normal speed puts the factor back to 1.
    window->NormalSpeedClick();
    EXPECT_FLOAT_EQ(audio.sampleRate(window->span().FHandle), 44100.0f);
    // Twenty steps would pass 2.0, where the factor stops.
    for (int i = 0; i < 20; ++i)
        window->SpeedClick(1.1f);
    EXPECT_FLOAT_EQ(window->SpeedFactor(), 2.0f);

    // Pause, a double-click on the picture to resume, then stop.
    window->PauseClick();
    EXPECT_EQ(audio.state(window->span().FHandle), ChannelState::Paused);
    window->imgshowDblClick();
    EXPECT_EQ(audio.state(window->span().FHandle), ChannelState::Playing);
    window->StopClick();
    EXPECT_EQ(audio.state(window->span().FHandle), ChannelState::Stopped);
}

TEST_F(PointReadingTest, ZoomStepsPresetsAndTheFloor)
{
    openOn(u"1-2"_s);
    // From 50, two 110% steps give 55 and then 60 (60.5 truncated).
    window->SetScale(50);
    window->ZoomClick(110);
    EXPECT_EQ(window->Scale(), 55);
    window->ZoomClick(110);
    EXPECT_EQ(window->Scale(), 60);
    // Hotspot 1 is 300x40 at full size; at 60% that is 180x24.
    EXPECT_EQ(window->lbl[0]->geometry().size(), QSize(180, 24));
    // A 200% preset doubles the 1600x1134 picture to 3200x2268, wider than the box, so the
    // horizontal bar is forced on.
    window->PresetClick(200);
    EXPECT_EQ(window->pictureRect().size(), QSize(3200, 2268));
    EXPECT_EQ(window->sbox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Forty 90% steps reach the floor, and one 110% step leaves it again.
    for (int i = 0; i < 40; ++i)
        window->ZoomClick(90);
    EXPECT_EQ(window->Scale(), kMinPageScale);
    window->ZoomClick(110);
    EXPECT_GT(window->Scale(), kMinPageScale);
    // The default size refits the picture to the box and turns the forced bar off.
    window->DefaultSizeClick();
    EXPECT_EQ(window->Scale(), FitScale(window->sbox->size(), { 1600, 1134 }));
    EXPECT_EQ(window->sbox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(PointReadingTest, FullScreenAndTheControlAreaKeepThePageAndRefitIt)
{
    openOn(u"1-2"_s);
    // The main window is parked, then unparked as happens when this window hides; toggling full
    // screen must leave it parked.
    host.ParkMainWindow(5000, window);
    host.UnparkMainWindow(); // what the main window does when the window hides to change its frame
    // After the first click the button reads 全屏显示 and after the second 退出全屏; each time the page is
    // kept, refitted, and its hotspots rebuilt at the new scale.
    window->btnfullClick();
    EXPECT_TRUE(host.parked) << "the main window stays out of sight";
    EXPECT_EQ(window->btnfull->text(), u"全屏显示"_s);
    EXPECT_EQ(window->CurrentPage(), u"1-2"_s) << "showing the window again keeps the page";
    EXPECT_EQ(window->Scale(), FitScale(window->sbox->size(), { 1600, 1134 }));
    EXPECT_EQ(window->lbl[0]->geometry(),
        ScaledRect({ 100, 100, 300, 40 }, window->Scale(), window->pictureRect().topLeft()));
    window->btnfullClick();
    EXPECT_EQ(window->btnfull->text(), u"退出全屏"_s);
    EXPECT_EQ(window->hotspots().size(), 8);

    // Hiding the control area gives the page more room, so the fit grows; showing it again returns
    // to the same fit.
    const int fitted = window->Scale();
    window->pnlcontrolClick();
    EXPECT_EQ(window->pnlcontrol->text(), u"<"_s);
    EXPECT_FALSE(window->pnlmulu->isVisibleTo(window));
    EXPECT_GT(window->Scale(), fitted) << "the page takes the room of the control area";
    window->pnlcontrolClick();
    EXPECT_EQ(window->pnlcontrol->text(), u">"_s);
    EXPECT_EQ(window->Scale(), fitted);
}

TEST_F(PointReadingTest, BubbleSizeStopsAtItsBoundsWithItsMessages)
{
    open();
    // Steps up from the current size to 60 with no message; one more step keeps 60 and shows the
    // too-large message.
    for (int i = window->BubbleSize(); i < 60; ++i)
        window->BubbleBiggerClick();
    EXPECT_TRUE(prompt.shown().isEmpty());
    window->BubbleBiggerClick();
    EXPECT_EQ(window->BubbleSize(), 60);
    EXPECT_EQ(prompt.last().text, u"您调的字体大小已经非常大了。\r\r不能再大了噢！"_s);
    EXPECT_EQ(prompt.last().title, u"字体大小说明！"_s);
    window->BubbleDefaultClick();
    EXPECT_EQ(window->BubbleSize(), window->DefaultBubble());
    // Counting down from the current size past 6 makes at least one step below the bound, which
    // keeps 6 and shows the too-small message.
    for (int i = window->BubbleSize(); i >= 6; --i)
        window->BubbleSmallerClick();
    EXPECT_EQ(window->BubbleSize(), 6);
    EXPECT_EQ(prompt.last().text, u"当前提示的字体大小已经非常小了。\r\r不能再小了噢！"_s);
}

TEST_F(PointReadingTest, NamesThatLeaveTheEditionFolderAreRefused)
{
    // The contents link names "../../../xml/unit" as its lesson, a path out of the edition folder.
    writeLessonFile(u"目录"_s, { u"｛目录,100,100,400,50,0｝<1-2>../../../xml/unit＠"_s });
    open();
    // Opening 1-2 must fail with an error, and the page loads no hotspots.
    EXPECT_FALSE(Guarded(prompt, [this] { window->SelectPageCell(0, 1); }));
    EXPECT_EQ(prompt.last().kind, PromptKind::Error);
    EXPECT_TRUE(window->hotspots().isEmpty());
}

TEST_F(PointReadingTest, TheHeatMapShowsWhatWasPractisedThisWeek)
{
    openOn(u"1-2"_s);
    // One click with a repeat count of 2, played through twice, leaves Heard at 1 and Drilled at 1
    // for hotspot 1; the word on hotspot 5 makes a second tinted hotspot.
    window->RepeatClick(2);
    window->HotspotClick(1);
    SpanPlayer& span = window->span();
    for (int play = 0; play < 2; ++play) {
        audio.advance(span.FHandle, span.FEnd - audio.position(span.FHandle));
        window->FTimerTimer();
    }
    window->HotspotClick(5);
    // Keys use the rectangle stored in the lesson line, not the scaled label's geometry.
    const QRect first = window->hotspots().at(0).line.rect;
    EXPECT_EQ(window->heatMap().practice(kBook, u"1-2"_s, first).count(Practice::Heard), 1);
    EXPECT_EQ(window->heatMap().practice(kBook, u"1-2"_s, first).count(Practice::Drilled), 1);

    // Turning the heat map on checks its menu item and shows the overlay.
    window->HeatMapClick();
    EXPECT_TRUE(window->mnuHeatMap->isChecked());
    auto* overlay = window->findChild<PracticeOverlay*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisibleTo(window));
    EXPECT_EQ(overlay->tintedCount(), 2);

    // Kept in the pupil's file: the next opening shows it again, never in the content files.
    delete window.data();
    openOn(u"1-2"_s);
    window->HeatMapClick();
    EXPECT_EQ(window->findChild<PracticeOverlay*>()->tintedCount(), 2);
    // The marks live only in the file the fixture passed to the window.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"heat.json"_s)));
}

TEST_F(PointReadingTest, TheRecorderColumnRecordsWhatWasJustHeard)
{
    // The fake engine and the state must both allow recording, with one microphone input, for the
    // recorder column to appear.
    audio.setRecordingAvailable(true);
    state.RecordingAvailable = true;
    audio.setRecordInputs({ { u"Microphone"_s, true, RecordInputKind::Microphone, 0.8f } });
    openOn(u"1-2"_s);
    ASSERT_NE(window->recorder, nullptr);
    EXPECT_TRUE(window->recorder->isVisibleTo(window));
    // The recorder ticks once a second with a limit of 212 ticks.
    EXPECT_EQ(window->recorder->host().timerInterval, 1000);
    EXPECT_EQ(window->recorder->host().limitTicks, 212);
    EXPECT_EQ(window->recorder->bRecord->text(), u"录音"_s);

    window->HotspotClick(1);
    // Starting a recording after hearing hotspot 1 counts Recorded once for that hotspot.
    window->recorder->bRecordClick();
    EXPECT_TRUE(window->recorder->isRecording());
    const QRect first = window->hotspots().at(0).line.rect;
    EXPECT_EQ(window->heatMap().practice(kBook, u"1-2"_s, first).count(Practice::Recorded), 1);
    window->recorder->bRecordClick(); // stop: no second count
    EXPECT_EQ(window->heatMap().practice(kBook, u"1-2"_s, first).count(Practice::Recorded), 1);

    // Closing while a recording runs must stop it.
    window->recorder->bRecordClick();
    window->btnexitClick();
    EXPECT_FALSE(audio.isRecording()) << "closing stops the recording";
}

TEST_F(PointReadingTest, ClosingFreesTheSoundAndBringsTheMainWindowBack)
{
    // The main window is parked before this window opens; closing must unpark it.
    host.ParkMainWindow(5000, nullptr);
    openOn(u"1-2"_s);
    window->HotspotClick(1);
    const AudioChannel channel = window->span().FHandle;
    window->btnexitClick();
    // Closing uses deferred deletion, so posted delete events run before the QPointer and the
    // channel are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window is gone";
    EXPECT_FALSE(audio.isLive(channel));
    EXPECT_FALSE(host.parked);
}

// A real page scan of 8000x8000 is more than Qt's default limit lets it decode whole: it was
// refused and the page stayed blank. It is read at the size the page is shown.
TEST_F(PointReadingTest, ALargePageScanShows)
{
    // HandMadePng bytes of 8000x8000 are saved under the .jpg name page 3-4 uses.
    WriteBytes(state.dataPath(u"PQ/Lesson/"_s + kBook + u"/picture/3-4.jpg"_s),
        lumoro::testing::HandMadePng({ 8000, 8000 }));
    openOn(u"3-4"_s);
    const QPixmap shown = window->imgshow->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The pixmap has the shown size, not the scan's, and its centre pixel shows that image data
    // was decoded.
    EXPECT_EQ(shown.size(), window->pictureRect().size());
    EXPECT_EQ(shown.toImage().pixel(shown.width() / 2, shown.height() / 2), qRgb(0x90, 0x90, 0x90));
}

} // namespace
} // namespace lumoro
