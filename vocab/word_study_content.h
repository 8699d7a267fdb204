#pragma once
// What word study reads for the words of a lesson, computed without a window: the word's
// picture, its example sentences (five slots a word) and the span of an example sentence in the
// sentence sound file.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumoro {

// A content name that may stand as a file name in a folder of its own: not empty, no "/" or "\",
// no "..", not "." and no character a file name cannot hold on the systems the content comes
// from (control characters, < > : " | ? *). Anything else is never joined to a path.
bool IsPlainFileName(const QString& name);

// The picture of an English word for word study: Data/picture/<word> with the first of ".png",
// ".gif", ".jpg", ".jpeg", ".bmp" that exists (folder and file letter case resolved); empty when
// there is none or the word is no plain file name (a word such as "../x" has no picture).
QString StudyPicturePath(const QString& programFolder, const QString& englishWord);

// The width of the picture box for a picture of `size`: 0 without a picture, the picture's own
// width below 201 pixels, otherwise 320 (and the picture is scaled down into the box).
int StudyPictureWidth(const QSize& size);

// The example sentences of a lesson's words: four parallel lists with five slots per word; slot k
// (0..4) of word i is at index i * 5 + k. Empty texts where a slot has no content.
struct StudySentences
{
    QStringList sentences;
    QStringList translations;
    QStringList starts; // the span's start time text, trimmed later by the window
    QStringList ends;

    static constexpr int kSlots = 5;
    // The slots of word i; an empty slot when there is none.
    QString sentence(int word, int slot) const { return sentences.value(word * kSlots + slot); }
    QString translation(int word, int slot) const { return translations.value(word * kSlots + slot); }
    QString start(int word, int slot) const { return starts.value(word * kSlots + slot); }
    QString end(int word, int slot) const { return ends.value(word * kSlots + slot); }
};

// Reads the sentences of the words at `nodeIndexes` of `file`, in that order. A word whose
// sentences cannot be read gets five empty slots, so that every later word keeps its own.
StudySentences ReadStudySentences(const QString& file, const QList<int>& nodeIndexes);

struct SentenceSpan
{
    double start = 0;
    double end = 0;
    bool operator==(const SentenceSpan&) const = default;
};

// The span a sentence label or button asks for, from its start text (hint) and end text (help
// keyword): none when the start text is 4 characters or shorter, a time cannot be read, or both
// times are equal. Whether the span can play at all is the span player's rule.
std::optional<SentenceSpan> SentenceSpanFor(const QString& startText, const QString& endText);

} // namespace lumoro
