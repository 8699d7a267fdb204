#include "audio/tests/sound_fixtures.h"
#include "lessons/compressed_sound.h"
#include "lessons/tests/compressed_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace lumoro;
using lumoro::testing::Deflate;
using lumoro::testing::WriteAll;

namespace {

// Several 16534-byte chunks of bytes that deflate only a little, as MP3 data does (Huffman-coded
// blocks, where a corrupt byte is noticed).
QByteArray SoundLikeBytes(int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 12345;
    for (char& c : bytes) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 27);
    }
    return bytes;
}

TEST(InflateSoundFile, KeepsWhatInflatedBeforeAFault)
{
    QTemporaryDir dir;
    const QByteArray plain = SoundLikeBytes(100000);
    const QByteArray packed = Deflate(plain);
    QByteArray corrupt = packed;
    for (int i = packed.size() / 2; i < packed.size() / 2 + 64; ++i)
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);

    const struct
    {
        const char* name;
        QByteArray file;
        bool whole; // the whole sound comes back
        bool prefix; // a shorter sound comes back, right at least in its first chunk
    } cases[] = {
        { "complete", packed, true, false },
        { "trailing bytes after the stream", packed + "junk", true, false },
        { "cut off", packed.left(packed.size() * 2 / 3), false, true },
        { "corrupt in the middle", corrupt, false, true },
        { "not zlib at all", plain.left(5000), false, false },
        { "empty", QByteArray(), false, false },
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteAll(path, c.file));
        const QByteArray sound = InflateSoundFile(path);
        if (c.whole) {
            EXPECT_EQ(sound, plain) << c.name;
        } else if (c.prefix) {
            EXPECT_FALSE(sound.isEmpty()) << c.name;
            EXPECT_LT(sound.size(), plain.size()) << c.name;
            EXPECT_TRUE(plain.startsWith(sound.left(16534))) << c.name;
        } else {
            EXPECT_TRUE(sound.isEmpty()) << c.name;
        }
    }
    EXPECT_TRUE(InflateSoundFile(dir.filePath(u"missing.mp3"_s)).isEmpty());
}

TEST(LoadCompressedSound, InflatesAnUnchangedFileOnlyOnce)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.mp3"_s);
    const QString b = dir.filePath(u"b.mp3"_s);
    ASSERT_TRUE(WriteAll(a, Deflate("lesson a")));
    ASSERT_TRUE(WriteAll(b, Deflate("lesson b")));
    SharedSoundBuffer buffer;
    EXPECT_TRUE(buffer.bytes()->isEmpty());

    LoadCompressedSound(buffer, a);
    const SoundBytes first = buffer.bytes();
    LoadCompressedSound(buffer, a);
    EXPECT_EQ(buffer.bytes(), first);
    EXPECT_EQ(buffer.inflateCount(), 1);

    // Another lesson replaces the bytes without touching the ones a stream may still read.
    LoadCompressedSound(buffer, b);
    EXPECT_EQ(*buffer.bytes(), "lesson b");
    EXPECT_EQ(*first, "lesson a");

    // The same name with new content on disk is inflated afresh.
    LoadCompressedSound(buffer, a);
    ASSERT_TRUE(WriteAll(a, Deflate("lesson a, second edition")));
    LoadCompressedSound(buffer, a);
    EXPECT_EQ(*buffer.bytes(), "lesson a, second edition");
    EXPECT_EQ(buffer.inflateCount(), 4);

    LoadCompressedSound(buffer, dir.filePath(u"missing.mp3"_s));
    EXPECT_TRUE(buffer.bytes()->isEmpty());
}

} // namespace
