#pragma once
// The range window of easy memorising `Tfrm_BDC_FW` (轻松背单词——范围选择): the pupil picks a
// volume, how many groups to cut it into and which group, and starts the drill on it. The window
// lives for the whole run and is hidden between uses. It remembers the choice of the last start
// for each edition (pupil_settings.h) and comes back with it.

#include "content/textbook_settings.h"
#include "drills/memorise_range.h"
#include "widgets/activity_window.h"
#include "widgets/word_run.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace lumoro {

class Tfrm_qsbdc;

// The text and title with which a start is refused: the chosen group holds no word (`volume`
// false) or the whole volume has none (true).
QString EmptyMemoriseRangeText(bool volume);

class Tfrm_BDC_FW final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrm_BDC_FW(ProgramState& state, QWidget* parent = nullptr);

    // --- What the window stands at (for the tests) --------------------------------------------
    const MemoriseRange& range() const { return m_range; }
    QString rangeFile() const { return m_file; }
    MemoriseChoice choice() const;
    // The drill it started last, while it is open.
    Tfrm_qsbdc* drill() const;

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void cmb_bookChange();
    void cmb_zushuChange();
    void cmb_curzuChange();
    void btnkeyClick();
    // Reads the chosen volume's word file and shows how many words the chosen group holds.
    void ComputeMemoriseRange();

    // --- Elements -----------------------------------------------------------------------------
    QLabel* lbltitle = nullptr;
    QLabel* lblremember = nullptr; // the caption line
    QComboBox* cmb_book = nullptr;
    QComboBox* cmb_zushu = nullptr;
    QComboBox* cmb_curzu = nullptr;
    QLabel* lblinfo = nullptr;
    QPushButton* btnkey = nullptr;

private:
    void buildElements();
    void connectHandlers();
    void fillGroups(int group);
    void restoreChoice();
    void rememberChoice() const;
    QString choiceEdition() const;

    QList<AvailableVolume> m_volumes;
    QString m_file;
    QList<DrillWord> m_words; // every word of m_file, as read for the last range
    MemoriseRange m_range;
    bool m_filling = false;
    QPointer<Tfrm_qsbdc> m_drill;
};

} // namespace lumoro
