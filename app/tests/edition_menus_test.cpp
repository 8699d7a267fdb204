// The volume menus of the main window follow the edition's grade-start mode: captions, hints,
// visibility and Tags of the training menu, the new-word practice submenu and its single item.
#include "app/tests/app_fixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace lumoro::testing {
namespace {

struct MenuCase
{
    const char* name;
    QString code;
    int shownVolumes; // items shown in the training menu and the practice submenu
    int firstVolumeNo; // VolumeNo of the first shown item
    bool dropDown; // training button keeps its menu; the practice submenu is shown
    QString singleItemHint;
};
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditionMenusTest : public AppFixture, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(EditionMenusTest, VolumeMenusFollowTheGradeStart)
{
    const MenuCase& c = GetParam();
    Tfrm_Main& main = start();
    main.loadjiaocai(c.code);

    EXPECT_EQ(main.toolButton(u"TB_rszc"_s)->menu() != nullptr, c.dropDown);
    EXPECT_EQ(main.popshengci->menuAction()->isVisible(), c.dropDown);
    EXPECT_EQ(main.popshengci2->isVisible(), !c.dropDown);
    EXPECT_EQ(Hint(main.popshengci2), c.singleItemHint);
    EXPECT_EQ(Tag(main.popshengci2), 1);

    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        QAction* training = main.pop_ceshiItems[size_t(i)];
        QAction* practice = main.popshengciItems[size_t(i)];
        EXPECT_EQ(Tag(training), i + 1);
        EXPECT_EQ(Tag(practice), i + 1);
        if (!c.dropDown)
            continue; // the menus are out of reach; only the single item counts
        const bool shown = i < c.shownVolumes;
        EXPECT_EQ(training->isVisible(), shown);
        EXPECT_EQ(practice->isVisible(), shown);
        if (shown) {
            const QString caption = VolumeCaption(c.firstVolumeNo + i);
            EXPECT_EQ(training->text(), caption);
            EXPECT_EQ(practice->text(), caption + u"__生词"_s);
            EXPECT_EQ(Hint(practice), caption);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GradeStarts, EditionMenusTest,
    ::testing::Values(MenuCase { "FromGradeThree", u"PQ"_s, 8, 5, true, u"三年级上册"_s },
        MenuCase { "FromGradeOne", u"W1Q"_s, 12, 1, true, u"一年级上册"_s },
        MenuCase { "SingleVolume", u"RQ"_s, 0, 0, false, u"四年级上册"_s }),
    [](const auto& info) { return std::string(info.param.name); });

// Switching from a twelve-volume edition back to eight hides the last four items again.
TEST_F(EditionMenusTest, ReloadingReplacesTheMenusInFull)
{
    Tfrm_Main& main = start();
    main.loadjiaocai(u"W1Q"_s);
    main.loadjiaocai(u"PQ"_s);
    EXPECT_EQ(main.pop_ceshiItems[0]->text(), u"三年级上册"_s);
    EXPECT_FALSE(main.pop_ceshiItems[8]->isVisible());
    EXPECT_FALSE(main.popshengciItems[11]->isVisible());
}

} // namespace
} // namespace lumoro::testing
