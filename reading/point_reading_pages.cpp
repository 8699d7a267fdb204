// Point-reading: the books, the page table, moving between pages, loading a page with its
// hotspots, and the size of the picture.
#include "content/app_error.h"
#include "content/content_paths.h"
#include "lessons/lesson_file.h"
#include "reading/point_reading.h"
#include "reading/point_reading_overlay.h"
#include "reading/point_reading_rules.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/picture_reading.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const QString kContents = u"目录"_s;
const QString kBrowseTitle = u"浏览说明！"_s;
const QString kLastPage = u"已经到最后一页了！\r\r\r请点击其它页进行学习！"_s;
const QString kFirstPage = u"已经是目录了！\r\r\r目录前面没有内容了！"_s;
const QColor kPlainPage(0xf4, 0xf1, 0xe8);

// A name from a content file goes into a path only when it stays inside its folder; otherwise the
// page is treated as one whose file cannot be read.
void RequirePlainName(const QString& name)
{
    if (!IsPlainContentName(name))
        throw AppError(u"无法读取课文文件，请重新安装软件，或联系客服。"_s, {},
            u"a point-reading name that is no plain file name: "_s + name);
}

} // namespace

QString Tfrm_LessonClick::lessonFolder() const
{
    return m_state.editionCode() + u"/Lesson/"_s + m_currentBook + u'/';
}

QString Tfrm_LessonClick::lessonPath(const QString& name, const QString& suffix) const
{
    RequirePlainName(name);
    return m_state.dataPath(lessonFolder() + u"Lesson/"_s + name + suffix);
}

QStringList Tfrm_LessonClick::readLessonLines(const QString& name) const
{
    return ReadLessonTimingFile(lessonPath(name, u".lrc"_s));
}

void Tfrm_LessonClick::updateBookLabel()
{
    lbl_book->setText(u"《"_s + m_currentBook + u"》▼"_s);
}

void Tfrm_LessonClick::lbl_bookClick()
{
    // A whole series: "Q", or "1Q" for the editions that start in grade 1 (whose pupils would
    // otherwise never reach their other books). A single volume has no book menu.
    if (!m_state.edition.GBegin.endsWith(u'Q', Qt::CaseInsensitive) || m_state.gradeStart.mode == u"0"_s)
        return;
    const QPoint under = lbl_book->mapToGlobal(QPoint(60, lbl_book->height() - 4));
    popbook->popup(under);
}

void Tfrm_LessonClick::ChooseBook(int ordinal)
{
    if (ordinal < 1 || ordinal > 12)
        return;
    m_bookOrdinal = ordinal;
    m_currentBook = bookItems[size_t(ordinal - 1)]->text();
    updateBookLabel();
    m_pageCount = m_state.edition.pageCounts[size_t(ordinal - 1)];
    FillPageTable(ordinal);
    m_selectedCell = { 0, 0 };
    setGridCell(0, 0);
    m_previousLesson.clear();
    m_currentPage = kContents;
    m_currentLesson = kContents;
    LoadPage();
}

void Tfrm_LessonClick::FillPageTable(int ordinal)
{
    const QStringList labels = m_state.settingsFile != nullptr ? PageLabels(*m_state.settingsFile, ordinal)
                                                               : QStringList { kContents };
    m_cells = PageTableCells(m_pageCount, labels);
    m_settingCell = true;
    GridChar->clearContents();
    GridChar->setRowCount(PageTableRows(m_pageCount));
    for (qsizetype n = 0; n < m_cells.size(); ++n) {
        auto* item = new QTableWidgetItem(m_cells.at(n));
        item->setTextAlignment(Qt::AlignCenter);
        // An empty cell is refused: it never takes the highlight from the page shown.
        if (m_cells.at(n).isEmpty())
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        GridChar->setItem(int(n / kPageTableColumns), int(n % kPageTableColumns), item);
    }
    m_settingCell = false;
}

void Tfrm_LessonClick::setGridCell(int row, int column)
{
    m_settingCell = true;
    GridChar->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
    m_settingCell = false;
}

