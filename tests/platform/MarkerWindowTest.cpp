/*
 * A marker is keyed by class and caption, and only one per pair can exist at a time. Exists finds
 * it, and a second Create gives null. The marker goes away when its owner is destroyed, or when
 * the process holding it dies without running destructors.
 */
#include "platform/MarkerWindow.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

// Names unique to this test run, so that runs in parallel do not meet.
std::string Caption(const std::string& Name) {
    // Adding the process ID keeps markers of runs in parallel apart.
    return Name + "-" + std::to_string(getpid());
}

} // namespace

TEST(MarkerWindow, OnlyOneMarkerOfAClassAndCaptionExists) {
    // A 300 character caption still works, and its 299 character start counts as another caption.
    const std::string LongCaption = Caption(std::string(300, 'x')); // longer than a socket name holds
    for (const std::string& Text : {Caption("{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}-1F"), LongCaption}) {
        EXPECT_FALSE(TMarkerWindow::Exists("T1A55E3", Text));
        auto Marker = TMarkerWindow::Create("T1A55E3", Text);
        ASSERT_NE(Marker, nullptr);
        EXPECT_EQ(Marker->Caption(), Text);
        EXPECT_TRUE(TMarkerWindow::Exists("T1A55E3", Text));
        EXPECT_EQ(TMarkerWindow::Create("T1A55E3", Text), nullptr);
        EXPECT_FALSE(TMarkerWindow::Exists("T1A55E3", Text + "0")) << "another caption";
        EXPECT_FALSE(TMarkerWindow::Exists("TOther", Text)) << "another class";
        // Dropping the owner frees the pair for a new Create.
        Marker.reset();
        EXPECT_FALSE(TMarkerWindow::Exists("T1A55E3", Text));
        EXPECT_NE(TMarkerWindow::Create("T1A55E3", Text), nullptr);
    }
    EXPECT_FALSE(TMarkerWindow::Exists("T1A55E3", LongCaption.substr(0, 299))) << "long names stay distinct";
}

TEST(MarkerWindow, AMarkerOfAnotherProcessGoesAwayWhenItCrashes) {
    const std::string Text = Caption("crash");
    // Ready lets the child report whether it made its marker. Go holds the child until the parent
    // has checked, and then the child aborts.
    int Ready[2], Go[2];
    ASSERT_EQ(pipe(Ready), 0);
    ASSERT_EQ(pipe(Go), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        const rlimit NoCore{0, 0};
        // Core files are turned off, so the planned abort writes none.
        setrlimit(RLIMIT_CORE, &NoCore);
        auto Marker = TMarkerWindow::Create("T1A55E3", Text);
        const char Made = Marker ? 'y' : 'n';
        (void)!write(Ready[1], &Made, 1);
        char Ignored;
        (void)!read(Go[0], &Ignored, 1);
        abort(); // no destructor runs
    }
    char Made = 0;
    ASSERT_EQ(read(Ready[0], &Made, 1), 1);
    EXPECT_EQ(Made, 'y');
    EXPECT_TRUE(TMarkerWindow::Exists("T1A55E3", Text));
    EXPECT_EQ(TMarkerWindow::Create("T1A55E3", Text), nullptr);

    (void)!write(Go[1], "g", 1);
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGABRT);
    // With no destructor run in the child, the marker is gone anyway once the process is.
    EXPECT_FALSE(TMarkerWindow::Exists("T1A55E3", Text));
    EXPECT_NE(TMarkerWindow::Create("T1A55E3", Text), nullptr);
    for (int Fd : {Ready[0], Ready[1], Go[0], Go[1]})
        close(Fd);
}
