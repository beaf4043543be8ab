// The bulletin banner: its queue, the layout of a text, the timer's ticks, the click, the blend into the
// table and a flood of bulletins.
#include "cardview/RedSkin.h"
#include "controls/ControlTestSupport.h"
#include "controls/TemplateTransAnimation.h"
#include "panels/BulletinSurface.h"
#include "panels/PluginBulletin.h"
#include "panels/ShowBltLayout.h"
#include "panels/ShowBltQueue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>

#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

// Both ends are included, so Numbered(2, 6) is 公告2 to 公告6, and From greater than To gives no
// texts.
TTexts Numbered(int From, int To) {
    TTexts Texts;
    for (int Number = From; Number <= To; ++Number)
        Texts.push_back("公告" + std::to_string(Number));
    return Texts;
}

TEST(ShowBltQueue, KeepsTheNewestTextsUpToItsCapacity) {
    struct TCase {
        int Capacity, Pushed;
        TTexts Kept;
    };
    for (const TCase& Case : std::vector<TCase>{{5, 3, Numbered(1, 3)},
                                                {5, 5, Numbered(1, 5)},
                                                {5, 6, Numbered(2, 6)},
                                                {1, 3, Numbered(3, 3)},
                                                {0, 3, {}},
                                                {-4, 3, {}}}) {
        TShowBltQueue Queue;
        Queue.SetCapacity(Case.Capacity);
        for (const std::string& Text : Numbered(1, Case.Pushed))
            EXPECT_EQ(Queue.Push(Text), Case.Capacity > 0);
        EXPECT_EQ(Queue.Texts(), Case.Kept) << Case.Capacity << " " << Case.Pushed;
        EXPECT_EQ(Queue.Count(), static_cast<int>(Case.Kept.size()));
    }
}

TEST(ShowBltQueue, TakesTheOldestFirstAcrossTheEndOfTheRing) {
    TShowBltQueue Queue;
    Queue.SetCapacity(3);
    TTexts Taken;
    // Four rounds around a ring of four slots, dropping one text in each.
    for (int Round = 0; Round < 4; ++Round) {
        for (const std::string& Text : Numbered(Round * 10, Round * 10 + 3))
            Queue.Push(Text);
        Taken.push_back(Queue.Pop());
    }
    // Each round pushes four texts into three slots, so the first text of the round is dropped:
    // round 0 keeps 1, 2 and 3 and pops 公告1; round 1 drops 2, 3, 10 and 12 leaves 11, 12, 13, and
    // pops 公告11; the same happens in rounds 2 and 3.
    EXPECT_EQ(Taken, (TTexts{"公告1", "公告11", "公告21", "公告31"}));
    EXPECT_EQ(Queue.Texts(), (TTexts{"公告32", "公告33"}));
    Queue.Pop();
    Queue.Pop();
    EXPECT_TRUE(Queue.Empty());
    // Popping an empty queue gives an empty string rather than failing.
    EXPECT_EQ(Queue.Pop(), "");
}

TEST(ShowBltQueue, ANewCapacityKeepsTheNewestTexts) {
    TShowBltQueue Queue;
    for (const std::string& Text : Numbered(1, 5))
        Queue.Push(Text);
    Queue.SetCapacity(2);
    // Shrinking to 2 keeps the newest two, 4 and 5; after growing to 4, pushing 6 to 8 overflows
    // by one and drops 4.
    EXPECT_EQ(Queue.Texts(), Numbered(4, 5));
    Queue.SetCapacity(4);
    for (const std::string& Text : Numbered(6, 8))
        Queue.Push(Text);
    EXPECT_EQ(Queue.Texts(), Numbered(5, 8));
    Queue.SetCapacity(0);
    EXPECT_TRUE(Queue.Empty());
}

// ---- Layout of one text ----

QString Repeat(const QString& Text, int Times) {
    return Text.repeated(Times);
}

int Advance(const TShowBltStyle& Style, const QString& Text) {
    // Pixel width of the text in the banner's font, the measure that BreakShowBltText wraps by.
    return QFontMetrics(ShowBltFont(Style)).horizontalAdvance(Text);
}

