// The parent's PIN: kept only as a slow salted hash, five wrong tries lock it for a minute of the
// steady clock, and deleting its file is the one way to start again.
#include "family/parent_pin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

constexpr int kFastIterations = 1000; // the real count only makes the tests slow

TEST(ParentPinTest, StoredOnlyAsASaltedHash)
{
    QTemporaryDir dir;
    SteppedClock clock(1'796'000'000'000);
    ParentPin pin(dir.path(), clock, kFastIterations);
    EXPECT_FALSE(pin.isSet());
    EXPECT_EQ(pin.check(u"4829"_s), ParentPin::Result::NotSet);
    for (const QString& bad : { u"123"_s, u"1234567"_s, u"12a4"_s, u""_s, u"１２３４"_s })
        EXPECT_FALSE(pin.setPin(bad)) << bad.toStdString();
    ASSERT_TRUE(pin.setPin(u"482913"_s));
    EXPECT_TRUE(pin.isSet());

    QFile file(dir.filePath(ParentPin::FileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("482913"));
    EXPECT_TRUE(stored.contains("pbkdf2-sha256"));
    file.close();

    EXPECT_EQ(pin.check(u"482913"_s), ParentPin::Result::Right);
    EXPECT_EQ(pin.check(u"482914"_s), ParentPin::Result::Wrong);
    // The same PIN set again gets a new salt, so two families' files never match.
    ASSERT_TRUE(pin.setPin(u"482913"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll(), stored);
}

TEST(ParentPinTest, FiveWrongTriesLockForAMinuteThatTheSystemTimeCannotShorten)
{
    QTemporaryDir dir;
    SteppedClock clock(1'796'000'000'000);
    ParentPin pin(dir.path(), clock, kFastIterations);
    ASSERT_TRUE(pin.setPin(u"2468"_s));
    for (int i = 0; i < ParentPin::kMaxTries; ++i)
        EXPECT_EQ(pin.check(u"1111"_s), ParentPin::Result::Wrong);
    EXPECT_EQ(pin.check(u"2468"_s), ParentPin::Result::Locked);
    EXPECT_EQ(pin.lockedForMs(), ParentPin::kLockMs);
    // Restarting the program neither lifts the lock nor gives fresh tries.
    clock.step(1000);
    ParentPin restarted(dir.path(), clock, kFastIterations);
    EXPECT_EQ(restarted.check(u"2468"_s), ParentPin::Result::Locked);
    EXPECT_EQ(restarted.lockedForMs(), ParentPin::kLockMs - 1000);

    clock.setWallClock(clock.nowMs() + 3'600'000);
    clock.step(ParentPin::kLockMs - 2000);
    EXPECT_EQ(pin.check(u"2468"_s), ParentPin::Result::Locked);
    EXPECT_EQ(pin.lockedForMs(), 1000);
    clock.step(1000);
    EXPECT_EQ(pin.check(u"2468"_s), ParentPin::Result::Right);

    // A right PIN clears the count: four wrong ones after it do not lock.
    for (int i = 0; i < ParentPin::kMaxTries - 1; ++i)
        EXPECT_EQ(pin.check(u"1111"_s), ParentPin::Result::Wrong);
    EXPECT_EQ(pin.check(u"2468"_s), ParentPin::Result::Right);

    // Three wrong, a restart, two more: locked.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pin.check(u"1111"_s), ParentPin::Result::Wrong);
    ParentPin again(dir.path(), clock, kFastIterations);
    EXPECT_EQ(again.triesLeft(), 2);
    again.check(u"1111"_s);
    again.check(u"1111"_s);
    EXPECT_EQ(again.check(u"2468"_s), ParentPin::Result::Locked);
}

TEST(ParentPinTest, DeletingTheFileIsTheOnlyResetAndAForgedFileIsNoPin)
{
    QTemporaryDir dir;
    SteppedClock clock(1'796'000'000'000);
    ParentPin pin(dir.path(), clock, kFastIterations);
    ASSERT_TRUE(pin.setPin(u"2468"_s));
    ASSERT_TRUE(QFile::remove(dir.filePath(ParentPin::FileName())));
    EXPECT_FALSE(pin.isSet());
    EXPECT_EQ(pin.check(u"2468"_s), ParentPin::Result::NotSet);

    // A file with a weak hash (one round) or a missing salt is not taken as a PIN.
    for (const QByteArray& forged :
        { QByteArray(R"({"kdf":"pbkdf2-sha256","iterations":1,"salt":"AAAAAAAAAAAAAAAAAAAAAA==",)"
                     R"("hash":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="})"),
            QByteArray(R"({"kdf":"pbkdf2-sha256","iterations":5000,"hash":"AAAA"})"),
            QByteArray("not json") }) {
        QFile file(dir.filePath(ParentPin::FileName()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(forged);
        file.close();
        EXPECT_FALSE(pin.isSet());
        EXPECT_EQ(pin.check(u"0000"_s), ParentPin::Result::NotSet);
    }
}

} // namespace
} // namespace lumoro
