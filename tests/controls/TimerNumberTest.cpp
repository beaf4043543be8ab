// The turn clock: its count, its restart rules and its end, driven tick by tick; one run with the real
// timer thread.
#include "controls/ControlTestSupport.h"
#include "controls/PicNumberSkin.h"
#include "controls/TemplateTimerNumber.h"
#include "support/PluginThreadTimer.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// The fixture puts a clock on a bare table widget with a 40 x 30 background, three arrow pictures
// and a two-digit number at (4, 3). It attaches the clock to a timer manager and counts its OnEnd
// calls in Ends. Most tests call TimerTick by hand, so each call is one step of the count, and
// nothing waits on a thread. The parameterised suite shows a second ShowTimer over a running
// countdown. The last test lets a manager aimed at a real window deliver the ticks through the Qt
// event loop.
const QColor BackColour(40, 40, 40);

class TimerNumber : public testing::Test {
protected:
    void SetUp() override {
        TTemplateTimerNumber::TSkin Skin;
        Skin.Back = PngPicture(PlainPicture(40, 30, BackColour));
        for (int View = 0; View < 3; ++View)
            Skin.Arrow[static_cast<std::size_t>(View)] = PngPicture(PlainPicture(5 + View, 6, Qt::red));
        Skin.Digits = DigitSkin();
        TConfigTimerNumber Layout;
        Layout.Num.Pos = {4, 3};
        Layout.Num.TileSize = {CDigitWidth, CDigitHeight, 0};
        // Two digits, so a value of 7 is drawn as "07". PicInterval 1 puts the digits CDigitWidth
        // + 1 apart, which is the step the ReadDigits checks use.
        Layout.Num.Decimal = 2;
        Layout.Num.PicInterval = 1;
        // The arrow test expects the arrow at (300, 50), the second of these seat positions.
        Layout.SeatPos = {TConfigPos{100, 200}, TConfigPos{300, 50}, TConfigPos{10, 60}};
        Clock->SetSkin(Skin);
        Clock->SetLayout(Layout);
        Clock->Attach(Manager);
        // Ends separates a real end, or StopTimer(true) on a running clock, from the silent stops
        // that must leave it at 0.
        Clock->OnEnd = [this](TTemplateTimerNumber&) { ++Ends; };
    }
    // Ticks until the clock stops (at most Limit ticks); the values shown after each tick.
    std::vector<int> TickToTheEnd(int Limit = 100) {
        std::vector<int> Shown;
        while (Clock->Running() && Limit-- > 0) {
            Clock->TimerTick();
            // A value is kept only if the clock still runs after the tick, so the tick that stops
            // it adds nothing. From 3 to 0 the list is 2, 1, 0, and a fourth tick ends the run.
            if (Clock->Running()) Shown.push_back(Clock->CurrentValue());
        }
        return Shown;
    }
    void TickTimes(int Times) {
        for (int i = 0; i < Times; ++i)
            Clock->TimerTick();
    }
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    // Table is the Qt parent, so the clock is deleted with it and the fixture never deletes Clock
    // itself.
    TTemplateTimerNumber* Clock = new TTemplateTimerNumber(&Table);
    int Ends = 0;
};

