/*
 * Extends the recording game view so that the table's own calls also reach the card controls. Each
 * override first lets the base class record the call, then forwards it to the hand and to the bid
 * and button controls when they are present. Message handlers act only at the BeforeRefresh step,
 * so the hand is updated before the refresh that draws it.
 */
#include "cardview/CardControlsView.h"

TCardControlsView::TCardControlsView(TTemplateUserCard& Hand, TTemplateDeclareInfo* Bids,
                                     TTemplateDiscardButton* Buttons)
    : FHand(Hand), FBids(Bids), FButtons(Buttons) {}

void TCardControlsView::SetLocalSeat(std::int32_t Seat) {
    TRecordingGameView::SetLocalSeat(Seat);
    FHand.SetLocalSeat(Seat);
    if (FBids) FBids->SetLocalSeat(Seat);
    if (FButtons) FButtons->SetLocalSeat(Seat);
}

void TCardControlsView::Refresh() {
    TRecordingGameView::Refresh();
    FHand.Refresh();
    if (FBids) FBids->Refresh();
    if (FButtons) FButtons->Refresh();
}

void TCardControlsView::OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) {
    TRecordingGameView::OnGameMessage(Packet, Step);
    // A deal replaces the hand's cards with the packet's cards.
    if (Step == TReactionStep::BeforeRefresh) FHand.Deal(Packet.Cards);
}

void TCardControlsView::OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) {
    TRecordingGameView::OnGameMessage(Packet, Step);
    // A new discard turn starts the hint cycle over.
    if (Step == TReactionStep::BeforeRefresh) FHand.HintReset();
}

void TCardControlsView::OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) {
    TRecordingGameView::OnGameMessage(Packet, Step);
    if (Step != TReactionStep::BeforeRefresh) return;
    // Only the local seat's own discard clears its selection, but every discard hides the
    // last-turn display.
    if (Packet.Seat == FHand.LocalSeat()) FHand.ClearSelection();
    FHand.ShowLastTurn(false);
}
