#pragma once
// The sounds of the letters and phonetic symbols movies (movies/zm.dat, movies/yb.dat): each
// letter said by its name and each symbol's sound, each with its word, spoken by espeak-ng. They
// belong to no edition and lie under Data/systxt/, where the movies are told to find them.

#include <QList>
#include <QString>

namespace lumoro::demo {

struct AlphabetSound
{
    QString file; // relative to Data/systxt/: "zm/a.mp3", "zm/a_word.mp3", "yb/ae.mp3", ...
    QString speech; // what espeak-ng says: a letter, a word, or a sound in its phoneme notation
};

// The British voice, as the symbols are those of British English.
inline constexpr char16_t kAlphabetVoice[] = u"en-gb+f3";
inline constexpr int kAlphabetSpeed = 110;

// The 26 letters and the 48 symbols, each with its word: 148 sounds.
QList<AlphabetSound> AlphabetSounds();

} // namespace lumoro::demo
