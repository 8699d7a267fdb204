// The family's windows driven as a parent and a pupil would: one click on a picture chooses the
// pupil, the PIN dialog sets and checks the PIN, removing a pupil needs the PIN, the reports are
// saved as pages and PDF, and the end screen gives fifteen minutes only for the right PIN.
#include "family/family_windows.h"
#include "services/prompt.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// The least ParentPin accepts, so each PIN derivation stays quick.
constexpr int kFastIterations = 1000;

// Monday 7 December 2026; the report test expects its week to be W50.
qint64 Monday(int hour)
{
    return QDateTime(QDate(2026, 12, 7), QTime(hour, 0)).toMSecsSinceEpoch();
}

// Types a PIN into the next PIN dialog that opens (a modal dialog runs its own event loop).
void AnswerNextPinDialog(const QString& pin)
{
    // A zero-time timer fires inside the modal dialog's own event loop, which the click starts, so
    // the dialog is open by then. A failed ASSERT only leaves the lambda.
    QTimer::singleShot(0, [pin] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(u"pinField"_s);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, pin);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"pinOk"_s), Qt::LeftButton);
        // A wrong PIN leaves the dialog open: the parent gives up.
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->reject();
    });
}

TEST(FamilyWindowsTest, OneClickOnAPictureChoosesThePupil)
{
    QTemporaryDir dir;
    PupilRegistry registry(dir.path());
    registry.load();
    // Only the first pupil: no chooser. Two more make three.
    EXPECT_FALSE(PupilChooser::IsNeeded(registry));
    registry.add(u"小美"_s, 2, 0);
    const QString lei = *registry.add(u"小雷"_s, 5, 0);
    ASSERT_TRUE(PupilChooser::IsNeeded(registry));

    // The smallest and largest sizes the windows are laid out for; each size gets a new chooser.
    for (const QSize size : { QSize(860, 600), QSize(1920, 1080) }) {
        PupilChooser chooser(registry);
        chooser.resize(size);
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        // Every picture whole inside the window.
        for (const Pupil& pupil : registry.pupils()) {
            auto* button = chooser.findChild<QToolButton*>(u"pupil-"_s + pupil.id);
            ASSERT_NE(button, nullptr);
            const QRect inWindow(button->mapTo(&chooser, QPoint(0, 0)), button->size());
            EXPECT_TRUE(chooser.rect().contains(inWindow)) << size.width();
            EXPECT_GE(button->iconSize().width(), 128);
        }
        // One click on 小雷's picture both accepts the dialog and records the id.
        QTest::mouseClick(chooser.findChild<QToolButton*>(u"pupil-"_s + lei), Qt::LeftButton);
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.chosenId(), lei);
    }
}

