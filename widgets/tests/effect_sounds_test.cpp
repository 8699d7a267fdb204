/*
 * Checks the effect sounds. DrawCheer returns one of six right_N.mp3 names, and PlayEffect plays a
 * named file from Data/sndsoft under the program folder through the audio engine. When the engine
 * cannot play a file, PlayEffect passes over it without a prompt. Every service is a fake or
 * scripted one, with fixed random seeds.
 */
#include "audio/fake_audio_engine.h"
#include "content/random.h"
#include "services/pause.h"
#include "services/program_state.h"
#include "services/prompt.h"
#include "widgets/effect_sounds.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

// With seed 3, 300 draws reach all six names.
TEST(EffectSounds, TheCheerIsOneOfTheSixAndEachComesUp)
{
    Random random { 3 };
    QSet<QString> drawn;
    for (int i = 0; i < 300; ++i)
        drawn.insert(DrawCheer(random));
    EXPECT_EQ(drawn,
        (QSet<QString> { u"right_0.mp3"_s, u"right_1.mp3"_s, u"right_2.mp3"_s, u"right_3.mp3"_s,
            u"right_4.mp3"_s, u"right_5.mp3"_s }));
}

TEST(EffectSounds, AnEffectPlaysFromTheSoundFolderAndOneThatCannotPlayIsPassedOver)
{
    QTemporaryDir folder;
    ScriptedPrompt prompt;
    FakeAudioEngine audio;
    Random random { 1 };
    SkippedPause pause;
    // The folder path is given with a trailing slash, and the sound folder is made under it
    // afterwards.
    ProgramState state({ prompt, audio, random, pause }, folder.path() + u"/"_s);
    QDir(folder.path()).mkpath(u"Data/sndsoft"_s);
    QFile sound(folder.path() + u"/Data/sndsoft/wrong.mp3"_s);
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();

    PlayEffect(state, state.CurrentSound, u"wrong.mp3"_s, "a test effect");
    ASSERT_EQ(audio.playedFiles().size(), 1);
    EXPECT_TRUE(audio.playedFiles().constFirst().endsWith(u"/Data/sndsoft/wrong.mp3"_s));

    // Once that path is marked unplayable, the second call plays nothing more and shows no prompt.
    audio.setUnplayable(audio.playedFiles().constFirst());
    PlayEffect(state, state.CurrentSound, u"wrong.mp3"_s, "a test effect");
    EXPECT_EQ(audio.playedFiles().size(), 1);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

} // namespace
} // namespace lumoro
