#pragma once
// The rules of the word-order game that need no window: the sentence as it is asked, the shuffled
// words, where the word buttons go and the underline under the answer line. Tested by tables.

#include "content/random.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumoro {

// The sentence as the game asks it: trimmed, and each double space made one in a single pass
// from the left (so a run of three spaces keeps a double one, and the sentence an empty word).
QString OrderSentence(const QString& sentence);

// The parts of `text` between the separators, in an order drawn part by part (each part left as
// likely as any other). A punctuation mark stays on its word; repeated words stay repeated.
QStringList ShuffleWords(const QString& text, const QString& separator, Random& random);

// Word buttons of the given sizes laid out left to right from the top left with `gap` pixels
// between them; a button that would reach past `areaWidth` - 2 starts a new row `gap` pixels
// under the row before. The first button of a row stays on it, however wide.
QList<QRect> FlowWordButtons(const QList<QSize>& sizes, int areaWidth, int gap = 10);

// The rows of underscores under an answer line of `lineLengths` wrapped lines (characters per
// line) of a sentence of `sentenceLength` characters: one line gets as many underscores as the
// sentence has characters; more lines get `fullRow` underscores on every row but the last, which
// gets as many as its line has characters.
QStringList UnderlineRows(const QList<int>& lineLengths, int sentenceLength, int fullRow);

} // namespace lumoro
