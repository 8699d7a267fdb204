#pragma once
// What the new-word practice works on, computed without a window: the shuffled list of the
// volume's new words and the pool of every word and meaning of the volume that the choice
// questions draw their wrong options from (widgets/choice_draw.h).

#include "content/random.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumoro {

struct PracticeWord
{
    QString English; // decoded
    QString Chinese; // decoded
    int nodeIndex = 0;

    bool operator==(const PracticeWord&) const = default;
};

// The words of the practice in practice order.
using PracticeWordList = QList<PracticeWord>;

// Every record of the volume, marked or not, in file order; duplicates kept.
struct PracticePool
{
    QStringList English;
    QStringList Chinese;
};

struct PracticeLists
{
    PracticeWordList words;
    PracticePool pool;
};

// Reads the practice file anew. The words are those the new-word book lists (ListNewWords: a
// record without "Fav" ends the list there), drawn one after the other at random from the ones
// left. A missing or unreadable file gives empty lists.
PracticeLists LoadPracticeList(const QString& practiceFile, Random& random);

} // namespace lumoro
