// Pupil paths of point-reading: from the lesson menu's card 课本点读 to the page table, the
// hotspots and the page menu, with real clicks. Each test writes a point-reading book laid out as
// the demo edition's (contents page with links, a starter on S1-S2, lessons on double pages, one
// lesson ending on the left half of the page where the next begins) into the edition; its first
// book has 100 printed pages. The fake sound engine reads every sound as 10 s, so every span
// lies within that.
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "lessons/tests/compressed_fixture.h"
#include "reading/point_reading.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

constexpr double kBytesPerSecond = 176400;
const QString kBook = u"Lesson/三年级上册/"_s;

QByteArray Settings()
{
    QStringList labels { u"目录"_s, u"S1-S2"_s };
    for (int n = 1; n <= 60; ++n)
        labels.append(u"%1-%2"_s.arg(2 * n - 1).arg(2 * n));
    return (u"[BasicSet]\r\nDianDu=1\r\nJiaoCai=人民教育出版社(PEP版)\r\nRCLabel=P\r\nGBegin=Q\r\n"
            u"RLabel=XXYY_PQ\r\nBanBen=PQ\r\nibook_Width=1600\r\nibook_height=1134\r\n[Book]\r\n"
            u"page=100,40,40,40,40,40,40,40,40,40,40,40\r\npage1="_s
        + labels.join(u',') + u"\r\n"_s)
        .toUtf8();
}

class PointReadingPaths : public PupilPath
{
protected:
    PointReadingPaths()
    {
        writeDataFile(u"systxt/SetPQ.ini"_s, Settings());
        writeLines(u"目录"_s,
            { u"｛目录,80,210,660,54,0｝<S1-S2>Starter＠"_s,
                u"｛目录,80,270,660,54,0｝<1-2>Unit 1 Lesson 1＠"_s,
                u"｛目录,80,330,660,54,0｝<5-6>Unit 1 Lesson 2＠"_s });
        writeLines(u"Starter"_s,
            { u"｛S1-S2,94,114,206,56,3｝[0:00.38,0:02.10]Welcome!＠欢迎！"_s,
                u"｛S1-S2,540,1003,200,46,0｝<目录>目录＠"_s });
        writeLines(u"Unit 1 Lesson 1"_s,
            {
                u"｛1-2,132,420,217,52,3｝[0:02.90,0:04.93]Listen and say.＠听一听，说一说。"_s,
                u"｛1-2,132,602,349,52,2｝[0:05.65,0:07.24]Good morning, Miss Lin!＠林老师，早上好！"_s,
                u"｛1-2,132,700,150,52,1｝pencil"_s,
                u"｛1-2,696,550,44,44,4｝＠Good morning 用于上午见面时打招呼。#13 下午说 Good afternoon。"_s,
                u"｛1-2,900,1003,200,46,0｝<3-4>下一页＠"_s,
                u"｛3-4,132,420,300,52,2｝[0:07.50,0:09.00]Page three.＠第三页。"_s,
                u"｛5-6,132,420,300,52,2｝[0:06.00,0:08.00]Goodbye, lesson one.＠再见，第一课。"_s,
            });
        writeLines(
            u"Unit 1 Lesson 2"_s, { u"｛5-6,932,420,300,52,2｝[0:01.00,0:03.00]Lesson two.＠第二课。"_s });
        for (const QString& lesson : { u"Starter"_s, u"Unit 1 Lesson 1"_s, u"Unit 1 Lesson 2"_s })
            writeDataFile(u"PQ/"_s + kBook + u"Lesson/"_s + lesson + u".mp3"_s, Deflate(lesson.toUtf8()));
        writeDataFile(u"PQ/sound/"_s + EncodeSafeText(u"pencil"_s) + u".mp3"_s, "pencil");
        QImage page(1600, 1134, QImage::Format_RGB32);
        page.fill(Qt::white);
        QDir().mkpath(dataFile(u"PQ/"_s + kBook + u"picture"_s));
        page.save(dataFile(u"PQ/"_s + kBook + u"picture/1-2.jpg"_s));
    }

    void writeLines(const QString& lesson, const QStringList& lines)
    {
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        writeDataFile(
            u"PQ/"_s + kBook + u"Lesson/"_s + lesson + u".lrc"_s, stored.join(u"\r\n"_s).toLatin1());
    }

