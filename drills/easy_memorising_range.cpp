/*
 * Lets the pupil pick a volume, a group count and a group, reads that volume's word file to show
 * how many words the group holds, and opens the drill on that slice. FormShow fills the three
 * lists with m_filling set, so the index changes it causes run no handler, then restores the last
 * saved choice and computes the range once. Each later change the pupil makes recomputes the
 * range. btnkeyClick recomputes again, refuses an empty range, saves the choice, closes any drill
 * still open, starts a new full-screen drill on the group's words and hides this window.
 */
#include "drills/easy_memorising_range.h"

#include "content/course_tree.h"
#include "drills/easy_memorising.h"
#include "services/error_report.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "services/pupil_settings.h"
#include "widgets/activity_style.h"
#include "widgets/guarded_handler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

const QString kTitle = u"轻松背单词说明！"_s;
// The three keys under which the last start is saved for each edition: rememberChoice writes all
// three together and restoreChoice reads them back.
const QString kVolumeKey = u"memorise/volume"_s;
const QString kGroupCountKey = u"memorise/groups"_s;
const QString kGroupKey = u"memorise/group"_s;

QString RangeStyleSheet()
{
    return uR"(
#frm_BDC_FW { background: #fffdf5; }
QComboBox { font-size: 20px; min-height: 40px; padding: 2px 12px; color: #0d47a1; }
QComboBox QAbstractItemView { font-size: 20px; }
QLabel[role="field"] { color: #37474f; font-size: 20px; }
#lblinfo { color: #2e7d32; font-size: 18px; font-weight: bold; }
#btnkey { font-size: 24px; min-height: 52px; border-radius: 16px; }
)"_s;
}

QComboBox* Choice(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

QString EmptyMemoriseRangeText(bool volume)
{
    return volume ? u"这一册还没有可以背的单词，请换一册再开始吧！"_s
                  : u"这一组里没有单词，请换一组，或者少分几组再开始吧！"_s;
}

// The size is only a starting size; FormShow centres the window on its screen each time it is
// shown.
Tfrm_BDC_FW::Tfrm_BDC_FW(ProgramState& state, QWidget* parent)
    : ActivityWindow(state, parent, Qt::Window)
{
    setObjectName(u"frm_BDC_FW"_s);
    setWindowTitle(u"轻松背单词——范围选择"_s);
    setStyleSheet(ActivityStyleSheet() + RangeStyleSheet());
    setAttribute(Qt::WA_StyledBackground);
    buildElements();
    connectHandlers();
    resize(620, 460);
}

void Tfrm_BDC_FW::buildElements()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 24);
    page->setSpacing(0);

    QWidget* titleBar = StyledPanel(this, u"pnltitle"_s, "titlebar");
    auto* titleLayout = new QVBoxLayout(titleBar);
    titleLayout->setContentsMargins(28, 14, 28, 14);
    lbltitle = StyledLabel(titleBar, u"lbltitle"_s, u"轻松背单词"_s, "title");
    lblremember
        = StyledLabel(titleBar, u"lblremember"_s, u"软件会自动记录上次进行练习选择的内容"_s, "subtitle");
    titleLayout->addWidget(lbltitle);
    titleLayout->addWidget(lblremember);
    page->addWidget(titleBar);

    auto* form = new QGridLayout;
    form->setContentsMargins(40, 26, 40, 10);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(16);
    const QString captions[] = { u"选择课本："_s, u"分组方式："_s, u"选择组别："_s };
    cmb_book = Choice(this, u"cmb_book"_s);
    cmb_zushu = Choice(this, u"cmb_zushu"_s);
    cmb_curzu = Choice(this, u"cmb_curzu"_s);
    // The group-count list is filled once, in the order of GroupCountItems(), so an index in
    // cmb_zushu is also an index into GroupCountItems(); choice() and fillGroups depend on this.
    for (const GroupCountItem& item : GroupCountItems())
        cmb_zushu->addItem(item.caption);
    QComboBox* boxes[] = { cmb_book, cmb_zushu, cmb_curzu };
    for (int row = 0; row < 3; ++row) {
        form->addWidget(StyledLabel(this, QString(), captions[row], "field"), row, 0);
        form->addWidget(boxes[row], row, 1);
    }
    form->setColumnStretch(1, 1);
    page->addLayout(form);

    lblinfo = StyledLabel(this, u"lblinfo"_s, QString(), "ok");
    lblinfo->setAlignment(Qt::AlignCenter);
    page->addWidget(lblinfo);
    page->addStretch(1);

    btnkey = StyledButton(this, u"btnkey"_s, u"开始背单词"_s, "action");
    btnkey->setMinimumWidth(240);
    page->addWidget(btnkey, 0, Qt::AlignHCenter);
}

