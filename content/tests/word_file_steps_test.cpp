// Writes of a word file stopped at each of their steps in turn, and two writers run against each
// other in every order. The steps are steered through the probe of file_steps.h.
#include "content/file_steps.h"
#include "content/new_word_book.h"
#include "content/progress_store.h"
#include "content/word_file.h"
#include "content_test_support.h"

#include <QDir>

#include <cerrno>
#include <future>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using namespace lumoro::testing;
using lumoro::detail::FileStep;

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

QByteArray volume()
{
    return WordFile({ { "lesson101", u"apple"_s, u"苹果"_s, {}, u"4"_s, u"6"_s },
        { "lesson101", u"pear"_s, u"梨"_s, {}, {}, {} }, { "lesson102", u"cat"_s, u"猫"_s, {}, {}, {} } });
}

// Sets a probe on the calling thread for the lifetime of the object.
class ProbeScope
{
public:
    explicit ProbeScope(detail::FileStepProbe probe)
        : m_previous(detail::SetFileStepProbe(std::move(probe)))
    { }
    ~ProbeScope() { detail::SetFileStepProbe(std::move(m_previous)); }

private:
    detail::FileStepProbe m_previous;
};

class WordFileStepsTest : public ::testing::Test
{
protected:
    QString path() const { return dir.path() + u"/hanzi1.xml"_s; }
    QString backup() const { return path() + u".bak"_s; }
    // A fresh folder holding the old file, and what a first write of a run does to it.
    void reset()
    {
        QFile::remove(path());
        QFile::remove(backup());
        WriteBytes(path(), old);
    }
    bool write(QString* error = nullptr)
    {
        ProgressStore run; // every write here is the first of its run
        return UpdateWordAttributes(path(), 1, u"TestTotal"_s, {}, u"Fav"_s, u"1"_s, error, &run);
    }
    // The steps of one first write of a run, in order.
    QList<FileStep> stepsOfAWrite()
    {
        reset();
        QList<FileStep> steps;
        const ProbeScope probe([&](FileStep step) {
            steps.append(step);
            return 0;
        });
        EXPECT_TRUE(write());
        return steps;
    }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    const QByteArray old = volume();
};

TEST_F(WordFileStepsTest, AWriteThatFailsAtAnyStepLeavesTheOldFileOrTheNew)
{
    const QList<FileStep> steps = stepsOfAWrite();
    const QByteArray written = ReadBytes(path());
    ASSERT_NE(written, old);
    // Lock, read, and two atomic saves (the backup, then the file) of eight or nine steps each.
    ASSERT_GE(steps.size(), 18);

    for (qsizetype failing = 0; failing < steps.size(); ++failing) {
        reset();
        qsizetype step = 0;
        QString error;
        bool saved = false;
        {
            const ProbeScope probe([&](FileStep) { return step++ == failing ? EIO : 0; });
            saved = write(&error);
        }
        const QByteArray now = ReadBytes(path());
        const QByteArray kept = ReadBytes(backup());
        SCOPED_TRACE(::testing::Message() << "step " << failing << " of " << steps.size());
        if (saved) {
            EXPECT_EQ(now, written);
            EXPECT_EQ(kept, old) << "the new file never stands without the backup of the old";
        } else {
            EXPECT_EQ(now, old);
            EXPECT_TRUE(kept.isEmpty() || kept == old);
            EXPECT_FALSE(error.isEmpty()) << "a failed save says why";
        }
        for (const QString& entry : entries())
            EXPECT_TRUE(entry == u"hanzi1.xml"_s || entry == u"hanzi1.xml.bak"_s) << entry.toStdString();
    }
}

TEST_F(WordFileStepsTest, AProgramStoppedAtAnyStepLeavesTheOldFileOrTheNew)
{
    const QList<FileStep> steps = stepsOfAWrite();
    const QByteArray written = ReadBytes(path());

    // Stray hidden temporary files of the stopped saves stay, as they would; later saves go on.
    int stoppedBefore = 0;
    for (qsizetype stop = 0; stop <= steps.size(); ++stop) {
        reset();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            qsizetype step = 0;
            const ProbeScope probe([&](FileStep) {
                if (step++ == stop)
                    ::_exit(0); // as abruptly as a power cut: no destructor, no flush
                return 0;
            });
            ::_exit(write() ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stop " << stop;

        const QByteArray now = ReadBytes(path());
        const QByteArray kept = ReadBytes(backup());
        SCOPED_TRACE(::testing::Message() << "stopped at step " << stop << " of " << steps.size());
        EXPECT_TRUE(now == old || now == written);
        EXPECT_TRUE(kept.isEmpty() || kept == old);
        if (now == written) {
            EXPECT_EQ(kept, old);
        }
        stoppedBefore += now == old ? 1 : 0;
    }
    // The file is replaced at one step only: before it the old file stands, from it on the new.
    EXPECT_GT(stoppedBefore, 0);
    EXPECT_LT(stoppedBefore, steps.size() + 1);
}

// One writer counts an answer (as the game host does) while another marks the same word as a new
// word (as the new-word book does). The first is held at each of its steps in turn while the second
// starts; both changes must be in the file at the end, whichever ran first.
TEST_F(WordFileStepsTest, TwoWritersInEveryOrderKeepBothChanges)
{
    const QList<FileStep> steps = stepsOfAWrite();
    for (const int held : { 0, 1 }) {
        for (qsizetype holdAt = 0; holdAt < steps.size(); ++holdAt) {
            reset();
            ProgressStore run; // both write for the first time in this run
            const std::function<bool()> writers[2] = {
                [&] {
                    return UpdateWordAttributes(
                        path(), 1, u"TestTotal"_s, {}, u"TestRight"_s, {}, nullptr, &run);
                },
                [&] { return AddNewWord(path(), 1, nullptr, &run); },
            };
            std::promise<void> heldThere;
            std::promise<void> goOn;
            std::promise<void> otherWaits;
            std::future<bool> first = std::async(std::launch::async, [&] {
                qsizetype step = 0;
                bool reached = false;
                const ProbeScope probe([&](FileStep) {
                    if (step++ == holdAt) {
                        reached = true;
                        heldThere.set_value();
                        goOn.get_future().wait();
                    }
                    return 0;
                });
                const bool saved = writers[held]();
                if (!reached)
                    heldThere.set_value();
                return saved;
            });
            ASSERT_EQ(heldThere.get_future().wait_for(kPatience), std::future_status::ready);
            std::future<bool> second = std::async(std::launch::async, [&] {
                bool told = false;
                const ProbeScope probe([&](FileStep step) {
                    if (step == FileStep::LockFolder && !told) {
                        told = true;
                        otherWaits.set_value();
                    }
                    return 0;
                });
                return writers[1 - held]();
            });
            ASSERT_EQ(otherWaits.get_future().wait_for(kPatience), std::future_status::ready);
            goOn.set_value();
            ASSERT_EQ(first.wait_for(kPatience), std::future_status::ready);
            ASSERT_EQ(second.wait_for(kPatience), std::future_status::ready);
            EXPECT_TRUE(first.get());
            EXPECT_TRUE(second.get());

            const QList<WordEntry> words = ReadWordEntries(path());
            SCOPED_TRACE(::testing::Message() << "writer " << held << " held at step " << holdAt);
            EXPECT_EQ(words[1].TestTotal, u"1"_s);
            EXPECT_EQ(words[1].TestRight, u"1"_s);
            EXPECT_EQ(words[1].Fav, u"1"_s);
            EXPECT_EQ(words[0].TestTotal, u"6"_s);
        }
    }
}

} // namespace
