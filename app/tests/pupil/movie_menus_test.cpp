// The three menu movies of the working area: every card and every "返回" of the games, clicked as
// the pupil clicks them, reaches its game, its window or its menu, and the program lives on.
#include "app/tests/pupil/pupil_path.h"
#include "drills/training_window.h"
#include "player/movie_player.h"

#include <QProgressBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

class MovieMenuPaths : public PupilPath
{
protected:
    // An activity window the working area shows in place of the movie (none of the main window's
    // own panels).
    QWidget* placedWindow() const
    {
        const QWidget* own[] = { main().pnl_info, main().pnl_wordinfo, main().pnlrszc, main().pnl_wnnx };
        for (QWidget* child : main().pnl_rszc->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && std::find(std::begin(own), std::end(own), child) == std::end(own))
                return child;
        }
        return nullptr;
    }
    // A separate window shown since the start (the main window and its edition chooser aside).
    QWidget* separateWindow() const
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &main() && window->inherits("QMenu") == false
                && window != main().chooser())
                return window;
        }
        return nullptr;
    }
};

// The tool-bar rows of the three menu movies.
const QString kLessonMenu = u"TB_kwxx"_s;
const QString kStudyMenu = u"tb_wordStudy"_s;
const QString kPracticeMenu = u"tb_word_practice"_s;

TEST_F(MovieMenuPaths, EveryCardReachesItsGameOrItsWindow)
{
    enum class Opens { Movie, PlacedWindow, SeparateWindow };
    const struct
    {
        QString button;
        QString menu;
        QString card;
        QString title; // as the pupil reads it on the card
        Opens opens;
        QString movie; // Opens::Movie
        Activity activity; // the windows: opened when the build has them
    } cards[] = {
        { kLessonMenu, u"kwxx.dat"_s, u"btnwbdd"_s, u"课文同步"_s, Opens::PlacedWindow, {},
            Activity::LessonStudy },
        { kLessonMenu, u"kwxx.dat"_s, u"btntwdd"_s, u"课本点读"_s, Opens::SeparateWindow, {},
            Activity::PointReading },
        { kStudyMenu, u"sysdcxx.dat"_s, u"study_xiangjie"_s, u"单词详解"_s, Opens::PlacedWindow, {},
            Activity::WordStudy },
        { kStudyMenu, u"sysdcxx.dat"_s, u"study_liulan"_s, u"看图识词"_s, Opens::Movie, u"regll.txt"_s, {} },
        { kStudyMenu, u"sysdcxx.dat"_s, u"study_jiyi"_s, u"记忆单词"_s, Opens::Movie, u"regjy.txt"_s, {} },
        { kPracticeMenu, u"sysdclx.dat"_s, u"study_pinxie"_s, u"拼写单词"_s, Opens::PlacedWindow, {},
            Activity::WordSpelling },
        { kPracticeMenu, u"sysdclx.dat"_s, u"study_buquanword"_s, u"补全单词"_s, Opens::Movie, u"regbq.txt"_s,
            {} },
        { kPracticeMenu, u"sysdclx.dat"_s, u"study_tingyin"_s, u"听音选词"_s, Opens::Movie, u"regty.txt"_s,
            {} },
    };
    startOnLesson(0, 0, 0);
    for (const auto& card : cards) {
        SCOPED_TRACE(card.card.toStdString());
        pressToolButton(main().toolButton(card.button));
        ASSERT_EQ(movieShown(), card.menu);
        EXPECT_EQ(movieVariable(u"str_choicebook"_s), u"Unit 1"_s);
        prompt.clear();

        clickMovie(card.card);
        if (card.opens == Opens::Movie) {
            EXPECT_EQ(movieShown(), card.movie);
            EXPECT_TRUE(prompt.shown().isEmpty());
            continue;
        }
        if (!main().catalog().has(card.activity)) {
            // Not in this build: the pupil is told so, and the menu stays.
            EXPECT_EQ(movieShown(), card.menu);
            ASSERT_EQ(prompt.shown().size(), 1);
            EXPECT_EQ(prompt.last().title, u"温馨提示！"_s);
            EXPECT_TRUE(prompt.last().text.contains(card.title)) << prompt.last().text.toStdString();
            continue;
        }
        EXPECT_TRUE(prompt.shown().isEmpty());
        if (card.opens == Opens::PlacedWindow) {
            EXPECT_NE(placedWindow(), nullptr);
        } else {
            QWidget* opened = separateWindow();
            ASSERT_NE(opened, nullptr);
            opened->close();
        }
    }
}

