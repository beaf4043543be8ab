// write_seeds_plugin OUTDIR
// Writes the seed corpora of the table client's fuzz targets into OUTDIR/<target>/, every seed made by the
// writers the programs use: games recorded from the reference server's room (its frame and game message
// writers), TPluginFrameWriter and TTemplateGameWriter for what those games do not send, the version block
// the version-block tool embedded in this program and the block builder it uses, and the server's top
// list reply from an SQLite store.
#include "base/ByteStream.h"
#include "common/SeedFolder.h"
#include "frames/PluginFrameWriter.h"
#include "frames/TableFrameSub.h"
#include "gamemodel/TemplateGameWriter.h"
#include "platform/ModulePath.h"
#include "platform/VersionBlock.h"
#include "plugin/ElfSectionFile.h"
#include "plugin/FuzzTableSeats.h"
#include "plugin/InputRecords.h"
#include "plugin/RoomGameRecording.h"
#include "records/DdzSqliteRecords.h"
#include "toplist/DdzTopListReply.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;
using W = TPluginFrameWriter;
using S = TFuzzTableSeats;

// A seed holds at most this many bytes of windows cut from a recorded game (a frame longer than that
// makes a window of its own).
constexpr std::size_t WindowBytes = 2500;

enum class TPaint { No, AtEnd };

// The items as records; an empty record last makes the table targets paint the table there, which costs
// more than most inputs, so only some seeds ask for it.
TBytes Records(const std::vector<TBytes>& Items, TPaint Paint = TPaint::No) {
    TBytes Input;
    for (const TBytes& Item : Items)
        AppendInputRecord(Input, Item);
    // An empty span becomes a record of just the two zero length bytes.
    if (Paint == TPaint::AtEnd) AppendInputRecord(Input, {});
    return Input;
}

// The rest of a recording after its opening (the items up to and including the first for which
// EndsOpening holds) cut into windows of at most WindowBytes, each after the opening.
std::vector<std::vector<TBytes>> Windows(const std::vector<TBytes>& Items,
                                         bool (*EndsOpening)(const TBytes&)) {
    // OpeningEnd stops at the first item that ends the opening, or at Items.size() when none does.
    std::size_t OpeningEnd = 0;
    while (OpeningEnd < Items.size() && !EndsOpening(Items[OpeningEnd]))
        ++OpeningEnd;
    const std::vector<TBytes> Opening(Items.begin(), Items.begin() + std::min(OpeningEnd + 1, Items.size()));
    std::vector<std::vector<TBytes>> Result;
    std::vector<TBytes> Window = Opening;
    std::size_t Bytes = 0;
    for (std::size_t I = Opening.size(); I < Items.size(); ++I) {
        // Only item sizes after the opening count, and an item that meets an empty window always
        // joins it. With WindowBytes 2500, items of 1000, 2000 and 3000 bytes give three windows:
        // 1000 + 2000 exceeds the limit, so 2000 starts the second window, and 2000 + 3000 exceeds
        // it again, so 3000 starts the third.
        if (Bytes > 0 && Bytes + Items[I].size() > WindowBytes) {
            // Stores the full window and restarts from a fresh copy of the opening.
            Result.push_back(std::exchange(Window, Opening));
            Bytes = 0;
        }
        Window.push_back(Items[I]);
        Bytes += Items[I].size();
    }
    // Keeps a trailing window that holds items; when nothing follows the opening, the opening
    // alone is the single result.
    if (Bytes > 0 || Result.empty()) Result.push_back(Window);
    return Result;
}

// ---- plugin_frames

STRU_PLUGIN_USERINFO Stranger(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                              const char* NickName) {
    // The login name is "u" followed by the id, for example "u40001". Beans, score and face are
    // then set to fixed values on top of what MakeUserInfo filled in.
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, Seated, "u" + std::to_string(UserID), NickName);
    User.Beans = 5000;
    User.Score = 20;
    User.Face = 3;
    return User;
}

// Written byte by byte with TByteWriter: the main code byte, then Enabled, Match and Level in the
// order given.
TBytes RushTipsFrame(std::uint8_t Enabled, std::int32_t Match, std::int32_t Level) {
    TByteWriter Writer;
    Writer.Write(std::uint8_t(TPluginFrame::RushTipsMain)).Write(Enabled).Write(Match).Write(Level);
    return Writer.Release();
}

// The payload of the UserFlag frame below: a user id followed by one byte.
TBytes IdAndByte(std::int64_t UserID, std::uint8_t Value) {
    TByteWriter Writer;
    Writer.Write(UserID).Write(Value);
    return Writer.Release();
}

