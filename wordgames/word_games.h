#pragma once
// The rules of the main window's word games that need no window: the browsing speed, the fill-in
// mask and its letter options, and the listen-and-choose options. The host draws the random
// numbers and hands them in where a test wants to name them (k, p, r).

#include "content/random.h"

#include <QString>
#include <QStringList>

#include <array>

namespace lumoro {

// The pause before the next browsing step: 8000 ms when quick and reading the meaning aloud,
// 6500 ms when quick without it, 11000 ms otherwise. Modes are the texts "0" / "1".
int BrowseInterval(const QString& quickMode, const QString& readMode);

// The word with the character at k replaced by "__" (spaces and every other character stay);
// an empty word gives "__". k outside the word is taken as 0.
QString MaskLetter(const QString& word, int k);

// Three letters of "a".."z", each different from the right letter and from each other. The
// comparison is exact: an upper-case right letter does not exclude its lower-case form.
std::array<QString, 3> RandomThreeLetters(const QString& right, Random& random);

// The four fill-in options ("txta".."txtd") and the letter of the right one.
struct LetterOptions
{
    std::array<QString, 4> options;
    QString key; // "a", "b", "c" or "d"
};
// The right letter goes to option p (0..3); the three others fill the remaining options in order.
LetterOptions PlaceLetterOptions(const QString& right, int p, const std::array<QString, 3>& others);

// The three wrong options of a listen-and-choose round for `key`, drawn by the size of the
// lesson's full list `lesson` (of the same language as the key), with `fillers` (the volume's
// filler words of that language) for lessons of fewer than four words. The draw is bounded: it
// never loops on a lesson whose texts repeat, and the result never holds the key and, where
// lesson and fillers allow it, no text twice.
std::array<QString, 3> ListenChooseDistractors(
    const QString& key, const QStringList& lesson, const QStringList& fillers, Random& random);

// The options "txt1".."txt4": (key, d1, d2, d3) with the entries at 0 and r (0..3) exchanged.
std::array<QString, 4> PlaceChoiceOptions(const QString& key, const std::array<QString, 3>& wrong, int r);

} // namespace lumoro
