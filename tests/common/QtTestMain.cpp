// Test entry for tests that need a Qt application object (widgets, event loops, timers).
#include "platform/SkinFontSubstitution.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication App(argc, argv);
    // Tests draw the skin's texts without loading the module, which otherwise sets up the skin's font.
    InstallSkinFontSubstitution();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