    // From the start (the lesson menu is shown) to the window, by its card.
    Tfrm_LessonClick& open()
    {
        start();
        EXPECT_EQ(movieShown(), u"kwxx.dat"_s);
        clickMovie(u"btntwdd"_s);
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Tfrm_LessonClick*>(shown);
                window != nullptr && window->isVisible())
                m_window = window;
        }
        EXPECT_NE(m_window, nullptr);
        return *m_window;
    }
    Tfrm_LessonClick& window() const { return *m_window; }

    void clickCell(int row, int column)
    {
        QTableWidget* grid = m_window->GridChar;
        grid->scrollToItem(grid->item(row, column));
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
        settle();
    }
    void clickButton(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // The hotspot whose line holds the text (its translation, word or target), clicked.
    QLabel* hotspot(const QString& text) const
    {
        const QList<PageHotspot>& all = m_window->hotspots();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).line.text.contains(text) || all.at(i).line.slot.contains(text))
                return m_window->lbl[size_t(i)];
        }
        ADD_FAILURE() << "no hotspot " << text.toStdString();
        return m_window->lbl[0];
    }
    void clickHotspot(const QString& text)
    {
        QTest::mouseClick(hotspot(text), Qt::LeftButton);
        settle();
    }
    void pointAt(const QString& text)
    {
        QLabel* label = hotspot(text);
        const QPointF centre(label->width() / 2.0, label->height() / 2.0);
        QEnterEvent enter(centre, label->mapTo(label->window(), centre), label->mapToGlobal(centre));
        QApplication::sendEvent(label, &enter);
    }
    QAction* menuItem(const QString& caption) const
    {
        for (QAction* item : m_window->findChildren<QAction*>()) {
            if (item->text() == caption)
                return item;
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
    // The lesson sound that plays and the span, in seconds; {"", {-1, -1}} when nothing plays.
    std::pair<QString, std::pair<double, double>> playing() const
    {
        SpanPlayer& span = m_window->span();
        const auto* channel = audio.channel(span.FHandle);
        if (channel == nullptr || audio.state(span.FHandle) != ChannelState::Playing)
            return { QString(), { -1, -1 } };
        const QString sound = channel->data ? QString::fromUtf8(*channel->data) : channel->path;
        return { sound, { span.FStart / kBytesPerSecond, span.FEnd / kBytesPerSecond } };
    }
    bool bubbleShown() const { return m_window->lblTrans_chinese->isVisible(); }

private:
    Tfrm_LessonClick* m_window = nullptr;
};

TEST_F(PointReadingPaths, TheCardOpensTheBookAndThePupilPagesThroughIt)
{
    open();
    EXPECT_TRUE(main().isMainWindowParked());
    EXPECT_EQ(window().lbl_book->text(), u"《三年级上册》▼"_s);
    QTableWidget* grid = window().GridChar;
    EXPECT_EQ(grid->rowCount(), 13);
    int shown = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < 4; ++column)
            shown += grid->item(row, column)->text().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 51);

    clickButton(window().btnpre);
    EXPECT_EQ(prompt.last().text, u"已经是目录了！\r\r\r目录前面没有内容了！"_s);

    clickCell(12, 2); // the last page pair, 97-98
    EXPECT_EQ(window().CurrentPage(), u"97-98"_s);
    prompt.clear();
    clickCell(12, 3);
    EXPECT_EQ(window().CurrentPage(), u"97-98"_s) << "an empty cell is refused";
    EXPECT_EQ(prompt.last().text, u"已经到最后一页了！\r\r\r请点击其它页进行学习！"_s);
    prompt.clear();
    clickButton(window().btnnext);
    EXPECT_EQ(prompt.last().text, u"已经到最后一页了！\r\r\r请点击其它页进行学习！"_s);
    EXPECT_EQ(prompt.last().title, u"浏览说明！"_s);
    EXPECT_EQ(window().CurrentPage(), u"97-98"_s);

    clickButton(window().btnmulu);
    EXPECT_EQ(window().CurrentPage(), u"目录"_s);
    clickHotspot(u"1-2"_s);
    EXPECT_EQ(window().CurrentPage(), u"1-2"_s);
    EXPECT_EQ(grid->currentColumn(), 2);
    clickHotspot(u"3-4"_s);
    EXPECT_EQ(window().CurrentPage(), u"3-4"_s);

    clickHotspot(u"第三页"_s);
    const AudioChannel channel = window().span().FHandle;
    EXPECT_EQ(audio.state(channel), ChannelState::Playing);
    clickButton(window().btnexit);
    EXPECT_FALSE(main().isMainWindowParked());
    EXPECT_FALSE(audio.isLive(channel));
}

