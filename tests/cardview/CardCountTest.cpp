// The card counter on the generated red skin: where each digit goes and which picture it is, normal and
// flashing, the painted digits, and the half-second flash while the landlord is robbed.
#include "cardview/CardViewTable.h"
#include "cardview/TemplateLastCardCount.h"
#include "support/PluginThreadTimer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <vector>

namespace {

// All pictures come from the generated skin that the table fixture loads.
const TCardPictureBlock& Block() {
    return TCardViewTable::Images().CardPictureBlock;
}

TCardCountPictures SkinPictures() {
    return {Block().LabelCardCountPic, Block().LabelCardCountNumPic, Block().LabelCardCountBgNumPic,
            Block().NumBgOne};
}

class CardCount : public TCardViewTable {
protected:
    CardCount() {
        // The fixture uses seat 0's layout and the fixture's timers, so the counter can flash.
        Counter.SetPictures(SkinPictures());
        Counter.SetLayout(Layout().GameUserCard.CardCount.Seat[0]);
        Counter.Attach(Timers);
    }
    // Shows Count while flashing: a change of the count while the landlord is robbed.
    void Flash(std::int32_t Count) {
        // Going through Count + 1 makes the second call a change, so the counter flashes even when
        // Count equals the count from the previous case.
        Counter.SetCountAndState(Count + 1, TGameState::RobbingLord);
        Counter.SetCountAndState(Count, TGameState::RobbingLord);
        ASSERT_TRUE(Counter.Flashing());
    }

