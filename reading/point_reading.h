#pragma once
// Point-reading `Tfrm_LessonClick` (图文点读): the pictures of the printed textbook, one double page
// at a time, whose printed sentences and words speak when the pupil clicks them.
//
// A window of its own, created for each opening and shown full screen while the main window is
// parked. On the right, the control area: the book label with the book menu, the page table
// `GridChar` (one cell per double page, "目录" first) and the follow-along recorder. On the left,
// the page picture in the black scroll box with up to 320 transparent hotspot labels over it; a
// floating button bar at the bottom.
//
// Page handling lives in point_reading_pages.cpp, what the hotspots do and all playback in
// point_reading_playback.cpp, the menu in point_reading_menu.cpp. Rules without a window are in
// point_reading_rules.h; the week's practice in practice_heat_map.h.

#include "lessons/page_lines.h"
#include "lessons/span_player.h"
#include "reading/practice_heat_map.h"
#include "widgets/activity_window.h"

#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPixmap>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace lumoro {

class FollowAlongRecorder;
class PracticeOverlay;

class Tfrm_LessonClick final : public ActivityWindow
{
    Q_OBJECT
public:
    static constexpr int kHotspotCount = 320;

    // `heatMapFile`: where the week's practice is kept (PracticeHeatMap::EditionFile when empty).
    explicit Tfrm_LessonClick(
        ProgramState& state, QWidget* parent = nullptr, const QString& heatMapFile = {});
    ~Tfrm_LessonClick() override;

    // --- Window state (for the tests) -------------------------------------------------------
    QString CurrentBook() const { return m_currentBook; }
    int PageCount() const { return m_pageCount; }
    QString CurrentPage() const { return m_currentPage; }
    QString CurrentLesson() const { return m_currentLesson; }
    QString PreviousLesson() const { return m_previousLesson; }
    std::pair<int, int> SelectedCell() const { return m_selectedCell; }
    int Scale() const { return m_scale; }
    float SpeedFactor() const { return m_speedFactor; }
    int RepeatCount() const { return m_repeatCount; }
    int RepeatDone() const { return m_repeatDone; }
    bool TranslationOn() const { return m_translationOn; }
    int BubbleSize() const { return m_bubbleSize; }
    int DefaultBubble() const { return m_defaultBubbleSize; }
    const QList<PageHotspot>& hotspots() const { return m_hotspots; }
    // The picture's rectangle in the page area.
    QRect pictureRect() const { return m_pictureRect; }
    SpanPlayer& span() { return m_span; }
    PracticeHeatMap& heatMap() { return m_heatMap; }
    QWidget* pageArea() const { return m_page; }
    // The day the heat map counts for (today; tests set their own).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // --- Pages ------------------------------------------------------------------------------
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void FillPageTable(int ordinal);
    // The pupil or an operation selects a cell: false when the cell is empty (refused).
    bool SelectPageCell(int row, int column);
    void LoadPage();
    void FitToBox();
    void SetScale(int scale);
    void btnnextClick();
    void btnpreClick();
    void btnmuluClick();
    void btnfullClick();
    void btnexitClick();
    void pnlcontrolClick();
    void lbl_bookClick();
    void ChooseBook(int ordinal);

    // --- Hotspots and playback ---------------------------------------------------------------
    // Hotspot number i (1 .. 320), as the label with Tag i.
    void HotspotEnter(int i);
    void HotspotLeave(int i);
    void HotspotClick(int i);
    void FollowLink(const PageHotspot& hotspot);
    void PlaySentence(const PageHotspot& hotspot);
    void PlayWord(const PageHotspot& hotspot);
    void ShowNote(const PageHotspot& hotspot);
    void FTimerTimer(); // PollSpanRepeating
    void imgshowClick();
    void imgshowDblClick();
    void Label2Click();

    // --- Menu ---------------------------------------------------------------------------------
    void btnzoomClick();
    void ntransClick();
    void RepeatClick(int count);
    void ZoomClick(int percent); // 110 or 90
    void PresetClick(int scale);
    void DefaultSizeClick();
    void BubbleBiggerClick();
    void BubbleSmallerClick();
    void BubbleDefaultClick();
    void StopClick();
    void ResumeClick();
    void PauseClick();
    void SpeedClick(float step); // 1.1 or 0.9
    void NormalSpeedClick();
    void HeatMapClick();
    bool heatMapShown() const;

