/*
 * Builds the list of sound files for the letters and phonetic-symbols movies from two fixed
 * tables. Each letter gives two entries under zm/: its name said alone and its word. Each symbol
 * gives two entries under yb/: its phoneme string wrapped in espeak-ng's [[ ]] phoneme input, and
 * its word. Entries come out letter by letter, then symbol by symbol, in table order.
 */
#include "demo/generator/alphabet_sounds.h"

using namespace Qt::StringLiterals;

namespace lumoro::demo {

namespace {

// The letters, symbols and words of the movies; the demo test holds the two together by playing
// every sound the movies ask for.
struct Letter
{
    // An upper-case letter; it is lower-cased for the file stem but spoken as the capital.
    char16_t letter;
    const char16_t* word;
};

// Table order is the order of the returned sounds. X pairs with a word in which it is not the
// first letter.
const Letter kLetters[] = {
    { u'A', u"apple" },
    { u'B', u"bear" },
    { u'C', u"cat" },
    { u'D', u"dog" },
    { u'E', u"egg" },
    { u'F', u"fish" },
    { u'G', u"grapes" },
    { u'H', u"hat" },
    { u'I', u"ice cream" },
    { u'J', u"juice" },
    { u'K', u"kite" },
    { u'L', u"lion" },
    { u'M', u"monkey" },
    { u'N', u"nose" },
    { u'O', u"orange" },
    { u'P', u"pig" },
    { u'Q', u"queen" },
    { u'R', u"rabbit" },
    { u'S', u"sun" },
    { u'T', u"tiger" },
    { u'U', u"umbrella" },
    { u'V', u"van" },
    { u'W', u"water" },
    { u'X', u"fox" },
    { u'Y', u"yellow" },
    { u'Z', u"zebra" },
};

struct Symbol
{
    // The file stem under yb/, for example "ae" gives yb/ae.mp3 and yb/ae_word.mp3.
    const char16_t* key;
    const char16_t* phonemes; // espeak-ng's notation, stressed where it is a vowel
    const char16_t* word;
};

// Twelve single vowels, eight double vowels and twenty-eight consonants: 48 rows.
const Symbol kSymbols[] = {
    // Single vowels.
    { u"i_long", u"'i:", u"see" },
    { u"i", u"'I", u"milk" },
    { u"e", u"'E", u"bed" },
    { u"ae", u"'a", u"cat" },
    { u"er_long", u"'3:", u"bird" },
    { u"schwa", u"@", u"ruler" },
    { u"uh", u"'V", u"cup" },
    { u"u_long", u"'u:", u"food" },
    { u"u", u"'U", u"book" },
    { u"o_long", u"'O:", u"ball" },
    { u"o", u"'0", u"dog" },
    { u"a_long", u"'A:", u"car" },
    // Double vowels.
    { u"ei", u"'eI", u"cake" },
    { u"ai", u"'aI", u"kite" },
    { u"oi", u"'OI", u"boy" },
    { u"ia", u"'i@", u"ear" },
    { u"ea", u"'e@", u"bear" },
    { u"ua", u"'U@", u"tour" },
    { u"ou", u"'oU", u"boat" },
    { u"au", u"'aU", u"cow" },
    // Consonants.
    { u"p", u"p", u"pig" },
    { u"b", u"b", u"bus" },
    { u"t", u"t", u"ten" },
    { u"d", u"d", u"duck" },
    { u"k", u"k", u"key" },
    { u"g", u"g", u"girl" },
    { u"f", u"f", u"fish" },
    { u"v", u"v", u"van" },
    { u"s", u"s", u"sun" },
    { u"z", u"z", u"zoo" },
    { u"th", u"T", u"three" },
    { u"dh", u"D", u"this" },
    { u"sh", u"S", u"ship" },
    { u"zh", u"Z", u"television" },
    { u"h", u"h", u"hat" },
    { u"r", u"r", u"red" },
    { u"ch", u"tS", u"chair" },
    { u"dzh", u"dZ", u"juice" },
    { u"tr", u"tr", u"tree" },
    { u"dr", u"dr", u"dress" },
    { u"ts", u"ts", u"cats" },
    { u"dz", u"dz", u"hands" },
    { u"m", u"m", u"map" },
    { u"n", u"n", u"nose" },
    { u"ng", u"N", u"sing" },
    { u"l", u"l", u"leg" },
    { u"w", u"w", u"water" },
    { u"j", u"j", u"yes" },
};

} // namespace

QList<AlphabetSound> AlphabetSounds()
{
    QList<AlphabetSound> sounds;
    for (const Letter& letter : kLetters) {
        // For 'A', the stem is "zm/a".
        const QString stem = u"zm/"_s + QChar(letter.letter).toLower();
        // A capital alone is said by its name ("a" alone would be the article).
        sounds.append({ stem + u".mp3"_s, QString(QChar(letter.letter)) });
        // The word file sits beside the letter's, for example zm/a_word.mp3 says "apple".
        sounds.append({ stem + u"_word.mp3"_s, QString::fromUtf16(letter.word) });
    }
    for (const Symbol& symbol : kSymbols) {
        const QString stem = u"yb/"_s + QString::fromUtf16(symbol.key);
        // For the row "ae", the speech is "[['a]]", which espeak-ng reads as phonemes rather than
        // as text.
        sounds.append({ stem + u".mp3"_s, u"[["_s + QString::fromUtf16(symbol.phonemes) + u"]]"_s });
        sounds.append({ stem + u"_word.mp3"_s, QString::fromUtf16(symbol.word) });
    }
    return sounds;
}

} // namespace lumoro::demo
