/*
 * Drives one simulated player over the server's link. Connect opens a link whose handlers carry a
 * session number, so callbacks and timers of a closed link do nothing once FSession moves on.
 * OnBody separates login answers from deliveries, and OnFrame and OnTableFrame route seat news,
 * results, scenes and game messages to the On overloads. Each turn-changing message bumps FTurn,
 * and Decide sends a quest after a think time unless FTurn or the link changed meanwhile.
 * Announced matches the server's announcement against the pending quest to sample
 * decision-to-broadcast latency, or counts it overtaken. The faults are called from the run while
 * the player is Settled; all counters are shared through the world's Figures and Violations.
 */
#include "ddz-load/LoadPlayer.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrameWriter.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "link/DdzLinkClock.h"
#include "link/DdzLinkCodec.h"

#include <algorithm>
#include <type_traits>

namespace {

using W = TPluginFrameWriter;

// What the room says to a shout that comes too soon.
const char* const ShoutTooOftenText = "不能频繁发送广播信息!";
// The room's least time between two shouts of a person.
constexpr std::uint64_t ShoutIntervalMs = 3900;
// A decision in the play-out: at once, or nearly.
constexpr std::uint32_t DrainThinkMs = 20;
// A frame length that claims more than ever arrives, and the few bytes that do.
constexpr std::uint32_t LyingLength = 1000;
// A lie writes these 10 bytes in all: the length low byte first in four bytes (1000 gives 232, 3,
// 0, 0), the kind byte, then zero padding, far short of the 1000 the length claims.
constexpr std::size_t LyingBytes = 10;
// The loopback addresses the players connect from.
constexpr std::int64_t LoopbackAddresses = 32;
// How much longer than the frame time-out a lying link may stay open.
constexpr std::uint64_t LieGraceMs = 3000;

// The states in which the player owes a ready rather than a game decision; OnScene and PlanReady
// both test it.
bool Waiting(std::uint8_t State) {
    return State == TGameState::Idle || State == TGameState::WaitReady || State == TGameState::ShowResult;
}

// The cards come by value, so sorting leaves the caller's array in its own order.
TGameCardAry Sorted(TGameCardAry Cards) {
    std::sort(Cards.begin(), Cards.end());
    return Cards;
}

// Whether an announced decision is the one sent: the same kind and the same choice.
bool SameDecision(const TDdzQuest& Sent, const TDdzQuest& Seen) {
    // Comparing the variant's index first means std::get below always finds the same alternative
    // in Seen and cannot throw.
    if (Sent.index() != Seen.index()) return false;
    return std::visit(
        [&Seen](const auto& Mine) {
            using T = std::decay_t<decltype(Mine)>;
            const T& Theirs = std::get<T>(Seen);
            // Discards are compared sorted, since the announcement may list the same cards in
            // another order; a kind with no case here matches on its kind alone.
            if constexpr (std::is_same_v<T, TPacketQuestDeclare>)
                return Mine.Score == Theirs.Score;
            else if constexpr (std::is_same_v<T, TPacketQuestRobLord>)
                return Mine.Rob == Theirs.Rob;
            else if constexpr (std::is_same_v<T, TPacketQuestMingPai>)
                return Mine.Show == Theirs.Show;
            else if constexpr (std::is_same_v<T, TPacketQuestDiscard>)
                return Sorted(Mine.Cards) == Sorted(Theirs.Cards);
            else
                return true;
        },
        Sent);
}

} // namespace

// Only stores the references and flags; nothing connects until Arrive.
TLoadPlayer::TLoadPlayer(TLoadWorld& World, std::int64_t UserID, std::int32_t Seat, TLoadTableCheck& Table,
                         bool Shouter)
    : FWorld(World), FUserID(UserID), FSeat(Seat), FTable(Table), FShouter(Shouter) {}

// ---- The link

void TLoadPlayer::Arrive() {
    Connect();
}

bool TLoadPlayer::Settled() const {
    // A fault is only made on a player who has logged in and is neither stalled nor waiting out a
    // lie, so faults do not pile up on one player.
    return FPhase == TPhase::Entered && !FStalled && !FLieSentAt;
}