void Tfrm_BDC_FW::connectHandlers()
{
    Prompt& prompt = m_state.prompt();
    const auto guard
        = [&prompt, this](void (Tfrm_BDC_FW::*handler)()) { return GuardedHandler(prompt, this, handler); };
    connect(btnkey, &QPushButton::clicked, this, guard(&Tfrm_BDC_FW::btnkeyClick));
    const std::pair<QComboBox*, void (Tfrm_BDC_FW::*)()> boxes[]
        = { { cmb_book, &Tfrm_BDC_FW::cmb_bookChange }, { cmb_zushu, &Tfrm_BDC_FW::cmb_zushuChange },
              { cmb_curzu, &Tfrm_BDC_FW::cmb_curzuChange } };
    for (const auto& [box, handler] : boxes) {
        // The init-capture copies the member pointer, so each of the three connections calls its
        // own handler.
        connect(box, &QComboBox::currentIndexChanged, this, [this, handler = handler] {
            // Filling the lists changes their items; only the pupil's choices are handled.
            if (!m_filling)
                Guarded(m_state.prompt(), [this, handler] { (this->*handler)(); });
        });
    }
}

void Tfrm_BDC_FW::FormShow()
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_filling = true;
    m_volumes = m_state.volumes();
    cmb_book->clear();
    for (const AvailableVolume& volume : std::as_const(m_volumes))
        cmb_book->addItem(volume.caption);
    // With no volumes the index is -1, and choice() then gets a default-constructed entry from
    // m_volumes.value().
    cmb_book->setCurrentIndex(m_volumes.isEmpty() ? -1 : 0);
    cmb_zushu->setCurrentIndex(kDefaultGroupCountItem);
    // Defaults come first, so a pupil with nothing saved starts on the default group count and
    // group 1.
    fillGroups(1);
    restoreChoice();
    m_filling = false;
    // Called directly because every list change above ran while m_filling was set, so no change
    // handler computed the range.
    ComputeMemoriseRange();
}

Tfrm_qsbdc* Tfrm_BDC_FW::drill() const
{
    return m_drill.data();
}

MemoriseChoice Tfrm_BDC_FW::choice() const
{
    MemoriseChoice choice;
    choice.volumeOrdinal = m_volumes.value(cmb_book->currentIndex()).ordinal;
    choice.groupCount = GroupCountItems().value(cmb_zushu->currentIndex()).groups;
    // Groups are counted from 1: list index 0 is group 1. An empty list has index -1 and gives
    // group 0.
    choice.group = cmb_curzu->currentIndex() + 1;
    return choice;
}

QString Tfrm_BDC_FW::choiceEdition() const
{
    return m_state.settingsCode.isEmpty() ? m_state.editionCode() : m_state.settingsCode;
}

void Tfrm_BDC_FW::restoreChoice()
{
    const QString& file = m_state.pupilSettingsFile;
    const QString edition = choiceEdition();
    bool known = false;
    // When nothing readable is stored, all three defaults set by FormShow stay, including the
    // group count and the group.
    const int ordinal = ReadPupilSetting(file, edition, kVolumeKey).toInt(&known);
    if (!known)
        return;
    // The saved ordinal is matched rather than a list index, so the volume is still found if the
    // volume list changes order. When no ordinal matches, the first volume stays chosen.
    for (qsizetype i = 0; i < m_volumes.size(); ++i) {
        if (m_volumes.at(i).ordinal == ordinal)
            cmb_book->setCurrentIndex(int(i));
    }
    const int groupCount = ReadPupilSetting(file, edition, kGroupCountKey).toInt();
    const QList<GroupCountItem>& items = GroupCountItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // This runs while m_filling is set, so cmb_zushuChange does not refill the groups; the
        // fillGroups call below does that instead.
        if (items.at(i).groups == groupCount)
            cmb_zushu->setCurrentIndex(int(i));
    }
    // A saved group that the restored count does not have, for example group 6 of 4, falls back to
    // group 1 in fillGroups.
    fillGroups(ReadPupilSetting(file, edition, kGroupKey).toInt());
}

