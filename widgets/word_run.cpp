/*
 * Builds a drill's word list from a lesson's parallel lists and moves a WordRun through it,
 * resetting the wrong-attempt count on each move.
 */
#include "widgets/word_run.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QList<DrillWord> DrillWordsOf(const LessonWordLists& lists)
{
    QList<DrillWord> words;
    // The shortest of the three lists sets the count; extra entries in longer lists are dropped.
    const qsizetype count = qMin(qMin(lists.English.size(), lists.Chinese.size()), lists.NodeIndex.size());
    words.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        words.append({ lists.English.at(i), lists.Chinese.at(i), lists.NodeIndex.at(i) });
    return words;
}

WordRun::WordRun(QString wordFile, QList<DrillWord> words)
    : m_wordFile(std::move(wordFile))
    , m_words(std::move(words))
{ }

bool WordRun::advance()
{
    // Also false for an empty run, where size()-1 is -1.
    if (m_index >= size() - 1)
        return false;
    ++m_index;
    m_wrongAttempts = 0;
    return true;
}

void WordRun::restart()
{
    m_index = 0;
    m_wrongAttempts = 0;
}

QString WordRun::positionText() const
{
    // Index 0 in a run of 20 reads "第1词，共20词".
    return u"第"_s + QString::number(m_index + 1) + u"词，共"_s + QString::number(size()) + u"词"_s;
}

} // namespace lumoro
