/*
 * Runs one table. The seating tracks who sits and watches; the game model's messages are forwarded
 * to the right seats, watchers and computer players; each finished game is settled into the users'
 * records and the lasting records. Person actions arrive through Handle, and time through Tick,
 * which advances the game's clock, lets due computer players act or get ready, and stands up
 * persons who let the ready countdown run out. Computer players fill empty seats only between
 * games while a person on a live link sits, and give way to a person who takes their seat or
 * shares their nickname. Once closed, the table plays out its running game and starts no other.
 */
#include "room/DdzRoomTable.h"

#include "frames/PluginFrameWriter.h"
#include "gamemodel/TemplateGameWriter.h"
#include "room/DdzComputerIdentity.h"
#include "rules/DdzScene.h"

#include <algorithm>
#include <string>

namespace {

using W = TPluginFrameWriter;

// A game played out when the server stops takes a few hundred decisions at most.
constexpr int MaxPlayOutSteps = 5000;

// Any other state of the game model counts as a running game.
bool IsWaitingForPlayers(std::uint8_t State) {
    return State == TGameState::Idle || State == TGameState::WaitReady || State == TGameState::ShowResult;
}

} // namespace

// Both seeds follow from the room's seed and the table number, so each table has its own deals and
// computer players yet replays them: room seed 1 gives table 2 the game seed 1000005 and the
// computer seed 15839.
TDdzRoomTable::TDdzRoomTable(std::int32_t Number, const TDdzRoomOptions& Options, TDdzRoomRecords& Records)
    : FNumber(Number), FOptions(Options), FRecords(Records),
      FGame(Options.Rules, Options.Seed * 1000003u + std::uint32_t(Number)),
      FBotSeed(Options.Seed ^ (std::uint32_t(Number) * 7919u)) {}

// ---- Who is at the table

bool TDdzRoomTable::GameRunning() const {
    return !IsWaitingForPlayers(FGame.GameState());
}

std::int32_t TDdzRoomTable::SeatFor(std::int32_t Wanted) const {
    // A seat can be taken when empty, or from a computer player while no game runs, but never from
    // a person.
    const auto Takeable = [this](std::int32_t Seat) {
        const TDdzRoomUser* Holder = FSeating.Holder(Seat);
        return !Holder || (!Holder->IsPerson() && !GameRunning());
    };
    if (Wanted != TDdzLogin::AnySeat) return IsValidSeat(Wanted) && Takeable(Wanted) ? Wanted : -1;
    // Empty seats come first, so a computer player is displaced only when all three seats are
    // held: a person at 0, a computer at 1 and an empty 2 gives 2.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (!FSeating.Holder(Seat)) return Seat;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (Takeable(Seat)) return Seat;
    return -1;
}

void TDdzRoomTable::StandUp(TDdzRoomUser& User) {
    // Info.Seat keeps its value, so he watches the seat he stood up from.
    FSeating.Free(User.Seat());
    FSeating.Watch(User);
    Broadcast(W::UserSeat(User.ID(), User.Info.Seat, 0));
}

void TDdzRoomTable::RemoveComputerPlayer(std::int32_t Seat) {
    // The seat is freed before Drop destroys the computer player, so no holder points to it
    // afterwards.
    const TDdzRoomUser& Bot = *FSeating.Holder(Seat);
    Broadcast(W::UserLeave(Bot.ID()));
    FSeating.Free(Seat);
    FSeating.Drop(Bot);
}

