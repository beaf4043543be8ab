// The translucent animation: its blend formula, its drawing over the table and its frames; the match tips
// with their caption, their check timer and their tips file.
#include "base/GbkText.h"
#include "controls/ControlTestSupport.h"
#include "controls/TemplateRushTips.h"
#include "controls/TemplateTransAnimation.h"
#include "platform/ErrorReporter.h"
#include "support/PluginThreadTimer.h"
#include "support/PluginThreadTimerMgr.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// TransBlend is checked against worked numbers first. Then a TTemplateTransAnimation is drawn over
// a TSurface table of colour (0, 100, 200), and the grabbed pixels are read back. Each frame holds
// an offset, a tick count and two alphas: KeyAlpha for pixels of the bitmap's key colour and
// OtherAlpha for the rest. The fixture starts a two-frame list at (30, 40) and ticks by hand. The
// tips tests check the caption animation TTemplateRushTips builds and how ShowMessage lays out
// text. They also check which tips come due, using a tips file written to a temporary folder and a
// tick count the test sets itself.
struct TBlendCase {
    int Alpha, Pixel, Background, Expected;
};

TEST(TransBlend, MixesByTheFormula) {
    // Every expected value follows (Alpha * Pixel + (255 - Alpha) * Background + 255) / 256 with
    // integer division. For example, (0, 200, 10) gives (0 + 2550 + 255) / 256 = 10, so alpha 0
    // gives back the background and alpha 255 the pixel.
    for (const TBlendCase Case : std::vector<TBlendCase>{{0, 200, 10, 10},
                                                         {255, 200, 10, 200},
                                                         {255, 0, 255, 0},
                                                         {127, 255, 0, 127},     // (127*255 + 255) / 256
                                                         {128, 0, 255, 127},     // (127*255 + 255) / 256
                                                         {1, 255, 0, 1},         // (255 + 255) / 256
                                                         {254, 0, 255, 1},       // (255 + 255) / 256
                                                         {100, 100, 100, 100},   // (25500 + 255) / 256
                                                         {50, 200, 100, 120}}) { // (10000+20500+255)/256
        // The cases are ints for easy listing and are narrowed to bytes here. The streamed inputs
        // name the failing case.
        EXPECT_EQ(TransBlend(static_cast<std::uint8_t>(Case.Alpha), static_cast<std::uint8_t>(Case.Pixel),
                             static_cast<std::uint8_t>(Case.Background)),
                  Case.Expected)
            << Case.Alpha << " " << Case.Pixel << " " << Case.Background;
    }
}

// A 20 x 10 bitmap: black (the key colour, from the top-left pixel) with a white square in the middle.
TCorvinBitmap KeyedBitmap() {
    // The key colour is taken from the top-left pixel, so black must fill that corner.
    QImage Picture = PlainPicture(20, 10, Qt::black);
    // The white square covers x 8 to 11 and y 3 to 6, the only pixels that are not of the key
    // colour.
    for (int y = 3; y < 7; ++y)
        for (int x = 8; x < 12; ++x)
            Picture.setPixelColor(x, y, Qt::white);
    TCorvinBitmap Bitmap;
    Bitmap.Assign(Picture);
    return Bitmap;
}

// A table whose surface is one colour, painted by itself.
class TSurface : public QWidget {
public:
    explicit TSurface(QColor Colour) : FColour(Colour) { resize(200, 100); }

protected:
    // The table paints itself, so Table.grab() shows its colour under and around the animation
    // child.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), FColour); }

private:
    QColor FColour;
};