// The page shown, its hotspots and the highlighted cell agree: a page without its picture shows
// plain with a line saying so (never the page before under its hotspots), and a refused empty
// cell, chosen by a click or by Ctrl+End, leaves the highlight on the page shown.
TEST_F(PointReadingPaths, ThePageShownItsHotspotsAndTheHighlightedCellAgree)
{
    open();
    QTableWidget* grid = window().GridChar;
    const auto highlighted = [grid] {
        QStringList texts;
        for (const QTableWidgetItem* item : grid->selectedItems())
            texts.append(item->text());
        return texts;
    };
    const auto centre = [this] {
        const QPixmap shown = window().imgshow->pixmap();
        return shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    };
    QLabel* noPicture = window().lblnopicture;

    clickCell(0, 2);
    ASSERT_EQ(window().CurrentPage(), u"1-2"_s);
    EXPECT_FALSE(noPicture->isVisible());
    EXPECT_EQ(centre(), QColor(Qt::white));

    clickButton(window().btnnext); // 3-4 has no picture
    EXPECT_EQ(window().CurrentPage(), u"3-4"_s);
    EXPECT_TRUE(noPicture->isVisible());
    EXPECT_EQ(noPicture->text(), u"这一页的图片找不到"_s);
    EXPECT_NE(centre(), QColor(Qt::white)) << "not the picture of 1-2";
    EXPECT_EQ(window().imgshow->pixmap().size(), window().pictureRect().size());
    ASSERT_EQ(window().hotspots().size(), 1);
    EXPECT_EQ(window().hotspots().first().line.slot, u"第三页。"_s);
    EXPECT_EQ(highlighted(), QStringList { u"3-4"_s });

    clickButton(window().btnpre);
    EXPECT_FALSE(noPicture->isVisible());
    EXPECT_EQ(centre(), QColor(Qt::white));

    // Refused cells: a click on an empty one, and Ctrl+End to the last (empty) one.
    clickCell(12, 2);
    ASSERT_EQ(window().CurrentPage(), u"97-98"_s);
    clickCell(12, 3);
    EXPECT_EQ(window().CurrentPage(), u"97-98"_s);
    EXPECT_EQ(highlighted(), QStringList { u"97-98"_s });
    clickCell(0, 2);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_EQ(window().CurrentPage(), u"1-2"_s);
    EXPECT_EQ(highlighted(), QStringList { u"1-2"_s });
    EXPECT_EQ(std::pair(grid->currentRow(), grid->currentColumn()), std::pair(0, 2));
}

// A stored picture size of 100000 x 70000 in the settings: the fit stays about the size of a page
// on the screen (1 %), not a picture of hundreds of megabytes, and no zoom takes it past
// 6400 pixels.
TEST_F(PointReadingPaths, AHugeStoredPictureSizeStillFitsThePage)
{
    writeDataFile(u"systxt/SetPQ.ini"_s,
        QString::fromUtf8(Settings())
            .replace(u"ibook_Width=1600"_s, u"ibook_Width=100000"_s)
            .replace(u"ibook_height=1134"_s, u"ibook_height=70000"_s)
            .toUtf8());
    open();
    clickCell(0, 2);
    ASSERT_EQ(window().CurrentPage(), u"1-2"_s);
    const QSize shown = window().imgshow->pixmap().size();
    EXPECT_EQ(shown, window().pictureRect().size());
    EXPECT_LE(shown.width(), 1000);
    EXPECT_LE(shown.height(), 700);
    QAction* bigger = menuItem(u"图片放大10%"_s);
    for (int step = 0; step < 10; ++step)
        openMenuItem(bigger);
    EXPECT_GT(window().imgshow->pixmap().width(), shown.width());
    EXPECT_LE(window().imgshow->pixmap().width(), 6400);
}

