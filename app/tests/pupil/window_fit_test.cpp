// Every window whole at the screen sizes families have and at each text size it offers: opened
// through the pupil's own clicks on the main window at that size, then walked by GeometryFaults().
// Rows with `knownCut` name what is still cut there: they must still show faults, so a window made
// whole fails here until its rows are made strict.
//
// With LUMORO_LAYOUT_SHOTS set to a folder, each window is also saved there as a picture.
#include "app/tests/pupil/geometry_check.h"
#include "app/tests/pupil/pupil_path.h"
#include "content/text_codec.h"
#include "drills/word_order.h"
#include "lessons/tests/compressed_fixture.h"
#include "vocab/word_study.h"
#include "vocab/word_table.h"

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
    QWidget* openWordOrder()
    {
        const QStringList lines { u"[0:00.00]★Lesson 1 Colours＠第一课"_s,
            u"[0:00.50]Look at my new red kite and the blue bird in the tall green tree.＠看我的新红风筝和高高的绿树上的蓝色小鸟。"_s,
            u"[0:04.50]"_s };
        QStringList stored;
        for (const QString& line : lines)
            stored.append(EncodeStoredText(line));
        writeDataFile(u"PQ/Lesson/Unit 1/original/Lesson 1.lrc"_s, stored.join(u"\r\n"_s).toLatin1());
        writeDataFile(u"PQ/Lesson/Unit 1/Lesson/Lesson 1.mp3"_s, Deflate("lesson sound"));
        startAt(GetParam().size);
        pressToolButton(main().TB_lccj);
        auto* game = widget<Tfrm_lccj>(u"frm_lccj"_s);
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
        pressToolButton(main().ToolButton5);
        return widget<Tfrmdcb>(u"frmdcb"_s);
    }
    QWidget* openWordStudy()
    {
        startAt(GetParam().size);
        clickLesson(0, 0, 0);
        pressToolButton(main().tb_wordStudy);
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
    QWidget* open()
    {
        const std::string window = GetParam().window;
        if (window == "word_order")
            return openWordOrder();
        if (window == "word_table")
            return openWordTable();
        if (window == "word_study")
            return openWordStudy();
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
        FitCase { "word_table", kWide, "", nullptr },
        FitCase { "word_study", kSmallest, "小", "加入生词本 cut at the left" },
        FitCase { "word_study", kSmallest, "大", "the count over the phonetic, size choices cut" },
        FitCase { "word_study", kOld, "大", "the meaning and 字体大小 cut" }),
    CaseName);

} // namespace
} // namespace lumoro::testing