void TLoadPlayer::Connect() {
    // Each link gets a new session number; the handlers below and every Later task capture it and
    // do nothing once a drop, a return or Leave has moved FSession on.
    ++FSession;
    FPhase = TPhase::Connecting;
    // The game knowledge of the last link is cleared: the next deal or scene tells him the game
    // again, and an unanswered decision of the old link gives no latency sample.
    FCaughtUp = false;
    FDeal = TLoadTableCheck::NoDeal;
    FPending.reset();
    FStalled = false;
    // FSeated starts true; only a stand-up notice for this user sets it false.
    FSeated = true;
    // The shout allowance in OnTableFrame counts from this moment, with the echo count back at
    // zero.
    FLinkOpenedAt = TDdzLinkClock::NowMs();
    FEchoes = 0;
    TLoadConnection::THandlers Handlers;
    const std::uint32_t Session = FSession;
    // On connection he logs in to his own table and seat with a fixed bean count; user 100001 is
    // named load100001, user 1234567 is named load234567.
    Handlers.OnConnected = [this, Session] {
        if (Session != FSession) return;
        FPhase = TPhase::LoggingIn;
        TDdzLogin Login;
        Login.UserID = FUserID;
        Login.NickName = "load" + std::to_string(FUserID % 1000000);
        Login.Beans = 100000;
        Login.Table = FTable.Number();
        Login.Seat = FSeat;
        FLink->SendBody(TDdzLinkCodec::EncodeLogin(Login));
        ++FWorld.Figures.FramesOut;
    };
    Handlers.OnBody = [this, Session](std::span<const std::uint8_t> Body) {
        if (Session == FSession) OnBody(Body);
    };
    Handlers.OnEnded = [this, Session](const std::string& Reason) {
        if (Session == FSession) OnEnded(Reason);
    };
    // Byte counts are not filtered by session, so bytes of a link being closed still count.
    Handlers.OnRead = [this](std::size_t Bytes) { FWorld.Figures.BytesIn += Bytes; };
    Handlers.OnWritten = [this](std::size_t Bytes) { FWorld.Figures.BytesOut += Bytes; };
    FLink = std::make_shared<TLoadConnection>(FWorld.Io, std::move(Handlers));
    FLink->Connect(FWorld.Server, LocalAddress());
}

// A server on the loopback network is reached from one of many loopback addresses, so that the links are
// not bound by the ephemeral ports of one address.
std::optional<asio::ip::address> TLoadPlayer::LocalAddress() const {
    const asio::ip::address& Server = FWorld.Server.address();
    if (!Server.is_v4() || !Server.is_loopback()) return std::nullopt;
    return asio::ip::make_address_v4(
        asio::ip::address_v4::uint_type(0x7F000001 + FUserID % LoopbackAddresses));
}

void TLoadPlayer::ComeBackLater() {
    // The session moves on before Close, so an OnEnded raised by this close is ignored and a drop
    // is not also counted as a link ended by the server.
    FPhase = TPhase::Away;
    ++FSession;
    if (FLink) FLink->Close();
    // Once the run is stopping the player stays away.
    if (FWorld.Stopping) return;
    const std::uint32_t Session = FSession;
    // He reconnects 200 to 999 ms later, unless another Connect or Leave has changed the session
    // by then.
    FWorld.Scheduler.After(200 + FWorld.Random() % 800, [this, Session] {
        if (Session == FSession && !FWorld.Stopping) Connect();
    });
}

void TLoadPlayer::OnEnded(const std::string&) {
    // Counts a link ended by the server or the network; a lie in flight is then counted closed,
    // and its time from send to close may become the longest.
    ++FWorld.Figures.LinksEnded;
    if (FLieSentAt) {
        const std::uint64_t Took = TDdzLinkClock::NowMs() - *FLieSentAt;
        ++FWorld.Figures.LiesClosed;
        FWorld.Figures.LongestLieMs = std::max(FWorld.Figures.LongestLieMs, Took);
        FLieSentAt.reset();
    }
    ComeBackLater();
}

void TLoadPlayer::Leave() {
    // Unlike ComeBackLater, plans no return; the session bump silences the closed link's handlers
    // and every pending Later task.
    ++FSession;
    FPhase = TPhase::Away;
    if (FLink) FLink->Close();
}

void TLoadPlayer::Later(std::uint64_t DelayMs, std::function<void()> Task) {
    // The session is read when the task is planned, not when it runs.
    FWorld.Scheduler.After(DelayMs, [this, Session = FSession, Task = std::move(Task)] {
        if (Session == FSession) Task();
    });
}

