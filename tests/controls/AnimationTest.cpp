// Frame animations: the png animation's frame sequence and end, destroying the table while it runs, the
// looping animation button and its faces, and the single picture.
#include "controls/ControlTestSupport.h"
#include "controls/TemplateAnimationButton.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateSinglePngImage.h"
#include "support/PluginThreadTimer.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Only red changes with the frame (frame 0 gives red 20, frame 2 gives red 120), so one sampled
// pixel tells which frame was drawn.
QColor FrameColour(int Frame) {
    return QColor(50 * Frame + 20, 100, 100);
}

// Frames of 10 x 6 pictures, each in its own colour, at offsets (Frame, -2 x Frame) or all at (0, 0).
TPngAnimationPic Frames(int Count, int PlayCount, int Interval = 100, bool Offsets = true) {
    TPngAnimationPic Pic;
    Pic.FrameInterval = Interval;
    // With offsets, frame 2 sits at (2, -4) from the anchor; without them every frame sits on the
    // anchor.
    for (int Frame = 0; Frame < Count; ++Frame)
        Pic.Frames.push_back({Offsets ? Frame : 0, Offsets ? -2 * Frame : 0, PlayCount,
                              PngPicture(PlainPicture(10, 6, FrameColour(Frame)))});
    return Pic;
}

// The animation is a child of Table and is deleted with it. Ends counts the OnEnd calls.
class PngAnimation : public testing::Test {
protected:
    void SetUp() override {
        // Attaching to the manager gives the animation the timer whose interval the tests read
        // back.
        Animation->Attach(Manager);
        Animation->OnEnd = [this](TTemplatePngAnimation&) { ++Ends; };
    }
    // The frame shown after each tick until the animation stops (at most Limit ticks).
    std::vector<int> TickToTheEnd(int Limit = 50) {
        std::vector<int> Shown;
        while (Animation->IsRunning() && Limit-- > 0) {
            Animation->TimerTick();
            if (Animation->IsRunning()) Shown.push_back(Animation->FrameIndex());
        }
        return Shown;
    }
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    // Members are built in declaration order, so Table already exists when this initializer uses
    // it as the parent.
    TTemplatePngAnimation* Animation = new TTemplatePngAnimation(&Table);
    int Ends = 0;
};