TEST(ShowBltLayout, ALongTextWrapsAtTheBannerWidth) {
    TShowBltStyle Style;
    Style.Width = 931;
    const QString Text = Repeat(u"中"_qs, 100);
    // 734 is the most height the lines may take: the table's height.
    const std::vector<QString> Lines = BreakShowBltText(Text, Style, 734);
    ASSERT_GT(Lines.size(), 1u);
    QString Joined;
    for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
        const int Width = Advance(Style, Lines[Index]);
        EXPECT_LE(Style.LeftMargin + Width, Style.Width - Style.RightMargin) << Index;
        // Every line but the last is full: one more character would not fit.
        if (Index + 1 < Lines.size()) {
            EXPECT_GT(Style.LeftMargin + Width + Advance(Style, u"中"_qs), Style.Width - Style.RightMargin);
        }
        Joined += Lines[Index];
    }
    // Joining the lines gives back the whole text, so wrapping neither loses nor adds characters.
    EXPECT_EQ(Joined, Text);
}

TEST(ShowBltLayout, OnlyLineEndCharactersOverflowTheLine) {
    // Ten characters fill the line exactly, so whatever comes next overflows it.
    TShowBltStyle Style;
    // The width is margins plus exactly ten 中, so a line holds ten of them and no more.
    Style.Width = Style.LeftMargin + Style.RightMargin + 10 * Advance(Style, u"中"_qs);
    const QString Full = Repeat(u"中"_qs, 10);
    struct TCase {
        QString Next;
        std::vector<QString> Lines;
    };
    std::vector<TCase> Cases;
    for (const QString& End :
         {u"，"_qs, u"。"_qs, u"！"_qs, u"？"_qs, u","_qs, u"."_qs, u"!"_qs, u"?"_qs, u"、"_qs})
        Cases.push_back({End, {Full + End, u"下"_qs}});
    // A blank overflows too, and the line is trimmed of it.
    Cases.push_back({u" "_qs, {Full, u"下"_qs}});
    for (const QString& Other : {u"中"_qs, u"a"_qs, u"："_qs, u";"_qs, u"…"_qs})
        Cases.push_back({Other, {Full, Other + u"下"_qs}});
    for (const TCase& Case : Cases)
        EXPECT_EQ(BreakShowBltText(Full + Case.Next + u"下"_qs, Style, 734), Case.Lines)
            << Case.Next.toStdString();
    // Line-end characters overflow into the right margin only as far as the banner's edge.
    const int InMargin = Style.RightMargin / Advance(Style, u"。"_qs);
    ASSERT_GE(InMargin, 1);
    const QString Stops = Repeat(u"。"_qs, InMargin + 2);
    EXPECT_EQ(BreakShowBltText(Full + Stops + u"下"_qs, Style, 734),
              (std::vector<QString>{Full + Repeat(u"。"_qs, InMargin), u"。。下"_qs}));
}

TEST(ShowBltLayout, SkipsLineBreaksAndDropsBlankLines) {
    TShowBltStyle Style;
    Style.Width = 931;
    // \r\n is dropped without a break, joining the two words; text made only of line breaks gives
    // no lines, and zero width gives none either.
    EXPECT_EQ(BreakShowBltText(u"欢迎\r\n光临"_qs, Style, 734), std::vector<QString>{u"欢迎光临"_qs});
    EXPECT_TRUE(BreakShowBltText(u"\r\n\r\n"_qs, Style, 734).empty());
    EXPECT_TRUE(BreakShowBltText(u"公告"_qs, TShowBltStyle{.Width = 0}, 734).empty());
}

