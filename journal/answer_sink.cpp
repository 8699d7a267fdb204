/*
 * Keeps one process-wide sink pointer and turns a judged answer into a journal row: the file path
 * gives the edition and volume, and the file's word list, read once and then cached, gives the
 * lesson and the English text.
 */
#include "journal/answer_sink.h"

#include "content/word_file.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace lumoro {

namespace {

AnswerSink* g_sink = nullptr;

} // namespace

void InstallAnswerSink(AnswerSink* sink)
{
    g_sink = sink;
}

AnswerSink* CurrentAnswerSink()
{
    return g_sink;
}

std::optional<VolumeOfFile> VolumeOfWordFile(const QString& path)
{
    // For example .../PQ/xml/hanzi12.xml gives edition PQ and volume 12; allowing at most four
    // digits keeps toInt from overflowing.
    static const QRegularExpression pattern(
        uR"(([^/\\]+)[/\\]xml[/\\]hanzi(\d{1,4})\.xml$)"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return VolumeOfFile { match.captured(1), match.captured(2).toInt() };
}

void JournalAnswerSink::recordAnswer(const QString& wordFile, int nodeIndex, const QString& activity,
    bool right, std::optional<int> durationMs)
{
    const std::optional<VolumeOfFile> volume = VolumeOfWordFile(wordFile);
    if (!volume)
        return;
    auto found = m_words.find(wordFile);
    // A file already cached is read again when the position lies past its list, so a word beyond
    // the first read's list can still be found.
    if (found == m_words.end() || nodeIndex >= found->size()) {
        QList<WordName> words;
        try {
            for (const WordEntry& entry : ReadWordEntries(wordFile))
                words.append({ entry.elementName, entry.English });
        } catch (const std::exception&) {
            return; // the recorder has told of the file already
        }
        found = m_words.insert(wordFile, words);
    }
    if (nodeIndex < 0 || nodeIndex >= found->size())
        return;
    const WordName& word = found->at(nodeIndex);
    m_journal.recordAnswer({ 0, volume->edition, volume->volume, word.lesson, nodeIndex, word.english,
        activity, right, durationMs });
}

} // namespace lumoro
