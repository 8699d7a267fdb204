#include "widgets/choice_draw.h"

#include <QSet>

namespace lumoro {

ChoiceQuestion DrawChoiceQuestion(
    const QString& answer, const QStringList& pool, Random& random, int wrongCount)
{
    // Drawing from the entries still allowed gives each of them the chance that drawing from the
    // whole pool again and again until an allowed one comes up would, without the risk of never
    // ending.
    QStringList wrong;
    while (wrong.size() < wrongCount) {
        QStringList allowed;
        for (const QString& text : pool) {
            if (text != answer && !wrong.contains(text))
                allowed.append(text);
        }
        if (allowed.isEmpty())
            break;
        wrong.append(allowed[random.bounded(int(allowed.size()))]);
    }
    ChoiceQuestion question;
    question.correctOption = random.bounded(int(wrong.size()) + 1);
    question.options = wrong;
    question.options.insert(question.correctOption, answer);
    return question;
}

std::optional<ChoiceQuestion> DrawFullChoiceQuestion(
    const QString& answer, const QStringList& pool, Random& random, int wrongCount)
{
    QSet<QString> others(pool.begin(), pool.end());
    others.remove(answer);
    if (others.size() < wrongCount)
        return std::nullopt;
    return DrawChoiceQuestion(answer, pool, random, wrongCount);
}

} // namespace lumoro
