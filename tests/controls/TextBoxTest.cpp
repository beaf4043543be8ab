// The chat bubble and the task box: emoticon codes, wrapping by character, centring, the hide timer and
// the slide.
#include "base/TickDiff.h"
#include "controls/ControlTestSupport.h"
#include "controls/SkinFont.h"
#include "controls/TemplateChatBox.h"
#include "controls/TemplateTaskBox.h"
#include "platform/TickCount.h"
#include "support/PluginThreadTimer.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Text to scan, the position of the slash, and the code expected there, or -1.
struct TCodeCase {
    const char* Text;
    int Pos, Expected;
};

// A code is a slash at Pos followed by three digits worth less than 90. In "x/0123" read at 1,
// only "012" counts and the trailing "3" is ignored. Too few digits, a letter, a backslash or a
// value of 90 or more gives -1.
TEST(EmoticonCode, IsASlashWithThreeDigitsBelowNinety) {
    for (const TCodeCase Case : std::vector<TCodeCase>{{"/012", 0, 12},
                                                       {"/000", 0, 0},
                                                       {"/089", 0, 89},
                                                       {"/090", 0, -1},
                                                       {"/999", 0, -1},
                                                       {"/01a", 0, -1},
                                                       {"/a12", 0, -1},
                                                       {"/12", 0, -1},
                                                       {"x/0123", 1, 12},
                                                       {"x/0123", 0, -1},
                                                       {"\\012", 0, -1}})
        EXPECT_EQ(TTemplateWrappedText::EmoticonAt(QString::fromUtf8(Case.Text), Case.Pos), Case.Expected)
            << Case.Text << " at " << Case.Pos;
}

// The texts of the wrapped lines, emoticons written as their codes.
std::vector<std::string> LineTexts(const TTemplateWrappedText& Text) {
    std::vector<std::string> Lines;
    for (const auto& Line : Text.Lines()) {
        QString Joined;
        for (const auto& Item : Line.Items)
            Joined += Item.Text;
        Lines.push_back(Joined.toStdString());
    }
    return Lines;
}

// Four w's less one pixel holds three w's, so eight wrap as 3, 3 and 2. A width of exactly two
// characters holds two, so an exact fit counts as fitting. A line's width is the sum of its
// characters' advances, and its height is the font height.
TEST(WrappedText, WrapsAtTheLastCharacterThatFitsEvenInsideAWord) {
    TTemplateWrappedText Text;
    Text.SetFont(SkinFont(12, false));
    const QFontMetrics Metrics(Text.Font());
    Text.Wrap("wwwwwwww", Metrics.horizontalAdvance("w") * 4 - 1);
    EXPECT_EQ(LineTexts(Text), (std::vector<std::string>{"www", "www", "ww"}));
    Text.Wrap("牌局开始了", Metrics.horizontalAdvance("牌") * 2);
    EXPECT_EQ(LineTexts(Text), (std::vector<std::string>{"牌局", "开始", "了"}));
    EXPECT_EQ(Text.Lines()[0].Width, Metrics.horizontalAdvance("牌") + Metrics.horizontalAdvance("局"));
    EXPECT_EQ(Text.Lines()[0].Height, Text.FontHeight());
}

// Every character is wider than one pixel, yet each still gets a line of its own rather than an
// empty line.
TEST(WrappedText, AnItemWiderThanTheRectangleStillGetsALine) {
    TTemplateWrappedText Text;
    Text.SetFont(SkinFont(12, false));
    Text.Wrap("ab", 1);
    EXPECT_EQ(LineTexts(Text), (std::vector<std::string>{"a", "b"}));
}

// Without an emoticon size, "/012" stays four plain characters. With a size of 24 x 30, "a/012b"
// becomes three items, the middle one emoticon 12, and the line takes the emoticon's height of 30.
TEST(WrappedText, EmoticonsCountOnlyWithAnEmoticonSize) {
    TTemplateWrappedText Text;
    Text.SetFont(SkinFont(9, false));
    Text.Wrap("/012", 1000);
    ASSERT_EQ(Text.Lines().size(), 1u);
    EXPECT_EQ(Text.Lines()[0].Items.size(), 4u);
    Text.SetEmoticonSize(QSize(24, 30));
    Text.Wrap("a/012b", 1000);
    ASSERT_EQ(Text.Lines()[0].Items.size(), 3u);
    EXPECT_EQ(Text.Lines()[0].Items[1].Emoticon, 12);
    EXPECT_EQ(Text.Lines()[0].Height, 30);
}