TEST_F(MovieMenuPaths, EveryGameGoesBackToItsMenu)
{
    const struct
    {
        QString button;
        QString card;
        QString game;
        QString back;
        QString menu;
    } games[] = {
        { kStudyMenu, u"study_liulan"_s, u"regll.txt"_s, u"btn_study_exit"_s, u"sysdcxx.dat"_s },
        { kStudyMenu, u"study_jiyi"_s, u"regjy.txt"_s, u"btn_study_exit"_s, u"sysdcxx.dat"_s },
        { kPracticeMenu, u"study_buquanword"_s, u"regbq.txt"_s, u"btn_practice_exit"_s, u"sysdclx.dat"_s },
        { kPracticeMenu, u"study_tingyin"_s, u"regty.txt"_s, u"btn_practice_exit"_s, u"sysdclx.dat"_s },
    };
    startOnLesson(0, 0, 0);
    for (const auto& game : games) {
        SCOPED_TRACE(game.game.toStdString());
        pressToolButton(main().toolButton(game.button));
        clickMovie(game.card);
        ASSERT_EQ(movieShown(), game.game);
        clickMovie(game.back);
        EXPECT_EQ(movieShown(), game.menu);
        EXPECT_EQ(movieVariable(u"str_choicebook"_s), u"Unit 1"_s);
        // The menu works again after the way back: its cards answer.
        clickMovie(game.card);
        EXPECT_EQ(movieShown(), game.game);
        clickMovie(game.back);
    }
    // Browsing's progress bar goes with it.
    EXPECT_FALSE(main().pro_word->isVisible());
}

// Data folders made on Windows name their files in any letter case, and old editions still carry
// their Flash movie files: neither matters, the program plays its own movies by the names it asks
// for. The lesson menu (the only way into point-reading) and the training show and answer.
TEST_F(MovieMenuPaths, MovieFilesNamedInCapitalsChangeNothing)
{
    writeDataFile(u"systxt/KWXX.DAT"_s, "FWS\x09 an old movie");
    writeDataFile(u"systxt/DHRZ.TXT"_s, "CWS\x0a an old movie");
    writeDataFile(u"PQ/xml/Wbook1.xml"_s,
        "<wbook><word English=\"hello\" Chinese=\"你好\"/><word English=\"ruler\" "
        "Chinese=\"尺子\"/></wbook>");
    writeDataFile(u"systxt/SYSDCXX.DAT"_s,
        "import QtQuick\nItem { signal fsCommand(string command, string args);"
        " property string str_choicebook; Missing.Type {} }");
    startOnLesson(0, 0, 0);
    pressToolButton(main().toolButton(u"TB_kwxx"_s));
    EXPECT_EQ(movieShown(), u"kwxx.dat"_s);
    EXPECT_NE(movieControl(u"btnwbdd"_s), nullptr);

    pressToolButton(main().toolButton(u"tb_wordStudy"_s));
    EXPECT_EQ(movieShown(), u"sysdcxx.dat"_s);
    clickMovie(u"study_jiyi"_s);
    EXPECT_EQ(movieShown(), u"regjy.txt"_s);
    EXPECT_EQ(movieVariable(u"str_word"_s), u"hello"_s);

    openMenuItem(main().pop_ceshiItems[0]);
    auto* training = widget<Tfrm_zhxl>(u"frm_zhxl"_s);
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(training->flashbg->movie(), u"dhrz.txt"_s);
    clickMovie(*training->flashbg, u"btnstart"_s);
    EXPECT_EQ(training->flashbg->GetVariable(u"page"_s), u"question"_s);
    training->close();
    settle();
}

} // namespace
} // namespace lumoro::testing
