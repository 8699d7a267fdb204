// The main window at its smallest size stays readable: the whole tool bar on the bar, captions
// whole, the status panels inside the bar with the edition and the lesson in full; at full size
// everything has its set size.
#include "app/status_bar_fit.h"
#include "app/tests/app_fixture.h"
#include "app/tool_bar_fit.h"

#include <QHelpEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

struct WidthsCase
{
    const char* name;
    int available;
    QList<int> widths;
};
void PrintTo(const WidthsCase& c, std::ostream* os)
{
    *os << c.name;
}

class StatusPanelWidthsTest : public ::testing::TestWithParam<WidthsCase>
{
};

// Panels set to 200, 240, 410 and 400 whose texts need 150, 260, 220 and 230; the taglines (0 and
// 3) give up width before the others.
TEST_P(StatusPanelWidthsTest, ShareTheBarWidth)
{
    const QList<int> full { 200, 260, 410, 400 };
    const QList<int> needs { 150, 260, 220, 230 };
    EXPECT_EQ(StatusPanelWidths(GetParam().available, full, needs, { 0, 3, 1, 2 }, 64), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Rooms, StatusPanelWidthsTest,
    ::testing::Values(WidthsCase { "FullSize", 1400, { 200, 260, 410, 400 } },
        // The 140 pixels above the texts' 860 go to the panels in proportion to what each lacks
        // of its full width (50, 0, 190, 170).
        WidthsCase { "EveryTextStillFits", 1000, { 167, 260, 284, 289 } },
        WidthsCase { "EveryTextJustFits", 860, { 150, 260, 220, 230 } },
        WidthsCase { "FirstTaglineShortened", 800, { 90, 260, 220, 230 } },
        WidthsCase { "BothTaglinesShortened", 650, { 64, 260, 220, 106 } },
        WidthsCase { "EditionShortenedLast", 500, { 64, 152, 220, 64 } },
        WidthsCase { "AllAtTheirNarrowest", 100, { 64, 64, 64, 64 } }),
    [](const auto& info) { return std::string(info.param.name); });

class NarrowWindowTest : public AppFixture
{
protected:
    Tfrm_Main& startAt(QSize size)
    {
        Tfrm_Main& main = start();
        main.showNormal();
        main.resize(size);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return main;
    }
    std::array<QToolButton*, 12> toolButtons() const
    {
        Tfrm_Main& main = *window;
        return { main.toolButton(u"TB_kwxx"_s), main.toolButton(u"tb_wordStudy"_s),
            main.toolButton(u"tb_word_practice"_s), main.toolButton(u"TB_listenAndWrite"_s),
            main.toolButton(u"TB_jzlx"_s), main.toolButton(u"TB_lccj"_s), main.toolButton(u"TB_Szb"_s),
            main.toolButton(u"ToolButton5"_s), main.toolButton(u"tb_sentence"_s),
            main.toolButton(u"TB_rszc"_s), main.toolButton(u"ToolButton1"_s),
            main.toolButton(u"ToolButton2"_s) };
    }
};

TEST_F(NarrowWindowTest, AtTheSmallestSizeEverythingStaysOnItsBarAndReadable)
{
    Tfrm_Main& main = startAt(QSize(860, 600));
    ASSERT_EQ(main.size(), QSize(860, 600));

    const QWidget* overflow = main.TOBzhuanti->findChild<QWidget*>(u"qt_toolbar_ext_button"_s);
    EXPECT_TRUE(overflow == nullptr || overflow->isHidden());
    for (const QToolButton* button : toolButtons()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_LE(button->geometry().right(), main.TOBzhuanti->contentsRect().right());
        EXPECT_EQ(button->height(), kToolButtonHeight);
        EXPECT_LT(button->width(), kToolButtonFullWidth);
        EXPECT_GE(button->width(),
            button->fontMetrics().horizontalAdvance(button->text().trimmed()) + kToolButtonCaptionMargin);
    }

    for (const StatusPanel* panel : main.sb_panels) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_LE(panel->geometry().right(), main.sb_state->width());
        EXPECT_GE(panel->width(), StatusPanel::kNarrowest);
    }
    EXPECT_FALSE(main.sb_panels[1]->isElided());
    EXPECT_FALSE(main.sb_panels[2]->isElided());

    // A panel cut short shows its whole text as a tooltip.
    StatusPanel* panel = main.sb_panels[2];
    main.sb_panels[2]->setText(u"正在学习："_s + QString(60, u'长'));
    main.sb_state->resize(main.sb_state->size() + QSize(0, 1)); // the panels share the bar again
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isElided());
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(panel, &help);
    EXPECT_EQ(QToolTip::text(), panel->text());
    QToolTip::hideText();
}

TEST_F(NarrowWindowTest, AtFullSizeButtonsAndPanelsHaveTheirSetSizes)
{
    Tfrm_Main& main = startAt(QSize(860, 600));
    main.resize(1366, 740);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    for (const QToolButton* button : toolButtons()) {
        EXPECT_EQ(button->size(), QSize(kToolButtonFullWidth, kToolButtonHeight))
            << button->objectName().toStdString();
        EXPECT_EQ(button->font(), main.TOBzhuanti->font());
    }
    const int set[] = { 200, 240, 410, 400 };
    for (size_t i = 0; i < main.sb_panels.size(); ++i) {
        const StatusPanel* panel = main.sb_panels[i];
        EXPECT_EQ(panel->width(), std::max(set[i], panel->textWidth())) << i;
        EXPECT_FALSE(panel->isElided()) << i;
    }
}

TEST(StatusPanelTest, IsAsHighEmptyAsWithItsText)
{
    // The edition's and the lesson's panels start empty; the bar must not grow when they fill.
    StatusPanel panel(200, nullptr);
    const int empty = panel.sizeHint().height();
    for (const QString& text : { u"正在学习：三年级上册→【Lesson 1】"_s, u"Unit 1"_s, u"全面掌握"_s }) {
        panel.setText(text);
        EXPECT_EQ(panel.sizeHint().height(), empty) << text.toStdString();
        EXPECT_EQ(panel.minimumSizeHint().height(), empty) << text.toStdString();
    }
}

} // namespace
} // namespace lumoro::testing
