/*
 * Keeps the three seat records, each numbered with its array index, and applies deals, bottom
 * cards and plays to them through the owner's card logic. A hand made only of card backs counts as
 * hidden, so for it only the length changes. Seat lookups return null outside 0 to 2, and every
 * mutator checks that before touching a record. Reading the seat block refills each record's voice
 * from the owner's user records.
 */
#include "gamemodel/TemplateGameUserMgr.h"

#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameWriter.h"

#include <algorithm>

namespace {

// Sex bytes of the user records.
constexpr std::uint8_t Female = 0;
constexpr std::uint8_t Male = 1;

} // namespace

// Numbers each record with its index, so Seat matches the array position from the start.
TTemplateGameUserMgr::TTemplateGameUserMgr(const TTemplateUserMgrOwner* Owner) : FOwner(Owner) {
    for (std::size_t Seat = 0; Seat < FUsers.size(); ++Seat)
        FUsers[Seat].Seat = static_cast<std::int32_t>(Seat);
}

TTemplateUserInfo* TTemplateGameUserMgr::SeatRecord(std::int32_t Seat) {
    return IsValidSeat(Seat) ? &FUsers[static_cast<std::size_t>(Seat)] : nullptr;
}

const TTemplateUserInfo* TTemplateGameUserMgr::SeatRecord(std::int32_t Seat) const {
    return const_cast<TTemplateGameUserMgr*>(this)->SeatRecord(Seat);
}

TTemplateUserInfo* TTemplateGameUserMgr::OccupiedSeat(std::int32_t Seat) {
    TTemplateUserInfo* User = SeatRecord(Seat);
    return User && User->UserState != 0 ? User : nullptr;
}

const TTemplateUserInfo* TTemplateGameUserMgr::OccupiedSeat(std::int32_t Seat) const {
    return const_cast<TTemplateGameUserMgr*>(this)->OccupiedSeat(Seat);
}

TTemplateUserInfo* TTemplateGameUserMgr::FindByUserID(std::int64_t UserID) {
    // Empty seats carry the default UserID of -1, so identifiers of 0 or less are refused rather
    // than matched to an empty seat.
    if (UserID <= 0) return nullptr;
    const auto Found = std::find_if(FUsers.begin(), FUsers.end(), [UserID](const TTemplateUserInfo& User) {
        return User.UserID == UserID;
    });
    return Found == FUsers.end() ? nullptr : &*Found;
}

const TTemplateUserInfo* TTemplateGameUserMgr::FindByUserID(std::int64_t UserID) const {
    return const_cast<TTemplateGameUserMgr*>(this)->FindByUserID(UserID);
}

void TTemplateGameUserMgr::SetReady(std::int32_t Seat) {
    if (TTemplateUserInfo* User = SeatRecord(Seat)) User->ReadyFlag = 1;
}

void TTemplateGameUserMgr::DealHands(const std::array<TGameCardAry, 3>& Hands) {
    // Hands is indexed by seat, so Hands[1] goes to seat 1.
    for (std::size_t Seat = 0; Seat < FUsers.size(); ++Seat)
        if (FUsers[Seat].UserState != 0) FUsers[Seat].GameInfo.HandCards = Hands[Seat];
}

void TTemplateGameUserMgr::AddBottomCards(std::int32_t Seat, std::span<const TGameCard> Cards) {
    TTemplateUserInfo* User = SeatRecord(Seat);
    if (!User || !FOwner) return;
    TGameCardAry& Hand = User->GameInfo.HandCards;
    // A hidden hand gains as many card backs as there are bottom cards, e.g. 17 backs plus 3 cards
    // become 20 backs, so it stays hidden.
    if (AllCardBacks(Hand)) {
        const TGameCardAry Backs(Cards.size(), CardBack);
        FOwner->GameLogic().AddCards(Backs, Hand);
    } else {
        FOwner->GameLogic().AddCards(Cards, Hand);
    }
}

void TTemplateGameUserMgr::ApplyPlay(std::int32_t Seat, std::span<const TGameCard> Cards) {
    TTemplateUserInfo* User = SeatRecord(Seat);
    if (!User || !FOwner) return;
    TTemplateUserGameInfo& Game = User->GameInfo;
    // A play longer than the hand, e.g. 5 cards from a 3-card hand, leaves the seat untouched.
    if (Game.HandCards.size() < Cards.size()) return;
    // Hidden hands just shrink by the play's length; a visible hand must hold the cards, and a
    // failed removal leaves LastPlay and PassCount as they were.
    if (AllCardBacks(Game.HandCards))
        Game.HandCards.resize(Game.HandCards.size() - Cards.size());
    else if (!FOwner->GameLogic().RemoveCards(Cards, Game.HandCards))
        return;
    CopyCards(Cards, Game.LastPlay);
    // An empty play is a pass: LastPlay becomes empty and the pass is counted.
    if (Cards.empty()) ++Game.PassCount;
}

void TTemplateGameUserMgr::ReadSeats(TTemplateGameReader& Reader) {
    for (TTemplateUserInfo& User : FUsers) {
        // Starting from a copy keeps the fields the reader does not fill and replaces the seat
        // only after Read returns.
        TTemplateUserInfo Read = User;
        Reader.Read(Read);
        FillVoice(Read);
        User = std::move(Read);
    }
}

void TTemplateGameUserMgr::WriteSeats(TTemplateGameWriter& Writer) const {
    for (const TTemplateUserInfo& User : FUsers)
        Writer.Write(User);
}

void TTemplateGameUserMgr::FillVoices() {
    for (TTemplateUserInfo& User : FUsers)
        FillVoice(User);
}

void TTemplateGameUserMgr::FillVoice(TTemplateUserInfo& User) const {
    // Records without an owner or without a positive UserID keep their current voice.
    if (!FOwner || User.UserID <= 0) return;
    const STRU_PLUGIN_USERINFO* Record = FOwner->FindUser(User.UserID);
    if (!Record) return;
    // Sex bytes other than 0 and 1 mean a hidden sex, which takes the owner's configured voice.
    if (Record->Sex == Female || Record->Sex == Male)
        User.Voice = Record->Sex;
    else
        User.Voice = FOwner->SecretSexSound();
}
