// A table of the game rules driven step by step: the clock, the quests of a seat, and the messages of the
// last step picked out by type.
#pragma once

#include "rules/DdzTable.h"

#include <gtest/gtest.h>

#include <vector>

class DdzTableFixture : public ::testing::Test {
protected:
    explicit DdzTableFixture(std::uint32_t Seed = 7) : Table(Rules, Seed) {}

    // All three ready, then the dealing time runs out: the first bidder's turn.
    void StartBidding();
    // The first bidder bids 3 and becomes the landlord candidate.
    void StartRobbing();
    // Bid 3, every rob declined, cards not shown: the landlord leads. Returns the landlord's seat.
    std::int32_t StartPlaying();
    // Replaces the three hands (seat order); the deal is random, plays need known cards.
    void SetHands(std::string_view Seat0, std::string_view Seat1, std::string_view Seat2);

    bool Bid(std::int32_t Seat, std::uint8_t Score);
    bool Rob(std::int32_t Seat, bool Robbed);
    bool Show(std::int32_t Seat, bool Showed);
    bool Play(std::int32_t Seat, std::string_view CardsText);
    bool Pass(std::int32_t Seat);
    bool RequestTrust(std::int32_t Seat, bool On);
    // Lets the current countdown run out.
    void Expire();

    template <typename TPacket> std::vector<TPacket> Sent() const {
        std::vector<TPacket> Found;
        for (const TDdzMessage& Message : Last)
            if (const auto* Packet = std::get_if<TPacket>(&Message.Packet)) Found.push_back(*Packet);
        return Found;
    }

    static std::int32_t After(std::int32_t Seat, int Steps = 1) { return (Seat + Steps) % 3; }

    TTemplateGameRuleMgr Rules;
    TDdzTable Table;
    TDdzTable::TTime Now = 1000;
    TDdzMessages Last; // the messages of the last step

private:
    bool Keep(TDdzMessages Messages);
};
