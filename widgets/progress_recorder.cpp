/*
 * Each progress call turns into a list of attribute changes on one word node, and apply saves that
 * list through ChangeWordAttributes. The answer-counting calls then pass apply's result through
 * toJournal, which journals the answer and returns that result unchanged. A failed save may lead
 * to a word-file restore and one more try. After that the failure is logged and told to the pupil:
 * once per recorder by default, or at every failure with a step's own notice.
 */
#include "widgets/progress_recorder.h"

#include "journal/answer_sink.h"
#include "services/log.h"
#include "services/prompt.h"
#include "widgets/word_file_restore.h"

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

using Kind = AttributeChange::Kind;

AttributeChange Count(int nodeIndex, const QString& name)
{
    return { nodeIndex, name, QString(), Kind::Increment };
}

AttributeChange Set(int nodeIndex, const QString& name, const QString& value)
{
    return { nodeIndex, name, value, Kind::Set };
}

} // namespace

QString ProgressNotSavedText()
{
    return u"进度没有保存成功……\r\r这次的练习结果没能记下来。请告诉爸爸妈妈，请他们帮忙检查一下电脑上的学习资料。"_s;
}

QString ProgressNotSavedTitle()
{
    return u"保存说明！"_s;
}

ProgressRecorder::ProgressRecorder(Prompt& prompt)
    : m_prompt(prompt)
{ }

ProgressRecorder::ProgressRecorder(Prompt& prompt, SaveFailureNotice notice)
    : m_prompt(prompt)
    , m_notice(std::move(notice))
{ }

bool ProgressRecorder::toJournal(
    const QString& file, int nodeIndex, bool right, std::optional<int> answerMs, bool saved)
{
    // A sink set on this recorder takes the place of the installed one, and with neither nothing
    // is journalled. The answer is journalled whether or not the save worked.
    if (AnswerSink* sink = m_sink ? m_sink : CurrentAnswerSink())
        sink->recordAnswer(file, nodeIndex, m_activity, right, answerMs);
    return saved;
}

bool ProgressRecorder::countAnswer(
    const QString& file, int nodeIndex, bool right, std::optional<int> answerMs)
{
    // TestTotal always counts. A right answer adds a second increment, TestRight, in the same
    // save, while a wrong answer adds only TestTotal.
    QList<AttributeChange> changes { Count(nodeIndex, u"TestTotal"_s) };
    if (right)
        changes.append(Count(nodeIndex, u"TestRight"_s));
    return toJournal(file, nodeIndex, right, answerMs, apply(file, changes));
}

bool ProgressRecorder::markNewWord(const QString& file, int nodeIndex)
{
    return apply(file, { Set(nodeIndex, u"Fav"_s, u"1"_s) });
}

bool ProgressRecorder::countWrongAndMark(const QString& file, int nodeIndex, std::optional<int> answerMs)
{
    return toJournal(file, nodeIndex, false, answerMs,
        apply(file, { Set(nodeIndex, u"Fav"_s, u"1"_s), Count(nodeIndex, u"TestTotal"_s) }));
}

bool ProgressRecorder::countRightAndUnmark(const QString& file, int nodeIndex, std::optional<int> answerMs)
{
    return toJournal(file, nodeIndex, true, answerMs,
        apply(file,
            { Set(nodeIndex, u"Fav"_s, QString()), Count(nodeIndex, u"TestTotal"_s),
                Count(nodeIndex, u"TestRight"_s) }));
}

bool ProgressRecorder::apply(const QString& file, const QList<AttributeChange>& changes)
{
    // An exception from the save becomes an ordinary failure with its text as the error, so the
    // restore offer and the log treat it like any other.
    const auto save = [&](QString* error) {
        try {
            return ChangeWordAttributes(file, changes, error);
        } catch (const std::exception& thrown) {
            *error = QString::fromLocal8Bit(thrown.what());
            return false;
        }
    };
    QString error;
    // A damaged word file is never written to; once the pupil took its backup back, the answer
    // goes into the restored file.
    if (save(&error) || (OfferWordFileRestore(m_prompt, file) && save(&error)))
        return true;
    LogProblem(u"progress not saved in "_s + file, error);
    // With a step's own notice every failure is shown: m_failed is set here but never checked on
    // this path.
    if (m_notice) {
        m_failed = true;
        m_prompt.info(m_notice->text, m_notice->title);
        return false;
    }
    // The default message appears only at this recorder's first failure. Later failures reach the
    // log alone.
    if (!m_failed) {
        m_failed = true;
        m_prompt.info(ProgressNotSavedText(), ProgressNotSavedTitle(), PromptIcon::Warning);
    }
    return false;
}

} // namespace lumoro