class TransAnimation : public testing::Test {
protected:
    void SetUp() override {
        Animation->Attach(Manager);
        Animation->OnEnd = [this](TTemplateTransAnimation&) { ++Ends; };
    }
    void Play(std::uint8_t KeyAlpha, std::uint8_t OtherAlpha) {
        // The frames are X, Y, Ticks, KeyAlpha, OtherAlpha at an interval of 80. The first frame
        // lasts one tick at offset (5, 7), the second two ticks at (6, 8), fully transparent.
        Animation->SetFrames({&Bitmap, 80, {{5, 7, 1, KeyAlpha, OtherAlpha}, {6, 8, 2, 0, 0}}});
        Animation->Start(QPoint(30, 40));
    }
    // The frame list keeps a pointer to this bitmap, so it is a member that lives as long as the
    // animation.
    TCorvinBitmap Bitmap = KeyedBitmap();
    TSurface Table{QColor(0, 100, 200)};
    TPluginThreadTimerMgr Manager;
    TTemplateTransAnimation* Animation = new TTemplateTransAnimation(&Table);
    int Ends = 0;
};

TEST_F(TransAnimation, KeyAlphaZeroShowsOnlyTheOtherPixelsOpaque) {
    Play(0, 255);
    // The position is the start (30, 40) plus the first frame's offset (5, 7), and the size is the
    // bitmap's 20 x 10.
    EXPECT_EQ(Animation->geometry(), QRect(35, 47, 20, 10));
    const QImage Shot = Table.grab().toImage();
    SaveShot(Shot, "trans-animation");
    // Table pixel (35, 47) is bitmap pixel (0, 0), black and of the key colour. With key alpha 0
    // the table shows through.
    EXPECT_EQ(Shot.pixelColor(35, 47), QColor(0, 100, 200));
    // Table pixel (45, 51) is bitmap pixel (10, 4), inside the white square, drawn at alpha 255.
    EXPECT_EQ(Shot.pixelColor(45, 51), QColor(255, 255, 255));
}

TEST_F(TransAnimation, BlendsBothKindsOfPixelsOverTheTable) {
    Play(128, 64);
    const QImage Shot = Table.grab().toImage();
    const auto Mix = [](int Alpha, int Pixel, int Under) {
        return TransBlend(static_cast<std::uint8_t>(Alpha), static_cast<std::uint8_t>(Pixel),
                          static_cast<std::uint8_t>(Under));
    };
    // Bitmap pixel (1, 1) is black, mixed channel by channel over (0, 100, 200) with the key alpha
    // 128.
    EXPECT_EQ(Shot.pixelColor(36, 48), QColor(Mix(128, 0, 0), Mix(128, 0, 100), Mix(128, 0, 200)));
    EXPECT_EQ(Shot.pixelColor(45, 51), QColor(Mix(64, 255, 0), Mix(64, 255, 100), Mix(64, 255, 200)));
    // (20, 20) lies outside the animation at (35, 47), so the table's colour is untouched there.
    EXPECT_EQ(Shot.pixelColor(20, 20), QColor(0, 100, 200));
}

TEST_F(TransAnimation, PlaysItsFramesAndEnds) {
    Play(0, 255);
    Animation->TimerTick();
    EXPECT_EQ(Animation->FrameIndex(), 1);
    // The second frame's offset (6, 8) is applied to the same start (30, 40), not to the first
    // frame's place.
    EXPECT_EQ(Animation->pos(), QPoint(36, 48));
    Animation->TimerTick();
    EXPECT_TRUE(Animation->IsRunning());
    Animation->TimerTick();
    // The second frame lasts two ticks, so the run is still going after tick 2 and ends on tick 3.
    EXPECT_FALSE(Animation->IsRunning());
    EXPECT_TRUE(Animation->isHidden());
    EXPECT_EQ(Ends, 1);
    // The second Start runs only if the first returned true, so this passes only if two
    // back-to-back starts do not both report success.
    EXPECT_FALSE(Animation->Start(QPoint()) && Animation->Start(QPoint()));
}

