/*
 * Pure helpers for the dictation screens that need no window: the fixed interval choices, the
 * running screen's countdown, progress and status texts, and the judged word list's rows, totals
 * and column widths. DictationTotals counts wrong words from DictationRows, so the list and its
 * total judge answers alike.
 */
#include "drills/dictation_rules.h"

#include "widgets/typed_answer.h"

using namespace Qt::StringLiterals;

namespace lumoro {

const QList<DictationInterval>& DictationIntervals()
{
    // Index 3 is the "15秒" entry that kDefaultDictationInterval picks, so the order must stay; the
    // last entry's 0 milliseconds is the manual choice.
    static const QList<DictationInterval> intervals { { u"5秒"_s, 5000 }, { u"8秒"_s, 8000 },
        { u"10秒"_s, 10000 }, { u"15秒"_s, 15000 }, { u"20秒"_s, 20000 }, { u"30秒"_s, 30000 },
        { u"60秒"_s, 60000 }, { u"手动"_s, 0 } };
    return intervals;
}

QString CountdownText(int seconds)
{
    return QString::number(seconds) + u"\u3000"_s;
}

int DictationProgress(int read, int total)
{
    // Integer division rounds down: 2 of 3 read gives 66; a total of 0 gives 0 rather than
    // dividing by zero.
    return total > 0 ? read * 100 / total : 0;
}

QString DictationStatusText(int read, int total, const QString& lessonDisplayName)
{
    return u"已经听写【"_s + QString::number(read) + u"】词，共【"_s + QString::number(total)
        + u"】词_______当前课程："_s + lessonDisplayName;
}

QList<DictationRow> DictationRows(const DictationResult& result)
{
    QList<DictationRow> rows;
    rows.reserve(result.words.size());
    for (qsizetype i = 0; i < result.words.size(); ++i) {
        const DrillWord& word = result.words.at(i);
        DictationRow row;
        row.texts = { QString::number(i + 1), word.English, word.Chinese };
        row.nodeIndex = word.nodeIndex;
        if (!result.typed) {
            row.texts.append(u"纸上听写"_s);
        } else if (i < result.answers.size()) {
            const QString& answer = result.answers.at(i);
            row.wrong = !AnswerMatches(answer, word.English, PlainAnswerRule());
            row.texts.append({ answer, row.wrong ? u"×"_s : u"√"_s });
        }
        rows.append(row);
    }
    return rows;
}

QString DictationTotals(const DictationResult& result)
{
    const QString total = u"单词总数："_s + QString::number(result.words.size());
    if (!result.typed)
        return total + u"个，在纸上听写。"_s;
    qsizetype wrong = 0;
    // Only typed results reach here; rows left without an answer stay unjudged and add nothing to
    // the wrong count.
    for (const DictationRow& row : DictationRows(result))
        wrong += row.wrong ? 1 : 0;
    return total + u"，"_s + u"错词数："_s + QString::number(wrong) + u" "_s;
}

DictationColumnWidths DictationListColumns(int freeWidth, bool judged)
{
    const int judgement = judged ? 100 : 0;
    const int shared = qMax(0, freeWidth - judgement);
    // Each share rounds down, so the three can fall a pixel short of shared: 310 free and judged
    // leaves 210, giving 69, 71 and 69.
    return { shared * 33 / 100, shared * 34 / 100, shared * 33 / 100, judgement };
}

} // namespace lumoro
