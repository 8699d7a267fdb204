// Every window whole at the screen sizes families have and at each text size it offers: opened
// through the pupil's own clicks on the main window at that size, then walked by GeometryFaults().
// Rows with `knownCut` name what is still cut there: they must still show faults, so a window made
// whole fails here until its rows are made strict.
//
// With LUMORO_LAYOUT_SHOTS set to a folder, each window is also saved there as a picture.
#include "app/tests/pupil/geometry_check.h"
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "drills/easy_memorising.h"
#include "drills/keyboard_game.h"
#include "drills/word_order.h"
#include "lessons/tests/compressed_fixture.h"
#include "reading/point_reading.h"
#include "reading/sentence_practice.h"
#include "vocab/word_study.h"
#include "vocab/word_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <iostream>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

struct FitCase
{
    const char* window;
    QSize size;
    const char* textSize; // the caption of the text-size choice clicked; "" where there is none
    const char* knownCut; // what is still cut; nullptr where the window is whole
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.window << ' ' << c.size.width() << 'x' << c.size.height() << ' ' << c.textSize;
}

std::string CaseName(const ::testing::TestParamInfo<FitCase>& info)
{
    const FitCase& c = info.param;
    std::string name = std::string(c.window) + '_' + std::to_string(c.size.width()) + 'x'
        + std::to_string(c.size.height());
    const QString size = QString::fromUtf8(c.textSize);
    if (size == u"小"_s)
        name += "_small";
    else if (size == u"中"_s)
        name += "_middle";
    else if (size == u"大"_s)
        name += "_large";
    else if (size.contains(u"22"_s))
        name += "_22pt";
    return name;
}

class WindowFit : public PupilPath, public ::testing::WithParamInterface<FitCase>
{
protected:
    // The main window at the case's size, as a pupil's screen gives it.
    void startAt(QSize size)
    {
        start();
        main().showNormal();
        main().resize(size);
        settle();
        QCoreApplication::processEvents();
    }
    static void layOut()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }
    // A sentence long enough for three rows of word buttons, answered wrongly: the answer and
    // the Chinese are shown under it.
    // Lesson 1 of Unit 1: a long sentence and three short ones.
    void writeLesson()
    {
        const QStringList lines { u"[0:00.00]★Lesson 1 Colours＠第一课"_s,
            u"[0:00.50]Look at my new red kite and the blue bird in the tall green tree.＠看我的新红风筝和高高的绿树上的蓝色小鸟。"_s,
            u"[0:04.50]Is it a red pen?＠它是一支红钢笔吗？"_s,
            u"[0:06.50]This is my pencil.＠这是我的铅笔。"_s, u"[0:08.50]I like blue.＠我喜欢蓝色。"_s,
            u"[0:10.50]"_s };
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        writeDataFile(u"PQ/Lesson/Unit 1/original/Lesson 1.lrc"_s, stored.join(u"\r\n"_s).toLatin1());
        writeDataFile(u"PQ/Lesson/Unit 1/Lesson/Lesson 1.mp3"_s, Deflate("lesson sound"));
    }
    QWidget* openWordOrder()
    {
        writeLesson();
        startAt(GetParam().size);
        pressToolButton(main().toolButton(u"TB_lccj"_s));
        auto* game = widget<Tfrm_lccj>(u"frm_lccj"_s);
        // The long sentence is asked.
        for (int i = 0; game != nullptr && i < 4 && !game->correctSentence().startsWith(u"Look"_s); ++i) {
            for (QPushButton* word : game->wordButtons())
                QTest::mouseClick(word, Qt::LeftButton);
            click(u"btn_next"_s);
            if (game->tmr_right.isActive())
                fire(game->tmr_right);
            else if (game->btn_next->isEnabled())
                click(u"btn_next"_s);
        }
        if (game == nullptr)
            return nullptr;
        const QList<QPushButton*> words = game->wordButtons();
        for (qsizetype i = words.size() - 1; i >= 0; --i)
            QTest::mouseClick(words[i], Qt::LeftButton);
        click(u"btn_next"_s);
        if (game->Image1->isVisible())
            QTest::mouseClick(game->Image1, Qt::LeftButton);
        return game;
    }
    QWidget* openWordTable()
    {
        startAt(GetParam().size);
        pressToolButton(main().toolButton(u"ToolButton5"_s));
        return widget<Tfrmdcb>(u"frmdcb"_s);
    }
    QWidget* openWordStudy()
    {
        startAt(GetParam().size);
        clickLesson(0, 0, 0);
        pressToolButton(main().toolButton(u"tb_wordStudy"_s));
        clickMovie(u"study_xiangjie"_s);
        auto* study = widget<Tfrmwordstudy>(u"frmwordstudy"_s);
        if (study == nullptr)
            return nullptr;
        for (QRadioButton* choice : { study->rb_small, study->rb_normal, study->rb_large }) {
            if (choice->property("Tag").isValid()
                && QString::fromUtf8(GetParam().textSize)
                    == (choice == study->rb_small        ? u"小"_s
                            : choice == study->rb_normal ? u"中"_s
                                                         : u"大"_s))
                QTest::mouseClick(choice, Qt::LeftButton);
        }
        return study;
    }
    // A window that fills the screen, at the screen size of the case.
    QWidget* asScreen(QWidget* window)
    {
        if (window != nullptr)
            window->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        return window;
    }
    // The keyboard game after a letter is typed: the count with its accuracy is in the bar.
    QWidget* openKeyboardGame()
    {
        startAt(GetParam().size);
        openMenuItem(main().MenuItem1);
        auto* game = asScreen(widget<TfrmABCKeyboard>(u"frmABCKeyboard"_s));
        if (game != nullptr)
            QTest::keyClick(game, 'q');
        return game;
    }
    void chooseItem(const QString& list, const QString& item)
    {
        auto* box = widget<QComboBox>(list);
        if (box == nullptr)
            return;
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QRect where = view->visualRect(view->model()->index(box->findText(item), 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where.center());
        settle();
    }
    QWidget* openEasyMemorising()
    {
        startAt(GetParam().size);
        pressToolButton(main().toolButton(u"tb_sentence"_s));
        chooseItem(u"cmb_zushu"_s, u"分成 5 组"_s);
        chooseItem(u"cmb_curzu"_s, u"第5组"_s);
        click(u"btnkey"_s);
        return asScreen(widget<Tfrm_qsbdc>(u"frm_qsbdc"_s));
    }
    // Point-reading's bar, on a book of one contents page; the window sizes itself to the
    // screen, which is no wider than 1024 pixels here.
    QWidget* openPointReadingBar()
    {
        writeDataFile(u"systxt/SetPQ.ini"_s,
            u"[BasicSet]\r\nDianDu=1\r\nJiaoCai=人民教育出版社(PEP版)\r\nRCLabel=P\r\nGBegin=Q\r\n"
            u"RLabel=XXYY_PQ\r\nBanBen=PQ\r\nibook_Width=1600\r\nibook_height=1134\r\n[Book]\r\n"
            u"page=2,2,2,2,2,2,2,2,2,2,2,2\r\npage1=目录,1-2\r\n"_s.toUtf8());
        writeDataFile(u"PQ/Lesson/三年级上册/Lesson/目录.lrc"_s,
            EncodeStoredText(u"｛目录,80,210,660,54,0｝<1-2>Unit 1 Lesson 1＠"_s).toLatin1());
        startAt(GetParam().size);
        clickMovie(u"btntwdd"_s);
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Tfrm_LessonClick*>(shown);
                window != nullptr && window->isVisible())
                return window->pnlbot;
        }
        return nullptr;
    }
    // At the text size of the case (a caption of the size list).
    QWidget* openSentencePractice()
    {
        writeLesson();
        startAt(GetParam().size);
        pressToolButton(main().toolButton(u"TB_jzlx"_s));
        auto* practice = widget<Tfrm_jzlx>(u"frm_jzlx"_s);
        if (practice != nullptr && *GetParam().textSize != '\0')
            chooseItem(u"cmb_zihao"_s, QString::fromUtf8(GetParam().textSize));
        return practice;
    }
    QWidget* open()
    {
        const std::string window = GetParam().window;
        if (window == "word_order")
            return openWordOrder();
        if (window == "word_table")
            return openWordTable();
        if (window == "word_study")
            return openWordStudy();
        if (window == "sentence_practice")
            return openSentencePractice();
        if (window == "point_reading_bar")
            return openPointReadingBar();
        if (window == "keyboard_game")
            return openKeyboardGame();
        if (window == "easy_memorising")
            return openEasyMemorising();
        return nullptr;
    }
};