void TDdzRoomTable::SeatComputerPlayer(std::int32_t Seat) {
    std::vector<std::string> Names;
    std::vector<std::uint16_t> Faces;
    // Everyone at the table, watchers too, so the new identity clashes with no name shown there.
    for (const TDdzRoomUser* Member : FSeating.Members()) {
        Names.push_back(ShownNickName(Member->Info.NickName));
        Faces.push_back(std::uint16_t(Member->Info.Face)); // a copy: the record is packed
    }
    // Each computer player takes the next seed, both for its identity and for its play.
    const std::uint32_t Seed = FBotSeed++;
    const TDdzComputerIdentity Identity = TDdzComputerIdentity::Draw(Seed, Names, Faces);
    auto Bot = std::make_unique<TDdzRoomUser>();
    // Unique per table and seat: table 4, seat 2 gets FirstBotID + 14.
    const std::int64_t ID = TDdzRoomUser::FirstBotID + std::int64_t(FNumber) * 3 + Seat;
    Bot->Info =
        MakeUserInfo(ID, std::uint8_t(Seat), 1, "computer" + std::to_string(Seat + 1), Identity.NickName);
    Bot->Info.Sex = Identity.Sex;
    Bot->Info.Face = Identity.Face;
    Bot->Info.FaceIndex = Identity.Face;
    Bot->Info.Beans = FOptions.StartBeans;
    Bot->Bot = std::make_unique<TDdzBotPlayer>(Seat, Seed);
    // Keep takes ownership and returns the kept user, who then sits; the holder is read back
    // because Bot was moved from.
    FSeating.Sit(FSeating.Keep(std::move(Bot)), Seat);
    Broadcast(W::UserEnter(FSeating.Holder(Seat)->Info));
}

void TDdzRoomTable::FillWithComputerPlayers(TTime Now) {
    // Computer players come only between games, with a person on a live link seated and the table
    // not closing.
    if (FClosing || !FOptions.Bots || !FSeating.HasSeatedPerson() || GameRunning()) return;
    bool Seated = false;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (!FSeating.Holder(Seat)) {
            SeatComputerPlayer(Seat);
            Seated = true;
        }
    if (!Seated) return;
    SendSetup();
    // A table shows a seat's holder from the seat records of the scene: the new ones show at once.
    for (const TDdzRoomUser* Member : FSeating.Members())
        SendScene(*Member, Now);
}

void TDdzRoomTable::FreeNickName(const std::string& NickName) {
    // Between games only: a computer player whose shown nickname matches the entering person's
    // gives up its seat, and Enter then refills it with an identity drawn around his name.
    if (GameRunning()) return;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (const TDdzRoomUser* Holder = FSeating.Holder(Seat);
            Holder && Holder->Bot && ShownNickName(Holder->Info.NickName) == NickName)
            RemoveComputerPlayer(Seat);
}

// ---- Persons coming and going

void TDdzRoomTable::Join(TDdzRoomUser& User, std::int32_t Seat, bool Watch, TTime) {
    User.Info.Seat = static_cast<std::uint8_t>(Seat);
    if (Watch) {
        FSeating.Watch(User);
        return;
    }
    // In the room's login, a held seat arrives here only when SeatFor chose it, that is, a
    // computer player's seat between games.
    if (FSeating.Holder(Seat)) RemoveComputerPlayer(Seat);
    FSeating.Sit(User, Seat);
}

std::unique_ptr<TDdzRoomUser> TDdzRoomTable::TakeBack(std::int64_t UserID) {
    std::unique_ptr<TDdzRoomUser> User = FSeating.TakeBack(UserID);
    // A kept player still holds his seat; setting its state back to 1 undoes the 2 or 3 that his
    // leaving set.
    if (User) FGame.Seats()[User->Seat()].UserState = 1;
    return User;
}

void TDdzRoomTable::Enter(TDdzRoomUser& User, TTime Now) {
    // Once per login, since the room clears Entered at each login.
    if (User.Entered) return;
    FreeNickName(ShownNickName(User.Info.NickName)); // refilled below
    User.Entered = true;
    User.Deliver(W::Bulletin(FOptions.Bulletin));
    std::vector<STRU_PLUGIN_USERINFO> Records;
    for (const TDdzRoomUser* Member : FSeating.Members())
        if (Records.size() < TPluginFrame::MaxUsers) Records.push_back(Member->Info);
    User.Deliver(W::UserList(Records));
    Broadcast(W::UserEnter(User.Info), &User);
    SendSetup();
    SendScene(User, Now);
    FillWithComputerPlayers(Now);
    StartWaiting(Now);
}

