/*
 * Builds the family windows. A pupil chooser records the id of the clicked pupil. A PIN dialog
 * either sets a new parent PIN from two matching entries or checks one against ParentPin and its
 * lockout. A parent corner has tabs for pupils, a daily time budget and weekly reports. An end
 * screen refuses to close until a parent extends the time. The corner edits the PupilRegistry
 * directly and re-reads it after each change through refreshPupils. Budget settings always live in
 * the first pupil's data folder, and the PIN dialog guards both deleting a pupil and extending
 * time.
 */
#include "family/family_windows.h"

#include "content/atomic_file.h"
#include "family/avatars.h"
#include "journal/journal.h"
#include "services/log.h"
#include "services/prompt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Makes a bold, centred, word-wrapped label at the given point size.
QLabel* BigLabel(const QString& text, int pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

PupilChooser::PupilChooser(const PupilRegistry& registry, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"谁在学习？"_s);
    setObjectName(u"pupilChooser"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BigLabel(u"谁在学习？"_s, 28, this));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* grid = new QWidget(scroll);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setSpacing(24);
    gridLayout->setAlignment(Qt::AlignCenter);
    // Uses at most four columns. With 6 pupils that gives 4 columns, and rows of 4 and 2; 3 pupils
    // give 3 columns. With no pupils the column count is 0, but the loop below never divides by
    // it.
    const int columns = registry.pupils().size() <= 4 ? int(registry.pupils().size()) : 4;
    int index = 0;
    for (const Pupil& pupil : registry.pupils()) {
        auto* button = new QToolButton(grid);
        button->setObjectName(u"pupil-"_s + pupil.id);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(AvatarPixmap(pupil.avatar, 320)));
        button->setIconSize(QSize(160, 160));
        button->setText(pupil.name);
        button->setAutoRaise(true);
        QFont font = button->font();
        font.setPointSize(18);
        button->setFont(font);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setMinimumWidth(200);
        button->setCursor(Qt::PointingHandCursor);
        // Each button keeps its own copy of the pupil id. The id is stored in m_chosen before the
        // dialog is accepted.
        connect(button, &QToolButton::clicked, this, [this, id = pupil.id] {
            m_chosen = id;
            accept();
        });
        gridLayout->addWidget(button, index / columns, index % columns);
        ++index;
    }
    scroll->setWidget(grid);
    layout->addWidget(scroll, 1);
    resize(860, 600);
}

PinDialog::PinDialog(ParentPin& pin, const QString& reason, QWidget* parent)
    : QDialog(parent)
    , m_pin(pin)
    , m_setting(!pin.isSet())
{
    setWindowTitle(u"家长密码"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BigLabel(reason, 16, this));
    m_message = new QLabel(
        m_setting ? u"第一次使用：请设一个 4 到 6 位数字的家长密码。"_s : u"请输入家长密码。"_s, this);
    m_message->setObjectName(u"pinMessage"_s);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    m_field = new QLineEdit(this);
    m_field->setObjectName(u"pinField"_s);
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setMaxLength(6);
    // Input is limited to at most six digits. The four-digit minimum is checked only on submit, by
    // IsValidPin.
    m_field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,6}"_s), m_field));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    layout->addWidget(m_field);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(u"确定"_s, this);
    m_ok->setObjectName(u"pinOk"_s);
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(u"取消"_s, this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &PinDialog::submit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showLock();
}

void PinDialog::showLock()
{
    const qint64 locked = m_pin.lockedForMs();
    // Rounds the remaining lock time up to whole seconds: 1001 ms shows 2, 1000 ms shows 1. The
    // message is changed only while locked.
    if (locked > 0)
        m_message->setText(u"密码错了太多次，请 %1 秒后再试。"_s.arg((locked + 999) / 1000));
}

