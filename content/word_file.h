#pragma once
// The volume word file (Data/<EditionCode>/xml/hanzi<VolumeOrdinal>.xml): one child element of the
// document element per word, in textbook order; and the one writer of learning progress.
//
// NodeIndex, a word's address in its file, is the 0-based position of its element among the
// ELEMENT children of the document element: comments, processing instructions and text between the
// elements do not count. Callers that keep it as text convert it with QString::toInt.
//
// A word belongs to a lesson when its element name contains the lesson's LessonTag anywhere
// (lesson101 also takes an element named lesson1010).
//
// Attributes: "English", "Chinese", "info", "juzi1..5", "juyi1..5", "snd_juzi1..5" hold Base64 of
// UTF-8 (read through DecodeSafeText); "yinbiao", "Fav", "TestRight", "TestTotal" hold plain text.
//
// Files may be UTF-8 (a UTF-8 byte-order mark makes them UTF-8 whatever the declaration says),
// UTF-16 or UTF-32, or declare another encoding such as GBK or ISO-8859-1 in their XML
// declaration. Paths are resolved for letter case (content_paths.h). Every call reads the file
// anew; nothing is cached.
//
// Errors thrown here are AppError with a short Chinese message for the pupil; the file's path and
// the reader's explanation are in its details, for the log. What is read is bounded as
// content_limits.h says: texts are cut to what is shown of them, lists to what a lesson or a
// volume holds, and a file larger than any word file is not read.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace lumoro {

class ProgressStore;

// One of the five example-sentence slots of a word; empty texts where the slot has no content.
struct SentenceEntry
{
    QString sentence; // "juzi<n>", decoded
    QString translation; // "juyi<n>", decoded
    QString start; // first half of "snd_juzi<n>" decoded and split at ",", e.g. "0:03.5"
    QString end; // second half, e.g. "0:06.25"

    bool operator==(const SentenceEntry&) const = default;
};

// One word record. Missing attributes read as empty texts here.
struct WordEntry
{
    int nodeIndex = 0;
    QString elementName; // e.g. "lesson101"
    QString English; // decoded
    QString Chinese; // decoded
    QString info; // decoded
    QString yinbiao; // as stored
    QString Fav; // as stored
    QString TestRight; // as stored
    QString TestTotal; // as stored
    std::array<SentenceEntry, 5> sentences;
};

// The words of one lesson as eight parallel lists in file order: entry i of each list belongs to
// the same word.
struct LessonWordLists
{
    QStringList English; // decoded
    QStringList Chinese; // decoded
    QStringList Info; // "info", decoded
    QStringList Fav; // as stored
    QStringList TestRight; // as stored
    QStringList TestTotal; // as stored
    QStringList Yinbiao; // as stored
    QList<int> NodeIndex;

    qsizetype size() const { return English.size(); }
    bool isEmpty() const { return English.isEmpty(); }
};

// Wrong answers for the listen-and-choose game: the 2nd to 5th words of the volume (positions 1..4),
// whatever lesson they belong to.
struct FillerWords
{
    QStringList English; // decoded
    QStringList Chinese; // decoded
};

struct LessonWords
{
    LessonWordLists lists;
    FillerWords fillers;
};

// Reads the words of a lesson and the filler words. Throws AppError (for the general error report)
// when the file cannot be read or parsed, holds fewer than five words, a lesson word lacks one of
// "English", "Chinese", "info", "Fav", "TestRight", "TestTotal", "yinbiao" (present but empty is
// fine) or a filler word lacks "English" or "Chinese". The caller replaces its lists only when
// this returns, so after an error the previous lesson's lists stay. A tag that matches no element
// gives empty lists.
LessonWords ReadLessonWords(const QString& file, const QString& lessonTag);

// The decoded values of one attribute on every element whose name contains tag, in file order; an
// element without the attribute gives an empty text (the list stays parallel to the lesson's
// words). Throws AppError when the file cannot be read or parsed.
QStringList ReadAttributeList(const QString& file, const QString& tag, const QString& attributeName);

// The five sentence slots of one word as four lists of five entries: sentences, translations,
// start times, end times. A "snd_juzi" value that does not split into exactly two parts at ","
// gives two empty times. Throws AppError when the file cannot be read or parsed, there is no word
// at nodeIndex, or the word lacks one of the 15 sentence attributes.
struct WordSentences
{
    QStringList sentences;
    QStringList translations;
    QStringList starts;
    QStringList ends;
};
WordSentences ReadWordSentences(const QString& file, int nodeIndex);

// Every word of a volume word file, in file order (missing attributes as empty texts). Throws
// AppError when the file cannot be read or parsed.
QList<WordEntry> ReadWordEntries(const QString& file);

// One change to a word record. Increment reads the attribute as a decimal integer (missing or not a
// number counts as 0), adds 1 (saturating at the largest int) and writes the decimal text; Set
// writes value as it is. A missing
// attribute is added at the end of the element's start tag.
struct AttributeChange
{
    enum class Kind { Set, Increment };
    int nodeIndex = 0;
    QString name;
    QString value; // for Set
    Kind kind = Kind::Set;
};

// Applies changes to the file in one save. Writers take turns (one at a time per folder, across
// threads and programs), and the file is read from disk once it is this writer's turn, so what
// other writers saved in between stays. Only the attribute values changed (or the attributes
// added) differ afterwards; every other byte, the XML declaration and the file's encoding come back
// unchanged (word_file_splice.h says how values are written in each encoding). Before the first
// write of the run to a file, the file as it was is kept as its backup (word_file_backups.h). The
// save is atomic (atomic_file.h).
//
// Returns false and writes nothing when the file cannot be read or does not parse, a nodeIndex has
// no word, a name is not an attribute name the file can hold, a value holds a character XML cannot
// hold, the backup cannot be kept, or the save fails; *error (when given) then says why, in words
// for the log (not for the pupil). An empty list of changes writes nothing and returns true.
//
// store says where the file is read and written and keeps the run's backups; nullptr means
// CurrentProgressStore() (progress_store.h).
bool ChangeWordAttributes(const QString& file, const QList<AttributeChange>& changes,
    QString* error = nullptr, ProgressStore* store = nullptr);

// Changes up to two attributes of one word and saves the file. A name empty after trimming is
// skipped. "TestTotal" and "TestRight" are counters: their value argument is ignored and the
// stored count goes up by one ("abc" or missing + 1 = "1"), stopping at the largest int
// (2147483647) instead of overflowing. Any other name is set to its value.
// Drills pass ("TestTotal", "1") and, for a right answer, ("TestRight", "1"); adding to the
// new-word book passes ("Fav", "1"). Returns false (file unchanged) as ChangeWordAttributes does;
// callers that only count answers may ignore it, callers that confirm to the pupil must not.
bool UpdateWordAttributes(const QString& file, int nodeIndex, const QString& firstName,
    const QString& firstValue, const QString& secondName = {}, const QString& secondValue = {},
    QString* error = nullptr, ProgressStore* store = nullptr);

} // namespace lumoro