void TLoadPlayer::SendFrame(std::span<const std::uint8_t> Frame) {
    if (FPhase != TPhase::Entered || FLieSentAt) return; // a lying link cannot carry another body
    FLink->SendBody(TDdzLinkCodec::EncodeFrame(0, Frame));
    ++FWorld.Figures.FramesOut;
}

std::uint64_t TLoadPlayer::ThinkMs() {
    // In the play-out a decision waits 0 to 20 ms; otherwise a value in the option's range with
    // both ends included, e.g. 500 + Random() % 2001 for 500..2500.
    if (FWorld.Draining) return FWorld.Random() % (DrainThinkMs + 1);
    const TLoadRange& Range = FWorld.Options.ThinkMs;
    return Range.Least + FWorld.Random() % (Range.Most - Range.Least + 1);
}

bool TLoadPlayer::Chance(double Share) {
    // Draws a value in [0, 1) from the run's shared generator, so Chance(0.3) holds about three
    // times in ten.
    return std::uniform_real_distribution<double>(0, 1)(FWorld.Random) < Share;
}

// ---- The faults

void TLoadPlayer::Drop() {
    // Ends the link from this side and returns later just as after a server close, but counted as
    // a drop rather than a link ended.
    ++FWorld.Figures.Drops;
    ComeBackLater();
}

void TLoadPlayer::SendGarbage() {
    ++FWorld.Figures.Garbage;
    // Half of the garbage faults send two frames the room must reject on a link that stays open;
    // the other half write raw bytes.
    if (Chance(0.5)) {
        // Frames the room cannot take: another sender's id, an unknown type. Counted, not fatal at once.
        SendFrame(W::TableFrame(FUserID + 1, TPluginFrame::Ready));
        SendFrame(std::vector<std::uint8_t>{0xEE, 1, 2, 3});
        return;
    }
    // A length the link never carries: the server closes the link, and the player comes back.
    std::vector<std::uint8_t> Bytes(16);
    // The bytes are random except the first three, forced to 0xFF, so the length field is the same
    // on every such fault whatever the generator gives.
    for (std::uint8_t& Byte : Bytes)
        Byte = std::uint8_t(FWorld.Random());
    Bytes[0] = Bytes[1] = Bytes[2] = 0xFF;
    // SendRaw writes the bytes as they are, without the body encoding SendFrame adds.
    FLink->SendRaw(Bytes);
}

void TLoadPlayer::Lie() {
    ++FWorld.Figures.Lies;
    std::vector<std::uint8_t> Bytes = {std::uint8_t(LyingLength), std::uint8_t(LyingLength >> 8), 0, 0,
                                       TDdzLinkKind::Frame};
    Bytes.resize(LyingBytes, 0);
    FLink->SendRaw(Bytes);
    const std::uint64_t Now = TDdzLinkClock::NowMs();
    // While FLieSentAt is set, SendFrame and planned decisions send nothing and Settled is false,
    // so the link carries only the unfinished frame.
    FLieSentAt = Now;
    // With the default 10 s time-out the check runs 13 s after the lie; if the link is still open,
    // that is a violation and the player drops it himself. A close before then moves the session
    // on, and the check is dropped.
    Later(FWorld.Options.FrameTimeoutMs + LieGraceMs, [this, Now] {
        // Acts only for the lie this task was planned for.
        if (FLieSentAt != Now) return;
        FWorld.Violations.Add("user " + std::to_string(FUserID) +
                              ": a frame that never came whole held its link open for " +
                              std::to_string((TDdzLinkClock::NowMs() - Now) / 1000) + " s");
        FLieSentAt.reset();
        ComeBackLater();
    });
}

void TLoadPlayer::Stall(std::uint64_t Ms) {
    ++FWorld.Figures.Stalls;
    // While stalled, new decisions are marked disturbed and Announced keeps no latency sample for
    // them.
    FStalled = true;
    // A decision already sent is marked too: its answer waits in the unread socket.
    if (FPending) FPending->Disturbed = true;
    FLink->PauseReading();
    // The resume is tied to the session; if the link changes first, Connect has already cleared
    // FStalled and the new link reads from the start.
    Later(Ms, [this] {
        FStalled = false;
        FLink->ResumeReading();
    });
}

// ---- What arrives