// The bytes of a system text packet, which the seeds wrap in a GameData frame.
TBytes SystemTextMessage(const std::string& Text) {
    TPacketSystemText Packet;
    Packet.Text = Text;
    return PacketBytes(Packet);
}

void WritePluginFrames(TSeedFolder& Seeds, const std::vector<TBytes>& Game) {
    const std::string Target = "plugin_frames";
    // Every window repeats the frames up to and including the first GameScene, so the cut-out
    // frames reach a table that already has its scene. Only the first window asks for a paint.
    const auto Windowed =
        Windows(Game, [](const TBytes& Frame) { return IsTableFrame(Frame, TPluginFrame::GameScene); });
    for (std::size_t I = 0; I < Windowed.size(); ++I)
        Seeds.Put(Target, "room-game-" + std::to_string(I + 1),
                  Records(Windowed[I], I == 0 ? TPaint::AtEnd : TPaint::No));

    // What a game does not send, to the baseline's players and a stranger.
    const std::int64_t Guest = 40001;
    // Guest 40001 is not one of the baseline's players. The seed enters him, sends his state and
    // value, sends seat frames for baseline players, lists a second stranger and finally removes
    // the guest.
    Seeds.Put(Target, "users",
              Records({W::UserEnter(Stranger(Guest, 2, 0, "客人")), W::UserState(Guest, 2),
                       W::UserValue(Guest, 77), W::UserSeat(S::LeftID, 0, 0), W::UserSeat(S::LeftID, 0, 1),
                       W::UserSeat(S::OwnID, S::OwnSeat, 0), W::UserList({Stranger(40002, 0, 0, "路人")}),
                       W::UserLeave(Guest)}));
    // Each text frame kind, plus a user text and a bulletin, with a paint at the end so that
    // drawing the texts is reached.
    Seeds.Put(Target, "texts",
              Records({W::TableText(0, TPluginFrame::SystemText, "维护通知"),
                       W::TableText(0, TPluginFrame::SystemText, "@$活动开始"),
                       W::TableText(S::LeftID, TPluginFrame::Shout, "[左家]:大家好"),
                       W::TableText(S::LeftID, TPluginFrame::Chat, "你好/01"),
                       W::TableText(0, TPluginFrame::ColorText, "12@红色文字"), W::UserText(S::RightID, "嗨"),
                       W::Bulletin("今晚维护，请提前退出。")},
                      TPaint::AtEnd));
    // The payloads here are raw bytes the seed writes itself; no recorded game carries these
    // frames.
    Seeds.Put(Target, "notices",
              Records({W::ShowTable(1), RushTipsFrame(1, 3, 2),
                       W::TableFrame(0, TPluginFrame::PropNotice, TBytes{0, 9, 8}),
                       W::TableFrame(0, TPluginFrame::PropNotice, TBytes{1, 7}),
                       W::TableFrame(0, TPluginFrame::BankResult, TBytes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                       W::TableFrame(0, TPluginFrame::UserFlag, IdAndByte(S::OwnID, 5)),
                       W::ServerData(TPluginFrame::ServerNotice0, S::OwnID, 7, {}),
                       W::ServerData(TPluginFrame::ServerNotice1, S::LeftID, 8, {}),
                       W::ServerData(TPluginFrame::ServerData, S::OwnID, 9, TBytes{1, 2, 3})}));
    // Ready frames for all three seats, then a start and an end with no game in between.
    Seeds.Put(Target, "ready-start-end",
              Records({W::UserReady(S::LeftID), W::UserReady(S::OwnID), W::UserReady(S::RightID),
                       W::TableFrame(0, TPluginFrame::GameStart), W::TableFrame(0, TPluginFrame::GameEnd)}));
    // A table setup in match mode with hidden user info, listing only the own player.
    TPluginTableSetupMessage Match;
    Match.TableSetup.MatchMode = 1;
    Match.TableSetup.HideUserInfo = 1;
    Match.Players = {MakePlayerEntry(S::OwnID, "自己", S::OwnSeat, 0, 3)};
    Seeds.Put(Target, "setup-and-prompt",
              Records({W::GameData(0, W::TableSetupMessage(Match)),
                       W::GameData(0, SystemTextMessage("服务器即将重启"))}));
    // A result frame with one row for each of the three baseline players.
    Seeds.Put(Target, "result",
              Records({W::GameResult(1, {{S::LeftID, 5, 105, -50, 9950},
                                         {S::OwnID, -10, 90, -100, 9900},
                                         {S::RightID, 5, 105, 50, 10050}})}));
}

// ---- game_messages

TBytes Tagged(std::uint8_t Kind, const TBytes& Message) {
    // The first byte is the kind the target reads. In game_messages, 0 marks a game data message
    // and 1 a scene. In version_block, 0 marks a bare block and 1 a whole module file, matching
    // the target's even and odd first byte.
    TBytes Record{Kind};
    Record.insert(Record.end(), Message.begin(), Message.end());
    return Record;
}

void WriteGameMessages(TSeedFolder& Seeds, const std::vector<TBytes>& Game) {
    const std::string Target = "game_messages";
    std::vector<TBytes> Messages;
    for (const TBytes& Frame : Game) {
        // Strips the table header. The min turns a frame shorter than the header into an empty
        // payload instead of a begin past the end.
        const TBytes Payload(Frame.begin() + std::min(Frame.size(), TPluginFrame::TableHeader), Frame.end());
        // Only GameDataIn and GameScene frames become messages; all other frames of the recording
        // are left out.
        if (IsTableFrame(Frame, TPluginFrame::GameDataIn)) Messages.push_back(Tagged(0, Payload));
        if (IsTableFrame(Frame, TPluginFrame::GameScene)) Messages.push_back(Tagged(1, Payload));
    }
    // The opening ends at the first scene message. Record[0] always exists because Tagged writes
    // the kind byte.
    const auto Windowed = Windows(Messages, [](const TBytes& Record) { return Record[0] == 1; });
    for (std::size_t I = 0; I < Windowed.size(); ++I)
        Seeds.Put(Target, "room-game-" + std::to_string(I + 1),
                  Records(Windowed[I], I + 1 == Windowed.size() ? TPaint::AtEnd : TPaint::No));

    // Every message once, to the baseline's waiting table (the own player at seat 1).
    const TGameCardAry Hand = {MakeCard(3, 0), MakeCard(3, 1), MakeCard(9, 2), MakeCard(12, 3), SmallJoker};
    const TGameCardAry Backs(5, CardBack);
    const TCardTypeInfo Pair{1, 2, 0, 0, MakeCard(3, 1)};
    TPacketAnswerGameResult Result;
    Result.State = TGameState::ShowResult;
    Result.WinnerSeat = 1;
    Result.BaseScore = 3;
    Result.MultipleFactor = 2;
    Result.PlayMultiple = 2;
    // Seat 1 gains 12 and the other two lose 6 each, so the scores sum to zero.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        Result.Seats[Seat].Seat = Seat;
        Result.Seats[Seat].UserState = 1;
        // Seats map to ids as in TFuzzTableSeats: 0 to LeftID, 1 to OwnID, 2 to RightID.
        Result.Seats[Seat].UserID = Seat == 0 ? S::LeftID : Seat == 1 ? S::OwnID : S::RightID;
        Result.Seats[Seat].ScoreInfo.GameScore = Seat == 1 ? 12 : -6;
    }
    TPluginTableSetupMessage Setup;
    Setup.Players = {MakePlayerEntry(S::OwnID, "自己", S::OwnSeat), MakePlayerEntry(S::LeftID, "左家", 0)};
    TPacketSystemText Prompt;
    Prompt.Text = "本局结束";
    Seeds.Put(
        Target, "every-message",
        Records(
            {Tagged(0, W::TableSetupMessage(Setup)),
             Tagged(0, PacketBytes(TPacketAnswerDealCard{TGameState::Dealing, 5, {Backs, Hand, Backs}})),
             Tagged(0, PacketBytes(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, 1, 1})),
             Tagged(0, PacketBytes(TPacketAnswerDeclare{1, 3, 3, 2})),
             Tagged(0, PacketBytes(TPacketAnswerGameState{TGameState::RobbingLord, 5, 0})),
             Tagged(0, PacketBytes(TPacketAnswerRobLord{TGameState::RobbingLord, 5, 0, 1, 2})),
             Tagged(0, PacketBytes(TPacketAnswerLordInfo{1, 3, {MakeCard(5, 0), MakeCard(6, 1), BigJoker}})),
             Tagged(0, PacketBytes(TPacketAnswerMingPai{TGameState::ShowingCards, 5, 1, 2})),
             Tagged(0, PacketBytes(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, 1, 1, {}})),
             Tagged(0, PacketBytes(TPacketAnswerDiscard{1, 2, Pair, {MakeCard(3, 0), MakeCard(3, 1)}, 1, 1})),
             Tagged(0, PacketBytes(TPacketAnswerTrust{2, 1})), Tagged(0, PacketBytes(Result)),
             Tagged(0, PacketBytes(Prompt))},
            TPaint::AtEnd));
}