TEST(ShowBltLayout, TheBannerHoldsItsLinesCentredOnePitchApart) {
    TShowBltStyle Style;
    Style.Width = 931;
    EXPECT_EQ(ShowBltLinePitch(Style), 33);
    const std::vector<QString> Lines = {u"第一行公告"_qs, u"第二行"_qs, u"三"_qs};
    const TCorvinBitmap Banner = DrawShowBlt(Lines, Style);
    // Three pitches of 33 plus 10 + 9 - 8 makes 110 pixels; the ink search below starts at y = 10,
    // the top margin.
    ASSERT_EQ(QSize(Banner.Width(), Banner.Height()), QSize(931, 3 * 33 + 10 + 9 - 8));
    const QImage Picture = Banner.AssignTo();
    // The ink of each line: centred, and within its own line pitch below the top margin.
    for (int Line = 0; Line < 3; ++Line) {
        // Bounds of the red pixels found within the line's own pitch band; if none are found,
        // Right stays -1 and the assertion below fails.
        int Left = Picture.width(), Right = -1, Top = Picture.height(), Bottom = -1;
        for (int y = 10 + Line * 33; y < 10 + (Line + 1) * 33 && y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x)
                if (Picture.pixelColor(x, y) == QColor(255, 0, 0)) {
                    Left = std::min(Left, x);
                    Right = std::max(Right, x);
                    Top = std::min(Top, y);
                    Bottom = std::max(Bottom, y);
                }
        ASSERT_GE(Right, 0) << Line;
        // Centred within 4 pixels: the gap on the left matches the gap on the right.
        EXPECT_NEAR(Left, Picture.width() - 1 - Right, 4) << Line;
        EXPECT_GE(Top, 10 + Line * 33) << Line;
        EXPECT_LT(Bottom, 10 + Line * 33 + 28) << Line;
    }
    // The corner carries no ink, only the background colour.
    EXPECT_EQ(Picture.pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(ShowBltLayout, BadStylesAndHugeTextsStayWithinTheHeightGiven) {
    // 200000 characters, several times too many to fit into 300 pixels at any usual size.
    const QString Huge = Repeat(u"公告内容"_qs, 50000);
    std::vector<TShowBltStyle> Styles(6);
    Styles[0].Width = 931;
    Styles[1].Width = 20; // narrower than its margins: one character a line
    Styles[2].FontHeight = 0;
    Styles[3].FontHeight = 25;
    Styles[4].LineAdjust = -100;
    Styles[5].LeftMargin = Styles[5].RightMargin = Styles[5].TopMargin = -50;
    for (const TShowBltStyle& Style : Styles) {
        const std::vector<QString> Lines = BreakShowBltText(Huge, Style, 300);
        ASSERT_FALSE(Lines.empty());
        const int Height = ShowBltHeight(Style, static_cast<int>(Lines.size()));
        // Whatever the style, either there is a single line or the lines fit in the 300 pixels
        // given; the bitmap is always the style's width by ShowBltHeight.
        EXPECT_TRUE(Lines.size() == 1 || Height <= 300) << Style.Width << " " << Height;
        const TCorvinBitmap Banner = DrawShowBlt(Lines, Style);
        EXPECT_EQ(QSize(Banner.Width(), Banner.Height()), QSize(Style.Width, Height));
    }
}

// ---- The banner on a table ----

class Bulletin : public testing::Test {
protected:
    void SetUp() override {
        // On a 1024 × 734 table, the banner starts at (1, 0) and is 931 wide.
        Banner->SetBannerPos(QPoint(1, 0));
        Banner->SetBannerWidth(931);
    }
    QString Shown() const {
        QString Text;
        for (const QString& Line : Banner->Lines())
            Text += Line;
        // A null QString when hidden, so comparing with QString() checks that nothing is shown.
        return Banner->Showing() ? Text : QString();
    }
    void Click(Qt::MouseButton Button) {
        // Press and release at (20, 10), in the banner's own coordinates, with the given button.
        SendMouse(*Banner, QEvent::MouseButtonPress, QPoint(20, 10), Button);
        SendMouse(*Banner, QEvent::MouseButtonRelease, QPoint(20, 10), Button);
    }

    // Declared before Banner, so the table exists when the banner is made its child, and the table
    // deletes the banner.
    TBulletinSurface Table{QSize(1024, 734), QColor(30, 160, 90)};
    TPluginShowBlt* Banner = new TPluginShowBlt(&Table);
};

TEST_F(Bulletin, SixTextsQueuedWhileOneIsShownDropTheOldestQueued) {
    Banner->AddBulletin("正在显示");
    Banner->TimerTick();
    for (const std::string& Text : Numbered(1, 6))
        Banner->AddBulletin(Text);
    EXPECT_EQ(Shown(), u"正在显示"_qs);
    // The shown text has left the queue; of the six queued texts the oldest, 公告1, is dropped and
    // five remain.
    EXPECT_EQ(Banner->Queue().Texts(), Numbered(2, 6));
}

TEST_F(Bulletin, BlankTextsAreDroppedAndOthersTrimmed) {
    // Text made only of white space or control characters counts as blank: it is not queued and
    // does not start the timer.
    for (const char* Blank : {"", "   ", " \t\r\n ", "\x01\x02\x1f"}) {
        Banner->AddBulletin(Blank);
        EXPECT_TRUE(Banner->Queue().Empty());
        EXPECT_FALSE(Banner->TimerActive());
    }
    Banner->AddBulletin("  \t欢迎光临 \r\n");
    EXPECT_EQ(Banner->Queue().Texts(), TTexts{"欢迎光临"});
    EXPECT_TRUE(Banner->TimerActive());
}

TEST_F(Bulletin, WithCapacityZeroNothingIsQueuedOrShown) {
    Banner->SetCapacity(0);
    Banner->AddBulletin("公告");
    EXPECT_TRUE(Banner->Queue().Empty());
    EXPECT_FALSE(Banner->TimerActive());
    Banner->TimerTick();
    EXPECT_FALSE(Banner->Showing());
    EXPECT_TRUE(Banner->isHidden());
}

TEST_F(Bulletin, TicksShowAndHideTheTextsInTurnThenStopTheTimer) {
    Banner->SetShowTime(0);
    EXPECT_FALSE(Banner->TimerActive());
    Banner->AddBulletin("甲");
    Banner->AddBulletin("乙");
    EXPECT_TRUE(Banner->TimerActive());
    // With show time 0, each tick alternates between showing the next text and hiding it; the
    // timer stays on while anything is shown or queued.
    for (const QString& Expected : {u"甲"_qs, QString(), u"乙"_qs, QString()}) {
        Banner->TimerTick();
        EXPECT_EQ(Shown(), Expected);
        EXPECT_EQ(Banner->isVisibleTo(&Table), !Expected.isEmpty());
        EXPECT_TRUE(Banner->TimerActive());
    }
    // The fifth tick finds the queue empty and nothing shown, so the timer stops; a new bulletin
    // starts it again.
    Banner->TimerTick();
    EXPECT_FALSE(Banner->TimerActive());
    Banner->AddBulletin("丙");
    EXPECT_TRUE(Banner->TimerActive());
}

TEST_F(Bulletin, AShownTextTakesTheBannerPlaceAndStaysForItsShowTime) {
    Banner->AddBulletin("公告");
    Banner->TimerTick();
    // One line at (1, 0): 33 + 10 + 9 - 8 makes a banner 44 pixels high and 931 wide.
    EXPECT_EQ(Banner->geometry(), QRect(1, 0, 931, 33 + 10 + 9 - 8));
    Banner->TimerTick();
    EXPECT_EQ(Shown(), u"公告"_qs);

    // On the real timer, a short show time runs out and the idle timer stops.
    Banner->SetShowTime(150);
    Banner->AddBulletin("下一条");
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown() == u"下一条"_qs; }, std::chrono::seconds(10)));
    QElapsedTimer Clock;
    Clock.start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Banner->TimerActive(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(Banner->Showing());
    // At least 140 ms for a show time of 150, allowing for the timer's coarseness.
    EXPECT_GE(Clock.elapsed(), 140);
}

