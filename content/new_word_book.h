#pragma once
// The new-word book: the pupil's own list of words to revise, kept per volume as the mark "Fav" on
// the word records of the volume word file (word_file.h). "Fav" = "1" puts a word in the book, the
// empty text takes it out; the attribute is never deleted. The file is the only copy of the book:
// every list is read from disk and every change saved at once.

#include <QList>
#include <QString>

namespace lumoro {

class ProgressStore;

// Whether a stored "Fav" text marks a new word: it contains "1" anywhere ("1", "11" yes; "", "0"
// no). Every reader of the mark uses this test.
bool IsNewWord(const QString& fav);

// Puts one word into the book: UpdateWordAttributes(file, nodeIndex, "Fav", "1"). Returns whether
// the save worked; show a confirmation only when it did (the file is unchanged otherwise).
bool AddNewWord(
    const QString& volumeWordFile, int nodeIndex, QString* error = nullptr, ProgressStore* store = nullptr);

// Takes one word out of the book: "Fav" of the word becomes the empty text. The file is read anew,
// so words added meanwhile by other windows stay. Counters are untouched. Returns whether the save
// worked.
bool RemoveNewWord(
    const QString& volumeWordFile, int nodeIndex, QString* error = nullptr, ProgressStore* store = nullptr);

// One row of the new-word book list.
struct NewWordRow
{
    int ordinal = 0; // 1-based among the rows listed
    QString English; // decoded
    QString Chinese; // decoded
    QString yinbiao; // as stored
    QString practiceCount; // "TestTotal", or "未练习" when it is empty
    // TestRight * 100 / TestTotal (truncated) + "%"; "0%" when either is not an integer or
    // TestTotal is 0; empty when TestTotal is empty. "3" and "2" -> "66%".
    QString accuracy;
    int nodeIndex = 0;

    bool operator==(const NewWordRow&) const = default;
};

// The words of a volume whose "Fav" marks them, in file order. A missing or unparsable file gives
// an empty list (no message). A record without "Fav" ends the walk there; the rows listed before it
// stay.
QList<NewWordRow> ListNewWords(const QString& volumeWordFile);

// The practice count and accuracy texts of a row, from the stored "TestTotal" and "TestRight".
struct PracticeFigures
{
    QString practiceCount;
    QString accuracy;
};
PracticeFigures PracticeFiguresFor(const QString& testTotal, const QString& testRight);

} // namespace lumoro
