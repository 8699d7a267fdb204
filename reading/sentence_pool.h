#pragma once
// The questions of the sentence practice, drawn from the lesson timing file: which lines make a
// question, the pool they are shuffled into, and the sentence and word of a fill-in question.

#include "content/random.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

// Four parallel lists in the order the questions are asked.
struct SentencePool
{
    QStringList english;
    QStringList chinese;
    QList<double> start; // seconds
    QList<double> end; // seconds; 0 plays to the end of the sound

    qsizetype size() const { return english.size(); }
    bool isEmpty() const { return english.isEmpty(); }
};

// Whether a timing line reads as one sentence to practise: it lasts about 1.7 s to 12.5 s
// (`seconds` = end - start, rounded half to even, its sign ignored), both texts are there, the
// English is longer than 8 characters and has a sentence mark (". ! , ? ？") past its 5th
// character, and it is not an instruction ("Listen ...").
bool MakesSentenceQuestion(const QString& english, const QString& chinese, double seconds);

// The lines 2 .. n of a lesson's decoded timing lines that make questions, shuffled (each
// remaining line equally likely next). The first line is never a question: it is the section
// header or the lesson's title. A line whose time cannot be read makes the whole pool empty.
SentencePool BuildSentencePool(const QStringList& lines, Random& random);

// The sentence and word of a fill-in question: a word of the lesson found in a sentence of the
// pool where it stands as a word of its own.
struct BlankSentence
{
    int sentence = 0; // pool index
    QString word;
    int position = 0; // 0-based, where the word starts in the sentence
};

// A word of `words` (drawn at random, letter case counts) where it stands as a word of its own in
// one of the pool's sentences: at the start or after a space or sentence mark, and followed by a
// space, a sentence mark or an apostrophe, or by one last character. Every word and every
// occurrence in every sentence is tried, the sentences in pool order; nothing only when no word
// stands on its own anywhere.
std::optional<BlankSentence> FindBlankSentence(
    const QStringList& sentences, const QStringList& words, Random& random);

// The sentence with the word replaced by "______": "I like ______ very much."
QString BlankQuestionText(const QString& sentence, const BlankSentence& blank);

} // namespace lumoro
