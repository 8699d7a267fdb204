#pragma once
// The "加入生词本" step that several activities share: the word is marked in its volume word file
// and the pupil is told so, but only once the save has worked. A failed save leaves the file as it
// was and is told by the progress recorder instead (once per window), never as a success.

#include <QString>

namespace lumoro {

class Prompt;
class ProgressRecorder;

enum class NewWordWording {
    Book, // "单词[ word ]已经成功加入生词本！…"
    VolumeBook, // "单词[ word ]已经成功加入到本册的生词本！…" (a word of the whole volume's list)
};

// The confirmation text for `word`.
QString NewWordAddedMessage(const QString& word, NewWordWording wording = NewWordWording::Book);

// Marks the word through `recorder`, then shows the information box with `title` when the save
// worked. Returns whether it worked.
bool AddToNewWordBook(ProgressRecorder& recorder, Prompt& prompt, const QString& volumeWordFile,
    int nodeIndex, const QString& word, const QString& title, NewWordWording wording = NewWordWording::Book);

} // namespace lumoro
