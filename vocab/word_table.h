#pragma once
// The word table `Tfrmdcb` (单词表): the table of contents of the whole edition on the left, the
// word list of the chosen lesson in the middle, and on the right the chosen word in large letters
// with its phonetic, the search over every volume of the edition and the follow-along recorder.
// It changes no stored data.
//
// Made at start and kept for the whole run; the main window shows it and steps aside, and comes
// back when it closes. Later showings keep the tree, its lesson and the list, and select the first
// row again.

#include "content/course_tree.h"
#include "services/program_state.h"
#include "vocab/word_search.h"
#include "widgets/activity_window.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumoro {

class FollowAlongRecorder;

class Tfrmdcb final : public ActivityWindow
{
    Q_OBJECT
public:
    explicit Tfrmdcb(ProgramState& state, QWidget* parent = nullptr);

    // The lesson the list shows (1-based unit and lesson numbers, 0 before any).
    int iunit = 0;
    int ilesson = 0;

    // --- Handlers -----------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void tv_muluChange(QTreeWidgetItem* item);
    void lv_shengciSelectItem(int row);
    void lv_shengciClick(int row);
    void txtwordClick();
    void txtwordfindKeyUp(int key);
    void CnSpeedButton1Click();

    // --- Elements -----------------------------------------------------------------------------
    QWidget* Panel2 = nullptr;
    QLabel* lblinfo = nullptr;
    QTreeWidget* tv_mulu = nullptr;
    QTableWidget* lv_shengci = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* txtwordfind = nullptr;
    QPushButton* CnSpeedButton1 = nullptr;
    QLabel* txtword = nullptr;
    QLabel* lblyinbiao = nullptr;
    FollowAlongRecorder* recorder = nullptr; // the recorder panel `pnl_rec`

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTree();
    void buildElements();
    void connectHandlers();
    void FormCreate();
    void fillList(const LessonContext& lesson);
    void findWord();
    void playRow(int row);
    void showWord(int row);
    std::optional<WordHit> shownPlace() const;

    CourseTree XMLTree;
    QString m_treeEdition; // the edition whose tree tv_mulu shows; empty before the first showing
    QString m_listedTag;
};

} // namespace lumoro
