#pragma once
// The main of a test program that needs a QApplication: widgets run on the offscreen platform
// unless the caller chose another.
#include <gtest/gtest.h>

#include <QApplication>

namespace oz {

inline int RunQtTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace oz
