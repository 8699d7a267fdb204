#pragma once
// The one way the windows record learning progress on the word records of a volume word file:
// counting an answer, marking a word as a new word, taking it out of the new-word book. Each call
// is one reload-change-save of the file through the content core's atomic writer, so what other
// windows wrote in between stays and the file is never left half written.
//
// A save that failed is never silent and never claimed as done: the call returns false (the
// caller then shows no success message), the details go to the log, and the pupil is told once
// per recorder, i.e. once per window, in a short Chinese message, so that a drill on a read-only
// folder does not repeat it at every answer.

#include "content/word_file.h"

#include <QString>

#include <optional>

namespace lumoro {

class AnswerSink;
class Prompt;

// What the pupil reads when a save failed.
QString ProgressNotSavedText();
QString ProgressNotSavedTitle();

// The message of a window whose step names its own text for a failed save.
struct SaveFailureNotice
{
    QString text;
    QString title;
};

class ProgressRecorder
{
public:
    explicit ProgressRecorder(Prompt& prompt);
    // A recorder for a step the pupil starts by name ("将选中单词加入生词本"): a failed save is told
    // with the step's own message, every time, as each failure answers a click of the pupil.
    ProgressRecorder(Prompt& prompt, SaveFailureNotice notice);

    // Judged answers also go to the pupil's journal, after the word file's save, under the window's
    // activity name (journal/activity_ids.h; none yet counts as the weaker evidence of a choice); the
    // journal's own failures never reach the pupil's answer. The sink is the installed one
    // (CurrentAnswerSink) unless one is given here. answerMs: how long the answer took, when known.
    void setActivity(QString activity) { m_activity = std::move(activity); }
    void setAnswerSink(AnswerSink* sink) { m_sink = sink; }

    // "TestTotal" + 1, and "TestRight" + 1 when right.
    bool countAnswer(const QString& file, int nodeIndex, bool right, std::optional<int> answerMs = {});
    // "Fav" = "1".
    bool markNewWord(const QString& file, int nodeIndex);
    // A wrong answer that also puts the word into the new-word book, in one save.
    bool countWrongAndMark(const QString& file, int nodeIndex, std::optional<int> answerMs = {});
    // A right answer that takes the word out of the book in the same save, so that the word never
    // leaves the book without the answer that took it out.
    bool countRightAndUnmark(const QString& file, int nodeIndex, std::optional<int> answerMs = {});
    // Any changes of one file, in one save.
    bool apply(const QString& file, const QList<AttributeChange>& changes);

    // True once a save of this recorder has failed.
    bool hasFailed() const { return m_failed; }

private:
    bool toJournal(const QString& file, int nodeIndex, bool right, std::optional<int> answerMs, bool saved);

    Prompt& m_prompt;
    AnswerSink* m_sink = nullptr;
    QString m_activity;
    std::optional<SaveFailureNotice> m_notice;
    bool m_failed = false;
};

} // namespace lumoro