void TDdzRoomTable::Leave(std::unique_ptr<TDdzRoomUser> User, bool Disconnected, TTime Now) {
    FSeating.Unwatch(*User);
    if (User->IsSeated() && GameRunning()) {
        LeaveSeatDuringGame(*User, Disconnected, Now);
        // A null Peer marks him as gone: HasSeatedPerson ignores him, and Settle frees his seat
        // after the game.
        User->Peer = nullptr;
        User->Entered = false;
        FSeating.Keep(std::move(User)); // trustee plays the seat to the end of the game
        return;
    }
    if (User->IsSeated() && FSeating.Holder(User->Seat()) == User.get()) FSeating.Free(User->Seat());
    // Only someone the table showed is announced as leaving.
    const bool WasSeen = User->Entered;
    User->Entered = false;
    if (WasSeen) Broadcast(W::UserLeave(User->ID()));
    SendSetup();
    FillWithComputerPlayers(Now);
}

void TDdzRoomTable::LeaveSeatDuringGame(TDdzRoomUser& User, bool Disconnected, TTime Now) {
    TTemplateUserInfo& Record = FGame.Seats()[User.Seat()];
    if (Record.UserState == 3) return; // he already left the seat on purpose
    // 2 marks a lost link and 3 leaving on purpose; Settle reads 3 as an escape and stands him up
    // if he is still in the room.
    Record.UserState = Disconnected ? 2 : 3;
    ++(Disconnected ? User.Info.Disconnects : User.Info.Escapes);
    Broadcast(W::TableText(0, TPluginFrame::SystemText,
                           "玩家\"" + ShownNickName(User.Info.NickName) + "\"离开了游戏，由系统托管"));
    // The game model takes the seat over, told whether he left on purpose.
    Deliver(FGame.Abandon(User.Seat(), !Disconnected, Now), Now);
}

// ---- The table's frames

bool TDdzRoomTable::Handle(TDdzRoomUser& User, const TDdzClientFrame& Frame, TTime Now) {
    // Returns false only for game data that cannot be read, which the room counts as a strike;
    // every other frame is taken even when it changes nothing.
    switch (Frame.Kind) {
    case TDdzClientFrame::EnterTable:
        Enter(User, Now);
        return true;
    case TDdzClientFrame::SeatRequest:
        RequestSeat(User, Frame.Seat, Frame.Value != 0, Now);
        return true;
    case TDdzClientFrame::Ready:
        Ready(User, Now);
        return true;
    case TDdzClientFrame::GameData: {
        const std::optional<TDdzQuest> Quest = ReadQuest(Frame.Data);
        if (!Quest) return false;
        if (User.IsSeated()) Deliver(FGame.Apply(User.Seat(), *Quest, Now), Now);
        return true;
    }
    case TDdzClientFrame::Chat:
        Broadcast(W::TableText(User.ID(), TPluginFrame::Chat, Frame.Text), &User);
        return true;
    case TDdzClientFrame::LeaveSeat:
        if (!User.IsSeated()) return true;
        // During a game, leaving a seat hands it to the trustee; between games he stands up to
        // watch it.
        if (GameRunning())
            LeaveSeatDuringGame(User, false, Now);
        else
            RequestSeat(User, User.Info.Seat, false, Now);
        return true;
    case TDdzClientFrame::Kick:
        Kick(User, Frame.UserID);
        return true;
    case TDdzClientFrame::UserFlag:
        PassUserFlag(User, Frame.UserID, Frame.Value);
        return true;
    default: // the setup acknowledgement and what this server does not offer
        return true;
    }
}

void TDdzRoomTable::RequestSeat(TDdzRoomUser& User, std::uint8_t Seat, bool Seated, TTime Now) {
    // Seats change only between games and after the user has entered the table.
    if (GameRunning() || !User.Entered) return;
    if (Seated) {
        // Asking for his own seat or a person's changes nothing; a computer player's seat is
        // cleared for him first.
        if (User.IsSeated() && User.Seat() == Seat) return;
        const TDdzRoomUser* Holder = FSeating.Holder(Seat);
        if (Holder && Holder->IsPerson()) return;
        if (Holder) RemoveComputerPlayer(Seat);
        // A player changing seats frees the old one; a watcher stops watching.
        if (User.IsSeated())
            FSeating.Free(User.Seat());
        else
            FSeating.Unwatch(User);
        FSeating.Sit(User, Seat);
        Broadcast(W::UserSeat(User.ID(), Seat, 1));
    } else {
        if (!User.IsSeated()) return;
        StandUp(User);
    }
    SendSetup();
    FillWithComputerPlayers(Now);
    StartWaiting(Now);
}

