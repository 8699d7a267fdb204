/*
 * Treats only the four writing activities as typed and any other name as a choice, then grades a
 * right answer Good or Hard by that and any wrong answer Again.
 */
#include "journal/activity_ids.h"

namespace lumoro::activity_id {

Evidence EvidenceOf(const QString& activity)
{
    for (const QStringView typed : { kDictation, kWordSpelling, kNewWordPractice, kTodaysReview }) {
        if (activity == typed)
            return Evidence::Typed;
    }
    return Evidence::Choice;
}

memory::Grade GradeOf(const QString& activity, bool right)
{
    if (!right)
        return memory::Grade::Again;
    return EvidenceOf(activity) == Evidence::Typed ? memory::Grade::Good : memory::Grade::Hard;
}

} // namespace lumoro::activity_id
