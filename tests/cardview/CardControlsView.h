// What the table view does with the card controls, recorded as well: each control is laid out for the local
// seat and refreshed with the table; the deal, the hint cycle and the selection follow the messages before
// the refresh, as the table's reactions do.
#pragma once

#include "cardview/TemplateDeclareInfo.h"
#include "cardview/TemplateDiscardButton.h"
#include "cardview/TemplateUserCard.h"
#include "game/RecordingGameView.h"

class TCardControlsView : public TRecordingGameView {
public:
    // Bids and Buttons are optional.
    explicit TCardControlsView(TTemplateUserCard& Hand, TTemplateDeclareInfo* Bids = nullptr,
                               TTemplateDiscardButton* Buttons = nullptr);
    using TRecordingGameView::OnGameMessage;

    void SetLocalSeat(std::int32_t Seat) override;
    void Refresh() override;
    void OnGameMessage(const TPacketAnswerDealCard& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDiscardTurn& Packet, TReactionStep Step) override;
    void OnGameMessage(const TPacketAnswerDiscard& Packet, TReactionStep Step) override;

private:
    TTemplateUserCard& FHand;
    TTemplateDeclareInfo* FBids;
    TTemplateDiscardButton* FButtons;
};