void PinDialog::submit()
{
    const QString entered = m_field->text();
    // The field is emptied on every submit, so an entry never stays in it after a failed attempt.
    m_field->clear();
    if (m_setting) {
        if (!ParentPin::IsValidPin(entered)) {
            m_message->setText(u"密码要 4 到 6 位数字。"_s);
            return;
        }
        // The first valid entry is kept in m_first, and the next one must match it. A mismatch
        // clears m_first, so setting starts over from the first entry.
        if (m_first.isEmpty()) {
            m_first = entered;
            m_message->setText(u"请再输入一次同样的密码。"_s);
            return;
        }
        if (entered != m_first) {
            m_first.clear();
            m_message->setText(u"两次输入的不一样，请重新设密码。"_s);
            return;
        }
        // m_first is cleared before saving, so if the save fails both entries must be typed again.
        m_first.clear();
        QString error;
        if (!m_pin.setPin(entered, &error)) {
            LogProblem(u"Could not save the parent PIN"_s, error);
            m_message->setText(u"密码没能保存，请再试一次。"_s);
            return;
        }
        accept();
        return;
    }
    switch (m_pin.check(entered)) {
    case ParentPin::Result::Right:
        accept();
        return;
    case ParentPin::Result::Wrong:
        // The tries-left text is shown only while not locked. Otherwise it is emptied, and
        // showLock then puts in the wait time.
        m_message->setText(
            m_pin.lockedForMs() > 0 ? QString() : u"密码不对，还可以试 %1 次。"_s.arg(m_pin.triesLeft()));
        showLock();
        return;
    case ParentPin::Result::Locked:
        showLock();
        return;
    case ParentPin::Result::NotSet:
        // From here on, submits follow the two-entry setting path above.
        m_setting = true;
        m_message->setText(u"还没有家长密码：请设一个 4 到 6 位数字的密码。"_s);
        return;
    }
}