bool Tfrm_LessonClick::SelectPageCell(int row, int column)
{
    const qsizetype n = qsizetype(row) * kPageTableColumns + column;
    const QString text = row >= 0 && column >= 0 && column < kPageTableColumns ? m_cells.value(n) : QString();
    if (text.isEmpty()) {
        if (ShownCellIsAtTheEnd(m_selectedCell.first, m_selectedCell.second, m_pageCount))
            m_state.prompt().info(kLastPage, kBrowseTitle);
        return false;
    }
    m_selectedCell = { row, column };
    setGridCell(row, column);
    m_currentPage = text;
    m_previousLesson.clear();
    if (m_currentPage != kContents) {
        try {
            RequirePlainName(m_currentPage);
            const PageLessons lessons = FindPageLessons(m_currentPage, readLessonLines(kContents));
            m_currentLesson = lessons.current;
            m_previousLesson = lessons.previous;
        } catch (...) {
            // The cell is highlighted: its page shows, without hotspots, under the error report.
            m_currentLesson.clear();
            LoadPage();
            throw;
        }
    } else {
        m_currentLesson = kContents;
    }
    LoadPage();
    return true;
}

void Tfrm_LessonClick::btnnextClick()
{
    auto [row, column] = m_selectedCell;
    if (column <= 2) {
        SelectPageCell(row, column + 1);
        return;
    }
    if (row >= GridChar->rowCount() - 1) {
        m_state.prompt().info(kLastPage, kBrowseTitle);
        return;
    }
    // One move to the first cell of the next row: no page of this row shows in between.
    SelectPageCell(row + 1, 0);
}

void Tfrm_LessonClick::btnpreClick()
{
    auto [row, column] = m_selectedCell;
    if (column > 0) {
        SelectPageCell(row, column - 1);
        return;
    }
    if (row == 0) {
        m_state.prompt().info(kFirstPage, kBrowseTitle);
        return;
    }
    SelectPageCell(row - 1, kPageTableColumns - 1);
}

void Tfrm_LessonClick::btnmuluClick()
{
    SelectPageCell(0, 0);
    m_currentLesson = kContents;
    m_currentPage = kContents;
    m_selectedCell = { 0, 0 };
}

void Tfrm_LessonClick::placePicture()
{
    const int boxWidth = sbox->viewport()->width();
    const QSize size(m_stored.width() * m_scale / 100, m_stored.height() * m_scale / 100);
    const int left = std::max((boxWidth - size.width()) / 2, 0);
    m_pictureRect = QRect(QPoint(left, 0), size);
    m_page->resize(
        std::max(boxWidth, left + size.width()), std::max(sbox->viewport()->height(), size.height()));
    imgshow->setGeometry(m_pictureRect);
    m_overlay->setGeometry(m_pictureRect);
}

