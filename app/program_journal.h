#pragma once
// The pupil's journal of practice for one run of the program (journal/journal.h). It lives in the
// pupil's own data folder, never in Data/; every judged answer that a window records in a word
// file reaches it too. A journal that cannot be written is told to the pupil once, after the
// answer that met it has been saved in its word file, which it never holds up.

#include "journal/answer_sink.h"
#include "journal/clock.h"
#include "journal/journal.h"

#include <QString>

namespace lumoro {

class Prompt;

// What the pupil reads when the journal cannot be written.
QString JournalNotSavedText();

class ProgramJournal
{
public:
    // Opens the journal in `folder` and installs it as the program's answer sink.
    ProgramJournal(const QString& folder, Prompt& prompt);
    ~ProgramJournal();
    ProgramJournal(const ProgramJournal&) = delete;
    ProgramJournal& operator=(const ProgramJournal&) = delete;

    Journal& journal() { return m_journal; }

private:
    SystemJournalClock m_clock;
    Journal m_journal;
    JournalAnswerSink m_sink { m_journal };
};

} // namespace lumoro
