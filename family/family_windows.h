#pragma once
// The family's windows: "谁在学习？" at start, the parent's PIN prompt, the parent corner and the
// end of the day's time. All laid out by Qt layouts, whole from 860x600 to 1920x1080.

#include "family/parent_pin.h"
#include "family/pupils.h"
#include "family/time_budget.h"
#include "family/weekly_report.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QSpinBox;
class QPushButton;

namespace lumoro {

class Prompt;

// "谁在学习？": one big picture per pupil, one click chooses. Shown only with more than one pupil.
class PupilChooser : public QDialog
{
    Q_OBJECT
public:
    static bool IsNeeded(const PupilRegistry& registry) { return registry.pupils().size() > 1; }

    explicit PupilChooser(const PupilRegistry& registry, QWidget* parent = nullptr);
    QString chosenId() const { return m_chosen; }

private:
    QString m_chosen;
};

// Asks for the parent's PIN; on first use for a new one, twice. Accepted only once it is right.
class PinDialog : public QDialog
{
    Q_OBJECT
public:
    PinDialog(ParentPin& pin, const QString& reason, QWidget* parent = nullptr);

private:
    void submit();
    void showLock();

    ParentPin& m_pin;
    bool m_setting;
    QString m_first; // the new PIN's first entry, kept only until the second
    QLabel* m_message;
    QLineEdit* m_field;
    QPushButton* m_ok;
};

// Where the parent looks after the pupils, the time budget and the weekly reports. Opened only after
// the PIN (PinDialog).
class ParentCorner : public QDialog
{
    Q_OBJECT
public:
    // What the report needs beyond the pupil's journal and heat maps (the next dictation's words);
    // the program supplies it, tests may leave it empty.
    using DictationSource = std::function<void(const QString& pupilId, WeeklyReportInput& input)>;
    // How a saved report is shown: the default browser unless told otherwise.
    using Opener = std::function<void(const QString& path)>;

    ParentCorner(PupilRegistry& registry, ParentPin& pin, const JournalClock& clock, Prompt& prompt,
        QWidget* parent = nullptr);
    void setDictationSource(DictationSource source) { m_dictation = std::move(source); }
    void setOpener(Opener opener) { m_opener = std::move(opener); }
    // Where reports are saved: the pupil's data folder's "reports" by default.
    QString reportPath(const QString& pupilId, const QString& suffix) const;
    WeeklyReport reportFor(const QString& pupilId) const;

Q_SIGNALS:
    void pupilsChanged();
    void budgetChanged(const BudgetSettings& settings);

private:
    QWidget* pupilsPage();
    QWidget* budgetPage();
    QWidget* reportPage();
    void refreshPupils();
    QString selectedPupil() const;
    bool chooseAvatar(int& avatar);
    void tell(const QString& text, const QString& details = {});

    PupilRegistry& m_registry;
    ParentPin& m_pin;
    const JournalClock& m_clock;
    Prompt& m_prompt;
    DictationSource m_dictation;
    Opener m_opener;
    QListWidget* m_list = nullptr;
    QComboBox* m_reportPupil = nullptr;
    QSpinBox* m_minutes = nullptr;
    QList<std::pair<QSpinBox*, QSpinBox*>> m_hours;
};

// "今天学得很棒，明天再来吧！": covers the screen when the day's time is up (the program shows it
// full screen). The pupil cannot close it; the parent's PIN gives 15 more minutes (the budget is
// extended and the screen closes), and "下次见" asks the program to end.
class EndScreen : public QWidget
{
    Q_OBJECT
public:
    EndScreen(TimeBudget& budget, ParentPin& pin, QWidget* parent = nullptr);

Q_SIGNALS:
    void extended();
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_mayClose = false;
    TimeBudget& m_budget;
    ParentPin& m_pin;
};

} // namespace lumoro