TEST(FamilyWindowsTest, ThePinIsSetTwiceOnFirstUseThenChecked)
{
    QTemporaryDir dir;
    SteppedClock clock(Monday(16));
    ParentPin pin(dir.path(), clock, kFastIterations);
    const auto enter = [](PinDialog& dialog, const QString& text) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(u"pinField"_s), text);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"pinOk"_s), Qt::LeftButton);
    };
    {
        PinDialog dialog(pin, u"家长中心"_s);
        dialog.show();
        enter(dialog, u"1357"_s);
        // The second entry does not match the first, so nothing is stored and the dialog asks anew
        // from the start.
        enter(dialog, u"1358"_s); // not the same: start again
        EXPECT_FALSE(pin.isSet());
        enter(dialog, u"1357"_s);
        enter(dialog, u"1357"_s);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(pin.isSet());
    }
    PinDialog dialog(pin, u"家长中心"_s);
    dialog.show();
    enter(dialog, u"9999"_s);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // One wrong try out of kMaxTries 5 leaves 4, and the field is cleared for the next entry.
    EXPECT_EQ(dialog.findChild<QLabel*>(u"pinMessage"_s)->text(), u"密码不对，还可以试 4 次。"_s);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>(u"pinField"_s)->text().isEmpty());
    enter(dialog, u"1357"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(FamilyWindowsTest, ParentCornerRemovesAPupilOnlyAfterThePinAndSavesReports)
{
    QTemporaryDir dir;
    SteppedClock clock(Monday(16));
    ParentPin pin(dir.path(), clock, kFastIterations);
    ASSERT_TRUE(pin.setPin(u"2468"_s));
    PupilRegistry registry(dir.path());
    registry.load();
    const QString mei = *registry.add(u"小美"_s, 2, 0);
    const QString folder = registry.dataFolder(mei);
    QDir().mkpath(folder);
    // A file inside the folder shows that removal deletes the folder with its contents.
    QFile(folder + u"/journal.sqlite"_s).open(QIODevice::WriteOnly);

    ScriptedPrompt prompt;
    ParentCorner corner(registry, pin, clock, prompt);
    QStringList opened;
    corner.setOpener([&](const QString& path) { opened << path; });
    corner.show();
    auto* list = corner.findChild<QListWidget*>(u"pupilList"_s);
    // Row 1 is 小美; row 0 is the first pupil, which cannot be removed.
    list->setCurrentRow(1);
    auto* remove = corner.findChild<QPushButton*>(u"removePupil"_s);

    // Each removal is confirmed through the prompt and then the PIN; with 1111, a wrong PIN, the
    // dialog is rejected and the pupil and folder stay.
    prompt.answerNext(true);
    AnswerNextPinDialog(u"1111"_s);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(registry.find(mei));
    EXPECT_TRUE(QFileInfo::exists(folder));

    prompt.answerNext(true);
    AnswerNextPinDialog(u"2468"_s);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_FALSE(registry.find(mei));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(list->count(), 1);

    // Both report buttons pass their saved file to the opener, which here only collects the paths.
    QTest::mouseClick(corner.findChild<QPushButton*>(u"makeReport"_s), Qt::LeftButton);
    QTest::mouseClick(corner.findChild<QPushButton*>(u"saveReportPdf"_s), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].startsWith(dir.filePath(u"reports/"_s))) << opened[0].toStdString();
    // Only the first pupil is left, so the page's name ends with its id and the week of the test's
    // Monday.
    EXPECT_TRUE(opened[0].endsWith(u"-first-2026-W50.html"_s));
    QFile page(opened[0]);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Nothing was recorded in the journal, so the week's minutes are 0.
    EXPECT_TRUE(page.readAll().contains("data-figure=\"minutes-week\">0<"));
    QFile pdf(opened[1]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(prompt.shown().isEmpty() || prompt.shown().size() == 2);
}

TEST(FamilyWindowsTest, TheEndScreenGivesFifteenMinutesForTheRightPinOnly)
{
    QTemporaryDir dir;
    SteppedClock clock(Monday(16));
    ParentPin pin(dir.path(), clock, kFastIterations);
    ASSERT_TRUE(pin.setPin(u"2468"_s));
    BudgetSettings settings;
    // One minute a day: one input and then a minute on the clock use the whole budget.
    settings.minutesPerDay = 1;
    TimeBudget budget(nullptr, clock, settings);
    budget.noteInput();
    clock.step(60'000);
    budget.tick();
    ASSERT_TRUE(budget.hasEnded());

    EndScreen screen(budget, pin);
    QSignalSpy extended(&screen, &EndScreen::extended);
    screen.resize(860, 600);
    screen.show();
    auto* more = screen.findChild<QPushButton*>(u"moreTime"_s);
    // The pupil cannot close it.
    EXPECT_FALSE(screen.close());
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
    AnswerNextPinDialog(u"1111"_s);
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_TRUE(budget.hasEnded());
    EXPECT_EQ(extended.count(), 0);
    AnswerNextPinDialog(u"2468"_s);
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_FALSE(budget.hasEnded());
    // The used time equals the old budget, so exactly the 15 extra minutes remain and the screen
    // hides itself.
    EXPECT_EQ(budget.remainingMs(), 15 * 60'000);
    EXPECT_EQ(extended.count(), 1);
    EXPECT_FALSE(screen.isVisible());
}

} // namespace
} // namespace lumoro
