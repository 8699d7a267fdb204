/*
 * Builds and runs the dictation's word-list window. The constructor styles the window, builds a
 * title bar and a report list with a check-box column before five text columns, and connects each
 * handler through GuardedHandler or Guarded with the program's prompt. Each showing rebuilds the
 * rows from the stored DictationResult, colours and checks the wrong ones and sizes the columns;
 * closing drops the result and the rows. Each row's id is the word's node index, which the judge
 * button turns into Fav changes saved in one go to the result's word file, while the print button
 * hands the result's words to the sheet printer.
 */
#include "drills/dictation_word_list.h"

#include "content/word_file.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"
#include "widgets/word_report_list.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Text colour of the rows judged wrong.
const QColor kWrongRow(0xd5, 0x00, 0x00);

} // namespace

Tfrm_wnnx_list::Tfrm_wnnx_list(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_progress(state.prompt(), { u"词库信息错误，添加生词失败！"_s, u"添加生词说明！"_s })
    , m_choosePrinter(PrintDialogChooser())
{
    setObjectName(u"frm_wnnx_list"_s);
    setWindowTitle(u"单词听写－－单词列表"_s);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setStyleSheet(ActivityStyleSheet()
        + u"QTableWidget { font-size: 20px; }"
          "QHeaderView::section { font-size: 18px; font-weight: bold; padding: 4px; background: #1e88e5;"
          "  color: white; border: none; border-right: 1px solid #90caf9; }"
          "QCheckBox#chkall { color: white; font-size: 18px; }"
          "QLabel#lbltotal { color: #fffde7; font-size: 18px; }"
          "QLabel#lblstate { color: #ffeb3b; font-size: 17px; padding: 6px; }"_s);
    buildElements();
    connectHandlers();
}

void Tfrm_wnnx_list::buildElements()
{
    Panel1 = StyledPanel(this, u"Panel1"_s, "titlebar");
    Label1 = StyledLabel(Panel1, u"Label1"_s, u"单词列表"_s, "title");
    chkall = new QCheckBox(u"选择全部"_s, Panel1);
    chkall->setObjectName(u"chkall"_s);
    chkall->setCursor(Qt::PointingHandCursor);
    chkall->setFocusPolicy(Qt::NoFocus);
    btnjudge = StyledButton(Panel1, u"btnjudge"_s, u"将选中单词加入生词本"_s, "action");
    btnprint = StyledButton(Panel1, u"btnprint"_s, u"打印听写单"_s, "secondary");
    lbltotal = new QLabel(Panel1);
    lbltotal->setObjectName(u"lbltotal"_s);
    auto* top = new QHBoxLayout(Panel1);
    top->setContentsMargins(16, 8, 16, 8);
    top->setSpacing(14);
    top->addWidget(Label1);
    top->addSpacing(10);
    top->addWidget(lbltotal);
    top->addStretch(1);
    top->addWidget(chkall);
    top->addWidget(btnjudge);
    top->addWidget(btnprint);

    lv_wordlist = new WordReportList({ { u"序号"_s, 65 }, { u"正确单词"_s, 160 }, { u"单词词义"_s, 160 },
                                         { u"我的答案"_s, 160 }, { u"判断"_s, 100 } },
        this);
    lv_wordlist->setObjectName(u"lv_wordlist"_s);
    lv_wordlist->verticalHeader()->setDefaultSectionSize(38);

    lblstate = new QLabel(u"单词听写中单词的正确与错误，都不会计入单词学习记录中。"_s, this);
    lblstate->setObjectName(u"lblstate"_s);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 0);
    body->addWidget(lv_wordlist, 1);
    page->addLayout(body, 1);
    page->addWidget(lblstate);
}

void Tfrm_wnnx_list::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard = [&prompt, this](void (Tfrm_wnnx_list::*handler)()) {
        return GuardedHandler(prompt, this, handler);
    };
    connect(chkall, &QCheckBox::clicked, this, guard(&Tfrm_wnnx_list::chkallClick));
    connect(btnjudge, &QPushButton::clicked, this, guard(&Tfrm_wnnx_list::btnjudgeClick));
    connect(btnprint, &QPushButton::clicked, this, guard(&Tfrm_wnnx_list::btnprintClick));
    connect(lv_wordlist, &WordReportList::cellClicked, this,
        [this, &prompt](int row, int) { Guarded(prompt, [this, row] { lv_wordlistClick(row); }); });
    connect(lv_wordlist, &WordReportList::rowCheckChanged, this,
        [this, &prompt](int row, bool) { Guarded(prompt, [this, row] { lv_wordlistItemChecked(row); }); });
}

