// The task of a game and the game scene a viewer receives: what each viewer may see of the hands and the
// bottom cards, and which seats finished the task.
#include "cards/CardNotation.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "rules/DdzScene.h"
#include "server/rules/DdzTableFixture.h"

#include <algorithm>

namespace {

struct SceneSeen {
    TTemplateGameStateMgr State;
    TTemplateUserInfoAry Seats;
    TTemplateGameRuleMgr Rules;
};

// Reads the state, then each of the three seats, then the rules, in that order. Any leftover byte
// fails the test.
SceneSeen ReadScene(const std::vector<std::uint8_t>& Bytes) {
    SceneSeen Scene;
    TTemplateGameReader Reader(Bytes);
    Scene.State.ReadState(Reader);
    for (TTemplateUserInfo& User : Scene.Seats)
        Reader.Read(User);
    Scene.Rules.ReadRules(Reader);
    EXPECT_EQ(Reader.Remaining(), 0u);
    return Scene;
}

bool AllBacks(const TGameCardAry& Cards) {
    return std::all_of(Cards.begin(), Cards.end(), [](TGameCard Card) { return Card == CardBack; });
}

class SceneTaskTest : public DdzTableFixture {};

TEST_F(SceneTaskTest, TheBombTaskIsFinishedOnlyByTheSeatThatPlaysTheBomb) {
    const std::int32_t Lord = StartPlaying();
    ASSERT_NE(Table.Task(), nullptr);
    EXPECT_EQ(Table.Task()->Text, "本局任务：打出一个炸弹") << "the first game's task";
    // Clears all hands before giving each seat the cards of the script.
    SetHands("", "", "");
    Table.Seats()[Lord].GameInfo.HandCards = Cards("3333 K");
    Table.Seats()[After(Lord)].GameInfo.HandCards = Cards("4");
    Table.Seats()[After(Lord, 2)].GameInfo.HandCards = Cards("5");
    // A four-of-a-kind played by the landlord, followed by two passes and his last card, ends the
    // game.
    ASSERT_TRUE(Play(Lord, "3333"));
    ASSERT_TRUE(Pass(After(Lord)));
    ASSERT_TRUE(Pass(After(Lord, 2)));
    ASSERT_TRUE(Play(Lord, "K"));
    // -1 marks a seat that received no result.
    std::array<int, 3> Finished{-1, -1, -1};
    for (const TDdzMessage& Message : Last)
        if (const auto* Result = std::get_if<TPacketAnswerGameResult>(&Message.Packet))
            Finished[Message.Seat] = Result->TaskFinished;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        EXPECT_EQ(Finished[Seat], Seat == Lord ? 1 : 0) << "seat " << Seat;
    // The scene the landlord sees after the game also reports the task as finished.
    EXPECT_EQ(ReadScene(DdzSceneBytes(Table, Lord, Now)).State.TaskFinished(), 1);
}

TEST_F(SceneTaskTest, TasksTakeTurnsAndAreOffWhenTheRuleIsOff) {
    StartBidding();
    const std::string_view First = Table.Task()->Text;
    Expire(); // nobody bids three times over: dealt again with the same task
    Expire();
    Expire();
    // Redeals keep the task of the game.
    EXPECT_EQ(Table.Task()->Text, First);

    TTemplateGameRuleMgr NoTasks;
    NoTasks.BoolRules()[TTemplateGameRuleMgr::TasksEnabled].Value = false;
    // A separate table, with tasks off, that only needs to start dealing.
    TDdzTable Plain(NoTasks, 1);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Plain.Ready(Seat, Now);
    EXPECT_EQ(Plain.Task(), nullptr);
    // With no task, the scene carries an empty task text.
    EXPECT_EQ(ReadScene(DdzSceneBytes(Plain, 0, Now)).State.TaskText(), "");
}

TEST_F(SceneTaskTest, AViewerSeesHisOwnHandAndASpectatorNone) {
    StartBidding();
    // 2.5 seconds into the declare time. Rounding the rest up leaves DeclareTime - 2; for example,
    // 15 s gives 12.5 s, shown as 13.
    Now += 2500;
    // Spectator is not a seat, so every hand stays hidden from it.
    for (const std::int32_t Viewer : {0, 1, 2, TDdzTable::Spectator}) {
        const SceneSeen Scene = ReadScene(DdzSceneBytes(Table, Viewer, Now));
        EXPECT_EQ(Scene.State.GameState(), TGameState::Declaring);
        EXPECT_EQ(Scene.State.CurrentSeat(), Table.CurrentSeat());
        const std::int32_t DeclareTime = Rules.IntRules()[TTemplateGameRuleMgr::DeclareTime].Value;
        EXPECT_EQ(Scene.State.TimeLeft(), DeclareTime - 2) << "whole seconds, rounded up";
        // The bottom cards are hidden from everyone while bidding.
        EXPECT_TRUE(AllBacks(Scene.State.BottomCards()));
        EXPECT_EQ(Scene.State.TaskText(), Table.Task()->Text);
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            const TGameCardAry& Hand = Scene.Seats[Seat].GameInfo.HandCards;
            // Hidden hands keep their size, 17 cards each before the landlord takes the bottom.
            ASSERT_EQ(Hand.size(), 17u);
            if (Seat == Viewer)
                EXPECT_EQ(Hand, Table.Seats()[Seat].GameInfo.HandCards);
            else
                EXPECT_TRUE(AllBacks(Hand)) << "viewer " << Viewer << " sees seat " << Seat;
        }
    }
}

TEST_F(SceneTaskTest, AShownLandlordHandAndTheTakenBottomCardsAreSeenByAll) {
    StartRobbing();
    while (Table.GameState() == TGameState::RobbingLord)
        ASSERT_TRUE(Rob(Table.CurrentSeat(), false));
    const std::int32_t Lord = Table.LordSeat();
    ASSERT_TRUE(Show(Lord, true));
    const SceneSeen Scene = ReadScene(DdzSceneBytes(Table, TDdzTable::Spectator, Now));
    // Once the landlord has taken them, the bottom cards are visible even to a spectator.
    EXPECT_EQ(Scene.State.BottomCards(), Table.BottomCards());
    EXPECT_EQ(Scene.Seats[Lord].GameInfo.HandCards, Table.Seats()[Lord].GameInfo.HandCards);
    // A farmer's hand stays hidden even when the landlord shows his.
    EXPECT_TRUE(AllBacks(Scene.Seats[After(Lord)].GameInfo.HandCards));
}

} // namespace