void Tfrm_LessonClick::updateScrollBars()
{
    // The box is measured without scroll bars; a bar shows only in a direction the picture exceeds.
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize box = sbox->size();
    sbox->setHorizontalScrollBarPolicy(
        m_pictureRect.width() > box.width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    sbox->setVerticalScrollBarPolicy(
        m_pictureRect.height() > box.height() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Tfrm_LessonClick::loadPicture()
{
    const QString path = IsPlainContentName(m_currentPage)
        ? m_state.dataPath(lessonFolder() + u"picture/"_s + m_currentPage + u".jpg"_s)
        : QString();
    if (path.isEmpty() || path != m_sourcePath) {
        QImage image;
        if (!path.isEmpty()) {
            // Read no larger than the page is ever shown: a scan of many megapixels is decoded
            // small, and an oversized one is refused before it is decoded.
            const auto most
                = [](int side) { return int(std::min<qint64>(qint64(side) * kMaxPageScale / 100, INT_MAX)); };
            image = ReadPictureToShow(path, QSize(most(m_stored.width()), most(m_stored.height())));
        }
        // A missing or damaged picture never leaves the page shown before under this page's
        // hotspots: the page shows plain, and says why.
        m_source = std::move(image);
        m_sourcePath = m_source.isNull() ? QString() : path;
        m_shown = QPixmap();
    }
    if (m_shown.size() != m_pictureRect.size()) {
        if (m_source.isNull()) {
            m_shown = QPixmap(m_pictureRect.size());
            m_shown.fill(kPlainPage);
        } else {
            m_shown = QPixmap::fromImage(
                m_source.scaled(m_pictureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    imgshow->setPixmap(m_shown);
    lblnopicture->setVisible(m_source.isNull());
    lblnopicture->setGeometry(m_pictureRect.x(), m_pictureRect.y() + m_pictureRect.height() / 3,
        m_pictureRect.width(), lblnopicture->sizeHint().height());
}

void Tfrm_LessonClick::LoadPage()
{
    pnl_info->hide();
    hideBubble();
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placePicture();
    loadPicture();

    for (QLabel* hotspot : lbl)
        hotspot->hide();
    m_hotspots.clear();
    // What is recorded or drilled after a page change belongs to no hotspot heard before it.
    if (const QString shown = m_currentBook + u'|' + m_currentPage; shown != m_loadedPage) {
        m_lastHeard = -1;
        m_loadedPage = shown;
    }
    // The page is finished (its layers raised, the overlay and scroll bars set) also when its
    // hotspots cannot be read: the error report then shows over this page, not over the last.
    const auto finish = qScopeGuard([this] {
        lblnopicture->raise();
        shpshow->raise();
        shpTrans->raise();
        lblTrans_chinese->raise();
        pnl_info->raise();
        refreshOverlay();
        updateScrollBars();
    });
    // A book without point-reading pages has no contents file: its contents page opens empty and
    // quietly; a missing file of a page the pupil chose is reported. A page whose lesson could not
    // be found in the contents has no hotspots.
    if (m_currentLesson.isEmpty())
        return;
    const bool noContents = m_currentLesson == kContents
        && !QFileInfo::exists(ResolveContentPath(lessonPath(kContents, u".lrc"_s)));
    const QStringList current = noContents ? QStringList() : readLessonLines(m_currentLesson);
    const QStringList previous
        = m_previousLesson.size() >= 2 ? readLessonLines(m_previousLesson) : QStringList();
    m_hotspots = PageHotspots(m_currentPage, previous, current);
    if (m_hotspots.size() > kHotspotCount)
        m_hotspots.resize(kHotspotCount);
    bool fromPrevious = false;
    for (qsizetype i = 0; i < m_hotspots.size(); ++i) {
        QLabel* hotspot = lbl[size_t(i)];
        hotspot->setGeometry(hotspotRect(int(i)));
        hotspot->show();
        hotspot->raise();
        fromPrevious = fromPrevious || m_hotspots.at(i).fromPreviousLesson;
    }
    if (!fromPrevious)
        m_previousLesson.clear();
}

QRect Tfrm_LessonClick::hotspotRect(int index) const
{
    return ScaledRect(m_hotspots.at(index).line.rect, m_scale, m_pictureRect.topLeft());
}

void Tfrm_LessonClick::FitToBox()
{
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scale = lumoro::FitScale(sbox->size(), m_stored);
}

void Tfrm_LessonClick::SetScale(int scale)
{
    const PageScaleRange range = ScaleRangeFor(m_stored);
    m_scale = std::clamp(scale, range.min, range.max);
    LoadPage();
}

void Tfrm_LessonClick::btnfullClick()
{
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
        ? QGuiApplication::primaryScreen()->geometry()
        : geometry();
    if (btnfull->text() == u"全屏显示"_s) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(screen);
        btnfull->setText(u"退出全屏"_s);
        show();
        raise();
    } else {
        setWindowFlags(Qt::Window);
        const QSize size(screen.width() * 9 / 10 - 80, screen.height() * 9 / 10);
        setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
        btnfull->setText(u"全屏显示"_s);
        show();
    }
    // Changing the frame hides the window for a moment, which brings the main window back.
    if (m_state.mainWindow != nullptr)
        m_state.mainWindow->ParkMainWindow(5000, this);
    layOut();
    FitToBox();
    if (m_selectedCell == std::pair { 0, 0 }) {
        m_previousLesson.clear();
        m_currentLesson = kContents;
        m_currentPage = kContents;
    }
    LoadPage();
}

} // namespace lumoro
