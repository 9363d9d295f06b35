// The window tests need a QApplication: the stage window is a widget. No screen is needed.

#include "Skipping.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return testsupport::exitCodeOf(RUN_ALL_TESTS());
}