ParentCorner::ParentCorner(
    PupilRegistry& registry, ParentPin& pin, const JournalClock& clock, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_registry(registry)
    , m_pin(pin)
    , m_clock(clock)
    , m_prompt(prompt)
{
    setWindowTitle(u"家长中心"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BigLabel(u"家长中心"_s, 22, this));
    auto* tabs = new QTabWidget(this);
    // Tabs are built before refreshPupils runs, so the pupil list and the report combo box both
    // exist when they are first filled.
    tabs->addTab(pupilsPage(), u"孩子"_s);
    tabs->addTab(budgetPage(), u"学习时间"_s);
    tabs->addTab(reportPage(), u"周报"_s);
    layout->addWidget(tabs, 1);
    auto* close = new QPushButton(u"关闭"_s, this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // The default opener does nothing with the saved report path.
    m_opener = [](const QString&) {};
    refreshPupils();
    resize(860, 600);
}

void ParentCorner::tell(const QString& text, const QString& details)
{
    // The log is written only when there are details, but the error prompt always shows.
    if (!details.isEmpty())
        LogProblem(text, details);
    m_prompt.error(text, u"家长中心"_s);
}

QWidget* ParentCorner::pupilsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    m_list = new QListWidget(page);
    m_list->setObjectName(u"pupilList"_s);
    m_list->setIconSize(QSize(64, 64));
    layout->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    connect(button(u"添加孩子"_s, u"addPupil"_s), &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name
            = QInputDialog::getText(this, u"添加孩子"_s, u"名字："_s, QLineEdit::Normal, {}, &ok);
        // The suggested avatar is the pupil count modulo kAvatarCount: with 9 pupils it is 1.
        // Nothing is added if the name dialog is cancelled, the name is blank after trimming, or
        // the avatar choice is cancelled.
        int avatar = int(m_registry.pupils().size()) % kAvatarCount;
        if (!ok || name.trimmed().isEmpty() || !chooseAvatar(avatar))
            return;
        QString error;
        if (!m_registry.add(name, avatar, m_clock.nowMs(), &error))
            tell(u"没能添加这个孩子。"_s, error);
        refreshPupils();
    });
    connect(button(u"改名字"_s, u"renamePupil"_s), &QPushButton::clicked, this, [this] {
        const std::optional<Pupil> pupil = m_registry.find(selectedPupil());
        if (!pupil)
            return;
        bool ok = false;
        const QString name
            = QInputDialog::getText(this, u"改名字"_s, u"新名字："_s, QLineEdit::Normal, pupil->name, &ok);
        QString error;
        // A cancelled rename changes nothing. The list is refreshed either way.
        if (ok && !m_registry.rename(pupil->id, name, &error))
            tell(u"名字没能改好（名字不能为空，最多 20 个字）。"_s, error);
        refreshPupils();
    });
    connect(button(u"换头像"_s, u"avatarPupil"_s), &QPushButton::clicked, this, [this] {
        const std::optional<Pupil> pupil = m_registry.find(selectedPupil());
        int avatar = pupil ? pupil->avatar : 0;
        QString error;
        // Short-circuits: without a selected pupil, or when the choice is cancelled, nothing is
        // saved.
        if (pupil && chooseAvatar(avatar) && !m_registry.setAvatar(pupil->id, avatar, &error))
            tell(u"头像没能保存。"_s, error);
        refreshPupils();
    });
    connect(button(u"删除孩子"_s, u"removePupil"_s), &QPushButton::clicked, this, [this] {
        const std::optional<Pupil> pupil = m_registry.find(selectedPupil());
        if (!pupil)
            return;
        // The first pupil can never be removed. Removing any other pupil needs the okCancel
        // confirmation and then the PIN again, in that order.
        if (m_registry.isFirst(pupil->id)) {
            m_prompt.info(u"第一个孩子的学习进度保存在课本的单词文件里，不能删除。"_s, u"家长中心"_s);
            return;
        }
        if (!m_prompt.okCancel(
                u"删除“%1”和他/她的全部学习记录？"_s.arg(pupil->name), u"家长中心"_s, PromptIcon::Warning))
            return;
        PinDialog confirm(m_pin, u"删除孩子前请再输入一次家长密码"_s, this);
        if (confirm.exec() != QDialog::Accepted)
            return;
        QString error;
        if (!m_registry.remove(pupil->id, &error))
            tell(u"没能删除全部学习记录。"_s, error);
        refreshPupils();
    });
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

// avatar is both input and output: the current index is shown checked, and a click writes the new
// index and accepts. Cancelling leaves avatar unchanged and returns false. The lambdas capture
// locals by reference, which holds because exec blocks until this function's dialog is done.
bool ParentCorner::chooseAvatar(int& avatar)
{
    QDialog dialog(this);
    dialog.setWindowTitle(u"选一个头像"_s);
    auto* grid = new QGridLayout(&dialog);
    for (int i = 0; i < kAvatarCount; ++i) {
        auto* b = new QToolButton(&dialog);
        b->setObjectName(u"avatar-%1"_s.arg(i));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(QIcon(AvatarPixmap(i, 192)));
        b->setIconSize(QSize(96, 96));
        b->setText(AvatarName(i));
        b->setCheckable(true);
        b->setChecked(i == avatar);
        connect(b, &QToolButton::clicked, &dialog, [&dialog, &avatar, i] {
            avatar = i;
            dialog.accept();
        });
        // Four avatars per row, so eight fill two rows.
        grid->addWidget(b, i / 4, i % 4);
    }
    return dialog.exec() == QDialog::Accepted;
}

void ParentCorner::refreshPupils()
{
    // Both selections are remembered by pupil id before the widgets are cleared, then restored
    // after refilling. The list falls back to the first row; the combo box keeps its default when
    // the id is gone.
    const QString selected = selectedPupil();
    m_list->clear();
    // The null checks cover refreshPupils running while the report tab's combo box does not exist
    // yet.
    const QString reportSelected = m_reportPupil ? m_reportPupil->currentData().toString() : QString();
    if (m_reportPupil)
        m_reportPupil->clear();
    for (const Pupil& pupil : m_registry.pupils()) {
        auto* item = new QListWidgetItem(QIcon(AvatarPixmap(pupil.avatar, 128)), pupil.name, m_list);
        item->setData(Qt::UserRole, pupil.id);
        if (pupil.id == selected)
            m_list->setCurrentItem(item);
        if (m_reportPupil)
            m_reportPupil->addItem(QIcon(AvatarPixmap(pupil.avatar, 64)), pupil.name, pupil.id);
    }
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    if (m_reportPupil && m_reportPupil->findData(reportSelected) >= 0)
        m_reportPupil->setCurrentIndex(m_reportPupil->findData(reportSelected));
    // Emitted after every refresh, whether or not the registry actually changed.
    Q_EMIT pupilsChanged();
}

QString ParentCorner::selectedPupil() const
{
    const QListWidgetItem* item = m_list ? m_list->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QWidget* ParentCorner::budgetPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    // The budget is loaded from, and saved to, the first pupil's folder, whichever pupil is
    // selected.
    const BudgetSettings settings
        = BudgetSettings::Load(m_registry.dataFolder(PupilRegistry::FirstPupilId()));
    m_minutes = new QSpinBox(page);
    m_minutes->setObjectName(u"minutesPerDay"_s);
    // Accepts 0 to 1440 minutes in steps of 5. A value of 0 is shown with the special text.
    m_minutes->setRange(0, 24 * 60);
    m_minutes->setSingleStep(5);
    m_minutes->setSpecialValueText(u"不限"_s);
    m_minutes->setSuffix(u" 分钟"_s);
    m_minutes->setValue(settings.minutesPerDay);
    form->addRow(u"每天可以学习："_s, m_minutes);
    // Monday comes first, so index 0 is Monday and 6 is Sunday, matching settings.hours.
    static const char16_t* const kDays[] = { u"周一", u"周二", u"周三", u"周四", u"周五", u"周六", u"周日" };
    for (int day = 0; day < 7; ++day) {
        auto* row = new QHBoxLayout;
        auto* from = new QSpinBox(page);
        auto* to = new QSpinBox(page);
        from->setRange(0, 23);
        to->setRange(1, 24);
        from->setSuffix(u" 点"_s);
        to->setSuffix(u" 点"_s);
        from->setValue(settings.hours[size_t(day)].from);
        to->setValue(settings.hours[size_t(day)].to);
        row->addWidget(from);
        row->addWidget(new QLabel(u"到"_s, page));
        row->addWidget(to);
        row->addStretch();
        form->addRow(QString::fromUtf16(kDays[day]) + u"："_s, row);
        // Keeps each day's from/to pair in the same order as kDays, for the save handler below.
        m_hours.append(std::make_pair(from, to));
    }
    auto* save = new QPushButton(u"保存"_s, page);
    save->setObjectName(u"saveBudget"_s);
    form->addRow(save);
    connect(save, &QPushButton::clicked, this, [this] {
        BudgetSettings settings;
        settings.minutesPerDay = m_minutes->value();
        for (int day = 0; day < 7; ++day) {
            const int from = m_hours[day].first->value();
            const int to = m_hours[day].second->value();
            settings.hours[size_t(day)]
                = to > from ? BudgetSettings::Hours { from, to } : BudgetSettings::Hours {};
        }
        QString error;
        if (!settings.save(m_registry.dataFolder(PupilRegistry::FirstPupilId()), &error)) {
            tell(u"学习时间的设置没能保存。"_s, error);
            return;
        }
        // budgetChanged is emitted only after the save succeeded.
        Q_EMIT budgetChanged(settings);
    });
    return page;
}

QWidget* ParentCorner::reportPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_reportPupil = new QComboBox(page);
    m_reportPupil->setObjectName(u"reportPupil"_s);
    layout->addWidget(m_reportPupil);
    auto* html = new QPushButton(u"生成本周报告"_s, page);
    html->setObjectName(u"makeReport"_s);
    auto* pdf = new QPushButton(u"保存为PDF"_s, page);
    pdf->setObjectName(u"saveReportPdf"_s);
    layout->addWidget(html);
    layout->addWidget(pdf);
    layout->addStretch();
    connect(html, &QPushButton::clicked, this, [this] {
        const QString id = m_reportPupil->currentData().toString();
        const QString path = reportPath(id, u"html"_s);
        QString error;
        // An empty path (unknown pupil or no data folder), a failed folder creation and a failed
        // write all end in the same error. The error's details include the path.
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())
            || !SaveFileAtomically(path, WeeklyReportHtml(reportFor(id)).toUtf8(), &error)) {
            tell(u"周报没能保存。"_s, path + u": "_s + error);
            return;
        }
        m_opener(path);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString id = m_reportPupil->currentData().toString();
        const QString path = reportPath(id, u"pdf"_s);
        QString error;
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())
            || !SaveWeeklyReportPdf(reportFor(id), path, &error)) {
            tell(u"PDF 没能保存。"_s, path + u": "_s + error);
            return;
        }
        m_opener(path);
    });
    return page;
}

