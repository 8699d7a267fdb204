// Test entry point for window tests: a QApplication on the offscreen platform.
#include "tests/support/test_environment.h"
#include "widgets/picture_reading.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    lumoro::testing::PrepareTestEnvironment();
    // Pictures are read within the bounds the program sets for itself.
    lumoro::LimitPictureMemory();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