TEST_F(Bulletin, ALeftClickHidesTheBannerAndTheNextTextFollowsOnTheNextTick) {
    Banner->AddBulletin("甲");
    Banner->AddBulletin("乙");
    Banner->TimerTick();
    // A right click is ignored; only the left button hides the banner.
    Click(Qt::RightButton);
    EXPECT_EQ(Shown(), u"甲"_qs);
    Click(Qt::LeftButton);
    EXPECT_FALSE(Banner->Showing());
    EXPECT_TRUE(Banner->isHidden());
    Banner->TimerTick();
    EXPECT_EQ(Shown(), u"乙"_qs);

    // The running timer brings the next one by itself.
    Banner->AddBulletin("丙");
    Click(Qt::LeftButton);
    EXPECT_TRUE(ProcessEventsUntil([&] { return Shown() == u"丙"_qs; }, std::chrono::seconds(10)));
}

TEST_F(Bulletin, AFloodKeepsTheNewestFiveAndDrainsThem) {
    Banner->SetShowTime(0);
    for (const std::string& Text : Numbered(1, 10000))
        Banner->AddBulletin(Text);
    // Of 10000 bulletins, only the newest five are kept.
    EXPECT_EQ(Banner->Queue().Texts(), Numbered(9996, 10000));
    QStringList Seen;
    // Five shows, five hides and an eleventh tick that finds nothing and stops the timer; hidden
    // ticks add nothing to Seen.
    for (int Tick = 0; Tick < 11; ++Tick) {
        Banner->TimerTick();
        if (Banner->Showing()) Seen << Shown();
    }
    EXPECT_EQ(Seen,
              (QStringList{u"公告9996"_qs, u"公告9997"_qs, u"公告9998"_qs, u"公告9999"_qs, u"公告10000"_qs}));
    EXPECT_FALSE(Banner->TimerActive());
}

