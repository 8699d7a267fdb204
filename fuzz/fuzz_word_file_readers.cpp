// Every reader of a volume word file, on any bytes as the file. A reader either reads or throws
// AppError whose message the pupil can read: Chinese, without the file's path.
#include "content/app_error.h"
#include "content/new_word_book.h"
#include "content/word_file.h"
#include "content/word_file_backups.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// Runs one read and accepts either success or an AppError that passes the three checks; any other
// exception leaves the target and ends the run as a crash.
template <typename Read>
void readOrFail(Read read)
{
    try {
        read();
    } catch (const AppError& error) {
        fuzz::Check(!error.message().isEmpty(), "an error has a message");
        fuzz::Check(!error.message().contains(fuzz::ScratchFolder()), "the pupil never sees a path");
        // U+2E80 starts the CJK radicals block, so a message that begins with a Latin letter, a
        // digit or punctuation fails; front() is only reached after the message was found
        // non-empty.
        fuzz::Check(error.message().front().unicode() >= 0x2E80, "the pupil reads Chinese");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteScratchFile(u"xml/hanzi1.xml"_s, fuzz::Bytes(data, size));
    // A lesson tag, a one-letter tag and the null string are each tried, so the readers also meet
    // tags that are short or empty.
    for (const QString& tag : { u"lesson101"_s, u"w"_s, QString() }) {
        readOrFail([&] {
            const LessonWords words = ReadLessonWords(path, tag);
            const LessonWordLists& l = words.lists;
            fuzz::Check(l.Chinese.size() == l.size() && l.Info.size() == l.size() && l.Fav.size() == l.size()
                    && l.TestRight.size() == l.size() && l.TestTotal.size() == l.size()
                    && l.Yinbiao.size() == l.size() && l.NodeIndex.size() == l.size(),
                "the lesson lists stay parallel");
            fuzz::Check(words.fillers.English.size() == 4 && words.fillers.Chinese.size() == 4, "four filler words");
        });
        readOrFail([&] { ReadAttributeList(path, tag, u"info"_s); });
    }
    // Position -1 can name no word, and the others may or may not; every read that succeeds must
    // still give five sentence slots.
    for (const int nodeIndex : { -1, 0, 1, 4 }) {
        readOrFail([&] {
            const WordSentences sentences = ReadWordSentences(path, nodeIndex);
            fuzz::Check(sentences.sentences.size() == 5 && sentences.starts.size() == 5, "five sentence slots");
        });
    }
    readOrFail([&] { ReadWordEntries(path); });
    // These two run outside readOrFail, so any exception they throw ends the run as a crash.
    ListNewWords(path);
    WordFileParses(path);
    return 0;
}
