/*
 * Builds the confirmation text for a word added to the new-word book and shows it only after the
 * recorder's save worked. A failed save returns false here with no box, and the recorder tells the
 * pupil instead.
 */
#include "widgets/new_word_adding.h"

#include "services/prompt.h"
#include "widgets/progress_recorder.h"

using namespace Qt::StringLiterals;

namespace lumoro {

QString NewWordAddedMessage(const QString& word, NewWordWording wording)
{
    // Only the middle phrase depends on the wording. The word sits between the brackets, and the
    // practice hint follows after a blank line.
    const QString added
        = wording == NewWordWording::Book ? u" ]已经成功加入生词本！"_s : u" ]已经成功加入到本册的生词本！"_s;
    return u"单词[ "_s + word + added + u"\r\r"_s + u"可通过生词练习进行专项训练，以达到巩固本词的目的！"_s;
}

bool AddToNewWordBook(ProgressRecorder& recorder, Prompt& prompt, const QString& volumeWordFile,
    int nodeIndex, const QString& word, const QString& title, NewWordWording wording)
{
    if (!recorder.markNewWord(volumeWordFile, nodeIndex))
        return false;
    prompt.info(NewWordAddedMessage(word, wording), title);
    return true;
}

} // namespace lumoro
