// For tests that need a QApplication: the picture loader's notices travel through its event loop,
// the file dialog is a widget, and the accessibility layer publishes a widget window. No screen is
// needed: the offscreen platform serves, though it has no accessibility bridge, so those tests read
// the tree through Qt's interfaces and hear the layer's events through its observer.

#include "Skipping.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return testsupport::exitCodeOf(RUN_ALL_TESTS());
}