TEST_F(TransAnimation, AnEmptyBitmapIsReportedAsAnInvalidPicture) {
    std::vector<std::string> Reported;
    // The previous reporter is restored before the ASSERT below. A failing ASSERT returns at once
    // and would otherwise leave the capture in place.
    const TErrorReporter Previous =
        SetErrorReporter([&](const std::string& Message) { Reported.push_back(Message); });
    const TCorvinBitmap Empty;
    Animation->SetFrames({&Empty, 80, {{0, 0, 1, 0, 255}}});
    // The report comes from painting in Table.grab(), and the widget needs an area for a paint to
    // reach it.
    Animation->resize(10, 10);
    Animation->Start(QPoint());
    Table.grab();
    SetErrorReporter(Previous);
    ASSERT_FALSE(Reported.empty());
    EXPECT_EQ(Reported.front(), "非法图片");
}

TEST(TransBlendFrame, RefusesABackgroundOfAnotherSize) {
    QImage Background(5, 5, QImage::Format_RGB32);
    // The 5 x 5 background does not match the 20 x 10 bitmap, and BlendFrame throws rather than
    // blend.
    EXPECT_THROW(TTemplateTransAnimation::BlendFrame(Background, KeyedBitmap(), {}), std::runtime_error);
}

// ---- Match tips ----

TEST(RushTipsCaption, RisesFadesInHoldsAndFadesOut) {
    TTemplateRushTips Tips;
    const TTransAnimationPic& Caption = Tips.CaptionAnimation();
    ASSERT_EQ(Caption.Frames.size(), 51u);
    EXPECT_EQ(Caption.Interval, 80);
    EXPECT_EQ(Caption.Bitmap, &Tips.TextBitmap());
    struct TFrameCase {
        int Index, Y, Ticks, KeyAlpha, OtherAlpha;
    };
    // In the sampled frames, Y falls 5 per frame (-120 at frame 24, -250 at frame 50). The alphas
    // climb 5 and 10 per frame up to frame 25, which shows 127 and 255 for 20 ticks. They then
    // mirror back down (frame 26 equals frame 24) to 0 at frame 50.
    for (const TFrameCase F : std::vector<TFrameCase>{{0, 0, 1, 0, 0},
                                                      {1, -5, 1, 5, 10},
                                                      {24, -120, 1, 120, 240},
                                                      {25, -125, 20, 127, 255},
                                                      {26, -130, 1, 120, 240},
                                                      {50, -250, 1, 0, 0}}) {
        const TTransAnimationFrame& Frame = Caption.Frames[static_cast<std::size_t>(F.Index)];
        EXPECT_EQ(Frame.X, 50) << F.Index;
        EXPECT_EQ(Frame.Y, F.Y) << F.Index;
        EXPECT_EQ(Frame.Ticks, F.Ticks) << F.Index;
        EXPECT_EQ(Frame.KeyAlpha, F.KeyAlpha) << F.Index;
        EXPECT_EQ(Frame.OtherAlpha, F.OtherAlpha) << F.Index;
    }
    EXPECT_EQ(Tips.TextBitmap().Width(), 500);
    EXPECT_EQ(Tips.TextBitmap().Height(), 40);
}