TEST_F(Bulletin, AHugeTextStaysInsideTheTable) {
    // One mebibyte of W must wrap into several lines and still end above the table's bottom edge.
    Banner->AddBulletin(std::string(1 << 20, 'W'));
    Banner->TimerTick();
    ASSERT_TRUE(Banner->Showing());
    EXPECT_LE(Banner->geometry().bottom(), Table.height() - 1);
    EXPECT_GT(Banner->Lines().size(), 1u);
}

QColor Mixed(int Alpha, const QColor& Banner, const QColor& Under) {
    // Applies TransBlend to each channel: the colour expected where the banner pixel lies over the
    // Under colour at that alpha.
    const auto Mix = [Alpha](int Pixel, int Background) {
        return TransBlend(static_cast<std::uint8_t>(Alpha), static_cast<std::uint8_t>(Pixel),
                          static_cast<std::uint8_t>(Background));
    };
    return QColor(Mix(Banner.red(), Under.red()), Mix(Banner.green(), Under.green()),
                  Mix(Banner.blue(), Under.blue()));
}

// The first pixel of the banner in the font colour.
QPoint FirstTextPixel(const TPluginShowBlt& Banner) {
    // Pixel (0, 0) is taken as the background; the first pixel that differs, scanning rows
    // top-down, is text. Returns (-1, -1) when there is none, in banner coordinates.
    const QImage Picture = Banner.Banner().AssignTo();
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if (Picture.pixel(x, y) != Picture.pixel(0, 0)) return QPoint(x, y);
    return QPoint(-1, -1);
}

TEST_F(Bulletin, BlendsIntoTheTableByTheFormula) {
    struct TCase {
        int BackAlpha, TextAlpha;
        QColor Back, Font;
    };
    const QColor Under(30, 160, 90);
    // Alpha 0 cases check that a fully transparent background or text leaves the table colour
    // showing through.
    for (const TCase& Case : std::vector<TCase>{{125, 255, Qt::black, Qt::red},
                                                {0, 255, Qt::black, Qt::red},
                                                {255, 100, QColor(0, 0, 200), QColor(255, 255, 0)},
                                                {60, 0, QColor(200, 100, 0), Qt::white}}) {
        TShowBltStyle Style = Banner->Style();
        Style.BackAlpha = static_cast<std::uint8_t>(Case.BackAlpha);
        Style.TextAlpha = static_cast<std::uint8_t>(Case.TextAlpha);
        Style.BackColor = Rgb(Case.Back.red(), Case.Back.green(), Case.Back.blue());
        Style.FontColor = Rgb(Case.Font.red(), Case.Font.green(), Case.Font.blue());
        Banner->SetStyle(Style);
        Banner->AddBulletin("公告");
        Banner->SetShowTime(0);
        Banner->TimerTick();
        ASSERT_TRUE(Banner->Showing());
        const QImage Shot = Table.grab().toImage();
        const QPoint Text = FirstTextPixel(*Banner) + Banner->pos();
        EXPECT_EQ(Shot.pixelColor(Banner->pos() + QPoint(3, 2)), Mixed(Case.BackAlpha, Case.Back, Under))
            << Case.BackAlpha;
        EXPECT_EQ(Shot.pixelColor(Text), Mixed(Case.TextAlpha, Case.Font, Under)) << Case.TextAlpha;
        // The first row below the banner is untouched table, so the blend stops at the banner's
        // edge.
        EXPECT_EQ(Shot.pixelColor(Banner->geometry().bottomLeft() + QPoint(0, 1)), Under);
        // Hiding the banner lets the next round show the new style.
        Banner->TimerTick();
    }
}