// Red is 2 * Index + 10, from 10 to 188, so each of the 90 emoticons has its own colour and Found
// can tell them apart.
QColor EmoticonColour(int Index) {
    return QColor(Index * 2 + 10, 200, 40);
}

// Ninety plain 20 x 20 pictures, masked with 0xFF00FF, which none of their colours equals.
TBitmapImageList Emoticons() {
    TBitmapImageList List;
    List.SetSize(20, 20);
    for (int Index = 0; Index < 90; ++Index) {
        TCorvinBitmap Bitmap;
        Bitmap.Assign(PlainPicture(20, 20, EmoticonColour(Index)));
        List.AddMasked(Bitmap, 0xFF00FF);
    }
    return List;
}

const QColor BubbleColour(250, 250, 220);

// The text rectangle is 100 x 60 at (10, 10) on a 120 x 80 background. There are 5 pixels between
// lines and the bubble hides after 3000 ms. Table is the bubble's Qt parent and deletes it.
class ChatBox : public testing::Test {
protected:
    void SetUp() override {
        Layout.Rect = {10, 10, 100, 60};
        Layout.Font = {0x0000FF, 9, false};
        Layout.LineInterval = 5;
        Layout.ShowBoxMs = 3000;
        Bubble->Attach(Manager);
        Bubble->Configure(&EmoticonList, &Background, Layout);
    }
    // Where the emoticon of that index was drawn (its top-left corner), or (-1, -1).
    static QPoint Found(const QImage& Shot, int Index) {
        for (int y = 0; y < Shot.height(); ++y)
            for (int x = 0; x < Shot.width(); ++x)
                if (Shot.pixelColor(x, y) == EmoticonColour(Index)) return {x, y};
        return {-1, -1};
    }
    TBitmapImageList EmoticonList = Emoticons();
    TPngObject Background = PngPicture(PlainPicture(120, 80, BubbleColour));
    TConfigTextBox Layout;
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    TTemplateChatBox* Bubble = new TTemplateChatBox(&Table);
};

// The bubble takes the background's size. One emoticon is centred at x = 10 + (100 - 20) / 2 = 50
// and y = 10 + (60 - 20) / 2 = 30, and the corner shows the background.
TEST_F(ChatBox, CentresASingleLineBothWays) {
    EXPECT_EQ(Bubble->size(), QSize(120, 80));
    Bubble->ShowText("/001");
    const QImage Shot = Grab(*Bubble);
    EXPECT_EQ(Found(Shot, 1), QPoint(10 + (100 - 20) / 2, 10 + (60 - 20) / 2));
    EXPECT_EQ(Shot.pixelColor(0, 0), BubbleColour);
}

// A width of 45 holds two 20-pixel emoticons but not three. The block is 20 + 5 + 20 = 45 tall, so
// its top is 10 + 15 / 2 = 17. The lines start at the left edge, not centred.
TEST_F(ChatBox, StartsSeveralLinesAtTheLeftAndCentresTheBlock) {
    Layout.Rect.Width = 45;
    Bubble->Configure(&EmoticonList, &Background, Layout);
    Bubble->ShowText("/001/002/003");
    const QImage Shot = Grab(*Bubble);
    const int Top = 10 + (60 - (20 + 5 + 20)) / 2;
    EXPECT_EQ(Found(Shot, 1), QPoint(10, Top));
    EXPECT_EQ(Found(Shot, 2), QPoint(30, Top));
    EXPECT_EQ(Found(Shot, 3), QPoint(10, Top + 25));
}

TEST_F(ChatBox, LinesThatDoNotFitAreNotDrawn) {
    // The rectangle is 44 pixels tall, one short of the 45-pixel block, so the second line does
    // not fit. The expected top of 10 matches (44 - 45) / 2, which truncates to 0.
    Layout.Rect = {10, 10, 45, 44};
    Bubble->Configure(&EmoticonList, &Background, Layout);
    Bubble->ShowText("/001/002/003");
    const QImage Shot = Grab(*Bubble);
    EXPECT_EQ(Found(Shot, 1), QPoint(10, 10));
    EXPECT_EQ(Found(Shot, 3), QPoint(-1, -1));
}