// The columns of the text bitmap that have yellow pixels in rows [Top, Bottom).
std::vector<bool> YellowColumns(const TCorvinBitmap& Bitmap, int Top, int Bottom) {
    const QImage Picture = Bitmap.AssignTo();
    std::vector<bool> Columns(static_cast<std::size_t>(Picture.width()), false);
    for (int y = Top; y < Bottom; ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if (Picture.pixelColor(x, y) == QColor(Qt::yellow)) Columns[static_cast<std::size_t>(x)] = true;
    return Columns;
}

int FirstColumn(const std::vector<bool>& Columns) {
    for (std::size_t x = 0; x < Columns.size(); ++x)
        if (Columns[x]) return static_cast<int>(x);
    // -1 means no column in the range had yellow.
    return -1;
}

TEST(RushTipsMessage, ShowsLinesSplitAtBackticksWithSpacesCentredOnTheFirstLine) {
    QWidget Table;
    Table.resize(1024, 734);
    TPluginThreadTimerMgr Manager;
    auto* Tips = new TTemplateRushTips(&Table);
    Tips->Attach(Manager);
    // The backtick splits the message into two lines, "WWWW WWWW" and "II", and the underscore
    // becomes a space.
    Tips->ShowMessage("WWWW_WWWW`II");
    const TCorvinBitmap& Text = Tips->TextBitmap();
    // One line gives a height of 40 and two lines give 60: 10 rows of margin above and below, and
    // 20 rows per line (10 to 30 and 30 to 50).
    EXPECT_EQ(Text.Height(), 60);
    EXPECT_EQ(Tips->size(), QSize(500, 60));
    EXPECT_TRUE(Tips->IsRunning());
    // The 50 is the X offset that every caption frame carries.
    EXPECT_EQ(Tips->pos(), QPoint(203 + 50, 380));
    SaveShot(Text.AssignTo(), "rush-tips-text");
    QFont Font("宋体");
    Font.setPixelSize(16);
    Font.setBold(true);
    const QFontMetrics Metrics(Font);
    // Start is where the first line begins when centred in 500 columns. The second line is
    // expected at the same column although "II" is narrower. Both checks allow 2 pixels.
    const int Start = (500 - Metrics.horizontalAdvance("WWWW WWWW")) / 2;
    const std::vector<bool> First = YellowColumns(Text, 10, 30);
    const std::vector<bool> Second = YellowColumns(Text, 30, 50);
    EXPECT_NEAR(FirstColumn(First), Start, 2);
    EXPECT_NEAR(FirstColumn(Second), Start, 2);
    // The underscore became a space: nothing is drawn between the two words.
    const int GapStart = Start + Metrics.horizontalAdvance("WWWW") + 1;
    const int GapEnd = Start + Metrics.horizontalAdvance("WWWW ") - 1;
    for (int x = GapStart; x < GapEnd; ++x)
        EXPECT_FALSE(First[static_cast<std::size_t>(x)]) << x;
    // Rows 0 to 9 are the top margin, and nothing yellow may be drawn there.
    EXPECT_TRUE(YellowColumns(Text, 0, 10) == std::vector<bool>(500, false));
}

// A tips file in a folder of its own, and a clock the test moves by hand.
class RushTips : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs and separate tests from sharing a tips
        // file. TearDown deletes the folder.
        Folder = std::filesystem::temp_directory_path() /
                 ("controls-rush-tips-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Folder / "RushTips");
        // The file declares gb2312, so its text is converted before writing. It holds three hints:
        // 10 s, 5 s, and 6 s with an empty message, in that order.
        std::ofstream(Folder / "RushTips" / "Match7.xml") << Utf8ToGbk(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n"
            "<Match><LevelID2><Round1><Placing3>"
            "<Hint1 Sec=\"10\" Msg=\"十秒\"/><Hint2 Sec=\"5\" Msg=\"五秒\"/><Hint3 Sec=\"6\" Msg=\"\"/>"
            "</Placing3></Round1></LevelID2></Match>\n");
        // The folder string gets a trailing separator.
        Tips->SetTipsFolder(Folder.string() + "/");
        // Elapsed time is read from Tick, which each test moves by hand instead of waiting.
        Tips->SetTickSource([this] { return Tick; });
        Tips->Attach(Manager);
        Tips->OnEnd = [this](TTemplateTransAnimation&) { ++Captions; };
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    void Configure() { Tips->Configure({true, 7, 2}); }
    // Plays the running caption to its end.
    void FinishCaption() {
        // The 200-tick cap stops a caption that never ends from hanging the test.
        for (int i = 0; i < 200 && Tips->IsRunning(); ++i)
            Tips->TimerTick();
    }
    std::filesystem::path Folder;
    std::uint32_t Tick = 1000;
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    TTemplateRushTips* Tips = new TTemplateRushTips(&Table);
    int Captions = 0;
};

TEST_F(RushTips, NothingHappensBeforeTheConfiguration) {
    Tips->SetRound(1, 3);
    Tips->Clock(true);
    EXPECT_FALSE(Tips->HasTipsStore());
    // ClockStart 0 is what a clock that never started reports.
    EXPECT_EQ(Tips->ClockStart(), 0u);
    EXPECT_FALSE(Tips->CheckTimer()->Enabled());
}

TEST_F(RushTips, DueTipsAreShownInFileOrderOneCaptionAtATime) {
    Configure();
    Tips->SetRound(1, 3);
    ASSERT_EQ(Tips->Tips().size(), 3u);
    Tips->Clock(true);
    EXPECT_EQ(Tips->ClockStart(), 1000u);
    EXPECT_TRUE(Tips->CheckTimer()->Enabled());
    // 4999 ms is under the earliest hint (5 s), so nothing is due yet.
    Tick += 4999;
    Tips->CheckTick();
    EXPECT_EQ(Tips->ShownCount(), 0);
    Tick += 6000; // 10.999 s: both due
    Tips->CheckTick();
    // Only one caption plays at a time. The first hint in the file (10 s) is shown before the 5 s
    // one, although the 5 s hint came due earlier.
    EXPECT_EQ(Tips->ShownCount(), 1);
    EXPECT_TRUE(Tips->Tips()[0].Shown);
    EXPECT_TRUE(Tips->IsRunning());
    Tips->CheckTick(); // the caption still plays
    EXPECT_EQ(Tips->ShownCount(), 1);
    FinishCaption();
    EXPECT_EQ(Captions, 1);
    Tips->CheckTick();
    EXPECT_TRUE(Tips->Tips()[1].Shown);
    FinishCaption();
    Tips->CheckTick(); // the empty message counts as shown without a caption
    EXPECT_EQ(Tips->ShownCount(), 3);
    EXPECT_FALSE(Tips->IsRunning());
    // Two captions played, because the third hint, with an empty message, counted as shown without
    // one.
    EXPECT_EQ(Captions, 2);
}

TEST_F(RushTips, ANewRoundReloadsTheTipsAndTheClockRestartsOnTrue) {
    Configure();
    Tips->SetRound(1, 3);
    Tips->Clock(true);
    Tick += 20000;
    Tips->CheckTick();
    // After 20 s all three hints are due, but a single check shows only one.
    EXPECT_EQ(Tips->ShownCount(), 1);
    Tips->SetRound(1, 3); // same round: nothing
    EXPECT_EQ(Tips->ShownCount(), 1);
    Tips->SetRound(2, 3); // a round the file lacks falls back to the last one there is
    EXPECT_EQ(Tips->ShownCount(), 0);
    Tips->Clock(false);
    EXPECT_EQ(Tips->ClockStart(), 1000u);
    Tips->Clock(true);
    // Clock(false) left the start at 1000. Clock(true) restarts it at the current tick, 1000 +
    // 20000.
    EXPECT_EQ(Tips->ClockStart(), 21000u);
}

TEST_F(RushTips, AClockStartedAtTickZeroCountsFromOne) {
    Configure();
    Tick = 0;
    Tips->Clock(false);
    // Tick 0 is stored as 1, since 0 reads as a clock that never started.
    EXPECT_EQ(Tips->ClockStart(), 1u);
}

TEST_F(RushTips, TheElapsedTimeSurvivesTheTickCountWrapping) {
    Configure();
    Tips->SetRound(1, 3);
    Tick = 0xFFFFF000u;
    Tips->Clock(true);
    Tick = 0x2000u; // about 12.3 s later, after the wrap
    // Unsigned subtraction wraps: 0x2000 - 0xFFFFF000 = 0x3000 = 12288 ms, past the 10 s and 5 s
    // hints, so one caption is shown.
    Tips->CheckTick();
    EXPECT_EQ(Tips->ShownCount(), 1);
}

} // namespace
