#pragma once
// What the window tests of the activity areas share: a scratch program folder with word files
// built in code, the test services (scripted prompt, fake audio engine, seeded random source,
// skipped pauses), a ProgramState on them, and a stand-in main window that records parking.

#include "audio/fake_audio_engine.h"
#include "content/course_tree.h"
#include "content/random.h"
#include "content/tests/content_test_support.h"
#include "content/word_file.h"
#include "services/pause.h"
#include "services/program_state.h"
#include "services/prompt.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumoro::testing {

class FakeMainWindow final : public MainWindowHost
{
public:
    QWidget* mainWindowWidget() override { return &window; }
    void ParkMainWindow(int offset, QWidget*) override
    {
        if (!parked)
            parkOffsets.append(offset);
        parked = true;
    }
    void UnparkMainWindow() override
    {
        if (parked)
            ++unparks;
        parked = false;
    }
    bool isMainWindowParked() const override { return parked; }
    bool CheckLessonWords(const QString& title) override
    {
        noWordsTitles.append(title);
        return false;
    }

    QWidget window;
    bool parked = false;
    QList<int> parkOffsets;
    int unparks = 0;
    QStringList noWordsTitles;
};

class WindowTest : public ::testing::Test
{
protected:
    WindowTest() { state.mainWindow = &host; }

    // Data/PQ/xml/hanzi<ordinal>.xml of the scratch program folder.
    QString wordFile(int ordinal) const
    {
        return VolumeWordFilePath(state.programFolder, state.editionCode(), ordinal);
    }
    void writeWords(int ordinal, std::initializer_list<TestWord> words)
    {
        WriteBytes(wordFile(ordinal), WordFile(words));
    }
    // The record as the content core reads it back from disk.
    WordEntry storedWord(int ordinal, int nodeIndex) const
    {
        return ReadWordEntries(wordFile(ordinal)).value(nodeIndex);
    }
    QString sound(const QString& relative) const
    {
        return state.programFolder + QStringLiteral("Data/") + relative;
    }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FakeAudioEngine audio;
    Random random { 7 };
    SkippedPause pause;
    Services services { prompt, audio, random, pause };
    ProgramState state { services, dir.path() };
    FakeMainWindow host;
};

} // namespace lumoro::testing
