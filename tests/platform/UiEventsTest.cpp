/*
 * Tests TModalLoop, whose Run shows a window and runs an event loop until End gives a result, a
 * countdown of seconds runs out, or the window is hidden or deleted; then it hides the window and
 * returns. Timers started with QTimer::singleShot before Run fire inside Run's loop, which is how
 * each test acts while Run is waiting.
 */
#include "platform/UiEvents.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <memory>

TEST(ModalLoop, EndGivesItsResultAndHidesTheWindow) {
    QWidget Window;
    TModalLoop Loop;
    int Nested = -1;
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(Window.isVisible());
        EXPECT_TRUE(Loop.Running());
        // A second Run while one is running returns 0 at once instead of nesting.
        Nested = Loop.Run(&Window, 0); // refused while running
        Loop.End(6);
        Loop.End(1); // the first result stands
    });
    EXPECT_EQ(Loop.Run(&Window, 0), 6);
    EXPECT_EQ(Nested, 0);
    EXPECT_FALSE(Loop.Running());
    EXPECT_FALSE(Window.isVisible());
}

TEST(ModalLoop, LifeCountEndsWithZeroAfterItsSeconds) {
    QWidget Window;
    TModalLoop Loop;
    std::vector<int> Lives;
    Loop.OnLifeChange = [&](int Remaining) { Lives.push_back(Remaining); };
    // With one second, the countdown reports 0 remaining and Run gives 0 as its result.
    EXPECT_EQ(Loop.Run(&Window, 1), 0);
    EXPECT_EQ(Lives, std::vector<int>{0});
    EXPECT_FALSE(Window.isVisible());
}

TEST(ModalLoop, HidingOrDestroyingTheWindowEndsWithZero) {
    QWidget Parent;
    auto* Window = new QWidget(&Parent, Qt::Window);
    TModalLoop Loop;
    QTimer::singleShot(20, [&] { Window->hide(); });
    EXPECT_EQ(Loop.Run(Window, 30), 0);

    Parent.show();
    auto* Child = new QWidget(&Parent);
    QTimer::singleShot(20, [&] { Parent.hide(); });
    // The child is not a window of its own; it is hidden when its parent is.
    EXPECT_EQ(Loop.Run(Child, 30), 0) << "hidden with its parent";

    QTimer::singleShot(20, [&] { delete Window; });
    // The window is deleted during Run, and Run still returns 0.
    EXPECT_EQ(Loop.Run(Window, 30), 0);
}

TEST(ModalLoop, ALoopInsideItsWindowSurvivesTheWindowsDeletion) {
    struct TDialog : QWidget {
        TModalLoop Loop;
    };
    auto* Dialog = new TDialog;
    QTimer::singleShot(20, [&] { delete Dialog; });
    // The loop object itself is destroyed with the dialog while its Run is still on the stack; the
    // test expects Run to return 0 anyway.
    EXPECT_EQ(Dialog->Loop.Run(Dialog, 0), 0);
}