void TDdzRoomTable::Kick(const TDdzRoomUser& User, std::int64_t Target) const {
    // A seated player may ask a watcher to leave while no game runs; seated players cannot be sent away.
    if (!User.IsSeated() || GameRunning()) return;
    for (const TDdzRoomUser* Watcher : FSeating.Watchers())
        if (Watcher->ID() == Target) Watcher->Deliver(W::UserLeave(Target));
}

void TDdzRoomTable::PassUserFlag(const TDdzRoomUser& User, std::int64_t Target, std::uint8_t Value) const {
    for (const TDdzRoomUser* Member : FSeating.Members())
        if (Member->ID() == Target) Member->Deliver(W::UserFlag(User.ID(), Target, Value));
}

// ---- The game

void TDdzRoomTable::StartWaiting(TTime Now) {
    if (FClosing) return;
    // Stopped means idle, or waiting for ready with the countdown run out; a countdown still
    // running is left alone.
    const bool Stopped = FGame.GameState() == TGameState::Idle ||
                         (FGame.GameState() == TGameState::WaitReady && !FGame.ClockRunning());
    if (!Stopped || !FSeating.HasSeatedPerson()) return;
    // The countdown started here is followed up once more when it runs out.
    FCountdownOver = false;
    Deliver(FGame.WaitReady(Now), Now);
}

void TDdzRoomTable::Ready(TDdzRoomUser& User, TTime Now) {
    if (FClosing || !User.IsSeated()) return;
    const std::int32_t Seat = User.Seat();
    if (FGame.Seats()[Seat].ReadyFlag) return;
    const bool WasRunning = GameRunning();
    const TDdzMessages Messages = FGame.Ready(Seat, Now);
    // The game model refused the ready when it neither set the flag nor said anything.
    if (!FGame.Seats()[Seat].ReadyFlag && Messages.empty()) return; // refused
    Broadcast(W::UserReady(User.ID()));
    // Only the ready that started the game sends the start, the deal and the task.
    if (!WasRunning && GameRunning()) {
        Broadcast(W::TableFrame(0, TPluginFrame::GameStart));
        Deliver(Messages, Now);
        if (FGame.Task()) {
            Broadcast(W::TableText(0, TPluginFrame::ColorText, "7@" + std::string(FGame.Task()->Text)));
            for (const TDdzRoomUser* Member : FSeating.Members())
                SendScene(*Member, Now); // the task travels in the scene
        }
    }
}

void TDdzRoomTable::Tick(TTime Now) {
    if (FClosing) return;
    // The game's own timeouts come first, then the computer players' due moves and readies, then
    // the persons whose countdown ran out.
    Deliver(FGame.Tick(Now), Now);
    TickComputerPlayers(Now);
    StandUpWhoIsNotReady(Now);
}

bool TDdzRoomTable::Close(TTime Now) {
    if (FClosing) return false;
    FClosing = true;
    if (!GameRunning()) return false;
    Broadcast(W::TableText(0, TPluginFrame::SystemText, "服务器即将关闭，本局由系统托管打完并结算"));
    // Every person's seat is handed to the trustee, so only the game model and the computer
    // players decide from here.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (const TDdzRoomUser* Holder = FSeating.Holder(Seat); Holder && Holder->IsPerson())
            Deliver(FGame.Abandon(Seat, false, Now), Now);
    for (int Step = 0; Step < MaxPlayOutSteps && GameRunning(); ++Step) {
        const bool Bidding = FGame.GameState() == TGameState::Declaring;
        // The clock jumps to the next decision instead of waiting for it.
        Now = NextDecisionAt(Now);
        Deliver(FGame.Tick(Now), Now);
        TickComputerPlayers(Now);
        // Bidding that falls back to dealing means nobody bid, and the play-out stops with nothing
        // settled.
        if (Bidding && FGame.GameState() == TGameState::Dealing) return false; // nobody bid
    }
    return !GameRunning();
}

