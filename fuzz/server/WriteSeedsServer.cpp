// write_seeds_server OUTDIR: writes the seed corpus of the game server's fuzz targets into OUTDIR/<target>/.
// Every input comes from our own writers: the link codec and framing, TPluginFrameWriter, the game writer,
// and computer players playing whole games for real decisions.
#include "bots/DdzBotPlayer.h"
#include "common/SeedFolder.h"
#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginUserInfo.h"
#include "link/DdzLinkCodec.h"
#include "link/DdzLinkFrame.h"
#include "rules/DdzMessage.h"
#include "server/DecisionScript.h"
#include "server/ServerFuzzInput.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;
using TSeeds = std::vector<std::pair<std::string, TBytes>>;
using W = TPluginFrameWriter;

constexpr std::int64_t Own = TServerFuzzInput::OwnUserID;
constexpr std::int64_t Other = Own + 1;
// A game takes well under a hundred decisions; a few redeals after nobody bid add some more.
constexpr int MaxSteps = 2000;

// ---- A game of computer players, written as a script

struct TRecordedGame {
    TBytes Script;
    std::vector<TDdzQuest> Quests;     // every decision, in order
    std::vector<TDdzMessage> Messages; // every answer of the table, in order
};

class TRecorder {
public:
    // The players' seed varies their choices; the table's deal is the script's.
    TRecorder(std::uint8_t Switches, std::uint32_t PlayersSeed) : FScript(Switches), FTable(Switches) {
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            FPlayers.emplace_back(Seat, PlayersSeed * 3 + std::uint32_t(Seat));
        Show(FTable.Start());
    }

    void Send(std::int32_t Seat, const TDdzQuest& Quest) {
        const TBytes Bytes = QuestBytes(Quest);
        FScript.Send(Seat, Bytes);
        FGame.Quests.push_back(Quest);
        Show(FTable.Send(Seat, Bytes));
    }

    void Clock() {
        FScript.Clock();
        Show(FTable.Clock());
    }

    // The players make their decisions until the game's result is shown. The clock moves past the dealing,
    // and from the phase TimeOutFrom on it lets every turn run out instead (bidding always goes to the
    // players: a table where nobody bids deals again for ever).
    TRecordedGame PlayToResult(std::uint8_t TimeOutFrom = TGameState::ShowResult) {
        for (int Step = 0; Step < MaxSteps; ++Step) {
            const std::uint8_t State = FTable.Table().GameState();
            if (State == TGameState::ShowResult) {
                Clock(); // the result display ends, and the seats get ready for the next deal
                Clock(); // the dealing ends
                FGame.Script = FScript.Bytes();
                return FGame;
            }
            if (State == TGameState::Dealing || State >= TimeOutFrom) {
                Clock();
                continue;
            }
            for (TDdzBotPlayer& Player : FPlayers)
                if (const std::optional<TDdzQuest> Quest = Player.Decide()) Send(Player.Seat(), *Quest);
        }
        throw std::runtime_error("the computer players did not finish a game (state " +
                                 std::to_string(FTable.Table().GameState()) + ")");
    }

private:
    void Show(const TDdzMessages& Messages) {
        for (const TDdzMessage& Message : Messages) {
            FGame.Messages.push_back(Message);
            for (TDdzBotPlayer& Player : FPlayers)
                if (Message.Seat == TDdzMessage::AllSeats || Message.Seat == Player.Seat())
                    Player.Observe(Message.Packet);
        }
    }

    TDecisionScript FScript;
    TScriptedTable FTable;
    std::vector<TDdzBotPlayer> FPlayers;
    TRecordedGame FGame;
};

TRecordedGame BotGame(std::uint8_t Switches) {
    return TRecorder(Switches, Switches).PlayToResult();
}

// ---- Seeds of each target

