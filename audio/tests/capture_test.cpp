/*
 * Table-driven checks of two capture helpers. One part covers how RecordInputKindFromName sorts
 * device descriptions into input kinds, and the other covers how ApplyRecordLevel scales 16-bit
 * samples in place by a gain.
 */
#include "audio/openal_capture.h"

#include <array>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;

namespace {

// A device that records must never read as Unknown: the recorder hides itself for that kind.
TEST(RecordInputKind, ComesFromTheDeviceDescription)
{
    // Names in other languages are matched too, and an empty name falls back to Microphone.
    const struct
    {
        QString name;
        RecordInputKind kind;
    } cases[] = {
        { u"Built-in Audio Analog Stereo"_s, RecordInputKind::Microphone },
        { u"USB Microphone Mono"_s, RecordInputKind::Microphone },
        { u"Line In (Realtek High Definition Audio)"_s, RecordInputKind::LineIn },
        { u"线路输入"_s, RecordInputKind::LineIn },
        { u"Monitor of Built-in Audio Analog Stereo"_s, RecordInputKind::Wave },
        { u"Stereo Mix"_s, RecordInputKind::Wave },
        { QString(), RecordInputKind::Microphone },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordInputKindFromName(c.name), c.kind) << c.name.toStdString();
}

TEST(RecordLevel, ScalesSamplesAndClampsTheLevel)
{
    // Levels outside 0..1 act as the nearest bound: 2.0 leaves the samples as they are and -1.0
    // silences them. Halving 32767 gives 16383.5, which is expected as 16384, so the scaled value
    // is rounded.
    const struct
    {
        float level;
        std::array<qint16, 3> expected;
    } cases[] = {
        { 1.0f, { 1000, -32768, 32767 } },
        { 0.5f, { 500, -16384, 16384 } },
        { 0.0f, { 0, 0, 0 } },
        { 2.0f, { 1000, -32768, 32767 } },
        { -1.0f, { 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        // Fresh samples for every case, because the scaling overwrites them.
        std::array<qint16, 3> samples { 1000, -32768, 32767 };
        ApplyRecordLevel(samples.data(), samples.size(), c.level);
        EXPECT_EQ(samples, c.expected) << c.level;
    }
}

} // namespace