TEST_P(WindowFit, NothingIsCutOrCovered)
{
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    layOut();
    if (const QString folder = qEnvironmentVariable("LUMORO_LAYOUT_SHOTS"); !folder.isEmpty()) {
        QWidget* shown = window->isWindow() ? window : window->window();
        shown->grab().save(
            QDir(folder).filePath(QString::fromStdString(CaseName({ GetParam(), 0 })) + u".png"_s));
    }
    const QStringList faults = GeometryFaults(*window);
    if (GetParam().knownCut == nullptr)
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    else {
        EXPECT_FALSE(faults.isEmpty()) << "whole now, make the row strict: " << GetParam().knownCut;
        // The gap, visible in the log.
        std::cout << "still cut: " << faults.join(u"; "_s).toStdString() << '\n';
    }
}

constexpr QSize kSmallest(860, 600);
constexpr QSize kOld(1024, 768);
constexpr QSize kLaptop(1366, 768);
constexpr QSize kWide(1920, 1080);

INSTANTIATE_TEST_SUITE_P(Windows, WindowFit,
    ::testing::Values(FitCase { "word_order", kSmallest, "", nullptr },
        FitCase { "word_order", kOld, "", nullptr }, FitCase { "word_order", kLaptop, "", nullptr },
        FitCase { "word_order", kWide, "", nullptr }, FitCase { "word_table", kSmallest, "", nullptr },
        FitCase { "word_table", kOld, "", nullptr }, FitCase { "word_table", kLaptop, "", nullptr },
        FitCase { "word_table", kWide, "", nullptr }, FitCase { "word_study", kSmallest, "小", nullptr },
        FitCase { "word_study", kSmallest, "大", nullptr }, FitCase { "word_study", kOld, "大", nullptr },
        FitCase { "word_study", kWide, "中", nullptr }, FitCase { "point_reading_bar", kOld, "", nullptr },
        FitCase { "keyboard_game", kSmallest, "", nullptr }, FitCase { "keyboard_game", kOld, "", nullptr },
        FitCase { "keyboard_game", kWide, "", nullptr },
        FitCase { "easy_memorising", kSmallest, "", nullptr },
        FitCase { "easy_memorising", kOld, "", nullptr }, FitCase { "easy_memorising", kWide, "", nullptr },
        FitCase { "sentence_practice", kSmallest, "默认句子字号(22号)",
            "the size list leaves the title bar, the status line cut" }),
    CaseName);

} // namespace
} // namespace lumoro::testing
