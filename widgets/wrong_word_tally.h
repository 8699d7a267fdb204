#pragma once
// The words a pupil answered wrongly in one training run, each with how many times, in the order
// of their first mistake. The training window keeps one while it is open; the wrong-words window
// shows a copy of it, taken when it opens, so that it never reads the tally of a training window
// that has since changed or closed.
//
// Words are compared exactly (letter case and spaces count): "Apple" and "apple" are two entries.
// An empty word (or one of white space only) names no word and is not counted.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoro {

class WrongWordTally
{
public:
    struct Entry
    {
        QString word;
        int count = 0; // 1 or more

        bool operator==(const Entry&) const = default;
    };

    // ClearWrongWords: a new run starts with no wrong words.
    void clear() { m_entries.clear(); }
    // AddWrongWord: the entry of the word counts one more, or the word joins the end with 1.
    // False when the word was not counted (empty).
    bool add(const QString& word);

    const QList<Entry>& entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The two parallel lists as the training window keeps them: the words, and their counts as
    // decimal text.
    QStringList words() const;
    QStringList counts() const;

    bool operator==(const WrongWordTally&) const = default;

private:
    QList<Entry> m_entries;
};

} // namespace lumoro