QString ParentCorner::reportPath(const QString& pupilId, const QString& suffix) const
{
    const QString folder = m_registry.dataFolder(pupilId);
    // An empty path means either the pupil is unknown or it has no data folder.
    if (folder.isEmpty() || !m_registry.find(pupilId))
        return {};
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs()).date();
    // Names the file after the Monday of the current week. dayOfWeek runs 1 for Monday to 7 for
    // Sunday, so on a Thursday (4) it goes back 3 days.
    return QDir(folder).filePath(
        u"reports/"_s + WeeklyReportFileName(pupilId, today.addDays(1 - today.dayOfWeek()), suffix));
}

WeeklyReport ParentCorner::reportFor(const QString& pupilId) const
{
    const std::optional<Pupil> pupil = m_registry.find(pupilId);
    const QString folder = m_registry.dataFolder(pupilId);
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs()).date();
    WeeklyReportInput input;
    // An unknown pupil gives an empty name, but the report is still built.
    input.pupilName = pupil ? pupil->name : QString();
    input.monday = today.addDays(1 - today.dayOfWeek());
    input.nowMs = m_clock.nowMs();
    input.heatMapFolder = QDir(folder).filePath(u"heat-map"_s);
    // The journal is opened only if its file exists; otherwise the answers and activities are
    // explicit empty lists.
    if (QFileInfo(QDir(folder).filePath(Journal::FileName())).isFile()) {
        Journal journal(folder, m_clock);
        input.answers = journal.answers();
        // The week runs from Monday 00:00 to the next Monday 00:00, in local time.
        const qint64 start = QDateTime(input.monday, QTime(0, 0)).toMSecsSinceEpoch();
        input.activities
            = journal.activities(start, QDateTime(input.monday.addDays(7), QTime(0, 0)).toMSecsSinceEpoch());
    } else {
        input.answers = QList<AnswerRecord> {};
        input.activities = QList<ActivityRecord> {};
    }
    // m_dictation is called only when set, and may add to the input before the report is built.
    if (m_dictation)
        m_dictation(pupilId, input);
    return BuildWeeklyReport(input);
}

