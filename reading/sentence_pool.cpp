/*
 * Turns a lesson's timing lines into shuffled practice sentences and picks fill-in questions from
 * them. BuildSentencePool reads the lines through ReadTimedLines, keeps those that
 * MakesSentenceQuestion accepts, and draws them in random order into four parallel lists.
 * FindBlankSentence then searches those sentences for a lesson word that stands on its own.
 * BlankQuestionText blanks out that word, using the sentence and position FindBlankSentence
 * returned.
 */
#include "reading/sentence_pool.h"

#include "content/app_error.h"
#include "lessons/timed_lines.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

// Seconds rounded half to even, as the lesson files' times have always been rounded here.
double RoundedHalfToEven(double value)
{
    // nearbyint follows the current floating-point rounding mode, which is round-half-to-even by
    // default.
    return std::nearbyint(value);
}

bool HasSentenceMarkPastFifth(const QString& english)
{
    for (const QChar mark : { u'.', u'!', u',', u'?', u'？' }) {
        // Only the first occurrence of each mark is checked: "Hi. Tom" fails, because its only
        // mark sits at index 2.
        if (english.indexOf(mark) >= 5)
            return true;
    }
    return false;
}

bool StandsAfter(const QString& sentence, qsizetype end)
{
    // A word followed by exactly one character is accepted, whatever that character is; a word
    // that ends the sentence is not.
    if (sentence.size() - end == 1)
        return true;
    if (end >= sentence.size())
        return false;
    const QChar next = sentence.at(end);
    // QChar(0x2019) is the typographic right single quotation mark, which is taken like an
    // apostrophe.
    return next == u' ' || next == u',' || next == u'.' || next == u'!' || next == u'?' || next == u'\''
        || next == QChar(0x2019);
}

bool AcceptsWordAt(const QString& sentence, qsizetype at, qsizetype length)
{
    if (at > 0) {
        const QChar before = sentence.at(at - 1);
        if (before != u' ' && before != u',' && before != u'.' && before != u'!' && before != u'?')
            return false;
    }
    return StandsAfter(sentence, at + length);
}

} // namespace

bool MakesSentenceQuestion(const QString& english, const QString& chinese, double seconds)
{
    // 12.5 s rounds to 12 and passes, while 12.51 s rounds to 13 and fails. The lower bound rounds
    // hundredths of a second and compares them against 170.
    return std::abs(RoundedHalfToEven(seconds)) < 13 && std::abs(RoundedHalfToEven(seconds * 100)) >= 170
        && !english.isEmpty() && !chinese.isEmpty() && english.size() > 8 && HasSentenceMarkPastFifth(english)
        && !english.startsWith(u"Listen"_s);
}

SentencePool BuildSentencePool(const QStringList& lines, Random& random)
{
    QList<TimedLine> candidates;
    try {
        for (const TimedLine& line : ReadTimedLines(lines, 2, int(lines.size()))) {
            if (MakesSentenceQuestion(line.english, line.chinese, line.end - line.start))
                candidates.append(line);
        }
    } catch (const AppError&) {
        return {};
    }
    SentencePool pool;
    while (!candidates.isEmpty()) {
        // Drawing without replacement puts each candidate in the pool exactly once.
        const TimedLine line = candidates.takeAt(random.bounded(int(candidates.size())));
        pool.english.append(line.english);
        pool.chinese.append(line.chinese);
        pool.start.append(line.start);
        pool.end.append(line.end);
    }
    return pool;
}

std::optional<BlankSentence> FindBlankSentence(
    const QStringList& sentences, const QStringList& words, Random& random)
{
    // Every word and every place it occurs is tried before the question gives up: a lesson word
    // that also sits inside a longer word ("pen" in "pencil", "is" in "This") still stands on its
    // own further on, and a round must not stop while some question can be asked.
    QStringList left;
    QSet<QString> seen;
    for (const QString& word : words) {
        // Empty words are dropped, since they would match at every position. Duplicates are
        // dropped so that each word is drawn once.
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            left.append(word);
        }
    }
    while (!left.isEmpty()) {
        const QString word = left.takeAt(random.bounded(int(left.size())));
        for (qsizetype index = 0; index < sentences.size(); ++index) {
            const QString& sentence = sentences.at(index);
            for (qsizetype at = sentence.indexOf(word, 0, Qt::CaseSensitive); at >= 0;
                 at = sentence.indexOf(word, at + 1, Qt::CaseSensitive)) {
                if (AcceptsWordAt(sentence, at, word.size()))
                    return BlankSentence { int(index), word, int(at) };
            }
        }
    }
    return std::nullopt;
}

QString BlankQuestionText(const QString& sentence, const BlankSentence& blank)
{
    const QString before = sentence.left(blank.position).trimmed();
    const QString after = sentence.mid(blank.position + blank.word.size()).trimmed();
    // The final trim removes the extra space when the word starts or ends the sentence: "Apples
    // are red." with "Apples" at 0 gives "______ are red."
    return QString(before + u" ______ "_s + after).trimmed();
}

} // namespace lumoro