// Each of the 3 frames plays for 2 ticks, and Start counts as frame 0's first showing. One tick
// then still shows 0, the next four show 1, 1, 2, 2, and the sixth tick ends the animation. At the
// end it is hidden and rewound to frame 0.
TEST_F(PngAnimation, ShowsEachFrameForItsTicksAndEndsOnce) {
    Animation->SetFrames(Frames(3, 2));
    ASSERT_TRUE(Animation->Start(QPoint(100, 50)));
    EXPECT_EQ(Animation->Timer()->Interval(), 100);
    EXPECT_FALSE(Animation->isHidden());
    EXPECT_EQ(Animation->pos(), QPoint(100, 50));
    EXPECT_EQ(TickToTheEnd(), (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(Ends, 1);
    EXPECT_TRUE(Animation->isHidden());
    EXPECT_EQ(Animation->FrameIndex(), 0);
}

// Frames are placed relative to the anchor (100, 50): frame 1 at (101, 48), frame 2 at (102, 46).
TEST_F(PngAnimation, MovesToEachFrameOffsetAndDrawsItsPicture) {
    Animation->SetFrames(Frames(3, 1));
    Animation->Start(QPoint(100, 50));
    for (int Frame = 0; Frame < 3; ++Frame) {
        EXPECT_EQ(Animation->pos(), QPoint(100 + Frame, 50 - 2 * Frame));
        EXPECT_EQ(Grab(*Animation).pixelColor(5, 3), FrameColour(Frame));
        Animation->TimerTick();
    }
}

TEST_F(PngAnimation, StartWhileRunningIsRefusedAndChangesNothing) {
    Animation->SetFrames(Frames(3, 1));
    Animation->Start(QPoint(100, 50));
    Animation->TimerTick();
    EXPECT_FALSE(Animation->Start(QPoint(0, 0)));
    EXPECT_EQ(Animation->Anchor(), QPoint(100, 50));
    EXPECT_EQ(Animation->FrameIndex(), 1);
}

// With a play count of 1, a two-frame loop alternates on every tick. Only the limit of 6 ends the
// recording, and stopping with false fires no end event.
TEST_F(PngAnimation, ALoopGoesBackToTheFirstFrameWithoutEnding) {
    Animation->SetFrames(Frames(2, 1));
    Animation->SetLoop(true);
    Animation->Start(QPoint(0, 0));
    EXPECT_EQ(TickToTheEnd(6), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Ends, 0);
    Animation->Stop(false);
    EXPECT_FALSE(Animation->IsRunning());
    EXPECT_EQ(Ends, 0);
}

// No frames were set, so the first tick ends the animation and nothing is recorded.
TEST_F(PngAnimation, NoFramesEndAtTheFirstTick) {
    Animation->Start(QPoint(0, 0));
    EXPECT_TRUE(TickToTheEnd().empty());
    EXPECT_EQ(Ends, 1);
}

TEST_F(PngAnimation, TakesTheSizeOfTheFirstFrame) {
    Animation->SetFrames(Frames(2, 1));
    EXPECT_EQ(Animation->size(), QSize(10, 6));
    TPngAnimationPic NoPicture = Frames(2, 1);
    NoPicture.Frames[0].Picture = TPngObject();
    Animation->SetFrames(NoPicture);
    EXPECT_EQ(Animation->size(), QSize(0, 0));
}

// The first Stop(true) comes before Start, so only the second one counts.
TEST_F(PngAnimation, StopFiresTheEndEventOnlyWhenAskedAndRunning) {
    Animation->SetFrames(Frames(2, 1));
    Animation->Stop(true);
    EXPECT_EQ(Ends, 0);
    Animation->Start(QPoint(0, 0));
    Animation->Stop(true);
    EXPECT_EQ(Ends, 1);
}

// A table with a running animation, its timer manager and its timer window, each of which can go first.
class TAnimatedTable {
public:
    // Members are declared window, manager, table, so default destruction runs table, then
    // manager, then window.
    enum TPart { Table, Manager, Window };

    TAnimatedTable() {
        FManager->SetTargetWindow(FWindow.get());
        // The animation belongs to FTable, so destroying the table deletes it, and Destroy clears
        // the pointer.
        Animation = new TTemplatePngAnimation(FTable.get());
        Animation->Attach(*FManager);
        // 500 frames of 10 ms last at least 5 s, far longer than each order is watched.
        Animation->SetFrames(Frames(500, 1, 10)); // 10 ms frames, far more than a test runs through
        Animation->Start(QPoint(0, 0));
    }
    void Destroy(TPart Part) {
        switch (Part) {
        case Table:
            FTable.reset();
            Animation = nullptr;
            break;
        case Manager:
            FManager.reset();
            break;
        case Window:
            FWindow.reset();
            break;
        }
    }

    TTemplatePngAnimation* Animation; // null once the table has gone

private:
    std::unique_ptr<TFormThreadSynForm> FWindow = std::make_unique<TFormThreadSynForm>();
    std::unique_ptr<TPluginThreadTimerMgr> FManager = std::make_unique<TPluginThreadTimerMgr>();
    std::unique_ptr<QWidget> FTable = std::make_unique<QWidget>();
};

// The order {Manager, Table, Window} reads "the manager, then the table, then the window".
std::string Describe(const std::array<TAnimatedTable::TPart, 3>& Order) {
    static const char* const Names[] = {"table", "manager", "window"};
    std::string Text;
    for (const TAnimatedTable::TPart Part : Order)
        Text += std::string(Text.empty() ? "" : ", then the ") + Names[Part];
    return "the " + Text;
}

// Whatever goes first, the rest keep running for a while without touching it; an animation that lost its
// manager or window stands still after the ticks already waiting.
TEST(PngAnimationTearDown, TheTableItsManagerAndItsWindowMayGoInAnyOrderWhileItRuns) {
    // The array starts sorted, so next_permutation walks through all 6 orders before returning
    // false.
    std::array<TAnimatedTable::TPart, 3> Order{TAnimatedTable::Table, TAnimatedTable::Manager,
                                               TAnimatedTable::Window};
    do {
        SCOPED_TRACE(Describe(Order));
        TAnimatedTable Running;
        // The animation must reach frame 3 through its real timer before anything is destroyed.
        ASSERT_TRUE(ProcessEventsUntil([&] { return Running.Animation->FrameIndex() >= 3; }));
        for (const TAnimatedTable::TPart Part : Order) {
            Running.Destroy(Part);
            // Flushes the posted events (the ticks already waiting) so the frame recorded next
            // comes after them.
            QCoreApplication::sendPostedEvents();
            const int Frame = Running.Animation ? Running.Animation->FrameIndex() : -1;
            // The condition never holds, so this always waits the full 60 ms, six frame intervals,
            // in which a live timer would move the frame on.
            ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(60));
            // Once the table has gone there is no animation to check, and the remaining steps only
            // have to complete without touching it.
            if (!Running.Animation) continue;
            EXPECT_TRUE(Running.Animation->IsRunning());
            EXPECT_EQ(Running.Animation->FrameIndex(), Frame);
        }
    } while (std::next_permutation(Order.begin(), Order.end()));
}

// Faces by skin state; the tests below use state 1 as the hover face and state 3 as the disabled
// face.
const std::array<QColor, 4> FaceColours{QColor(1, 1, 1), QColor(60, 0, 0), QColor(0, 60, 0),
                                        QColor(0, 0, 60)};

class AnimationButton : public testing::Test {
protected:
    void SetUp() override {
        for (int State = 0; State < 4; ++State)
            Skin.SetPicture(State,
                            PngPicture(PlainPicture(10, 6, FaceColours[static_cast<std::size_t>(State)])));
        Button->Attach(Manager);
        Button->SetSkin(&Skin);
        // The frames have no offsets, so the button stays put, and the 70 ms interval differs from
        // the skin's.
        Button->SetFrames(Frames(3, 1, 70, false));
    }
    void Enter() {
        QEnterEvent Event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(Button, &Event);
    }
    void Leave() {
        QEvent Event(QEvent::Leave);
        QApplication::sendEvent(Button, &Event);
    }
    // Samples the centre of the 10 x 6 face.
    QColor Face() { return Grab(*Button).pixelColor(5, 3); }
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    TPluginPictureButtonSkin Skin;
    TTemplateAnimationButton* Button = new TTemplateAnimationButton(&Table);
};

// After 3 ticks from frame 0 the three frames have wrapped round to frame 0.
TEST_F(AnimationButton, ShowingStartsTheIdleAnimationAndHidingStopsIt) {
    EXPECT_EQ(Button->size(), QSize(10, 6));
    EXPECT_FALSE(Button->Animating());
    Button->show();
    EXPECT_TRUE(Button->Animating());
    EXPECT_EQ(Button->Timer()->Interval(), 70);
    EXPECT_EQ(Face(), FrameColour(0));
    Button->TimerTick();
    Button->TimerTick();
    EXPECT_EQ(Face(), FrameColour(2));
    Button->TimerTick();
    EXPECT_EQ(Button->FrameIndex(), 0); // loops
    Button->hide();
    EXPECT_FALSE(Button->Animating());
}

// The tick moves the animation to frame 1, so the frame 0 seen after Leave shows a restart rather
// than a resume.
TEST_F(AnimationButton, HoverShowsTheHoverFaceAndLeavingRestartsAtFrameZero) {
    Button->show();
    Button->TimerTick();
    Enter();
    EXPECT_FALSE(Button->Animating());
    EXPECT_EQ(Face(), FaceColours[1]);
    Leave();
    EXPECT_TRUE(Button->Animating());
    EXPECT_EQ(Button->FrameIndex(), 0);
    EXPECT_EQ(Face(), FrameColour(0));
}

// Enabling the button again resumes the idle animation.
TEST_F(AnimationButton, DisabledShowsTheDisabledFaceWithoutAnimation) {
    Button->show();
    Button->setEnabled(false);
    EXPECT_FALSE(Button->Animating());
    EXPECT_EQ(Face(), FaceColours[3]);
    Button->setEnabled(true);
    EXPECT_TRUE(Button->Animating());
}

// SetPicture(nullptr) takes the size back to 0 x 0.
TEST(SinglePngImage, TakesThePictureSizeAndDrawsIt) {
    QWidget Table;
    auto* Image = new TTemplateSinglePngImage(&Table);
    const TPngObject Picture = PngPicture(PlainPicture(7, 9, Qt::magenta));
    Image->SetPicture(&Picture);
    EXPECT_EQ(Image->size(), QSize(7, 9));
    EXPECT_EQ(Grab(*Image).pixelColor(3, 3), QColor(Qt::magenta));
    Image->SetPicture(nullptr);
    EXPECT_EQ(Image->size(), QSize(0, 0));
}

} // namespace
