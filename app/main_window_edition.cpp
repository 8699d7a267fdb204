// Loading an edition, the table of contents and the selection of a lesson.
#include "app/main_window.h"
#include "services/prompt.h"
#include "widgets/course_tree_view.h"
#include "widgets/word_file_restore.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace lumoro {

void Tfrm_Main::loadjiaocai(const QString& settingsCode)
{
    TextbookLoad load = LoadTextbookSettings(m_state.programFolder, settingsCode);

    // Every load replaces all the edition's values; nothing is merged.
    m_state.settingsCode = settingsCode;
    m_state.edition = load.settings;
    m_state.gradeStart = load.gradeStart;
    m_state.settingsFile = load.settingsFile;
    XMLTree = load.courseTree;

    for (const SettingsLoadFailure& failure : std::as_const(load.failures)) {
        m_state.prompt().info(failure.error.message(), failure.error.title());
        if (failure.endsProgram) {
            endProgram();
            return;
        }
        // The mark keeps the closing from releasing what a broken start never made; closing
        // the main window ends the program.
        m_hint = kProgramErrorMark;
        close();
        endProgram();
    }
    applyVolumeMenus();
    updateHandlerTable();
}

void Tfrm_Main::applyVolumeMenus()
{
    const VolumeMenus menus = VolumeMenusFor(m_state.gradeStart);
    const auto apply = [](QAction* item, const VolumeMenuItem& shape) {
        item->setData(shape.tag);
        if (shape.visible) {
            item->setText(shape.caption);
            if (!shape.hint.isEmpty())
                SetHint(item, shape.hint);
        }
        item->setVisible(shape.visible);
    };
    // A single-volume edition keeps the training menu as it was: the button loses it instead.
    if (menus.trainingHasDropDown) {
        for (size_t i = 0; i < pop_ceshiItems.size(); ++i)
            apply(pop_ceshiItems[i], menus.training[i]);
    }
    if (menus.newWordSubmenuVisible) {
        for (size_t i = 0; i < popshengciItems.size(); ++i)
            apply(popshengciItems[i], menus.newWordPractice[i]);
    }
    m_trainingHasDropDown = menus.trainingHasDropDown;
    if (QToolButton* training = toolButton(Opening::Training))
        training->setMenu(m_trainingHasDropDown ? pop_ceshi : nullptr);
    popshengci->menuAction()->setVisible(menus.newWordSubmenuVisible);
    popshengci2->setVisible(menus.singleNewWordItemVisible);
    if (menus.singleNewWordItemVisible)
        popshengci2->setData(menus.singleNewWordItemTag);
    if (menus.singleNewWordItemHint)
        SetHint(popshengci2, *menus.singleNewWordItemHint);
}

void Tfrm_Main::showjiaocai()
{
    // The items of the old tree go with it.
    m_lessonItem = nullptr;
    BuildCourseTree(*tv_mulu, XMLTree);
    QTreeWidgetItem* first = FirstLessonItem(*tv_mulu);
    if (first != nullptr) {
        tv_mulu->setCurrentItem(first);
        // The edition's first activity, when this build (and edition) has it; otherwise the
        // working area starts afresh rather than keep what the previous edition showed there.
        const ToolBarActivity* opening = nullptr;
        for (const ToolBarActivity& row : m_catalog.toolBar()) {
            if (row.opensWithEdition && available(row)) {
                opening = &row;
                break;
            }
        }
        if (opening != nullptr) {
            if (QToolButton* button = toolButton(opening->id); button->isCheckable())
                button->setChecked(true);
            openActivity(*opening);
        } else {
            showStartPanel();
        }
    }
    sb_panels[1]->setText(u"教材版本：《"_s + m_state.edition.JiaoCai + u"》"_s);
    fitStatusBar();
}

void Tfrm_Main::tv_muluChange(QTreeWidgetItem* current)
{
    // Another lesson would start the dictation afresh and lose the typed answers: the pupil is
    // asked first, as by every other way out of a running dictation.
    if (m_lessonItem != nullptr && current != m_lessonItem && dictationRunning()
        && LessonContextOf(XMLTree, current, m_state.programFolder, m_state.editionCode())
        && !ConfirmLeaveDictation()) {
        const auto stay = [this] {
            const QSignalBlocker quiet(tv_mulu);
            tv_mulu->setCurrentItem(m_lessonItem);
        };
        stay();
        // Once more after the click: a mouse press goes on to select the item it pressed.
        QMetaObject::invokeMethod(this, stay, Qt::QueuedConnection);
        return;
    }
    SelectLesson(current);
}

void Tfrm_Main::SelectLesson(QTreeWidgetItem* node)
{
    const std::optional<LessonContext> lesson
        = LessonContextOf(XMLTree, node, m_state.programFolder, m_state.editionCode());
    if (!lesson)
        return;
    // The context and the words change together, once the words were read: a game still running
    // counts its answers in the word file its words came from. A file that cannot be read throws
    // to the general error report; the previous lesson then stays in force, selected in the tree.
    // A word file that no longer parses may be taken back from its backup first.
    LessonWords words;
    try {
        try {
            words = ReadLessonWords(lesson->VolumeWordFile, lesson->LessonTag);
        } catch (const AppError&) {
            if (!OfferWordFileRestore(m_state.prompt(), lesson->VolumeWordFile))
                throw;
            words = ReadLessonWords(lesson->VolumeWordFile, lesson->LessonTag);
        }
    } catch (...) {
        const QSignalBlocker quiet(tv_mulu);
        tv_mulu->setCurrentItem(m_lessonItem);
        throw;
    }
    m_state.lesson = *lesson;
    m_state.words = std::move(words.lists);
    m_state.fillers = std::move(words.fillers);
    m_lessonItem = node;
    sb_panels[2]->setText(u"正在学习："_s + m_state.lesson.LessonDisplayName);
    fitStatusBar();
    restartPressedActivity();
}

void Tfrm_Main::restartPressedActivity()
{
    for (qsizetype i = 0; i < m_toolButtons.size(); ++i) {
        const ToolBarActivity& row = m_catalog.toolBar().at(i);
        if (m_toolButtons.at(i)->isChecked()) {
            if (row.restartsWithLesson && available(row)) {
                // The dictation opens afresh for the new lesson (the pupil agreed to end one that
                // ran); a click would first ask whether it is built.
                if (row.opening == Opening::Dictation)
                    TB_listenAndWriteClick();
                else
                    openActivity(row);
            }
            return;
        }
    }
}

} // namespace lumoro
