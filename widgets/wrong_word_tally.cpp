/*
 * Keeps each wrongly answered word with its count, in order of first mistake. add finds an exact
 * match by a linear search, so a repeated word raises its count. words and counts build two
 * parallel lists in that same order.
 */
#include "widgets/wrong_word_tally.h"

namespace lumoro {

bool WrongWordTally::add(const QString& word)
{
    if (word.trimmed().isEmpty())
        return false;
    for (Entry& entry : m_entries) {
        if (entry.word == word) {
            ++entry.count;
            return true;
        }
    }
    m_entries.append({ word, 1 });
    return true;
}

QStringList WrongWordTally::words() const
{
    QStringList words;
    words.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        words.append(entry.word);
    return words;
}

QStringList WrongWordTally::counts() const
{
    QStringList counts;
    counts.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        counts.append(QString::number(entry.count));
    return counts;
}

} // namespace lumoro