// ---- version_block

void WriteVersionBlocks(TSeedFolder& Seeds) {
    const std::string Target = "version_block";
    // The block the build's version-block tool embedded in this program, as in the module.
    const TBytes Module = ReadElfSection(ModuleFileName(), ".veyl_version");
    if (Module.empty()) throw std::runtime_error("this program carries no version block");
    TVersionBlockContent Small;
    Small.Strings = {{"Comments", "斗地主😀"}};
    TVersionBlockContent English;
    English.Language = 0x0409;
    English.CodePage = 1252;
    English.Strings = {{"ProductName", "Pellimor"}, {"FileVersion", "1.0.0.1"}, {"Comments", ""}};
    // The embedded block, two blocks built from content, and one built from default content.
    const std::vector<std::pair<std::string, TBytes>> Blocks = {{"module", Module},
                                                                {"small", BuildVersionBlock(Small)},
                                                                {"english", BuildVersionBlock(English)},
                                                                {"empty", BuildVersionBlock({})}};
    // Each block becomes two seeds: bare with tag 0, which the target wraps into a minimal module
    // file itself, and already inside a file with tag 1.
    for (const auto& [Name, Block] : Blocks) {
        Seeds.Put(Target, "block-" + Name, Tagged(0, Block));
        Seeds.Put(Target, "file-" + Name, Tagged(1, ElfFileWithSection(".veyl_version", Block)));
    }
    // The real block placed under another section name, so the reader finds no ".veyl_version"
    // section in that file.
    Seeds.Put(Target, "file-of-another-section", Tagged(1, ElfFileWithSection(".data", Module)));
}