void TLoadPlayer::OnBody(std::span<const std::uint8_t> Body) {
    ++FWorld.Figures.FramesIn;
    const TDdzServerMessage Message = TDdzLinkCodec::DecodeServerMessage(Body);
    // Login answers are handled in any phase; every other message is ignored until a login has
    // been accepted.
    if (const auto* Answer = std::get_if<TDdzLoginAnswer>(&Message))
        return OnLoginAnswer(Answer->Code == TDdzLoginAnswer::Accepted, Answer->Text);
    if (FPhase != TPhase::Entered) return;
    // A frame the reader cannot parse is recorded as the server's violation, and the link stays
    // open.
    try {
        OnFrame(std::get<TDdzDelivery>(Message).Frame);
    } catch (const EReadError&) {
        FWorld.Violations.Add("user " + std::to_string(FUserID) +
                              ": a frame from the server that cannot be read");
    }
}

void TLoadPlayer::OnLoginAnswer(bool Accepted, const std::string&) {
    if (!Accepted) {
        // His last link is not gone from the room yet, or his seat is taken while a game runs: the server
        // closes the link, and he comes back later.
        ++FWorld.Figures.LoginsRefused;
        return;
    }
    ++FWorld.Figures.Logins;
    // He enters the table first; a shouter starts his shout chain only at his first accepted
    // login, so a reconnect does not start a second one.
    FPhase = TPhase::Entered;
    SendFrame(W::TableFrame(FUserID, TPluginFrame::EnterTable));
    if (FShouter && !FShoutsPlanned) {
        FShoutsPlanned = true;
        PlanShout();
    }
}

void TLoadPlayer::OnFrame(std::span<const std::uint8_t> Frame) {
    TByteReader Reader(Frame.data(), Frame.size());
    // The first byte is the main kind; kinds not handled here are ignored.
    switch (Reader.Read<std::uint8_t>()) {
    case TPluginFrame::TableMain: {
        const auto Sender = Reader.Read<std::int64_t>();
        const auto Sub = Reader.Read<std::uint8_t>();
        // The table payload starts after the fixed table header, whatever the reader has consumed.
        return OnTableFrame(Sender, Sub, Frame.subspan(TPluginFrame::TableHeader));
    }
    case TPluginFrame::UserSeatMain: {
        const auto UserID = Reader.Read<std::int64_t>();
        Reader.Skip(1);
        const bool Seated = Reader.Read<std::uint8_t>() != 0;
        // Seat news about another user, or whose last byte is zero, changes nothing.
        if (UserID != FUserID || Reader.Read<std::uint8_t>() == 0) return;
        FSeated = Seated;
        // Stood up for not being ready in time: he asks for his seat again.
        if (!Seated) Later(ThinkMs(), [this] { SendFrame(W::SeatRequest(std::uint8_t(FSeat), 1)); });
        return;
    }
    case TPluginFrame::GameResultMain: {
        Reader.Skip(1);
        // The entry count is clamped to 0..200 before the vector is sized, so a count of -1 reads
        // no entries and 5000 reads 200.
        std::vector<TPluginResultEntry> Entries(std::size_t(std::clamp(Reader.Read<std::int32_t>(), 0, 200)));
        for (TPluginResultEntry& Entry : Entries)
            Entry = Reader.Read<TPluginResultEntry>();
        return FTable.ResultEntries(Entries);
    }
    default:
        return;
    }
}

void TLoadPlayer::OnTableFrame(std::int64_t Sender, std::uint8_t Sub, std::span<const std::uint8_t> Payload) {
    switch (Sub) {
    case TPluginFrame::GameDataIn:
        return OnGameMessage(Payload);
    case TPluginFrame::GameScene:
        return OnScene(Payload);
    case TPluginFrame::Shout: {
        ++FWorld.Figures.ShoutsHeard;
        // Every shout heard counts; only the player's own echo is checked against the room's
        // interval.
        if (Sender != FUserID) return;
        ++FWorld.Figures.ShoutsEchoed;
        // The first, one per interval since the link opened, one of the last link's still on its way, and one
        // for the spreading of shouts over the room, which may bunch two of them.
        const std::uint64_t Allowed = 3 + (TDdzLinkClock::NowMs() - FLinkOpenedAt) / ShoutIntervalMs;
        if (++FEchoes > Allowed)
            FWorld.Violations.Add(
                "user " + std::to_string(FUserID) + ": " + std::to_string(FEchoes) + " shouts went out in " +
                std::to_string((TDdzLinkClock::NowMs() - FLinkOpenedAt) / 1000) + " s of one link");
        return;
    }
    case TPluginFrame::SystemText:
        // System text arrives in GBK; it counts as a refused shout only when it matches the room's
        // refusal exactly.
        if (GbkToUtf8({reinterpret_cast<const char*>(Payload.data()), Payload.size()}) == ShoutTooOftenText)
            ++FWorld.Figures.ShoutsRefused;
        return;
    default:
        return;
    }
}

