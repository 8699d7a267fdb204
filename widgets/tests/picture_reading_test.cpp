// Pictures are read within their memory bounds: the size in the header decides what is decoded.
#include "content/content_limits.h"
#include "widgets/picture_reading.h"
#include "widgets/tests/picture_fixtures.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lumoro {
namespace {

constexpr qint64 kMostPixels = qint64(limits::kMaxPictureMiB) * 1024 * 1024 / 4;

TEST(PictureReadSize, FitsTheBoxKeepingTheAspectAndStaysWithinTheLimit)
{
    struct Case
    {
        QSize full, largest, expected;
    };
    const Case cases[] = {
        { { 1600, 1134 }, { 6400, 4536 }, { 1600, 1134 } }, // an ordinary page, read as it is
        { { 8000, 8000 }, { 6400, 4536 }, { 4536, 4536 } }, // a large scan, at the size shown
        { { 8000, 2000 }, { 1000, 1000 }, { 1000, 250 } },
        { { 3, 100000 }, { 1000, 1000 }, { 1, 1000 } }, // never narrower than a pixel
        { { 0, 0 }, { 1000, 1000 }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureReadSize(c.full, c.largest), c.expected) << c.full.width() << "x" << c.full.height();

    // Without a box (or with one beyond the limit), only the limit bounds the size.
    for (const QSize largest : { QSize(), QSize(60000, 60000) }) {
        const QSize huge = PictureReadSize({ 30000, 30000 }, largest);
        EXPECT_LE(qint64(huge.width()) * huge.height(), kMostPixels);
        EXPECT_GT(qint64(huge.width()) * huge.height(), kMostPixels * 9 / 10);
        EXPECT_NEAR(huge.width(), huge.height(), 1);
    }
}

class PictureReadingTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    QTemporaryDir dir;
};

// Qt's own default would refuse an 8000x8000 scan; the program sets its limit for itself, and the
// tests run under the same one.
TEST_F(PictureReadingTest, ALargeScanIsReadAtTheSizeItIsShown)
{
    EXPECT_EQ(QImageReader::allocationLimit(), limits::kMaxPictureMiB);
    // Page pictures are named .jpg whatever they hold.
    const QString scan = write(u"1-2.jpg"_s, testing::HandMadePng({ 8000, 8000 }));
    const QImage image = ReadPictureToShow(scan, { 1600, 1134 });
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1134, 1134));
    EXPECT_EQ(image.pixel(500, 500), qRgb(0x90, 0x90, 0x90));
}

// A header that claims far more than its bytes hold gives no picture and no great allocation,
// whether or not the reader was given a box.
TEST_F(PictureReadingTest, AHugeClaimIsRefusedQuietly)
{
    const QString claim = write(u"claim.png"_s, testing::HandMadePng({ 30000, 30000 }, false));
    ASSERT_EQ(QImageReader(claim).size(), QSize(30000, 30000));
    for (const QSize largest : { QSize(1600, 1134), QSize() }) {
        const QImage image = ReadPictureToShow(claim, largest);
        EXPECT_LE(qint64(image.width()) * image.height(), kMostPixels);
        if (!largest.isEmpty()) {
            EXPECT_LE(image.width(), largest.width());
            EXPECT_LE(image.height(), largest.height());
        }
    }
    EXPECT_TRUE(ReadPictureToShow(dir.filePath(u"missing.jpg"_s), { 100, 100 }).isNull());
}

} // namespace
} // namespace lumoro
