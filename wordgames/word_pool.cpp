/*
 * Keeps the two lists in step: each change cuts, removes or rotates both together, so an index
 * names the same word pair in each list.
 */
#include "wordgames/word_pool.h"

namespace lumoro {

void WordPool::fill(const QStringList& english, const QStringList& chinese)
{
    // For example, 5 English and 3 Chinese words keep only the first 3 pairs.
    const qsizetype count = qMin(english.size(), chinese.size());
    m_english = english.mid(0, count);
    m_chinese = chinese.mid(0, count);
}

void WordPool::removeCurrent()
{
    if (isEmpty())
        return;
    m_english.removeFirst();
    m_chinese.removeFirst();
}

void WordPool::moveCurrentToEnd()
{
    if (isEmpty())
        return;
    // Moving the first entry of both lists to the end keeps the pairs matched.
    m_english.append(m_english.takeFirst());
    m_chinese.append(m_chinese.takeFirst());
}

} // namespace lumoro