// The test looks for pure red, the colour it expects from the layout's 0x0000FF. The lowest red
// row must fall within the emoticon's bottom FontHeight rows, so the character sits on the line's
// bottom.
TEST_F(ChatBox, TextSitsOnTheBottomOfALineWithAnEmoticon) {
    QFont Font = SkinFont(9, false);
    Bubble->ShowText("/004汉");
    const QImage Shot = Grab(*Bubble);
    SaveShot(Shot, "chat-box");
    const QPoint Emoticon = Found(Shot, 4);
    int Lowest = -1;
    for (int y = 0; y < Shot.height(); ++y)
        for (int x = Emoticon.x() + 20; x < Shot.width(); ++x)
            if (Shot.pixelColor(x, y) == QColor(255, 0, 0)) Lowest = y;
    EXPECT_GT(Lowest, Emoticon.y() + 20 - Bubble->Text().FontHeight());
    EXPECT_LT(Lowest, Emoticon.y() + 20);
}

// Text given to ShowText and the lines it must produce.
struct TBellCase {
    const char* Text;
    std::vector<std::string> Shown;
};

// With a leading bell, the bell and the last bracketed part are dropped: "a(b)c(d)" shows "a(b)c".
// Without a bracket the text is kept whole, and without a bell the brackets stay. A width of 1000
// keeps each case to one line.
TEST_F(ChatBox, ABellPrefixDropsItselfAndTheLastBracketedPart) {
    for (const TBellCase& Case : std::vector<TBellCase>{{"\aGood(来自 3)", {"Good"}},
                                                        {"\aa(b)c(d)", {"a(b)c"}},
                                                        {"\aNo bracket", {"No bracket"}},
                                                        {"Plain(kept)", {"Plain(kept)"}}}) {
        Layout.Rect.Width = 1000;
        Bubble->Configure(&EmoticonList, &Background, Layout);
        Bubble->ShowText(Case.Text);
        EXPECT_EQ(LineTexts(Bubble->Text()), Case.Shown) << Case.Text;
    }
}

// Neither text leaves anything to show, so the bubble stays hidden and its timer off.
TEST_F(ChatBox, AnEmptyTextOrABellWithOnlyABracketDoesNothing) {
    Bubble->ShowText("");
    Bubble->ShowText("\a(only)");
    EXPECT_TRUE(Bubble->isHidden());
    EXPECT_FALSE(Bubble->Timer()->Enabled());
}

// Showing enables the timer with ShowBoxMs as its interval. Calling TimerTick directly hides the
// bubble and disables the timer without waiting.
TEST_F(ChatBox, HidesWhenTheHideTimerFires) {
    Bubble->ShowText("你好");
    EXPECT_FALSE(Bubble->isHidden());
    EXPECT_TRUE(Bubble->Timer()->Enabled());
    EXPECT_EQ(Bubble->Timer()->Interval(), 3000);
    Bubble->TimerTick();
    EXPECT_TRUE(Bubble->isHidden());
    EXPECT_FALSE(Bubble->Timer()->Enabled());
}

// The box starts at Ini and moves 6 pixels per tick: -80 becomes -74, then -68, then -62. The next
// tick would pass End, so the box stops at -60 and the timer turns off. The cap of 20 ends the
// loop if the timer never stops.
TEST(TaskBox, SlidesSixPixelsATickToTheEndPointAndStays) {
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    auto* Box = new TTemplateTaskBox(&Table);
    const TPngObject Background = PngPicture(PlainPicture(80, 30, Qt::darkCyan));
    TConfigTaskBox Layout;
    Layout.Ini = {-80, 100};
    Layout.End = {-60, 100};
    Layout.Text = {5, 5, 70, 20};
    Layout.Font = {0xFFFFFF, 9, true};
    Layout.Interval = 20;
    Box->Attach(Manager);
    Box->Configure(&Background, Layout);
    // An empty text places the box at its start point but leaves it hidden.
    Box->ShowText("");
    EXPECT_EQ(Box->pos(), QPoint(-80, 100));
    EXPECT_TRUE(Box->isHidden());
    Box->ShowText("完成三个炸弹");
    EXPECT_FALSE(Box->isHidden());
    EXPECT_TRUE(Box->Timer()->Enabled());
    EXPECT_EQ(Box->Timer()->Interval(), 20);
    std::vector<int> Lefts;
    while (Box->Timer()->Enabled() && Lefts.size() < 20) {
        Box->TimerTick();
        Lefts.push_back(Box->x());
    }
    EXPECT_EQ(Lefts, (std::vector<int>{-74, -68, -62, -60}));
    EXPECT_FALSE(Box->isHidden());
    SaveShot(Grab(*Box), "task-box");
}

