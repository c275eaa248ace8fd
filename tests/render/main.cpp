#include <gtest/gtest.h>

#include <QApplication>

// The real-font tests draw with Qt, which needs an application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