TSeeds Decisions() {
    TSeeds Seeds;
    for (std::uint8_t Switches = 0; Switches < 8; ++Switches)
        Seeds.emplace_back("bots-rules-" + std::to_string(Switches), BotGame(Switches).Script);
    Seeds.emplace_back("turns-time-out-after-bidding",
                       TRecorder(4, 8).PlayToResult(TGameState::RobbingLord).Script);
    TRecorder Trustee(4, 9);
    Trustee.Send(0, TPacketQuestTrust{0, 1});
    Seeds.emplace_back("seat-0-under-trustee", Trustee.PlayToResult().Script);
    return Seeds;
}

// The first decision of each kind the players made, as the table sends it in a frame.
TSeeds GameDataFrames(const TRecordedGame& Game) {
    static const std::array<const char*, std::variant_size_v<TDdzQuest>> Names = {
        "declare", "rob-lord", "show-cards", "discard", "trust"};
    std::array<bool, std::variant_size_v<TDdzQuest>> Seen{};
    TSeeds Seeds;
    for (const TDdzQuest& Quest : Game.Quests) {
        if (Seen[Quest.index()]) continue;
        Seen[Quest.index()] = true;
        Seeds.emplace_back(Names[Quest.index()],
                           W::TableFrame(Own, TPluginFrame::GameDataOut, QuestBytes(Quest)));
    }
    const TDdzQuest Trust = TPacketQuestTrust{0, 1}; // the players never ask for the trustee
    if (!Seen[Trust.index()])
        Seeds.emplace_back(Names[Trust.index()],
                           W::TableFrame(Own, TPluginFrame::GameDataOut, QuestBytes(Trust)));
    return Seeds;
}

TSeeds ClientFrames(const TRecordedGame& Game) {
    const TBytes TableBytes = {1, 2, 3, 4};
    TSeeds Seeds = {
        {"enter-table", W::TableFrame(Own, TPluginFrame::EnterTable)},
        {"ready", W::TableFrame(Own, TPluginFrame::Ready)},
        {"leave-seat", W::TableFrame(Own, TPluginFrame::LeaveTable)},
        {"chat", W::TableText(Own, TPluginFrame::Chat, "大家好，快点出牌吧！")},
        {"shout", W::TableText(Own, TPluginFrame::Shout, "今晚八点，三号桌比赛")},
        {"kick", W::UserRequest(Own, TPluginFrame::KickRequest, Other)},
        {"space", W::UserRequest(Own, TPluginFrame::SpaceRequest, Other)},
        {"user-flag", W::UserFlag(Own, Other, 1)},
        {"table-byte", W::TableFrame(Own, TPluginFrame::TableByte, TBytes{1})},
        {"table-block", W::TableFrame(Own, TPluginFrame::TableBlock, TableBytes)},
        {"vip", W::TableFrame(Own, TPluginFrame::VipRequest)},
        {"server-data", W::ServerData(TPluginFrame::ServerData, Own, 1, TableBytes)},
        {"setup-ack", W::SetupAck(Own)},
        {"leave-room", W::LeaveRoom(Own)},
        {"seat-request", W::SeatRequest(1, 1)},
    };
    for (auto& Seed : GameDataFrames(Game))
        Seeds.push_back(std::move(Seed));
    return Seeds;
}

TDdzLogin Login(bool Watch) {
    TDdzLogin Login;
    Login.UserID = Own;
    Login.NickName = "斗地主高手";
    Login.Sex = 1;
    Login.Face = 3;
    Login.Beans = 10000;
    Login.Table = 2;
    Login.Seat = Watch ? 1 : TDdzLogin::AnySeat;
    Login.Watch = Watch;
    return Login;
}

// What a host sends and what it receives in a short game, as link bodies.
struct TSession {
    std::vector<TBytes> HostBodies;
    std::vector<TBytes> ServerBodies;
};

