#pragma once
// One pass of a drill over a list of words: the words with their addresses in the word file they
// came from, the current position, the wrong attempts on the current word, and the end of the
// list. The run keeps its word file: progress goes there even when the pupil selects a lesson of
// another volume while the drill is open.

#include "content/word_file.h"

#include <QList>
#include <QString>

namespace lumoro {

struct DrillWord
{
    QString English;
    QString Chinese;
    int nodeIndex = -1;

    bool operator==(const DrillWord&) const = default;
};

// The words of a lesson in file order.
QList<DrillWord> DrillWordsOf(const LessonWordLists& lists);

class WordRun
{
public:
    WordRun() = default;
    WordRun(QString wordFile, QList<DrillWord> words);

    const QString& wordFile() const { return m_wordFile; }
    const QList<DrillWord>& words() const { return m_words; }
    int size() const { return int(m_words.size()); }
    bool isEmpty() const { return m_words.isEmpty(); }

    int index() const { return m_index; }
    bool hasWord() const { return m_index >= 0 && m_index < size(); }
    // The current word; an empty word when there is none.
    DrillWord current() const { return hasWord() ? m_words.at(m_index) : DrillWord {}; }
    bool isLast() const { return m_index == size() - 1; }

    // To the next word and its attempts back to 0; false (and no move) after the last word.
    bool advance();
    // Back to the first word, attempts 0.
    void restart();

    int wrongAttempts() const { return m_wrongAttempts; }
    // One more wrong attempt on the current word; returns the new count.
    int countWrongAttempt() { return ++m_wrongAttempts; }
    void resetAttempts() { m_wrongAttempts = 0; }

    // "第i词，共n词" for the current word (1-based).
    QString positionText() const;

private:
    QString m_wordFile;
    QList<DrillWord> m_words;
    int m_index = 0;
    int m_wrongAttempts = 0;
};

} // namespace lumoro
