// Test entry point for window tests: a QApplication on the offscreen platform.
#include "tests/support/test_environment.h"
#if LUMORO_HAS_PICTURE_READING
#include "widgets/picture_reading.h"
#endif

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    lumoro::testing::PrepareTestEnvironment();
#if LUMORO_HAS_PICTURE_READING
    // Pictures are read within the bounds the program sets for itself.
    lumoro::LimitPictureMemory();
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
