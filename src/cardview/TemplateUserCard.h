// The hand model of the table: the card rows of the three seats (hands, the cards each seat played, the
// bottom cards), their trustee and pass marks and card counters, kept in step with the game client's state
// and seat records; the deal animation, the view of the previous turn, and the player's card actions. The
// records are only read: an action leaves through the game client and takes effect when the server's
// answer comes back. Everything but Configure does nothing until a game client is attached; the controls
// are the game client's children and go with it, after which the hand model does nothing again.
#pragma once

#include "cards/TemplateGameLogicProc.h"
#include "cards/TemplateHintCycle.h"
#include "cardview/TemplateLastCardCount.h"
#include "cardview/TemplatePngCard.h"
#include "controls/TemplateSinglePngImage.h"
#include "gamemodel/TemplateGamePacketST.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;
class TTemplateGameClient;
class TTemplateSoundPlayer;

class TTemplateUserCard {
public:
    // The key of the tip shown, in section "SysHintMsg", when the raised cards may not be played.
    static constexpr const char* InvalidPlayHint = "CardTypeNotValid";
    // The shortest timer interval: the timer thread wakes every 10 ms.
    static constexpr std::int32_t CMinIntervalMs = 10;

    // Creates every control hidden and without a parent.
    TTemplateUserCard();
    ~TTemplateUserCard();
    TTemplateUserCard(const TTemplateUserCard&) = delete;
    TTemplateUserCard& operator=(const TTemplateUserCard&) = delete;

    // Back to the start: no previous-turn view, sort by value, local seat 0, not dealing, hint cycle reset.
    void Reset();
    // The game client becomes every control's parent (the controls then live as long as it does); the
    // deal and last-turn timers and the counters' flash timers run on the manager. Once; null is ignored.
    void Attach(TTemplateGameClient* Client, TPluginThreadTimerMgr& Timers);
    // The card pictures and the layout of section "GameUserCard"; applied to the controls by SetLocalSeat.
    void Configure(const TCardPictureBlock& Pictures, const TConfigGameUserCard& Layout);
    // The deal sound's player (not owned); none plays no sound.
    void SetSoundPlayer(TTemplateSoundPlayer* Player) { FSoundPlayer = Player; }
    // Gives every control its pictures, layout and place for the local seat (0 ... 2; others are ignored).
    void SetLocalSeat(std::int32_t Seat);
    // In the dealing state, deals the hands one card per seat at a time over the layout's deal seconds; in
    // any other state the rows show the records' hands at once.
    void Deal(const TDealtHands& Hands);
    // Brings every control in line with the records.
    void Refresh();

    // The player's card actions, run by the play buttons.
    void FollowPlay();
    void LeadPlay();
    void Pass();
    void Hint();
    // Lowers every raised card of the local hand.
    void ClearSelection();
    // Starts the hint cycle over; every announced play changes the play to beat.
    void HintReset();
    // 1 by value, 2 by count; other values and the current mode are ignored.
    void SetSortMode(std::uint8_t Mode);
    // Shows the cards each seat played the turn before, for the layout's time; not restarted while shown.
    void ShowLastTurn(bool On);
    // The centre of the seat's played cards, where the play's animation goes; none for a seat out of
    // range or while the previous turn is shown.
    std::optional<QPoint> PlayedCardsCentre(std::int32_t Seat) const;

    // Run for a right-button press on another seat's row, a played row or a pass mark: the table connects
    // it to the play buttons' default action.
    std::function<void()> OnDefaultAction;

    std::int32_t LocalSeat() const { return FLocalSeat; }
    std::uint8_t SortMode() const { return FSortMode; }
    bool Dealing() const { return FDealing; }
    std::int32_t DealIndex() const { return FDealIndex; }
    bool ShowingLastTurn() const { return FShowingLastTurn; }
    // The view position of a seat: 0 the local player, 1 the next seat, 2 the seat after it.
    int ViewOf(std::int32_t Seat) const { return ViewPosition(Seat, FLocalSeat); }

    TTemplatePngCard& HandRow(std::int32_t Seat) const { return *FHandRows[std::size_t(Seat)]; }
    TTemplatePngCard& PlayedRow(std::int32_t Seat) const { return *FPlayedRows[std::size_t(Seat)]; }
    TTemplatePngCard& BottomRow() const { return *FBottomRow; }
    TTemplateSinglePngImage& BottomBack() const { return *FBottomBack; }
    TTemplateSinglePngImage& TrustMark(std::int32_t Seat) const { return *FTrustMarks[std::size_t(Seat)]; }
    TTemplateSinglePngImage& PassMark(std::int32_t Seat) const { return *FPassMarks[std::size_t(Seat)]; }
    TTemplateCardCount& Counter(std::int32_t Seat) const { return *FCounters[std::size_t(Seat)]; }
    TPluginThreadTimer* DealTimer() const { return FDealTimer.get(); }
    TPluginThreadTimer* LastTurnTimer() const { return FLastTurnTimer.get(); }

private:
    template <typename T> using TSeatControls = std::array<QPointer<T>, 3>;

    // One card per seat; the deal ends when no hand has another card.
    void DealStep();
    void FinishDeal();
    // Ends the previous-turn view when there is nothing to show.
    void CheckLastTurn();
    void StopLastTurn();
    // Plays the raised cards when Allowed accepts their play, else shows the tip.
    void PlayRaised(const std::function<bool(const TCardTypeInfo&)>& Allowed);
    // The play the local hand has to beat: none when it leads.
    TCardTypeInfo PlayToBeat() const;
    void DefaultAction();

    void RefreshHandRows();
    void PlaceHandRows();
    void RefreshCountersAndMarks();
    void RefreshBottom();
    void RefreshPlayedRows();
    void RefreshPassMarks();
    std::uint8_t BackStyleOf(std::int32_t Seat) const;
    const TTemplateUserInfo& Record(std::int32_t Seat) const;
    bool Occupied(std::int32_t Seat) const;
    std::uint8_t GameState() const;

    QPointer<TTemplateGameClient> FClient;
    std::unique_ptr<TPluginThreadTimer> FDealTimer, FLastTurnTimer;
    TTemplateSoundPlayer* FSoundPlayer = nullptr;
    TCardPictureBlock FPictures;
    TConfigGameUserCard FLayout;
    bool FShowingLastTurn = false;
    std::uint8_t FSortMode = TTemplatePngCard::CSortByValue;
    std::int32_t FLocalSeat = 0;
    bool FDealing = false;
    TDealtHands FDealtHands;
    std::int32_t FDealIndex = -1;
    TTemplateGameLogicProc FLogic;
    TTemplateHintCycle FHintCycle{FLogic};

    TSeatControls<TTemplatePngCard> FHandRows;
    TSeatControls<TTemplateSinglePngImage> FTrustMarks;
    QPointer<TTemplatePngCard> FBottomRow;
    QPointer<TTemplateSinglePngImage> FBottomBack;
    TSeatControls<TTemplatePngCard> FPlayedRows;
    TSeatControls<TTemplateSinglePngImage> FPassMarks;
    TSeatControls<TTemplateCardCount> FCounters;
    // Turns the pass marks' double clicks and right-button presses into the rows' gestures.
    std::unique_ptr<QObject> FMarkGestures;
};