void TLoadPlayer::OnScene(std::span<const std::uint8_t> Scene) {
    // Any scene shows the table check that the game is still moving.
    FTable.Progress(TDdzLinkClock::NowMs());
    TTemplateGameReader Reader(Scene);
    TTemplateGameStateMgr State;
    // The state and every seat record must be read in order, since the reader only moves forward;
    // only this player's seat is used below.
    State.ReadState(Reader);
    TTemplateUserInfoAry Seats;
    for (TTemplateUserInfo& Seat : Seats)
        Reader.Read(Seat);
    // A scene also comes with each new game's task, when the deal is known already.
    if (FCaughtUp) return;
    // The first scene on a link rebuilds his view: a new turn, which drops decisions planned
    // before, plus his hand and the trick to beat.
    FCaughtUp = true;
    ++FTurn;
    FState = State.GameState();
    FHand = Seats[FSeat].GameInfo.HandCards;
    FTrickSeat = State.TrickSeat();
    FTrick = State.TrickType();
    // At a game's start or end he tells the table check and plans a ready.
    if (Waiting(FState)) {
        FTable.Waiting();
        return PlanReady();
    }
    // Back in a game run by the trustee, he asks for his seat back.
    if (Seats[FSeat].GameInfo.TrustState == 1) PlanTakeOver();
    // When the scene shows him to move, he answers with the cautious choice: no bid, no rob, no
    // show, or a play chosen as in a discard turn.
    if (State.CurrentSeat() != FSeat) return;
    switch (FState) {
    case TGameState::Declaring:
        return Decide(TPacketQuestDeclare{FSeat, 0});
    case TGameState::RobbingLord:
        return Decide(TPacketQuestRobLord{FSeat, 0});
    case TGameState::ShowingCards:
        return Decide(TPacketQuestMingPai{FSeat, 0});
    case TGameState::Discarding:
        return DecidePlay();
    default:
        return;
    }
}

void TLoadPlayer::OnGameMessage(std::span<const std::uint8_t> Message) {
    // An unreadable message is a violation only when its first byte lies below the system-text
    // range; empty messages and those at or above it are skipped.
    const std::optional<TDdzAnswer> Answer = ReadAnswer(Message);
    if (!Answer) {
        if (!Message.empty() && Message[0] < TPluginFrame::SystemTextMessage)
            FWorld.Violations.Add("user " + std::to_string(FUserID) + ": a game message that cannot be read");
        return;
    }
    FTable.Progress(TDdzLinkClock::NowMs());
    // Dispatches on the answer's type to the matching On overload.
    std::visit([this](const auto& Packet) { On(Packet); }, *Answer);
}

// ---- The game

void TLoadPlayer::On(const TPacketAnswerDealCard& Packet) {
    if (Packet.State != TGameState::Dealing) return; // the landlord's hand shown
    // The deal starts the game: FCaughtUp keeps a later scene from overwriting it, and the turn
    // bump drops any decision of the last game.
    FCaughtUp = true;
    ++FTurn;
    FState = Packet.State;
    FHand = Packet.Cards[FSeat];
    // Stood up, he watches his seat: he sees card backs, not a hand of his.
    const bool Own = std::find(FHand.begin(), FHand.end(), CardBack) == FHand.end();
    // Only a real hand is reported to the table check; watching from a stood-up seat leaves FDeal
    // as NoDeal.
    FDeal = Own ? FTable.Deal(FSeat, FHand, TDdzLinkClock::NowMs()) : TLoadTableCheck::NoDeal;
    // Plays are numbered afresh for each deal.
    FPlaysSeen = 0;
    FPending.reset();
}

