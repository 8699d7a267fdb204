#pragma once
// The words a game of the movie panel still has to ask (`RemainingEnglish` / `RemainingChinese`):
// two parallel lists whose first entry is the current word. Right answers and remembered words
// leave the pool; words the pupil did not know go to its end and come back after all the others.

#include <QString>
#include <QStringList>

namespace lumoro {

class WordPool
{
public:
    // A copy of the lesson's lists, in file order; both lists are cut to the shorter one.
    void fill(const QStringList& english, const QStringList& chinese);
    void clear() { fill({}, {}); }

    bool isEmpty() const { return m_english.isEmpty(); }
    int size() const { return int(m_english.size()); }
    // The current word; empty texts when the pool is empty.
    QString currentEnglish() const { return isEmpty() ? QString() : m_english.first(); }
    QString currentChinese() const { return isEmpty() ? QString() : m_chinese.first(); }

    // Both do nothing on an empty pool.
    void removeCurrent();
    void moveCurrentToEnd();

    const QStringList& english() const { return m_english; }
    const QStringList& chinese() const { return m_chinese; }

private:
    QStringList m_english;
    QStringList m_chinese;
};

} // namespace lumoro