TDdzRoomTable::TTime TDdzRoomTable::NextDecisionAt(TTime Now) const {
    // The earliest of the game's deadline (when its clock runs) and the computer players' due
    // moves, never before Now: at Now 100, with deadline 15000 and a move due at 900, it is 900.
    TTime Next = FGame.ClockRunning() ? std::max(Now, FGame.Deadline()) : Now;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (const TDdzRoomUser* Holder = FSeating.Holder(Seat); Holder && Holder->Pending)
            Next = std::min(Next, std::max(Now, Holder->DueAt));
    return Next;
}

void TDdzRoomTable::TickComputerPlayers(TTime Now) {
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TDdzRoomUser* Holder = FSeating.Holder(Seat);
        if (!Holder || !Holder->Bot) continue;
        TDdzRoomUser& Bot = *Holder;
        if (Bot.Pending && Now >= Bot.DueAt) {
            const TDdzQuest Quest = *Bot.Pending;
            // Cleared before Apply, because Deliver gives a new decision only to a computer player
            // with nothing pending.
            Bot.Pending.reset();
            Deliver(FGame.Apply(Bot.Seat(), Quest, Now), Now);
        }
        // A ready is owed while the table waits for players, a person sits and this seat is not
        // ready yet.
        const bool OweReady = IsWaitingForPlayers(FGame.GameState()) && FSeating.HasSeatedPerson() &&
                              !FGame.Seats()[Bot.Seat()].ReadyFlag;
        if (!OweReady) {
            Bot.ReadyPending = false;
        } else if (!Bot.ReadyPending) {
            // Readying takes a think too: owed first at 1000 with BotThinkMs 800, the ready goes
            // at the first tick from 1800.
            Bot.ReadyPending = true;
            Bot.DueAt = Now + FOptions.BotThinkMs;
        } else if (Now >= Bot.DueAt) {
            Bot.ReadyPending = false;
            Ready(Bot, Now);
        }
    }
}

void TDdzRoomTable::StandUpWhoIsNotReady(TTime Now) {
    // Once for each countdown that runs out: with nobody left seated, none starts again.
    if (FGame.GameState() != TGameState::WaitReady || FGame.ClockRunning()) {
        // Any other state rearms the flag for the next countdown.
        FCountdownOver = false;
        return;
    }
    if (FCountdownOver) return;
    FCountdownOver = true;
    // Persons who are not ready stand up to watch; computer players stay.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (TDdzRoomUser* Holder = FSeating.Holder(Seat);
            Holder && Holder->IsPerson() && !FGame.Seats()[Seat].ReadyFlag)
            StandUp(*Holder);
    SendSetup();
    // A new countdown starts only if a person still sits.
    StartWaiting(Now);
}

void TDdzRoomTable::Deliver(const TDdzMessages& Messages, TTime Now) {
    bool Finished = false;
    for (const TDdzMessage& Message : Messages) {
        const auto Frame = W::GameData(0, Message.Bytes());
        // A message for all seats reaches everyone at the table and every computer player; a
        // message for one seat goes through DeliverToSeat.
        if (Message.Seat == TDdzMessage::AllSeats) {
            Broadcast(Frame);
            for (std::int32_t Seat = 0; Seat < 3; ++Seat)
                if (const TDdzRoomUser* Holder = FSeating.Holder(Seat); Holder && Holder->Bot)
                    Holder->Bot->Observe(Message.Packet);
        } else {
            DeliverToSeat(Message, Frame);
        }
        Finished = Finished || std::holds_alternative<TPacketAnswerGameResult>(Message.Packet);
    }
    // Computer players decide once every message has been observed; a decision is due BotThinkMs
    // from now.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (TDdzRoomUser* Holder = FSeating.Holder(Seat); Holder && Holder->Bot && !Holder->Pending)
            if ((Holder->Pending = Holder->Bot->Decide())) Holder->DueAt = Now + FOptions.BotThinkMs;
    // Settled last, after the result has reached everyone.
    if (Finished) Settle(Now);
}

