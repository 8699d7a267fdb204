#pragma once
// The new-word book window `Tfrmscb` (生词本): the new words of one volume of the current edition
// with their practice counters, read from the volume word file each time a volume is chosen.
// From here the pupil opens the new-word practice of the chosen volume, takes checked words out of
// the book, or clears the practice counters of the listed words.
//
// The main window creates it on first use and reuses it; showing it always starts at the first
// volume, and closing it brings the main window back.

#include "content/textbook_settings.h"
#include "services/program_state.h"
#include "widgets/activity_window.h"
#include "widgets/progress_recorder.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lumoro {

class WordReportList;

class Tfrmscb final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrmscb(ProgramState& state, QWidget* parent = nullptr);
    ~Tfrmscb() override;

    // The selected volume's position in the volume list, -1 when none is selected.
    int selectedVolume() const;
    // The VolumeWordFile the list shows; empty before a volume is chosen.
    const QString& listedFile() const { return m_listedFile; }
    // The practice opened last from here (nullptr once it is closed).
    QWidget* practice() const { return m_practice.data(); }

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void Rb_danyuanClick();
    void chkallClick();
    void lv_shengciClick();
    void lv_shengciItemChecked(int row);
    void lv_shengciSelectItem(int row);
    void FormResize() override;
    void btnjudgeClick();
    void btnclearClick();
    void CnSpeedButton1Click();
    // Selects a volume as a click on its entry does (0-based).
    void selectVolume(int index);

    // --- Elements -----------------------------------------------------------------------------
    QWidget* Panel2 = nullptr;
    QLabel* lbltitle = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkall = nullptr;
    QPushButton* btnjudge = nullptr;
    QPushButton* btnclear = nullptr;
    QPushButton* CnSpeedButton1 = nullptr;
    QGroupBox* Rb_danyuan = nullptr;
    QButtonGroup* volumeButtons = nullptr;
    WordReportList* lv_shengci = nullptr;

private:
    void buildElements();
    void FormCreate();
    void FormClose() override;
    void fillList();

    QList<AvailableVolume> m_volumes;
    QString m_listedFile;
    QPointer<QWidget> m_practice;
    ProgressRecorder m_progress;
};

} // namespace lumoro
