/*
 * Keeps the tool-bar rows in left-to-right order, with each id appearing once, and finds rows by
 * their id. It decides whether a row can open from the factories registered in the catalog, and it
 * gives each activity its pupil-facing name. Availability depends on registrations, so it is only
 * meaningful once the factories have been added.
 */
#include "services/activity_catalog.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lumoro {

void ActivityCatalog::addToolBarActivity(ToolBarActivity row)
{
    for (ToolBarActivity& existing : m_toolBar) {
        // A row whose id is already there replaces the old one in its old place, even if the new
        // row's group differs.
        if (existing.id == row.id) {
            existing = std::move(row);
            return;
        }
    }
    // The new row goes before the first row of a higher group, which is after the last row of its
    // own group. For groups 1, 1, 2, a row of group 1 lands at index 2; a group higher than all
    // the others goes at the end.
    const auto after = std::ranges::find_if(
        m_toolBar, [&row](const ToolBarActivity& existing) { return existing.group > row.group; });
    m_toolBar.insert(after, std::move(row));
}

const ToolBarActivity* ActivityCatalog::toolBarActivity(const QString& id) const
{
    for (const ToolBarActivity& row : m_toolBar) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

bool ActivityCatalog::available(const ToolBarActivity& row) const
{
    // A dictation row needs the dictation factory and every listed registration; with an empty
    // needs list, all_of passes.
    if (row.opening == Opening::Dictation)
        return hasDictation() && std::ranges::all_of(row.needs, [this](Activity a) { return has(a); });
    if (row.factory)
        return true;
    // Any other row opens if it needs nothing or if at least one of its registrations is present.
    return row.needs.isEmpty() || std::ranges::any_of(row.needs, [this](Activity a) { return has(a); });
}

QString ActivityName(Activity activity)
{
    switch (activity) {
    case Activity::DictationList:
        return u"单词听写"_s;
    case Activity::WordSpelling:
        return u"单词拼写"_s;
    case Activity::LessonStudy:
        return u"课文学习"_s;
    case Activity::SentencePractice:
        return u"句子练习"_s;
    case Activity::WordStudy:
        return u"单词学习"_s;
    case Activity::PointReading:
        return u"课本点读"_s;
    case Activity::EasyMemorisingRange:
        return u"轻松背单词"_s;
    case Activity::WordOrder:
        return u"连词成句"_s;
    case Activity::WordTable:
        return u"单词表"_s;
    case Activity::NewWordBook:
        return u"我的生词本"_s;
    case Activity::NewWordPractice:
        return u"生词练习"_s;
    case Activity::ComprehensiveTraining:
        return u"综合训练"_s;
    case Activity::Phonetics:
        return u"字母与音标"_s;
    case Activity::KeyboardGame:
        return u"键盘练习"_s;
    }
    // Reached only for a value outside the listed enumerators; it gives an empty name.
    return {};
}

} // namespace lumoro
