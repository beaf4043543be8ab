// Follows the messages of one table and checks them and the table against each other: every message goes
// to the whole table or to one seat and reads back from its bytes to the same bytes; a phase with turns
// has a seat whose turn it is; and every card of the deck is in exactly one place: a hand, the plays since
// the deal, or the bottom until the landlord takes it.
#pragma once

#include "cards/TemplateCardGlobalST.h"
#include "cards/TemplateGameLogicProc.h"
#include "rules/DdzMessage.h"
#include "rules/DdzTable.h"

class TDeckLedger {
public:
    void Follow(const TDdzMessages& Messages);
    void Check(const TDdzTable& Table) const;

private:
    void Note(const TDdzAnswer& Packet);

    TTemplateGameLogicProc FLogic;
    TGameCardAry FPlayed;
    bool FBottomTaken = false;
};