EndScreen::EndScreen(TimeBudget& budget, ParentPin& pin, QWidget* parent)
    : QWidget(parent)
    , m_budget(budget)
    , m_pin(pin)
{
    setObjectName(u"endScreen"_s);
    setWindowTitle(u"今天学得很棒"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xf3, 0xd6));
    palette.setColor(QPalette::WindowText, QColor(0x5a, 0x3a, 0x10));
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    auto* picture = new QLabel(this);
    // Always shows the picture at index 7, at 200 pixels.
    picture->setPixmap(AvatarPixmap(7, 200));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(BigLabel(u"今天学得很棒，明天再来吧！"_s, 40, this));
    auto* sub = new QLabel(u"今天的学习时间用完了。休息一下眼睛，出去玩一玩吧。"_s, this);
    QFont subFont = sub->font();
    subFont.setPointSize(18);
    sub->setFont(subFont);
    sub->setAlignment(Qt::AlignCenter);
    sub->setWordWrap(true);
    layout->addWidget(sub);
    layout->addStretch(3);
    auto* bye = new QPushButton(u"下次见"_s, this);
    bye->setObjectName(u"quit"_s);
    QFont byeFont = bye->font();
    byeFont.setPointSize(20);
    bye->setFont(byeFont);
    // The button is made twice its hinted width and one and a half times its hinted height.
    bye->setMinimumSize(bye->sizeHint().width() * 2, bye->sizeHint().height() * 3 / 2);
    // Both insertions go before the last item, the bottom stretch. The order becomes: stretch,
    // picture, title, text, spacing, button row, stretch.
    layout->insertSpacing(layout->count() - 1, bye->sizeHint().height() / 2);
    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addWidget(bye);
    middle->addStretch();
    layout->insertLayout(layout->count() - 1, middle);
    // The quit button only emits quitRequested; it does not close the screen.
    connect(bye, &QPushButton::clicked, this, &EndScreen::quitRequested);
    auto* more = new QPushButton(u"家长：再学 15 分钟"_s, this);
    more->setObjectName(u"moreTime"_s);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(more);
    layout->addLayout(row);
    connect(more, &QPushButton::clicked, this, [this] {
        PinDialog dialog(m_pin, u"输入家长密码，再学 15 分钟"_s, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_budget.extend();
        Q_EMIT extended();
        // m_mayClose is true only around this close() call, so closeEvent accepts it. Every other
        // close attempt stays refused.
        m_mayClose = true;
        close();
        m_mayClose = false;
    });
}

void EndScreen::closeEvent(QCloseEvent* event)
{
    // The screen closes only when m_mayClose is set, which happens only after a PIN-approved
    // extension.
    if (m_mayClose)
        event->accept();
    else
        event->ignore();
}

// Accepts every key press, so none is passed on.
void EndScreen::keyPressEvent(QKeyEvent* event)
{
    // Escape would close a dialog-like window; here it does nothing.
    event->accept();
}

} // namespace lumoro