// The box's timer interval as each box's layout gives it: "ShowBoxMs" for the bubble, "Interval" for the
// task box.
void ConfigureInterval(TTemplateChatBox& Box, const TPngObject& Background, int Interval) {
    TConfigTextBox Layout;
    Layout.ShowBoxMs = Interval;
    // No emoticon list is given; only the interval matters here.
    Box.Configure(nullptr, &Background, Layout);
}

void ConfigureInterval(TTemplateTaskBox& Box, const TPngObject& Background, int Interval) {
    TConfigTaskBox Layout;
    Layout.Interval = Interval;
    Box.Configure(&Background, Layout);
}

// Intervals configured one after the other, and the timer interval that must result.
struct TIntervalCase {
    std::vector<int> Configured; // one configuration after the other
    int Expected;
};

template <typename TBox> class BoxInterval : public testing::Test {
protected:
    QWidget Table;
    TPluginThreadTimerMgr Manager;
    const TPngObject Background = PngPicture(PlainPicture(40, 20, Qt::gray));
};

using TBoxes = testing::Types<TTemplateChatBox, TTemplateTaskBox>;
TYPED_TEST_SUITE(BoxInterval, TBoxes);

// As the cases show, a positive interval is used, a first interval of zero or less gives 1000, a
// later one of zero or less keeps the previous value, and 250 replaces 3000. Each case runs with
// Attach both before and after configuring, and the timer must be stopped either way.
TYPED_TEST(BoxInterval, IsTheConfiguredOneWhetherConfiguredBeforeOrAfterAttaching) {
    const std::vector<TIntervalCase> Cases = {
        {{3000}, 3000}, {{0}, 1000}, {{-5}, 1000}, {{3000, 0}, 3000}, {{3000, -1}, 3000}, {{3000, 250}, 250},
    };
    for (const bool AttachFirst : {true, false})
        for (const TIntervalCase& Case : Cases) {
            SCOPED_TRACE(testing::Message() << (AttachFirst ? "attached first" : "configured first") << ", "
                                            << testing::PrintToString(Case.Configured));
            auto* Box = new TypeParam(&this->Table);
            if (AttachFirst) Box->Attach(this->Manager);
            for (const int Interval : Case.Configured)
                ConfigureInterval(*Box, this->Background, Interval);
            if (!AttachFirst) Box->Attach(this->Manager);
            ASSERT_NE(Box->Timer(), nullptr);
            EXPECT_EQ(Box->Timer()->Interval(), Case.Expected);
            EXPECT_FALSE(Box->Timer()->Enabled());
            // Each box is deleted at once, so the next case starts without leftovers on Table.
            delete Box;
        }
}

// A real timer driven through a sync window. After 80 ms the bubble is still shown. The second
// text restarts the countdown, and the bubble must not hide sooner than 300 ms after that
// restart's start tick.
TEST(ChatBoxRun, ConfiguredBeforeAttachingItHidesShowBoxMsAfterTheLastText) {
    TFormThreadSynForm Window;
    TPluginThreadTimerMgr Manager;
    Manager.SetTargetWindow(&Window);
    QWidget Table;
    auto* Bubble = new TTemplateChatBox(&Table);
    const TPngObject Background = PngPicture(PlainPicture(40, 20, BubbleColour));
    ConfigureInterval(*Bubble, Background, 300);
    Bubble->Attach(Manager);
    Bubble->ShowText("你好");
    // A condition that is never true just runs the event loop for 80 ms.
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(80));
    ASSERT_FALSE(Bubble->isHidden());
    Bubble->ShowText("再见");
    const std::uint32_t Shown = Bubble->Timer()->StartTick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Bubble->isHidden(); }));
    EXPECT_GE(TickDiff(Shown, GetTickCount()), 300u);
}

} // namespace
