// The three seats of the table, index = the server's seat: who sits there, the hands and this game's
// answers, and the scores. Applies the card movements the messages announce (deal, bottom cards, plays),
// keeping only the number of cards right for a hand the local player may not see. There is no reset between
// games: every game result and every game scene replaces the three records whole.
#pragma once

#include "gamemodel/TemplateUserInfo.h"
#include "gamemodel/TemplateUserMgrOwner.h"

#include <array>
#include <cstdint>
#include <span>

class TTemplateGameReader;
class TTemplateGameWriter;

class TTemplateGameUserMgr {
public:
    // Without an owner plays are not applied and voices are not filled.
    explicit TTemplateGameUserMgr(const TTemplateUserMgrOwner* Owner = nullptr);
    virtual ~TTemplateGameUserMgr() = default;

    const TTemplateUserInfoAry& Users() const { return FUsers; }
    TTemplateUserInfoAry& Users() { return FUsers; }

    // The record of a seat 0 to 2; none for any other number.
    TTemplateUserInfo* SeatRecord(std::int32_t Seat);
    const TTemplateUserInfo* SeatRecord(std::int32_t Seat) const;
    // The record of a seat someone holds (UserState not 0); else none.
    TTemplateUserInfo* OccupiedSeat(std::int32_t Seat);
    const TTemplateUserInfo* OccupiedSeat(std::int32_t Seat) const;
    // The first record, seat 0 first, of the user; none for identifiers of 0 or less.
    TTemplateUserInfo* FindByUserID(std::int64_t UserID);
    const TTemplateUserInfo* FindByUserID(std::int64_t UserID) const;

    void SetReady(std::int32_t Seat);
    // Each seat someone holds takes a copy of its hand; empty seats keep theirs.
    void DealHands(const std::array<TGameCardAry, 3>& Hands);
    // The landlord's hand gains the bottom cards: as card backs when it is hidden (all card backs, or
    // empty), else merged in order.
    void AddBottomCards(std::int32_t Seat, std::span<const TGameCard> Cards);
    // The seat plays the cards (none: a pass): they leave its hand (a hidden hand just gets shorter) and
    // become its LastPlay; a pass counts in PassCount. A play the hand cannot make changes nothing.
    void ApplyPlay(std::int32_t Seat, std::span<const TGameCard> Cards);

    // The seat block: three seat records, seat 0 first. Each record replaces its seat's record as soon as it
    // is read whole, its voice filled; Voice and PrevPlay do not travel.
    void ReadSeats(TTemplateGameReader& Reader);
    void WriteSeats(TTemplateGameWriter& Writer) const;
    // Each seated user's voice from his record's sex: female, male, or the configured voice when hidden.
    void FillVoices();

private:
    void FillVoice(TTemplateUserInfo& User) const;

    const TTemplateUserMgrOwner* FOwner;
    TTemplateUserInfoAry FUsers;
};