void TLoadPlayer::On(const TPacketAnswerDeclareTurn& Packet) {
    ++FTurn;
    FState = Packet.State;
    // Only the seat to bid acts: when a bid up to 3 is still possible he bids in half the cases,
    // from MinScore to 3 (MinScore 2 gives 2 or 3); otherwise he sends 0.
    if (Packet.Seat != FSeat) return;
    const bool Bid = Packet.MinScore <= 3 && Chance(0.5);
    Decide(TPacketQuestDeclare{
        FSeat, std::uint8_t(Bid ? Packet.MinScore + FWorld.Random() % (4 - Packet.MinScore) : 0)});
}

void TLoadPlayer::On(const TPacketAnswerDeclare& Packet) {
    Announced(Packet.Seat, TPacketQuestDeclare{Packet.Seat, Packet.Score});
}

void TLoadPlayer::On(const TPacketAnswerGameState& Packet) {
    ++FTurn;
    FState = Packet.State;
    // WaitReady plans a ready; a robbing prompt for his seat robs in one case of four.
    if (Packet.State == TGameState::WaitReady) return PlanReady();
    if (Packet.State == TGameState::RobbingLord && Packet.Seat == FSeat)
        Decide(TPacketQuestRobLord{FSeat, std::uint8_t(Chance(0.25) ? 1 : 0)});
}

void TLoadPlayer::On(const TPacketAnswerRobLord& Packet) {
    Announced(Packet.Seat, TPacketQuestRobLord{Packet.Seat, std::uint8_t(Packet.Robbed ? 1 : 0)});
}

void TLoadPlayer::On(const TPacketAnswerLordInfo& Packet) {
    // The lord takes the bottom cards into his hand so that his later moves may use them; every
    // player reports the bottom to the check under his own deal.
    if (Packet.LordSeat == FSeat)
        FHand.insert(FHand.end(), Packet.BottomCards.begin(), Packet.BottomCards.end());
    FTable.Bottom(FDeal, Packet.LordSeat, Packet.BottomCards);
}

void TLoadPlayer::On(const TPacketAnswerMingPai& Packet) {
    // A nonzero Answer announces a seat's choice, 2 meaning shown; zero prompts Seat to choose,
    // and he shows in one case of ten.
    if (Packet.Answer != 0)
        return Announced(Packet.Seat, TPacketQuestMingPai{Packet.Seat, std::uint8_t(Packet.Answer == 2)});
    ++FTurn;
    FState = Packet.State;
    if (Packet.Seat == FSeat) Decide(TPacketQuestMingPai{FSeat, std::uint8_t(Chance(0.1) ? 1 : 0)});
}

void TLoadPlayer::On(const TPacketAnswerDiscardTurn& Packet) {
    ++FTurn;
    FState = Packet.State;
    // The trick seat and type set what DecidePlay must beat.
    FTrickSeat = Packet.TrickSeat;
    FTrick = Packet.TrickType;
    if (Packet.Seat == FSeat) DecidePlay();
}

void TLoadPlayer::On(const TPacketAnswerDiscard& Packet) {
    // Passes (no cards) are not reported to the check; each real play is numbered from 1 within
    // the deal.
    if (!Packet.Cards.empty()) FTable.Play(FDeal, ++FPlaysSeen, Packet.Seat, Packet.Cards);
    // His own cards leave his hand one copy per card played, so two equal cards played remove two.
    if (Packet.Seat == FSeat)
        for (const TGameCard Card : Packet.Cards)
            if (const auto Held = std::find(FHand.begin(), FHand.end(), Card); Held != FHand.end())
                FHand.erase(Held);
    // Passes are announced too, so an answered pass still gives a latency sample.
    Announced(Packet.Seat, TPacketQuestDiscard{Packet.Seat, Packet.Cards});
}

void TLoadPlayer::On(const TPacketAnswerGameResult& Packet) {
    ++FTurn;
    FState = Packet.State;
    // The game ended: a decision still unanswered gives no sample.
    FPending.reset();
    FTable.Result(FDeal, Packet);
}

void TLoadPlayer::On(const TPacketAnswerTrust& Packet) {
    if (Packet.Seat == FSeat && Packet.TrustState == 1) PlanTakeOver();
}

// The server's trustee took his seat while he was away: he takes it back.
void TLoadPlayer::PlanTakeOver() {
    // Sends the quest to end trustee play after a think time, tied to the link but not to the
    // turn.
    Later(ThinkMs(), [this] { SendQuest(TPacketQuestTrust{FSeat, 0}); });
}