TEST_F(Bulletin, BlendsOnTheWindowOnScreen) {
    Table.show();
    Banner->AddBulletin("公告");
    Banner->TimerTick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Table.isVisible(); }));
    QCoreApplication::processEvents();
    // A grab of the real window on screen, not a render through grab(), checks the blend as it is
    // actually drawn.
    const QImage Screen = Table.screen()->grabWindow(Table.winId()).toImage();
    ASSERT_FALSE(Screen.isNull());
    // The banner's defaults here: a black background at alpha 125 and a fully opaque red font.
    EXPECT_EQ(Screen.pixelColor(Banner->pos() + QPoint(3, 2)), Mixed(125, Qt::black, QColor(30, 160, 90)));
    EXPECT_EQ(Screen.pixelColor(FirstTextPixel(*Banner) + Banner->pos()), QColor(255, 0, 0));
}

// A control under the banner that changes while the banner is shown.
TEST_F(Bulletin, BlendsOverWhatLiesUnderItWhenItIsDrawn) {
    // A white widget at (0, 0) under the banner; pixel (5, 3) lies inside both it and the banner,
    // which starts at x = 1.
    TBulletinSurface* Under = new TBulletinSurface(QSize(100, 30), Qt::white);
    Under->setParent(&Table);
    Under->stackUnder(Banner);
    Banner->AddBulletin("公告");
    Banner->TimerTick();
    EXPECT_EQ(Table.grab().toImage().pixelColor(5, 3), Mixed(125, Qt::black, Qt::white));
    // After the move, (5, 3) blends with the green table and (205, 3) with white, so the banner
    // blends with whatever is under it at each paint, not with a copy taken when it was shown.
    Under->move(200, 0);
    EXPECT_EQ(Table.grab().toImage().pixelColor(5, 3), Mixed(125, Qt::black, QColor(30, 160, 90)));
    EXPECT_EQ(Table.grab().toImage().pixelColor(205, 3), Mixed(125, Qt::black, Qt::white));
}

// Two shots over the skin's cloth, one line and a wrapped text, each saved as a PNG under
// /tmp/panels-bulletin for looking at.
TEST(BulletinShots, OverTheTableCloth) {
    TBulletinSurface Table(SkinCloth());
    auto* Banner = new TPluginShowBlt(&Table);
    Banner->SetBannerPos(QPoint(1, 0));
    Banner->SetBannerWidth(931);
    Banner->SetShowTime(0);
    const std::vector<std::pair<std::string, QString>> Shots = {
        {"欢迎来到斗地主！本桌今晚八点举行比赛，请准时参加。", "bulletin-one-line"},
        {"系统公告：为了给大家提供更好的游戏环境，服务器将于今晚二十三点至次日凌晨一点进行维护，届时将无法"
         "进入游戏，请各位玩家提前做好准备。维护结束后，所有在线玩家都将获得奖励，感谢您的支持！",
         "bulletin-wrapped"}};
    for (const auto& [Text, Name] : Shots) {
        Banner->AddBulletin(Text);
        Banner->TimerTick();
        ASSERT_TRUE(Banner->Showing());
        SaveBulletinShot(Table.grab().toImage(), Name);
        // The second tick hides the banner so the next text is shown on its own.
        Banner->TimerTick();
    }
}

} // namespace