TEST_F(PointReadingPaths, EachHotspotKindSpeaksOrShows)
{
    open();
    clickCell(0, 2);
    ASSERT_EQ(window().CurrentPage(), u"1-2"_s);

    clickHotspot(u"听一听"_s); // kind 3
    EXPECT_EQ(playing(), (std::pair { u"Unit 1 Lesson 1"_s, std::pair { 2.9, 4.93 } }));
    clickHotspot(u"林老师"_s); // kind 2
    EXPECT_EQ(playing(), (std::pair { u"Unit 1 Lesson 1"_s, std::pair { 5.65, 7.24 } }));
    clickHotspot(u"pencil"_s); // kind 1
    EXPECT_EQ(playing().first, dataFile(u"PQ/sound/"_s + EncodeSafeText(u"pencil"_s) + u".mp3"_s));
    clickHotspot(u"Good morning 用于"_s); // kind 4
    EXPECT_TRUE(window().pnl_info->isVisible());
    EXPECT_TRUE(window().txtinfo->toPlainText().startsWith(u"　　Good morning 用于上午见面时打招呼。\n"_s));

    // Three plays back to back from the menu's repeat count.
    openMenuItem(window().mnu_fudu_n[2]);
    EXPECT_EQ(window().RepeatCount(), 3);
    clickHotspot(u"林老师"_s);
    SpanPlayer& span = window().span();
    const int before = int(audio.log().count(u"play "_s + QString::number(span.FHandle)));
    for (int play = 0; play < 3; ++play) {
        EXPECT_EQ(playing().second, (std::pair { 5.65, 7.24 })) << play;
        audio.advance(span.FHandle, span.FEnd - audio.position(span.FHandle));
        fire(span.FTimer);
    }
    EXPECT_EQ(audio.log().count(u"play "_s + QString::number(span.FHandle)) - before, 2);
    EXPECT_EQ(playing().first, QString()) << "stopped after the third";
    EXPECT_FALSE(span.FTimer.isActive());
}

TEST_F(PointReadingPaths, TheLeftHalfOfALessonsFirstPagePlaysTheLessonBefore)
{
    open();
    clickCell(1, 0); // 5-6: lesson 1 ends on the left, lesson 2 begins on the right
    EXPECT_EQ(window().CurrentLesson(), u"Unit 1 Lesson 2"_s);
    EXPECT_EQ(window().PreviousLesson(), u"Unit 1 Lesson 1"_s);
    clickHotspot(u"再见"_s);
    EXPECT_EQ(playing(), (std::pair { u"Unit 1 Lesson 1"_s, std::pair { 6.0, 8.0 } }));
    clickHotspot(u"第二课"_s);
    EXPECT_EQ(playing(), (std::pair { u"Unit 1 Lesson 2"_s, std::pair { 1.0, 3.0 } }));
}

TEST_F(PointReadingPaths, ThePageMenuOpensWithARightClickAndChangesTheReading)
{
    open();
    clickCell(0, 2);
    // The main window drops right clicks everywhere but on this page.
    QTest::mouseClick(window().imgshow, Qt::RightButton, {}, QPoint(20, 20));
    settle();
    EXPECT_TRUE(window().pmpoplist->isVisible());
    window().pmpoplist->hide();

    window().SetScale(50);
    openMenuItem(menuItem(u"图片放大10%"_s));
    EXPECT_EQ(window().Scale(), 55);
    openMenuItem(menuItem(u"图片放大10%"_s));
    EXPECT_EQ(window().Scale(), 60);

    openMenuItem(window().ntrans);
    EXPECT_EQ(window().ntrans->text(), u"中文翻译（已关闭）"_s);
    pointAt(u"听一听"_s); // kind 3: no translation now
    EXPECT_TRUE(window().shpshow->isVisible());
    EXPECT_FALSE(bubbleShown());
    pointAt(u"林老师"_s); // kind 2 keeps its bubble
    EXPECT_TRUE(bubbleShown());
    EXPECT_EQ(window().lblTrans_chinese->text(), u"林老师，早上好！"_s);

    QAction* bigger = menuItem(u"提示字号变大"_s);
    while (window().BubbleSize() < 60)
        openMenuItem(bigger);
    EXPECT_TRUE(prompt.shown().isEmpty());
    openMenuItem(bigger);
    EXPECT_EQ(prompt.last().text, u"您调的字体大小已经非常大了。\r\r不能再大了噢！"_s);
    EXPECT_EQ(prompt.last().title, u"字体大小说明！"_s);
    EXPECT_EQ(window().BubbleSize(), 60);
}

} // namespace
} // namespace lumoro::testing
