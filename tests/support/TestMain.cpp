// Every test program runs inside a Qt application on the offscreen platform, since drawing
// artwork with text needs Qt's font database.

#include "Skipping.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return testsupport::exitCodeOf(RUN_ALL_TESTS());
}
