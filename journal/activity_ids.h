#pragma once
// The names under which activities write into the journal. They are stored in pupils' journals, so a
// name once used never changes meaning; new activities add new names.

#include "journal/memory_model.h"

#include <QString>
#include <QStringView>

namespace lumoro::activity_id {

inline constexpr QStringView kDictation = u"dictation";
inline constexpr QStringView kWordSpelling = u"word_spelling";
inline constexpr QStringView kNewWordPractice = u"new_word_practice";
inline constexpr QStringView kTodaysReview = u"todays_review";
inline constexpr QStringView kWordGames = u"word_games";
inline constexpr QStringView kEasyMemorising = u"easy_memorising";
inline constexpr QStringView kWordOrder = u"word_order";
inline constexpr QStringView kTraining = u"training";

// A typed answer (the whole word written from its sound or meaning) shows the word is known; picking
// it among a few, or putting given letters in order, can be half guessed.
enum class Evidence { Typed, Choice };

Evidence EvidenceOf(const QString& activity);

// A typed right answer is a plain recall, a chosen one a recall with help; a wrong answer of either
// kind is a lapse. Names not known here count as choices, the weaker claim.
memory::Grade GradeOf(const QString& activity, bool right);

} // namespace lumoro::activity_id