    // --- Elements -----------------------------------------------------------------------------
    QWidget* pnlmulu = nullptr;
    QLabel* lbl_book = nullptr;
    QTableWidget* GridChar = nullptr;
    QWidget* pnlrec = nullptr;
    FollowAlongRecorder* recorder = nullptr;
    QPushButton* pnlcontrol = nullptr;
    QScrollArea* sbox = nullptr;
    QLabel* imgshow = nullptr;
    QLabel* lblnopicture = nullptr; // over a page whose picture cannot be read
    std::array<QLabel*, kHotspotCount> lbl {}; // lbl1 .. lbl320
    QWidget* shpshow = nullptr;
    QLabel* shpTrans = nullptr;
    QLabel* lblTrans_chinese = nullptr;
    QLabel* lblhint_cankao = nullptr;
    QFrame* pnlbot = nullptr;
    QPushButton* btnzoom = nullptr;
    QPushButton* btnfull = nullptr;
    QPushButton* btnmulu = nullptr;
    QPushButton* btnpre = nullptr;
    QPushButton* btnnext = nullptr;
    QPushButton* btnexit = nullptr;
    QFrame* pnl_info = nullptr;
    QLabel* Panel8 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtinfo = nullptr;
    QMenu* popbook = nullptr;
    std::array<QAction*, 12> bookItems {};
    QMenu* pmpoplist = nullptr;
    QAction* ntrans = nullptr;
    QMenu* mnu_fudu = nullptr;
    std::array<QAction*, 5> mnu_fudu_n {}; // mnu_fudu_1 .. mnu_fudu_5
    QAction* mnuHeatMap = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PracticeOverlay;

    void buildElements();
    void buildControlArea();
    void buildButtonBar();
    void buildNotePanel();
    void buildMenus();
    void connectHandlers();
    void setUpRecorder();
    void adaptBookMenu();
    void layOut();
    void placeButtonBar();
    void placePicture();
    void loadPicture();
    void updateScrollBars();
    void updateBookLabel();
    void setGridCell(int row, int column);
    QString lessonFolder() const;
    QString lessonPath(const QString& name, const QString& suffix) const;
    QStringList readLessonLines(const QString& name) const;
    void hideBubble();
    void showFrame(const QRect& rect, bool dotted);
    void showSlotBubble(const QRect& rect, const QString& slot);
    void showTranslation(const QRect& rect, const QString& slot);
    void showNoteHint(const QRect& rect);
    void placeBubble(const QRect& bubble, const QString& text, const QString& style);
    QFontMetrics bubbleMetrics(const QString& style);
    QRect hotspotRect(int index) const;
    void applySpeed();
    void markPractice(int index, Practice practice);
    void refreshOverlay();
    bool dragPicture(QEvent* event);

    SpanPlayer m_span;
    PracticeHeatMap m_heatMap;
    QString m_currentBook;
    int m_bookOrdinal = 1;
    int m_pageCount = 0;
    QString m_currentPage;
    QString m_currentLesson;
    QString m_previousLesson;
    std::pair<int, int> m_selectedCell { 0, 0 };
    QStringList m_cells;
    int m_scale = 100;
    QSize m_stored;
    QImage m_source; // the page picture as stored
    QString m_sourcePath;
    QPixmap m_shown; // at the current scale
    QRect m_pictureRect;
    QList<PageHotspot> m_hotspots;
    QString m_loadedPage; // book and page of the hotspots
    QWidget* m_page = nullptr; // the scroll box's content: picture, hotspots, bubbles, note
    PracticeOverlay* m_overlay = nullptr;
    bool m_settingCell = false;
    bool m_opened = false;

    float m_speedFactor = 1.0f;
    int m_repeatCount = 1;
    int m_repeatDone = 0;
    struct LastSpan
    {
        QString path;
        double start = 0;
        double end = 0;
        int hotspot = -1; // index into m_hotspots
    } m_lastSpan;
    bool m_wordOnHandle = false; // FHandle holds a word (a plain stream), not a span
    float m_wordBaseRate = 0;
    int m_lastHeard = -1; // the hotspot heard last, for the heat map
    bool m_heatMapFailureTold = false;
    bool m_translationOn = true;
    int m_bubbleSize = 14;
    int m_defaultBubbleSize = 14;
    bool m_smallScreen = false;
    QPoint m_dragFrom;
    bool m_dragging = false;
};

} // namespace lumoro