void Tfrm_BDC_FW::rememberChoice() const
{
    const MemoriseChoice chosen = choice();
    WritePupilSettings(m_state.pupilSettingsFile, choiceEdition(),
        { { kVolumeKey, chosen.volumeOrdinal }, { kGroupCountKey, chosen.groupCount },
            { kGroupKey, chosen.group } });
}

// The saved value of m_filling is restored rather than set to false. Called from FormShow, the
// flag is already set and must stay set. Called from cmb_zushuChange, the flag suppresses
// cmb_curzuChange while the list is cleared and refilled.
void Tfrm_BDC_FW::fillGroups(int group)
{
    const QStringList items = GroupItems(GroupCountItems().value(cmb_zushu->currentIndex()).groups);
    const bool filling = m_filling;
    m_filling = true;
    cmb_curzu->clear();
    cmb_curzu->addItems(items);
    cmb_curzu->setCurrentIndex(group >= 1 && group <= items.size() ? group - 1 : 0);
    m_filling = filling;
}

void Tfrm_BDC_FW::cmb_bookChange()
{
    ComputeMemoriseRange();
}

void Tfrm_BDC_FW::cmb_zushuChange()
{
    // A new count starts at group 1, because the old group number may not exist under the new
    // count.
    fillGroups(1);
    ComputeMemoriseRange();
}

void Tfrm_BDC_FW::cmb_curzuChange()
{
    ComputeMemoriseRange();
}

void Tfrm_BDC_FW::ComputeMemoriseRange()
{
    const MemoriseChoice chosen = choice();
    // Only a volume with an ordinal above zero has a word file; otherwise m_words stays empty and
    // the range is computed over zero words.
    m_file = chosen.volumeOrdinal > 0
        ? VolumeWordFilePath(m_state.programFolder, m_state.editionCode(), chosen.volumeOrdinal)
        : QString();
    m_words.clear();
    if (!m_file.isEmpty()) {
        // A volume whose word file is missing or broken simply has no words to memorise.
        IgnoreFailure("reading the words of easy memorising", [this] {
            for (const WordEntry& entry : ReadWordEntries(m_file))
                m_words.append({ entry.English, entry.Chinese, entry.nodeIndex });
        });
    }
    // The lumoro:: qualifier reaches the free function; unqualified, the name would find this
    // member function.
    m_range = lumoro::ComputeMemoriseRange(int(m_words.size()), chosen.groupCount, chosen.group);
    lblinfo->setText(WordCountLine(m_range.count()));
}

void Tfrm_BDC_FW::btnkeyClick()
{
    // The file is read again: the drill starts on the words as they are now.
    ComputeMemoriseRange();
    if (m_range.isEmpty()) {
        // The text depends on where the words are missing: the whole volume when m_words is empty,
        // otherwise only the chosen group.
        m_state.prompt().info(EmptyMemoriseRangeText(m_words.isEmpty()), kTitle);
        return;
    }
    // The choice is saved only once a start is accepted, so the next visit comes back to the last
    // group actually memorised.
    rememberChoice();
    // The old drill deletes itself when it closes, and m_drill, a QPointer, then reads null.
    if (!m_drill.isNull())
        m_drill->close();
    auto* drill
        = new Tfrm_qsbdc(m_state, WordRun(m_file, m_words.mid(m_range.first - 1, m_range.count())), this);
    drill->setAttribute(Qt::WA_DeleteOnClose);
    m_drill = drill;
    const QScreen* screen = this->screen();
    // A fixed 1366 by 768 rectangle is used only when this window has no screen.
    drill->setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 1366, 768));
    drill->show();
    drill->raise();
    drill->activateWindow();
    // The range window is hidden rather than closed, so it keeps its lists for the next start.
    hide();
}

} // namespace lumoro