// ---- toplist_reply

void WriteTopListReplies(TSeedFolder& Seeds) {
    const std::string Target = "toplist_reply";
    const TDdzRankingDay Day = "2024-05-01";
    // An in-memory SQLite store, so nothing is written to disk.
    TDdzSqliteRecords Records(":memory:");
    // Each call enters the player with 10000 and writes one result for Day whose change is Change.
    const auto Play = [&](std::int64_t UserID, const std::string& Name, std::int64_t Change) {
        Records.Enter(UserID, Name, 10000);
        Records.WriteResult({{UserID, Change, Change * 10, Change > 0, false}}, Day);
    };
    Play(101, "甲", 30);
    // These names hold the reply's own separators '|', ';' and ',' and a tab, so the seeds carry
    // whatever the builder makes of such names.
    Play(102, "乙|;,", -12);
    Play(103, "丙\t丁", 45);
    Seeds.Put(Target, "ranked",
              SeedBytesOf(TDdzTopListReply::Build(Records, 101, Day, TDdzTopListReply::DailyPrizes())));
    // User 999 never played, so the reply is built for a player who is not in the ranking.
    Seeds.Put(Target, "unranked",
              SeedBytesOf(TDdzTopListReply::Build(Records, 999, Day, {{1, "100游戏豆"}})));
    // A day with no results at all and no prizes.
    Seeds.Put(Target, "empty-day", SeedBytesOf(TDdzTopListReply::Build(Records, 101, "2024-05-02", {})));
    // Adds 55 players with changes from 1 to 55, making 58 ranked players on Day. User 1001 has
    // the smallest change, 1.
    for (std::int64_t Player = 1; Player <= 55; ++Player)
        Play(1000 + Player, "p" + std::to_string(Player), Player);
    Seeds.Put(Target, "full",
              SeedBytesOf(TDdzTopListReply::Build(Records, 1001, Day, TDdzTopListReply::DailyPrizes())));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds_plugin OUTDIR\n");
        return 2;
    }
    try {
        TSeedFolder Seeds(argv[1]);
        // The own player at seat 1, one game, seed 7. The same seed records the same game, so the
        // corpus is the same on every run.
        const std::vector<TBytes> Game = RecordRoomGames(S::OwnID, S::OwnSeat, 1, 7);
        WritePluginFrames(Seeds, Game);
        WriteGameMessages(Seeds, Game);
        WriteVersionBlocks(Seeds);
        WriteTopListReplies(Seeds);
        // Any error while recording or writing ends the program with exit code 1; a wrong argument
        // count gives 2.
        return 0;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "write_seeds_plugin: %s\n", E.what());
        return 1;
    }
}