void Tfrm_wnnx_list::FormShow()
{
    // Falls back to the primary screen while the window has none; with neither, the size stays as
    // it was. A 1920 by 1080 screen gives 1493 by 840.
    if (const QScreen* screen
        = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(area.width() * 7 / 9, area.height() * 7 / 9);
    }
    // Select-all starts cleared on every showing, while rows judged wrong come checked from
    // fillList.
    chkall->setChecked(false);
    fillList();
    FormResize();
}

void Tfrm_wnnx_list::fillList()
{
    lv_wordlist->clearRows();
    // A paper dictation has no judgement, so its column is hidden.
    lv_wordlist->setColumnHidden(Judgement, !m_result.typed);
    for (const DictationRow& line : DictationRows(m_result)) {
        // The node index is kept as the row's id; btnjudgeClick turns it back into a number for
        // the Fav change.
        const int row = lv_wordlist->addRow(line.texts, QString::number(line.nodeIndex));
        if (line.wrong) {
            lv_wordlist->setRowTextColour(row, kWrongRow);
            lv_wordlist->setChecked(row, true);
        }
    }
    // Leaves no row highlighted or current when the list opens.
    lv_wordlist->clearSelection();
    lv_wordlist->setCurrentItem(nullptr);
    lbltotal->setText(DictationTotals(m_result));
}

void Tfrm_wnnx_list::FormResize()
{
    // What the list shows less its vertical scroll bar: the columns then never need a horizontal
    // one. The check-box column is as wide as the style lets it be, whatever it was asked to be.
    const int free
        = lv_wordlist->viewport()->width() - lv_wordlist->columnWidth(0) - lv_wordlist->columnWidth(Ordinal);
    // On paper the judgement width is 0, so the three text columns share the whole free width.
    const DictationColumnWidths columns = DictationListColumns(free, m_result.typed);
    lv_wordlist->setColumnWidth(English, columns.english);
    lv_wordlist->setColumnWidth(Chinese, columns.chinese);
    lv_wordlist->setColumnWidth(Answer, columns.answer);
    lv_wordlist->setColumnWidth(Judgement, columns.judgement);
}

void Tfrm_wnnx_list::FormClose()
{
    // Emptying the result means a later showing lists nothing unless setResult is called first.
    m_result = {};
    lv_wordlist->clearRows();
}

void Tfrm_wnnx_list::lv_wordlistClick(int row)
{
    // A row outside the list, such as -1, plays nothing.
    if (row < 0 || row >= lv_wordlist->rowCount())
        return;
    // The sound is looked up by the row's correct English word.
    const QString path = m_state.wordSoundPath(lv_wordlist->cellText(row, English));
    IgnoreFailure("playing a word of the dictation list",
        [this, &path] { PlaySoundFile(m_state.audio(), m_state.CurrentSound, path); });
}

void Tfrm_wnnx_list::lv_wordlistItemChecked(int row)
{
    // Selects the row whose box changed, so the highlight follows the last word checked or
    // cleared.
    lv_wordlist->selectRow(row);
}

void Tfrm_wnnx_list::chkallClick()
{
    lv_wordlist->setAllChecked(chkall->isChecked());
}

void Tfrm_wnnx_list::btnjudgeClick()
{
    Prompt& prompt = m_state.prompt();
    // An empty list is answered before the confirmation question; rows present but none checked
    // are answered after it.
    if (lv_wordlist->rowCount() == 0) {
        prompt.info(u"没有选中单词记录。"_s, u"加入生词库说明！"_s);
        return;
    }
    if (!prompt.question(
            u"请注意：点击“是”按钮，将全部选中的单词加入生词库。\r\r你是否确认要将选中的单词加入生词库？"_s,
            u"加入生词确认？"_s))
        return;
    QList<AttributeChange> changes;
    for (const QString& id : lv_wordlist->checkedIds())
        changes.append({ id.toInt(), u"Fav"_s, u"1"_s, AttributeChange::Kind::Set });
    if (changes.isEmpty()) {
        prompt.info(u"没有选中要加入的生词。\r请保证单词最前面的复选框选中"_s, u"添加生词说明！"_s);
        return;
    }
    // One save for every checked word, into the file the words came from; a failed save changes
    // nothing and is told by the recorder instead of the success.
    if (!m_progress.apply(m_result.wordFile, changes))
        return;
    prompt.info(
        u"已经成功将选中的"_s + QString::number(changes.size()) + u"个单词加入生词！"_s, u"生词添加成功！"_s);
}

void Tfrm_wnnx_list::btnprintClick()
{
    // Prints the result's own lesson name and words, not those of whatever lesson is selected now.
    PrintDictationSheet(
        { m_result.lessonDisplayName, m_result.words }, m_choosePrinter, this, m_state.prompt());
}

} // namespace lumoro
