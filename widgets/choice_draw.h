#pragma once
// The draw of a choice question shared by the drills: the right answer among wrong options drawn
// from a pool. The draw is bounded: it never loops on a pool whose texts repeat or are too few.

#include "content/random.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

// One choice question: the right answer and the wrong options, in the order a, b, c, d.
struct ChoiceQuestion
{
    QStringList options;
    int correctOption = 0; // index into options
};

// Up to `wrongCount` wrong options drawn from `pool` (each entry as likely as any other), never
// equal to the answer or to one drawn before. A pool with fewer such texts gives fewer options.
// The right answer takes a position drawn uniformly among the options.
ChoiceQuestion DrawChoiceQuestion(
    const QString& answer, const QStringList& pool, Random& random, int wrongCount = 3);

// The same draw for a question that must offer all `wrongCount` wrong options: nothing (and no
// number drawn) when the pool holds fewer texts that differ from the answer and from each other.
// A question kind that needs four options then fails, and its window asks another kind.
std::optional<ChoiceQuestion> DrawFullChoiceQuestion(
    const QString& answer, const QStringList& pool, Random& random, int wrongCount = 3);

} // namespace lumoro
