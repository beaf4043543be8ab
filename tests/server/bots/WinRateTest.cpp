// Computer players against players that always take the first hint: over a fixed set of seeded deals
// the computer players win clearly more often than not, whether they are the landlord or the farmers.
#include "bots/DdzBotPlayer.h"
#include "cards/TemplateHintCycle.h"
#include "rules/DdzTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One game where the seat Lord bids 3 and the others pass, nobody robs or shows, and the seats of one
// side are computer players while the other side takes the first hint (the lowest card when it has none
// and must lead).
class MixedGame {
public:
    MixedGame(std::uint32_t Seed, std::int32_t Lord, bool BotsAreLord) : Table(Rules, Seed), Lord(Lord) {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            if ((Seat == Lord) == BotsAreLord)
                Bots[Seat] = std::make_unique<TDdzBotPlayer>(Seat, Seed * 7 + Seat);
    }

    // The winning seat, or -1 when the game does not end.
    std::int32_t Play() {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            Deliver(Table.Ready(Seat, 0));
        Deliver(Table.Tick(Table.Deadline()));
        for (int Step = 0; Step < 500 && Table.GameState() != TGameState::ShowResult; ++Step) {
            const std::int32_t Seat = Table.CurrentSeat();
            Deliver(Table.Apply(Seat, Decision(Seat), 0));
        }
        return Table.GameState() == TGameState::ShowResult ? Table.WinnerSeat() : -1;
    }

    bool LordWon() const { return Table.WinnerSeat() == Lord; }

private:
    TDdzQuest Decision(std::int32_t Seat) {
        switch (Table.GameState()) {
        case TGameState::Declaring:
            return TPacketQuestDeclare{Seat, std::uint8_t(Seat == Lord ? 3 : 0)};
        case TGameState::RobbingLord:
            return TPacketQuestRobLord{Seat, 0};
        case TGameState::ShowingCards:
            return TPacketQuestMingPai{Seat, 0};
        default:
            break;
        }
        if (Bots[Seat]) {
            std::optional<TDdzQuest> Quest = Bots[Seat]->Decide();
            if (Quest) return *Quest;
            ADD_FAILURE() << "the computer player owes no play";
        }
        const TGameCardAry& Hand = Table.Seats()[Seat].GameInfo.HandCards;
        TTemplateHintCycle Hint(Logic);
        TGameCardAry Cards;
        if (!Hint.Next(Table.TrickType(), Hand, Cards) && Table.TrickSeat() == Seat) Cards = {Hand.back()};
        return TPacketQuestDiscard{Seat, Cards};
    }

    void Deliver(const TDdzMessages& Messages) {
        for (const TDdzMessage& Message : Messages)
            for (std::int32_t Seat = 0; Seat < 3; ++Seat)
                if (Bots[Seat] && (Message.Seat == TDdzMessage::AllSeats || Message.Seat == Seat))
                    Bots[Seat]->Observe(Message.Packet);
    }

    TTemplateGameRuleMgr Rules;
    TTemplateGameLogicProc Logic;
    TDdzTable Table;
    std::int32_t Lord;
    std::unique_ptr<TDdzBotPlayer> Bots[3];
};

// Games the computer players' side wins out of Games deals, the landlord's seat turning round.
int BotSideWins(bool BotsAreLord, int Games) {
    int Wins = 0;
    for (int Game = 0; Game < Games; ++Game) {
        MixedGame Mixed(std::uint32_t(1000 + Game), Game % 3, BotsAreLord);
        EXPECT_GE(Mixed.Play(), 0) << "game " << Game << " did not end";
        Wins += Mixed.LordWon() == BotsAreLord;
    }
    return Wins;
}

constexpr int Games = 300;

class WinRateTest : public ::testing::TestWithParam<bool> {};

TEST_P(WinRateTest, ComputerPlayersBeatFirstHintPlayersClearly) {
    const int Wins = BotSideWins(GetParam(), Games);
    RecordProperty("BotWins", Wins);
    EXPECT_GT(Wins, Games * 3 / 4) << Wins << " of " << Games;
}

INSTANTIATE_TEST_SUITE_P(Sides, WinRateTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return Info.param ? std::string("AsLandlord") : std::string("AsFarmers");
                         });

} // namespace