    TTemplateCardCount Counter;
};

// A digit as the test expects it: the picture and its top left corner.
struct TDigit {
    const TPngObject* Picture;
    int X, Y;
};

// The layout puts the digit centre at x 22 and top y 15. Normal tiles are 12 by 18 and flashing
// tiles are 18 by 26, with no gap between them. The expected positions below are derived from
// these numbers.
TEST_F(CardCount, TheSkinGivesTheLayoutTheseTestsAssume) {
    const TConfigCardCountSeat& L = Layout().GameUserCard.CardCount.Seat[0];
    EXPECT_EQ(Counter.size(), Block().LabelCardCountPic.Image().size());
    EXPECT_EQ(QPoint(L.Num.Pos.Left, L.Num.Pos.Top), QPoint(22, 15));
    EXPECT_EQ(QSize(L.Num.TileSize.SmallWidth, L.Num.TileSize.SmallHeight), QSize(12, 18));
    EXPECT_EQ(QSize(L.BgNum.TileSize.SmallWidth, L.BgNum.TileSize.SmallHeight), QSize(18, 26));
    EXPECT_EQ(L.Num.PicInterval, 0);
    EXPECT_EQ(L.BgNum.PicInterval, 0);
}

TEST_F(CardCount, DigitsAreCentredOnTheLayoutPointInBothSizes) {
    const TPngDigitPictures& Normal = Block().LabelCardCountNumPic;
    const TPngDigitPictures& Big = Block().LabelCardCountBgNumPic;
    const struct {
        std::int32_t Count;
        bool Flashing;
        std::vector<TDigit> Expected;
    } Cases[] = {
        {20, false, {{&Normal[2], 10, 6}, {&Normal[0], 22, 6}}},
        {20, true, {{&Big[2], 4, 2}, {&Big[0], 22, 2}}},
        {7, false, {{&Normal[7], 16, 6}}},
        {1, false, {{&Normal[1], 16, 6}}},
        {1, true, {{&Block().NumBgOne, 13, 2}}},
        {11, true, {{&Big[1], 4, 2}, {&Big[1], 22, 2}}},
        {0, false, {{&Normal[0], 16, 6}}},
        {100, false, {{&Normal[1], 4, 6}, {&Normal[0], 16, 6}, {&Normal[0], 28, 6}}},
    };
    for (const auto& Case : Cases) {
        if (Case.Flashing)
            Flash(Case.Count);
        else
            Counter.SetCountAndState(Case.Count, TGameState::Discarding);
        const auto Places = Counter.DigitPlaces();
        ASSERT_EQ(Places.size(), Case.Expected.size()) << Case.Count;
        for (std::size_t I = 0; I < Places.size(); ++I) {
            EXPECT_EQ(Places[I].At, QPoint(Case.Expected[I].X, Case.Expected[I].Y))
                << Case.Count << " digit " << I;
            // Comparing Qt cache keys checks that the very same skin image was chosen, not only
            // one with equal pixels.
            EXPECT_EQ(Places[I].Picture->Image().cacheKey(), Case.Expected[I].Picture->Image().cacheKey())
                << Case.Count << " digit " << I;
        }
        Counter.TimerTick();
    }
}

TEST_F(CardCount, PaintsTheDigitsOverTheBackground) {
    // The picture is saved to a temporary directory for manual inspection.
    for (bool Flashing : {false, true}) {
        if (Flashing)
            Flash(20);
        else
            Counter.SetCountAndState(20, TGameState::Discarding);
        Counter.show();
        const QImage Picture = Render(Counter);
        QDir().mkpath("/tmp/cardview-shots");
        Picture.save(Flashing ? "/tmp/cardview-shots/count-20-flash.png"
                              : "/tmp/cardview-shots/count-20.png");
        const QImage& Back = Block().LabelCardCountPic.Image();
        // A one-bit mask marks each pixel that any digit touches with some opacity.
        QImage Covered(Picture.size(), QImage::Format_Mono);
        Covered.fill(0);
        for (const auto& Place : Counter.DigitPlaces()) {
            const QImage& Digit = Place.Picture->Image();
            for (int Y = 0; Y < Digit.height(); ++Y)
                for (int X = 0; X < Digit.width(); ++X) {
                    const QPoint At = Place.At + QPoint(X, Y);
                    if (!Picture.rect().contains(At) || Digit.pixelColor(X, Y).alpha() == 0) continue;
                    Covered.setPixel(At, 1);
                    // Only fully opaque digit pixels are compared exactly, because blended edges
                    // depend on the background beneath them.
                    if (Digit.pixelColor(X, Y).alpha() == 255) {
                        ASSERT_EQ(Picture.pixelColor(At), Digit.pixelColor(X, Y)) << Flashing;
                    }
                }
        }
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (!Covered.pixelIndex(X, Y) && Back.pixelColor(X, Y).alpha() == 255) {
                    ASSERT_EQ(Picture.pixelColor(X, Y), Back.pixelColor(X, Y))
                        << Flashing << " at " << X << "," << Y;
                }
    }
}

TEST_F(CardCount, AChangedCountFlashesForHalfASecondOnlyWhileTheLandlordIsRobbed) {
    Counter.SetCountAndState(17, TGameState::Declaring);
    EXPECT_FALSE(Counter.Flashing());
    // Entering the robbing state with the count unchanged must not flash; only a change of count
    // does.
    Counter.SetCountAndState(17, TGameState::RobbingLord);
    EXPECT_FALSE(Counter.Flashing()) << "the same count";
    Counter.SetCountAndState(20, TGameState::RobbingLord);
    ASSERT_TRUE(Counter.Flashing());
    EXPECT_EQ(Counter.Timer()->Interval(), TTemplateCardCount::CFlashMs);
    // Waits on the real event loop until the flash ends. The normal picture of the 2 of 20 then
    // shows again.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !Counter.Flashing(); }));
    EXPECT_EQ(Counter.DigitPlaces().front().Picture->Image().cacheKey(),
              Block().LabelCardCountNumPic[2].Image().cacheKey());
    Counter.SetCountAndState(19, TGameState::Discarding);
    EXPECT_FALSE(Counter.Flashing());
    EXPECT_EQ(Counter.State(), TGameState::Discarding);
    EXPECT_EQ(Counter.Count(), 19);
}

TEST_F(CardCount, BadInputDrawsNothingAndNeverFlashesWithoutATimer) {
    Counter.SetCountAndState(-3, TGameState::Discarding);
    EXPECT_TRUE(Counter.DigitPlaces().empty());
    Counter.show();
    // A count below zero leaves only the background, drawn over transparency at the widget's size.
    EXPECT_EQ(Render(Counter), [&] {
        QImage Back(Counter.size(), QImage::Format_ARGB32_Premultiplied);
        Back.fill(Qt::transparent);
        QPainter(&Back).drawImage(0, 0, Block().LabelCardCountPic.Image());
        return Back;
    }());

    // A counter with no timer attached never flashes. Without a background picture its size is
    // zero, yet after a layout is set it still places one digit for the count 6.
    TTemplateCardCount Bare;
    Bare.SetCountAndState(5, TGameState::RobbingLord);
    Bare.SetCountAndState(6, TGameState::RobbingLord);
    EXPECT_FALSE(Bare.Flashing());
    EXPECT_EQ(Bare.size(), QSize(0, 0)) << "no background picture";
    Bare.SetLayout(Layout().GameUserCard.CardCount.Seat[1]);
    EXPECT_EQ(Bare.DigitPlaces().size(), 1u);
}

} // namespace