void TLoadPlayer::SendQuest(const TDdzQuest& Quest) {
    // The table's frame for a game message out: [3][own id][1][message].
    SendFrame(W::TableFrame(FUserID, TPluginFrame::GameDataOut, QuestBytes(Quest)));
}

void TLoadPlayer::Decide(TDdzQuest Quest) {
    // The turn is captured now: any message that bumps FTurn before the think time ends drops this
    // decision, as do a lost login or a lie in flight.
    Later(ThinkMs(), [this, Turn = FTurn, Quest = std::move(Quest)] {
        if (Turn != FTurn || FPhase != TPhase::Entered || FLieSentAt) return;
        SendQuest(Quest);
        // Records the quest, its send time in microseconds and whether he was stalled, for
        // Announced to match.
        FPending = TPending{Quest, LoadNowUs(), FStalled};
    });
}

void TLoadPlayer::DecidePlay() {
    // He leads when he took the last trick or no trick is set (trick seat below zero), and the
    // generator then gets an empty type, so any move is allowed.
    const bool Leading = FTrickSeat == FSeat || FTrickSeat < 0;
    const TDdzMoveAry Moves = FWorld.Moves.Generate(FHand, Leading ? TCardTypeInfo{} : FTrick);
    // Following, he passes in three cases of ten or when nothing beats the trick; leading with no
    // move, he sends nothing.
    if (Moves.empty() || (!Leading && Chance(0.3))) {
        if (!Leading) Decide(TPacketQuestDiscard{FSeat, {}});
        return;
    }
    // Now and then the largest play, so that games do not drag on single cards.
    const auto Largest =
        std::max_element(Moves.begin(), Moves.end(), [](const TDdzMove& A, const TDdzMove& B) {
            return A.Cards.size() < B.Cards.size();
        });
    // Otherwise any move, drawn uniformly.
    const TDdzMove& Move = Chance(0.5) ? *Largest : Moves[FWorld.Random() % Moves.size()];
    Decide(TPacketQuestDiscard{FSeat, Move.Cards});
}

void TLoadPlayer::Announced(std::int32_t Seat, const TDdzQuest& Decision) {
    // Every announcement is a turn, so any decision this player planned before it is dropped.
    ++FTurn;
    if (Seat != FSeat || !FPending) return;
    // A match gives a latency sample unless a stall or the play-out could have lengthened it; the
    // value is capped at UINT32_MAX microseconds.
    if (SameDecision(FPending->Quest, Decision)) {
        if (!FPending->Disturbed && !FStalled && !FWorld.Draining)
            FWorld.Figures.LatencyUs.push_back(
                std::uint32_t(std::min<std::uint64_t>(LoadNowUs() - FPending->SentUs, UINT32_MAX)));
    } else {
        // A different decision for his seat is counted as overtaken, the name the report gives it.
        ++FWorld.Figures.Overtaken;
    }
    // Pending is cleared either way, so one announcement answers one quest.
    FPending.reset();
}

void TLoadPlayer::PlanReady() {
    // No new games are readied in the play-out.
    if (FWorld.Draining) return;
    Later(ThinkMs(), [this] {
        // Checked again when it fires: he may have been stood up, or the game may have started,
        // meanwhile.
        if (FSeated && Waiting(FState) && !FWorld.Draining)
            SendFrame(W::TableFrame(FUserID, TPluginFrame::Ready));
    });
}

void TLoadPlayer::PlanShout() {
    // Uses the scheduler directly rather than Later, so one chain runs across all his links; the
    // default 1000 to 2000 ms is shorter than the room's 3900 ms.
    const TLoadRange& Every = FWorld.Options.ShoutEveryMs;
    FWorld.Scheduler.After(Every.Least + FWorld.Random() % (Every.Most - Every.Least + 1), [this] {
        if (FWorld.Draining) return;
        // Only a settled player shouts, but the chain goes on either way until the play-out.
        if (Settled()) {
            ++FWorld.Figures.ShoutsSent;
            // The text carries the run-wide count of shouts sent.
            SendFrame(W::TableText(FUserID, TPluginFrame::Shout,
                                   "[load" + std::to_string(FUserID % 1000000) + "]:第" +
                                       std::to_string(FWorld.Figures.ShoutsSent) + "声"));
        }
        PlanShout();
    });
}