void TDdzRoomTable::DeliverToSeat(const TDdzMessage& Message, std::span<const std::uint8_t> Frame) const {
    if (const TDdzRoomUser* Holder = FSeating.Holder(Message.Seat)) {
        Holder->Deliver(Frame);
        if (Holder->Bot) Holder->Bot->Observe(Message.Packet);
    }
    // Watchers follow the seat they watch, but never see its hand.
    std::vector<std::uint8_t> Watched(Frame.begin(), Frame.end());
    // Only the deal packet is rebuilt, from the spectator's view of that deal's state and time;
    // any other packet reaches watchers as the seat got it.
    if (const auto* Hands = std::get_if<TPacketAnswerDealCard>(&Message.Packet))
        Watched =
            W::GameData(0, PacketBytes(FGame.HandsSeenBy(TDdzTable::Spectator, Hands->State, Hands->Time)));
    for (const TDdzRoomUser* Watcher : FSeating.Watchers())
        if (Watcher->Seat() == Message.Seat) Watcher->Deliver(Watched);
}

void TDdzRoomTable::SendScene(const TDdzRoomUser& User, TTime Now) const {
    const std::int32_t Viewer = User.IsSeated() ? User.Seat() : TDdzTable::Spectator;
    User.Deliver(W::TableFrame(0, TPluginFrame::GameScene, DdzSceneBytes(FGame, Viewer, Now)));
}

void TDdzRoomTable::SendSetup() const {
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.LeaveRule1 = 1; // leaving a running game asks first
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (const TDdzRoomUser* Holder = FSeating.Holder(Seat))
            Setup.Players.push_back(MakePlayerEntry(Holder->ID(), ShownNickName(Holder->Info.NickName),
                                                    Holder->Seat(), 0, Holder->GamesPlayed));
    Broadcast(W::GameData(0, W::TableSetupMessage(Setup)));
}

void TDdzRoomTable::Settle(TTime Now) {
    std::vector<TPluginResultEntry> Entries;
    std::vector<TDdzResultLine> Lines;
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TDdzRoomUser* Holder = FSeating.Holder(Seat);
        if (!Holder) continue;
        // Beans follow the score: -3 points at 10 beans a point costs 30 beans.
        const std::int64_t Change = FGame.Seats()[Seat].ScoreInfo.GameScore;
        const std::int64_t BeanChange = Change * FOptions.BeansPerPoint;
        STRU_PLUGIN_USERINFO& Info = Holder->Info;
        Info.Score += Change;
        Info.Beans += BeanChange;
        // A positive score is a win, a negative one a loss, and zero a draw.
        ++(Change > 0 ? Info.Wins : Change < 0 ? Info.Losses : Info.Draws);
        ++Holder->GamesPlayed;
        Entries.push_back(TPluginResultEntry{Holder->ID(), Change, Info.Score, BeanChange, Info.Beans});
        // Lasting lines are for persons only; one whose seat state is 3 left on purpose.
        if (Holder->IsPerson())
            Lines.push_back(TDdzResultLine{Holder->ID(), Change, BeanChange, Change > 0,
                                           FGame.Seats()[Seat].UserState == 3});
    }
    // Written before the result goes out, so the failure notice can follow it.
    const bool Recorded = FRecords.Write(Lines);
    Broadcast(W::GameResult(1, Entries));
    if (!Recorded) Broadcast(W::TableText(0, TPluginFrame::SystemText, "本局成绩未能保存，请联系管理员"));
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (const TDdzRoomUser* Holder = FSeating.Holder(Seat))
            Broadcast(W::UserValue(Holder->ID(), Holder->GamesPlayed));
    Broadcast(W::TableFrame(0, TPluginFrame::GameEnd));

    // The seats of those who left during the game are free now.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TDdzRoomUser* Holder = FSeating.Holder(Seat);
        if (!Holder || Holder->Bot) continue;
        // Without a link he left during the game, so he is freed and destroyed here, and a later
        // login finds nothing to take back.
        if (!Holder->Peer) {
            Broadcast(W::UserLeave(Holder->ID()));
            FSeating.Free(Seat);
            FSeating.Drop(*Holder);
        } else if (FGame.Seats()[Seat].UserState == 3) {
            StandUp(*Holder); // he left his seat during the game but stayed in the room
        }
    }
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (FSeating.Holder(Seat)) FGame.Seats()[Seat].UserState = 1;
    SendSetup();
    FillWithComputerPlayers(Now);
}
