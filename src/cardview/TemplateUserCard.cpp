/*
 * Mirrors the game client's state onto per-seat controls: hand rows, played rows, bottom cards,
 * trustee and pass marks, and card counters. The constructor builds the controls hidden and
 * parentless. Attach then reparents them to the client and creates the timers. Configure stores
 * the pictures and layout, and SetLocalSeat applies them by view position. Refresh reads the
 * records again, and Deal replays a new hand one card at a time on the deal timer. The card
 * actions read the local hand and send the result through the client.
 */
#include "cardview/TemplateUserCard.h"

#include "game/TemplateGameClient.h"
#include "resources/TemplateSoundPlayer.h"
#include "support/PluginThreadTimer.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace {

// The seat indices every per-seat loop walks; each per-seat array has exactly these three entries.
constexpr std::array<std::int32_t, 3> Seats = {0, 1, 2};

// A pass mark is a plain picture: its double clicks and right-button presses mean what they mean on a row.
class TMarkGestures : public QObject {
public:
    TMarkGestures(std::function<void()> DoubleClick, std::function<void()> RightPress)
        : FDoubleClick(std::move(DoubleClick)), FRightPress(std::move(RightPress)) {}

    // A right-button press or right double click is consumed first, so a right double click runs
    // only the right-press action and never clears the selection. All other events go on to the
    // mark unchanged.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const bool Right =
            (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton;
        if (Right) {
            FRightPress();
            return true;
        }
        if (Event->type() == QEvent::MouseButtonDblClick) {
            FDoubleClick();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FDoubleClick, FRightPress;
};

// Picks the four pictures a card counter needs out of the whole picture block.
TCardCountPictures CounterPictures(const TCardPictureBlock& Block) {
    return {Block.LabelCardCountPic, Block.LabelCardCountNumPic, Block.LabelCardCountBgNumPic,
            Block.NumBgOne};
}

// Every control starts hidden and without a parent; the destructor deletes it unless the game
// client, its parent after Attach, already freed it.
template <typename T> T* Hidden() {
    T* Control = new T;
    Control->hide();
    return Control;
}

} // namespace

TTemplateUserCard::TTemplateUserCard() {
    for (std::int32_t Seat : Seats) {
        FHandRows[Seat] = Hidden<TTemplatePngCard>();
        FTrustMarks[Seat] = Hidden<TTemplateSinglePngImage>();
        FPlayedRows[Seat] = Hidden<TTemplatePngCard>();
        FPassMarks[Seat] = Hidden<TTemplateSinglePngImage>();
        FCounters[Seat] = Hidden<TTemplateCardCount>();
    }
    FBottomBack = Hidden<TTemplateSinglePngImage>();
    FBottomRow = Hidden<TTemplatePngCard>();
    FBottomRow->setObjectName("RemainCard");
    // One filter object serves all three pass marks; its callbacks capture this, so it is kept in
    // FMarkGestures and lives exactly as long as the hand model.
    auto Gestures =
        std::make_unique<TMarkGestures>([this] { ClearSelection(); }, [this] { DefaultAction(); });
    for (std::int32_t Seat : Seats)
        FPassMarks[Seat]->installEventFilter(Gestures.get());
    FMarkGestures = std::move(Gestures);
    // No timer exists yet, so Reset's timer calls are skipped by their null checks.
    Reset();
}

TTemplateUserCard::~TTemplateUserCard() {
    // The timers first: their handlers reach the controls. Controls the game client freed are null here.
    FDealTimer.reset();
    FLastTurnTimer.reset();
    for (std::int32_t Seat : Seats) {
        delete FHandRows[Seat];
        delete FTrustMarks[Seat];
        delete FPlayedRows[Seat];
        delete FPassMarks[Seat];
        delete FCounters[Seat];
    }
    delete FBottomBack;
    delete FBottomRow;
}

// Stops the previous-turn view before anything else so its timer cannot fire into the reset state.
// A running deal is dropped without FinishDeal, and the next Refresh gives the rows the records'
// hands because FDealing is false.
void TTemplateUserCard::Reset() {
    StopLastTurn();
    FSortMode = TTemplatePngCard::CSortByValue;
    FLocalSeat = 0;
    FDealing = false;
    FDealIndex = -1;
    if (FDealTimer) FDealTimer->SetEnabled(false);
    HintReset();
}

void TTemplateUserCard::Attach(TTemplateGameClient* Client, TPluginThreadTimerMgr& Timers) {
    // A second Attach is ignored, so the timers and parents are set only once.
    if (!Client || FClient) return;
    FClient = Client;
    FDealTimer = TPluginThreadTimer::Create(Timers, 1000, [this](TPluginThreadTimer&) {
        // The tick is ignored when no deal runs, for example one arriving after FinishDeal
        // disabled the timer.
        if (FDealing) DealStep();
    });
    FLastTurnTimer = TPluginThreadTimer::Create(Timers, 1000, [this](TPluginThreadTimer&) {
        StopLastTurn();
        Refresh();
    });
    // Clamped to the timer's floor: a ShowLastTurnMs of 0 gives a 10 ms view.
    FLastTurnTimer->SetInterval(std::max(FLayout.ShowLastTurnMs, CMinIntervalMs));
    // Parented in drawing order: later controls lie on top of earlier ones.
    for (std::int32_t Seat : Seats) {
        FHandRows[Seat]->setParent(Client);
        FTrustMarks[Seat]->setParent(Client);
    }
    // The bottom back goes before the bottom row so the row is drawn over its back; played rows
    // cover the hands, and pass marks and counters cover everything.
    FBottomBack->setParent(Client);
    FBottomRow->setParent(Client);
    for (std::int32_t Seat : Seats)
        FPlayedRows[Seat]->setParent(Client);
    for (std::int32_t Seat : Seats) {
        FPassMarks[Seat]->setParent(Client);
        FCounters[Seat]->setParent(Client);
        // Each counter's flash timer runs on the same manager as the hand model's timers.
        FCounters[Seat]->Attach(Timers);
    }
}

void TTemplateUserCard::Configure(const TCardPictureBlock& Pictures, const TConfigGameUserCard& Layout) {
    // Configure may come before Attach; the pictures and layout reach the controls only through
    // SetLocalSeat.
    FPictures = Pictures;
    // Converted once here, shared by every row.
    FPictures.CardImageSelf = TTemplatePngCard::PaintReady(Pictures.CardImageSelf);
    FPictures.CardImageOther = TTemplatePngCard::PaintReady(Pictures.CardImageOther);
    FLayout = Layout;
    // Before Attach the timer does not exist yet, and Attach applies the same interval when it
    // creates it.
    if (FLastTurnTimer) FLastTurnTimer->SetInterval(std::max(FLayout.ShowLastTurnMs, CMinIntervalMs));
}

// ---- Layout for the local seat

void TTemplateUserCard::SetLocalSeat(std::int32_t Seat) {
    // Without a client nothing is applied, so SetLocalSeat must follow Attach and Configure.
    if (!FClient || !IsValidSeat(Seat)) return;
    FLocalSeat = Seat;
    const auto DoubleClick = [this](TTemplatePngCard&) { ClearSelection(); };
    const auto RightPress = [this](TTemplatePngCard&) { DefaultAction(); };
    for (std::int32_t S : Seats) {
        const int View = ViewOf(S);
        TTemplatePngCard& Hand = HandRow(S);
        const bool Local = View == 0;
        // Named by view position (0 is the local player), after the places the skin gives them.
        Hand.setObjectName(QString("HandCard%1").arg(View));
        Hand.SetPictures(Local ? FPictures.CardImageSelf : FPictures.CardImageOther);
        Hand.SetLayout(Local ? FLayout.SelfCard : FLayout.OtherCard);
        Hand.SetOrientation(Local ? TTemplatePngCard::CHorizontal : TTemplatePngCard::CVertical);
        Hand.SetBackStyle(BackStyleOf(S));
        Hand.SetSelectable(false);
        Hand.SetSortMode(FSortMode);
        // The local hand gets no double-click or right-press handlers; the other seats' rows clear
        // the local selection and run the default action.
        Hand.OnDoubleClick = Local ? nullptr : TTemplatePngCard::TNotifyEvent(DoubleClick);
        Hand.OnRightPress = Local ? nullptr : TTemplatePngCard::TNotifyEvent(RightPress);

        // Each counter takes the layout of the place it is shown at.
        Counter(S).SetPictures(CounterPictures(FPictures));
        // The counter's layout is indexed by view, so the seat shown in position 1 always takes
        // position 1's layout, whatever its seat number.
        Counter(S).SetLayout(FLayout.CardCount.Seat[View]);
        TrustMark(S).SetPicture(&FPictures.ImageTrust);

        TTemplatePngCard& Played = PlayedRow(S);
        Played.setObjectName(QString("DiscardCard%1").arg(View));
        Played.SetPictures(FPictures.CardImageOther);
        Played.SetLayout(FLayout.OtherCard);
        Played.SetOrientation(TTemplatePngCard::CHorizontal);
        // Played rows always use back style 0, unlike hands, whose style changes with the game
        // state.
        Played.SetBackStyle(0);
        Played.SetSelectable(false);
        Played.OnDoubleClick = DoubleClick;
        Played.OnRightPress = RightPress;

        PassMark(S).SetPicture(&FPictures.ImageNotDiscard);
        // Pass marks are placed only here; the refresh only shows and hides them.
        PassMark(S).move(FLayout.NotDiscardPos.Seat[View].Left, FLayout.NotDiscardPos.Seat[View].Top);
    }
    BottomRow().SetPictures(FPictures.CardImageOther);
    BottomRow().SetLayout(FLayout.RemainCard);
    BottomRow().move(FLayout.RemainCardPos.Left, FLayout.RemainCardPos.Top);
    BottomBack().SetPicture(&FPictures.RemainCardBack);
    BottomBack().move(FLayout.RemainCardBackPos.Left, FLayout.RemainCardBackPos.Top);
}

// ---- Refresh

void TTemplateUserCard::Refresh() {
    if (!FClient) return;
    // The previous-turn flag is checked first because RefreshPlayedRows chooses between the
    // previous and the last play from it. The hand rows come before the counters, which read each
    // row's count and visibility.
    CheckLastTurn();
    RefreshHandRows();
    RefreshCountersAndMarks();
    RefreshBottom();
    RefreshPlayedRows();
    RefreshPassMarks();
}

void TTemplateUserCard::RefreshHandRows() {
    const std::uint8_t State = GameState();
    // A deal still running when the state has fallen back before Dealing is cut short, and
    // FinishDeal gives every row its record's hand.
    if (FDealing && State < TGameState::Dealing) FinishDeal();
    for (std::int32_t Seat : Seats) {
        TTemplatePngCard& Row = HandRow(Seat);
        // During a deal the rows keep only the cards dealt so far.
        if (!FDealing) Row.SetCards(Record(Seat).GameInfo.HandCards);
        Row.SetBackStyle(BackStyleOf(Seat));
    }
    PlaceHandRows();
    for (std::int32_t Seat : Seats)
        HandRow(Seat).setVisible(State > TGameState::WaitReady);
    // Only the local hand can be raised, and only while discarding; every other row stays
    // unselectable from SetLocalSeat.
    HandRow(FLocalSeat).SetSelectable(State == TGameState::Discarding);
}

void TTemplateUserCard::PlaceHandRows() {
    for (std::int32_t Seat : Seats) {
        TTemplatePngCard& Row = HandRow(Seat);
        const int View = ViewOf(Seat);
        if (View == 0) {
            const TConfigPos& At = FLayout.HandCardPos.Seat[0];
            // Centred horizontally on the point: Left 400 and a row 300 wide place the row at 250.
            Row.move(At.Left - Row.width() / 2, At.Top);
        } else {
            // A shown hand has a place of its own.
            const TConfigPos& At = (Row.AllBacks() ? FLayout.HandCardPos : FLayout.ShowCardPos).Seat[View];
            Row.move(At.Left, At.Top - Row.height() / 2);
        }
    }
}

void TTemplateUserCard::RefreshCountersAndMarks() {
    const std::uint8_t State = GameState();
    for (std::int32_t Seat : Seats) {
        const TTemplatePngCard& Row = HandRow(Seat);
        const int View = ViewOf(Seat);
        TTemplateCardCount& Count = Counter(Seat);
        Count.SetCountAndState(Row.Count(), State);
        Count.move(FLayout.CardCount.Seat[View].Pos.Left, FLayout.CardCount.Seat[View].Pos.Top);
        // The counter follows its hand row's visibility, so RefreshHandRows must have run before
        // this.
        Count.setVisible(!Row.isHidden() && Row.HasSomethingToShow() && State != TGameState::ShowResult);

        TTemplateSinglePngImage& Trust = TrustMark(Seat);
        Trust.move(FLayout.TrustPos.Seat[View].Left, FLayout.TrustPos.Seat[View].Top);
        // Shown only for an occupied seat under trusteeship that still holds cards, from Declaring
        // through Discarding.
        Trust.setVisible(Occupied(Seat) && Record(Seat).GameInfo.TrustState != 0 && Row.Count() > 0 &&
                         State >= TGameState::Declaring && State <= TGameState::Discarding);
    }
}

void TTemplateUserCard::RefreshBottom() {
    BottomRow().SetCards(FClient->GameStateMgr().BottomCards());
    // The bottom cards appear only once the state is past Dealing, and their back is shown exactly
    // when the row is.
    BottomRow().setVisible(GameState() > TGameState::Dealing);
    BottomBack().setVisible(!BottomRow().isHidden());
}

void TTemplateUserCard::RefreshPlayedRows() {
    const std::uint8_t State = GameState();
    const std::int32_t Current = FClient->GameStateMgr().CurrentSeat();
    for (std::int32_t Seat : Seats) {
        const TTemplateUserGameInfo& Game = Record(Seat).GameInfo;
        TTemplatePngCard& Row = PlayedRow(Seat);
        // While the previous turn is shown, every played row shows PrevPlay instead of LastPlay.
        Row.SetCards(FShowingLastTurn ? Game.PrevPlay : Game.LastPlay);
        const int View = ViewOf(Seat);
        const TConfigPos& At = FLayout.DiscardPos.Seat[View];
        // Centred under the local hand, ending at the point on the right, starting at it on the left.
        const int Left = View == 0 ? At.Left - Row.width() / 2 : View == 1 ? At.Left - Row.width() : At.Left;
        Row.move(Left, At.Top);
        // The current seat's played row is hidden while it is about to play, except in the
        // previous-turn view.
        Row.setVisible(State > TGameState::ShowingCards && (Seat != Current || FShowingLastTurn));
    }
}

void TTemplateUserCard::RefreshPassMarks() {
    const std::uint8_t State = GameState();
    const std::int32_t Current = FClient->GameStateMgr().CurrentSeat();
    for (std::int32_t Seat : Seats) {
        const TTemplateUserGameInfo& Game = Record(Seat).GameInfo;
        // A mark shows for a seat that is not the current one, played nothing in its last play and
        // has a nonzero pass count, while discarding.
        PassMark(Seat).setVisible(Occupied(Seat) && Seat != Current && Game.LastPlay.empty() &&
                                  State == TGameState::Discarding && Game.PassCount != 0);
    }
}

std::uint8_t TTemplateUserCard::BackStyleOf(std::int32_t Seat) const {
    // Style 0 is used without a client and up to ShowingCards; after that the lord seat gets 2 and
    // the others 1.
    if (!FClient || GameState() <= TGameState::ShowingCards) return 0;
    return Seat == FClient->GameStateMgr().LordSeat() ? 2 : 1;
}

const TTemplateUserInfo& TTemplateUserCard::Record(std::int32_t Seat) const {
    // Indexed without a range check; callers pass only seats 0 to 2.
    return FClient->GameUserMgr().Users()[std::size_t(Seat)];
}

bool TTemplateUserCard::Occupied(std::int32_t Seat) const {
    return FClient->GameUserMgr().OccupiedSeat(Seat) != nullptr;
}

std::uint8_t TTemplateUserCard::GameState() const {
    return FClient->GameStateMgr().GameState();
}

// ---- Deal

void TTemplateUserCard::Deal(const TDealtHands& Hands) {
    if (!FClient) return;
    // Only the deal of a new game is animated. A deal in another state (the landlord's shown hand sent
    // again while the game goes on) takes the hands from the records at once, without the deal sound.
    if (GameState() != TGameState::Dealing) {
        FinishDeal();
        return;
    }
    for (std::int32_t Seat : Seats)
        HandRow(Seat).Clear();
    // The hands are copied so the deal timer can keep dealing from them after the caller's copy is
    // gone.
    FDealtHands = Hands;
    FDealIndex = 0;
    FDealing = true;
    // One step per card of the largest hand over the deal time: a seat dealt fewer cards (even none) does
    // not stretch the deal; with no cards at all the deal ends at once.
    std::size_t Largest = 0;
    for (const TGameCardAry& Hand : FDealtHands)
        Largest = std::max(Largest, Hand.size());
    if (Largest == 0) {
        FinishDeal();
        return;
    }
    // With DealCardSec 2 and a largest hand of 17, the interval is 2000 / 17 = 117 ms. A
    // DealCardSec of 0 gives 0, which the clamp raises to 10 ms.
    const long long Interval = 1000LL * FLayout.DealCardSec / (long long)Largest;
    FDealTimer->SetInterval(std::int32_t(
        std::clamp<long long>(Interval, CMinIntervalMs, std::numeric_limits<std::int32_t>::max())));
    FDealTimer->SetEnabled(true);
    // The first card is dealt at once, without waiting one interval.
    DealStep();
    if (FSoundPlayer) FSoundPlayer->PlayDealSound();
}

void TTemplateUserCard::DealStep() {
    bool More = false;
    for (std::int32_t Seat : Seats) {
        const TGameCardAry& Hand = FDealtHands[Seat];
        // A seat with fewer cards simply gets none at this index.
        if (std::size_t(FDealIndex) < Hand.size()) HandRow(Seat).AppendCard(Hand[std::size_t(FDealIndex)]);
        // For a 17-card hand, index 16 deals the last card and 17 < 17 is false, so the deal ends
        // on that step.
        More = More || std::size_t(FDealIndex) + 1 < Hand.size();
    }
    ++FDealIndex;
    // FinishDeal replaces the dealt cards with the records' hands, so the rows end up matching the
    // server's state.
    if (!More) FinishDeal();
    // Only placement and counters are updated here, not a full Refresh, so the played rows and
    // marks are not rebuilt on every card.
    PlaceHandRows();
    RefreshCountersAndMarks();
}

void TTemplateUserCard::FinishDeal() {
    FDealTimer->SetEnabled(false);
    FDealIndex = -1;
    // The copied hands are dropped and the index goes back to -1, which DealIndex reports as no
    // deal.
    FDealtHands = {};
    FDealing = false;
    for (std::int32_t Seat : Seats)
        HandRow(Seat).SetCards(Record(Seat).GameInfo.HandCards);
}

// ---- Previous turn

void TTemplateUserCard::ShowLastTurn(bool On) {
    // Asking for the state it is already in does nothing, so a shown view is never restarted.
    if (!FClient || On == FShowingLastTurn) return;
    if (On) {
        FShowingLastTurn = true;
        // CheckLastTurn may clear the flag at once, when the state is not Discarding or no seat
        // has a previous play. The method then returns without starting the timer.
        CheckLastTurn();
        if (!FShowingLastTurn) return;
        FLastTurnTimer->SetEnabled(true);
    } else {
        StopLastTurn();
    }
    Refresh();
}

void TTemplateUserCard::CheckLastTurn() {
    if (!FShowingLastTurn) return;
    const auto HasPrevious = [this](std::int32_t Seat) { return !Record(Seat).GameInfo.PrevPlay.empty(); };
    // The view ends as soon as discarding ends or no seat has a previous play to show.
    if (GameState() != TGameState::Discarding || std::none_of(Seats.begin(), Seats.end(), HasPrevious))
        StopLastTurn();
}

void TTemplateUserCard::StopLastTurn() {
    FShowingLastTurn = false;
    if (FLastTurnTimer) FLastTurnTimer->SetEnabled(false);
}

std::optional<QPoint> TTemplateUserCard::PlayedCardsCentre(std::int32_t Seat) const {
    // The played rows show the previous turn then, so their centre is not where the current play
    // lands.
    if (!FClient || !IsValidSeat(Seat) || FShowingLastTurn) return std::nullopt;
    return PlayedRow(Seat).geometry().center();
}

// ---- Card actions

void TTemplateUserCard::FollowPlay() {
    if (!FClient) return;
    const TCardTypeInfo Trick = FClient->GameStateMgr().TrickType();
    // The trick is captured by reference; that is sound because PlayRaised calls Allowed before
    // returning.
    PlayRaised([this, &Trick](const TCardTypeInfo& Play) { return FLogic.CanBeat(Play, Trick); });
}

// Leading accepts any valid play type, with nothing to beat.
void TTemplateUserCard::LeadPlay() {
    PlayRaised([this](const TCardTypeInfo& Play) { return FLogic.IsValidType(Play); });
}

void TTemplateUserCard::PlayRaised(const std::function<bool(const TCardTypeInfo&)>& Allowed) {
    if (!FClient) return;
    TGameCardAry Cards = HandRow(FLocalSeat).RaisedCards();
    // The raised cards are sorted before analysis, so their type does not depend on the order in
    // which they were raised.
    FLogic.SortCards(Cards);
    // Nothing changes locally on success; the hand and played rows change only when the server's
    // answer updates the records.
    if (Allowed(FLogic.AnalyseCards(Cards)))
        FClient->SendDiscard(Cards);
    else
        FClient->ShowLocalHint(InvalidPlayHint);
}

void TTemplateUserCard::Pass() {
    // An empty discard is what the client sends as a pass.
    if (FClient) FClient->SendDiscard({});
}

void TTemplateUserCard::Hint() {
    if (!FClient) return;
    // The candidates come from the record's hand, sorted, not from the row, which may still be
    // mid-deal or reordered by the sort mode.
    TGameCardAry Hand = Record(FLocalSeat).GameInfo.HandCards;
    FLogic.SortCards(Hand);
    TGameCardAry Proposal;
    // A proposal is raised even when its cards read as another play than the one proposed (four triples
    // in a row offered as an airplane with wings) and the follow check would refuse it: the next press
    // offers the next candidate, and passing stays possible.
    if (FHintCycle.Next(PlayToBeat(), Hand, Proposal))
        HandRow(FLocalSeat).RaiseCards(Proposal);
    else
        Pass();
}

TCardTypeInfo TTemplateUserCard::PlayToBeat() const {
    const TTemplateGameStateMgr& State = FClient->GameStateMgr();
    // When the local seat holds the trick, everyone else has passed, so it leads and the empty
    // type means nothing to beat.
    return State.TrickSeat() == FLocalSeat ? TCardTypeInfo{} : State.TrickType();
}

void TTemplateUserCard::ClearSelection() {
    if (FClient) HandRow(FLocalSeat).LowerAll();
}

void TTemplateUserCard::DefaultAction() {
    if (OnDefaultAction) OnDefaultAction();
}

void TTemplateUserCard::HintReset() {
    FHintCycle.Reset();
}

void TTemplateUserCard::SetSortMode(std::uint8_t Mode) {
    // Needs a client; only the two known modes are accepted, and re-applying the current mode is
    // skipped.
    if (!FClient || Mode == FSortMode ||
        (Mode != TTemplatePngCard::CSortByValue && Mode != TTemplatePngCard::CSortByCount))
        return;
    FSortMode = Mode;
    for (std::int32_t Seat : Seats)
        HandRow(Seat).SetSortMode(Mode);
}
