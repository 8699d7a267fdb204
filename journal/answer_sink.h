#pragma once
// Where the drill kit's progress recorder sends each judged answer beside the word file's counters.
// The recorder knows the word only by its file and position; the journal sink finds the edition,
// volume, lesson and English text from them.

#include "journal/journal.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace lumoro {

class AnswerSink
{
public:
    virtual ~AnswerSink() = default;
    // Called after the word file's save, whether or not it worked: the answer was given either way.
    virtual void recordAnswer(const QString& wordFile, int nodeIndex, const QString& activity, bool right,
        std::optional<int> durationMs)
        = 0;
};

// The sink of every progress recorder that was given none: the pupil's journal, installed by the
// program once the pupil is known; nullptr (the start) sends answers nowhere. The program keeps the
// sink alive while it is installed.
void InstallAnswerSink(AnswerSink* sink);
AnswerSink* CurrentAnswerSink();

// The edition and volume a volume word file's path names: <edition>/xml/hanzi<volume>.xml (any
// letter case); nullopt for any other path.
struct VolumeOfFile
{
    QString edition;
    int volume = 0;

    bool operator==(const VolumeOfFile&) const = default;
};
std::optional<VolumeOfFile> VolumeOfWordFile(const QString& path);

class JournalAnswerSink final : public AnswerSink
{
public:
    explicit JournalAnswerSink(Journal& journal)
        : m_journal(journal)
    { }

    // An answer whose word cannot be found (not a volume word file, no word at the position, a file
    // that does not read) is left out: the journal never holds an answer to an unknown word.
    void recordAnswer(const QString& wordFile, int nodeIndex, const QString& activity, bool right,
        std::optional<int> durationMs) override;

private:
    struct WordName
    {
        QString lesson;
        QString english;
    };
    // The words of each file met, read once per run: the program changes only the progress attributes
    // of a word file, never its words or their order.
    QHash<QString, QList<WordName>> m_words;
    Journal& m_journal;
};

} // namespace lumoro