TSession Session(const TRecordedGame& Game) {
    TSession Session;
    Session.HostBodies = {TDdzLinkCodec::EncodeLogin(Login(false)),
                          TDdzLinkCodec::EncodeFrame(0, W::TableFrame(Own, TPluginFrame::EnterTable)),
                          TDdzLinkCodec::EncodeFrame(0, W::TableFrame(Own, TPluginFrame::Ready))};
    for (std::size_t I = 0; I < 4 && I < Game.Quests.size(); ++I)
        Session.HostBodies.push_back(TDdzLinkCodec::EncodeFrame(
            0, W::TableFrame(Own, TPluginFrame::GameDataOut, QuestBytes(Game.Quests[I]))));

    const STRU_PLUGIN_USERINFO Me = MakeUserInfo(Own, 0, 1, "player1", "斗地主高手");
    Session.ServerBodies = {TDdzLinkCodec::EncodeLoginAnswer({TDdzLoginAnswer::Accepted, {}}),
                            TDdzLinkCodec::EncodeDelivery(W::Bulletin("欢迎来到斗地主！")),
                            TDdzLinkCodec::EncodeDelivery(W::UserList({Me})),
                            TDdzLinkCodec::EncodeDelivery(W::UserReady(Own))};
    // The deal, the first turn and the result.
    for (const TDdzMessage& Message : Game.Messages)
        if (Session.ServerBodies.size() < 8 ||
            std::holds_alternative<TPacketAnswerGameResult>(Message.Packet)) {
            Session.ServerBodies.push_back(TDdzLinkCodec::EncodeDelivery(W::GameData(0, Message.Bytes())));
            if (std::holds_alternative<TPacketAnswerGameResult>(Message.Packet)) break;
        }
    return Session;
}

TSeeds LinkCodec(const TRecordedGame& Game) {
    const auto With = [](TServerFuzzInput::TDirection Direction, const TBytes& Body) {
        TBytes Input{Direction};
        Input.insert(Input.end(), Body.begin(), Body.end());
        return Input;
    };
    const TSession Both = Session(Game);
    TSeeds Seeds = {
        {"host-login-watch", With(TServerFuzzInput::HostToServer, TDdzLinkCodec::EncodeLogin(Login(true)))},
        {"server-login-refused",
         With(TServerFuzzInput::ServerToHost,
              TDdzLinkCodec::EncodeLoginAnswer({TDdzLoginAnswer::Refused, "这个座位已经有人了"}))},
    };
    for (std::size_t I = 0; I < Both.HostBodies.size(); ++I)
        Seeds.emplace_back("host-" + std::to_string(I),
                           With(TServerFuzzInput::HostToServer, Both.HostBodies[I]));
    for (std::size_t I = 0; I < Both.ServerBodies.size(); ++I)
        Seeds.emplace_back("server-" + std::to_string(I),
                           With(TServerFuzzInput::ServerToHost, Both.ServerBodies[I]));
    return Seeds;
}

TSeeds LinkFrames(const TRecordedGame& Game) {
    const auto Stream = [](std::uint8_t PieceSeed, const std::vector<TBytes>& Bodies) {
        TBytes Input{PieceSeed};
        for (const TBytes& Body : Bodies) {
            const TBytes Framed = TDdzLinkFrame::Encode(Body);
            Input.insert(Input.end(), Framed.begin(), Framed.end());
        }
        return Input;
    };
    const TSession Both = Session(Game);
    return {
        {"host-stream-bytewise", Stream(0, Both.HostBodies)},
        {"host-stream-pieces", Stream(0x5B, Both.HostBodies)},
        {"server-stream-bytewise", Stream(0, Both.ServerBodies)},
        {"server-stream-pieces", Stream(0xC7, Both.ServerBodies)},
    };
}

void Write(TSeedFolder& Folder, const std::string& Target, const TSeeds& Seeds) {
    for (const auto& [Name, Bytes] : Seeds)
        Folder.Put(Target, Name, Bytes);
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::fprintf(stderr, "usage: write_seeds_server OUTDIR\n");
        return 2;
    }
    try {
        TSeedFolder Out(Argv[1]);
        const TRecordedGame Game = BotGame(4);
        Write(Out, "link_frames", LinkFrames(Game));
        Write(Out, "link_codec", LinkCodec(Game));
        Write(Out, "client_frames", ClientFrames(Game));
        Write(Out, "decisions", Decisions());
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "write_seeds_server: %s\n", Error.what());
        return 1;
    }
    return 0;
}