TEST_F(TimerNumber, CountsDownToTheTargetThenEndsAndHides) {
    // The widget takes the size of the 40 x 30 background picture.
    Clock->ShowTimer(3, 0, TTemplateTimerNumber::CNumber, 256);
    EXPECT_TRUE(Clock->Running());
    EXPECT_FALSE(Clock->isHidden());
    EXPECT_EQ(Clock->size(), QSize(40, 30));
    EXPECT_EQ(TickToTheEnd(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Ends, 1);
    EXPECT_TRUE(Clock->isHidden());
    // Once the clock has ended, its key reads -1.
    EXPECT_EQ(Clock->Key(), -1);
    EXPECT_EQ(Clock->CurrentValue(), 0);
}

TEST_F(TimerNumber, CountsUpToo) {
    Clock->ShowTimer(1, 4, TTemplateTimerNumber::CNumber, 1);
    EXPECT_EQ(TickToTheEnd(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Ends, 1);
}

// Current, Mode and Key go to the second ShowTimer. ExpectedCurrent and ExpectedStart are the
// count and start value it must leave.
struct TRestartCase {
    const char* Name;
    std::int32_t Current, Mode, Key;
    std::int32_t ExpectedCurrent, ExpectedStart;
};

// GoogleTest finds this overload by argument lookup, so a failing case prints its name rather than
// raw bytes.
void PrintTo(const TRestartCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A countdown of key 256 that started at 15 and shows 14 when the second show comes.
class TimerRestart : public TimerNumber, public testing::WithParamInterface<TRestartCase> {};

TEST_P(TimerRestart, FollowsTheRestartRules) {
    const TRestartCase Case = GetParam();
    Clock->ShowTimer(15, 0, TTemplateTimerNumber::CNumber, 256);
    // One tick takes the count from 15 to 14, so a kept count (14) can be told from a restart at
    // the same value (15).
    TickTimes(1);
    ASSERT_EQ(Clock->CurrentValue(), 14);
    Clock->ShowTimer(Case.Current, 0, Case.Mode, Case.Key);
    EXPECT_EQ(Clock->CurrentValue(), Case.ExpectedCurrent);
    EXPECT_EQ(Clock->StartValue(), Case.ExpectedStart);
    EXPECT_TRUE(Clock->Running());
    EXPECT_EQ(Ends, 0);
}

// Reading the rows: with mode 1, the same value, a higher one or a higher one under key 257 leave
// the count at 14. A lower value, 10, under key 257 restarts it at 10. With mode 2, 20 or 30
// restarts the count there, but 15, one above the current 14 and equal to the start, does not. The
// lambda names each instance by Case.Name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shows, TimerRestart,
                         testing::Values(TRestartCase{"SameStartAgain", 15, 1, 256, 14, 15},
                                         TRestartCase{"HigherInNumberMode", 20, 1, 256, 14, 15},
                                         TRestartCase{"HigherInArrowMode", 20, 2, 256, 20, 20},
                                         TRestartCase{"OneAboveInArrowMode", 15, 2, 256, 14, 15},
                                         TRestartCase{"OtherKeyLower", 10, 1, 257, 10, 10},
                                         TRestartCase{"OtherKeyHigherInNumberMode", 30, 1, 257, 14, 15},
                                         TRestartCase{"OtherKeyHigherInArrowMode", 30, 2, 257, 30, 30}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TimerNumber, EqualValuesShowWithoutCounting) {
    // When the start equals the target, the value is shown but never counted, so no tick or end
    // follows.
    Clock->ShowTimer(5, 5, TTemplateTimerNumber::CNumber, 256);
    EXPECT_FALSE(Clock->Running());
    EXPECT_FALSE(Clock->isHidden());
    EXPECT_EQ(ReadDigits(Grab(*Clock), 4, 3, 2, CDigitWidth + 1), "05");
}

TEST_F(TimerNumber, HiddenModeStopsWithoutTheEndEvent) {
    Clock->ShowTimer(9, 0, TTemplateTimerNumber::CNumberAndArrow, 3 * 256 + 1, 1);
    // Switching the same clock to CHidden stops it and hides both it and its arrow, without an end
    // event.
    Clock->ShowTimer(9, 0, TTemplateTimerNumber::CHidden, 0);
    EXPECT_FALSE(Clock->Running());
    EXPECT_TRUE(Clock->isHidden());
    EXPECT_TRUE(Clock->ArrowImage().isHidden());
    EXPECT_EQ(Ends, 0);
}

TEST_F(TimerNumber, StopFiresTheEndEventOnlyWhenAskedAndRunning) {
    // The clock is not running yet, so even StopTimer(true) fires nothing.
    Clock->StopTimer(true);
    EXPECT_EQ(Ends, 0);
    Clock->ShowTimer(9, 0, TTemplateTimerNumber::CNumber, 1);
    Clock->StopTimer(true);
    EXPECT_EQ(Ends, 1);
    Clock->ShowTimer(9, 0, TTemplateTimerNumber::CNumber, 1);
    Clock->StopTimer(false);
    EXPECT_EQ(Ends, 1);
}

TEST_F(TimerNumber, ArrowModePointsAtTheTurnSeat) {
    Clock->ShowTimer(12, 0, TTemplateTimerNumber::CNumberAndArrow, 3 * 256 + 2, 1);
    const TTemplateSinglePngImage& Arrow = Clock->ArrowImage();
    // The arrow's parent is the table, not the clock, so its position is in table coordinates.
    EXPECT_EQ(Arrow.parentWidget(), &Table);
    EXPECT_FALSE(Arrow.isHidden());
    EXPECT_EQ(Arrow.pos(), QPoint(300, 50));
    EXPECT_EQ(Arrow.size(), QSize(6, 6));
    // Showing again in CNumber mode hides the arrow that CNumberAndArrow showed.
    Clock->ShowTimer(12, 0, TTemplateTimerNumber::CNumber, 256);
    EXPECT_TRUE(Arrow.isHidden());
}

TEST_F(TimerNumber, DrawsTheBackgroundAndThePaddedValue) {
    Clock->ShowTimer(7, 0, TTemplateTimerNumber::CNumber, 1);
    const QImage Shot = Grab(*Clock);
    SaveShot(Shot, "timer-number");
    // Pixel (0, 0) lies above and left of the digits at (4, 3), so it shows the background.
    EXPECT_EQ(Shot.pixelColor(0, 0), BackColour);
    EXPECT_EQ(ReadDigits(Shot, 4, 3, 2, CDigitWidth + 1), "07");
    TickTimes(1);
    EXPECT_EQ(ReadDigits(Grab(*Clock), 4, 3, 2, CDigitWidth + 1), "06");
}

TEST(TimerNumberRun, TheTimerThreadDrivesTheCountToItsEnd) {
    TFormThreadSynForm Window;
    TPluginThreadTimerMgr Manager;
    // Ticks come from the manager's thread and reach the clock through this window, so the loop
    // below must pump Qt events for the count to move.
    Manager.SetTargetWindow(&Window);
    QWidget Table;
    auto* Clock = new TTemplateTimerNumber(&Table);
    Clock->Attach(Manager);
    std::vector<int> Seen;
    bool Ended = false;
    Clock->OnEnd = [&](TTemplateTimerNumber&) { Ended = true; };
    // From 1 to 0, the count shows 1 before any tick, then 0, and ends on the next tick.
    Clock->ShowTimer(1, 0, TTemplateTimerNumber::CNumber, 5);
    const auto GiveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Ended && std::chrono::steady_clock::now() < GiveUp) {
        QCoreApplication::processEvents();
        // Only changes seen while running are recorded, so a value that persists across many loop
        // passes is listed once.
        if (Clock->Running() && (Seen.empty() || Seen.back() != Clock->CurrentValue()))
            Seen.push_back(Clock->CurrentValue());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Ended);
    EXPECT_EQ(Seen, (std::vector<int>{1, 0}));
}

} // namespace
