#include "bots/DdzStrategy.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint8_t HighestBid = 3;
// Hand points from which the bot bids 1, 2 and 3, robs the landlord, and shows its cards as landlord.
constexpr std::array<int, 3> BidPoints = {8, 10, 12};
constexpr int RobPoints = 13;
constexpr int ShowPoints = 18;
// An opponent with this many cards or fewer is about to go out: the bot beats whatever it costs.
constexpr int DangerCards = 4;
// How much worse the hand may become for the sake of beating an opponent's play.
constexpr int FarmerTolerance = 18;
constexpr int LordTolerance = 12;
// A farmer raises his partner's play keyed below this rank when the landlord plays next, if that costs
// his hand nothing: the landlord then cannot take the trick cheaply.
constexpr int TopUpBelowRank = 10;
// Leading: what a play an opponent with one or two cards can follow costs; what a play nobody can beat
// (or a bomb) is worth when a single play is left after it; what each card a play sheds is worth; and
// what a low single is worth to a partner with one card who plays next.
constexpr int FollowableLeadPenalty = 60;
constexpr int ControlThenOutBonus = 100;
constexpr int LeadCardBonus = 3;
constexpr int FeedPartnerBonus = 40;

bool IsBombOrRocket(const TCardTypeInfo& Type) {
    return Type.GroupSize == 4 && Type.AttachCount == 0;
}

std::int32_t NextSeat(std::int32_t Seat) {
    return (Seat + 1) % 3;
}

bool AreEnemies(const TDdzPlayView& View, std::int32_t Other) {
    if (Other == View.Seat) return false;
    return View.LordSeat < 0 || View.Seat == View.LordSeat || Other == View.LordSeat;
}

// The fewest cards an opponent holds.
int EnemyMinCards(const TDdzPlayView& View) {
    int Fewest = std::numeric_limits<int>::max();
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        if (AreEnemies(View, Seat)) Fewest = std::min<int>(Fewest, View.CardCounts[Seat]);
    return Fewest;
}

// Whether a play other than a bomb or the rocket takes cards of a bomb or of the rocket.
bool BreaksBomb(const TDdzRankCounts& Counts, const TDdzMove& Move) {
    if (IsBombOrRocket(Move.Type)) return false;
    const bool Rocket = Counts[RankSmallJoker] && Counts[RankBigJoker];
    return std::any_of(Move.Cards.begin(), Move.Cards.end(), [&](TGameCard Card) {
        const int Rank = CardRank(Card);
        return Counts[Rank] == 4 || (Rocket && Rank >= RankSmallJoker);
    });
}

// Whether the cards the others may hold can beat the play: a higher play of its shape (attachments aside),
// a higher bomb, or the rocket.
bool CanBeBeaten(const TCardTypeInfo& Type, const TDdzRankCounts& Unseen) {
    const int Key = CardRank(Type.KeyCard);
    if (Key == RankBigJoker && IsBombOrRocket(Type)) return false;
    if (Unseen[RankSmallJoker] && Unseen[RankBigJoker]) return true;
    const int LowestBomb = IsBombOrRocket(Type) ? Key + 1 : RankLowest;
    for (int Rank = LowestBomb; Rank <= RankTwo; ++Rank)
        if (Unseen[Rank] == 4) return true;
    if (IsBombOrRocket(Type)) return false;
    const int Width = Type.GroupSize, Length = Type.GroupCount;
    const int Highest = Length == 1 ? (Width == 1 ? RankBigJoker : RankTwo) : RankAce;
    for (int Top = Key + 1; Top <= Highest; ++Top) {
        int Run = 0;
        while (Run < Length && Top - Run >= RankLowest && Unseen[Top - Run] >= Width)
            ++Run;
        if (Run == Length) return true;
    }
    return false;
}

} // namespace

TDdzStrategy::TDdzStrategy(std::uint32_t Seed) : FRandom(Seed) {}

int TDdzStrategy::HandPoints(const TGameCardAry& Hand) const {
    const TDdzRankCounts Counts = TDdzMoveGenerator::CountRanks(Hand);
    int Points =
        4 * Counts[RankBigJoker] + 3 * Counts[RankSmallJoker] + 2 * Counts[RankTwo] + Counts[RankAce];
    for (int Rank = RankLowest; Rank <= RankTwo; ++Rank)
        if (Counts[Rank] == 4) Points += 5;
    const int Extra = int(Hand.size()) - 17; // the landlord's bottom cards add plays that are no weakness
    Points += 10 - (FAssessor.Assess(Counts).Plays - Extra / 3);
    return Points;
}

std::uint8_t TDdzStrategy::Bid(const TGameCardAry& Hand, std::uint8_t MinScore) const {
    const int Points = HandPoints(Hand);
    std::uint8_t Wanted = 0;
    for (std::uint8_t Score = 1; Score <= HighestBid; ++Score)
        if (Points >= BidPoints[Score - 1]) Wanted = Score;
    return Wanted >= MinScore && MinScore <= HighestBid ? Wanted : 0;
}

bool TDdzStrategy::Rob(const TGameCardAry& Hand) const {
    return HandPoints(Hand) >= RobPoints;
}

bool TDdzStrategy::Show(const TGameCardAry& Hand) const {
    return HandPoints(Hand) >= ShowPoints;
}

TGameCardAry TDdzStrategy::Play(const TDdzPlayView& View) {
    const bool Leading = View.TrickSeat == View.Seat || !FLogic.IsValidType(View.TrickType);
    const TDdzMoveAry Moves = FGenerator.Generate(View.Hand, Leading ? TCardTypeInfo{} : View.TrickType);
    if (Moves.empty()) return Leading && !View.Hand.empty() ? TGameCardAry{View.Hand.back()} : TGameCardAry{};
    for (const TDdzMove& Move : Moves)
        if (Move.Cards.size() == View.Hand.size()) return Move.Cards; // out at once
    const TDdzRankCounts Counts = TDdzMoveGenerator::CountRanks(View.Hand);
    return Leading ? Lead(View, Counts, Moves) : Follow(View, Counts, Moves);
}

TGameCardAry TDdzStrategy::Lead(const TDdzPlayView& View, const TDdzRankCounts& Counts,
                                const TDdzMoveAry& Moves) {
    const bool KeepBombs = std::any_of(Moves.begin(), Moves.end(),
                                       [&](const TDdzMove& Move) { return !BreaksBomb(Counts, Move); });
    const std::int32_t Partner =
        View.LordSeat >= 0 && View.Seat != View.LordSeat ? 3 - View.Seat - View.LordSeat : -1;
    const bool FeedPartner = Partner == NextSeat(View.Seat) && View.CardCounts[Partner] == 1;
    TChoice Best;
    int Ties = 0;
    for (const TDdzMove& Move : Moves) {
        if (KeepBombs && BreaksBomb(Counts, Move)) continue;
        const TDdzHandValue After = Rest(Counts, Move);
        const int Size = int(Move.Cards.size());
        const int Key = CardRank(Move.Type.KeyCard);
        int Score = After.Score + Size * LeadCardBonus;
        const bool Control = IsBombOrRocket(Move.Type) || !CanBeBeaten(Move.Type, View.Unseen);
        if (Control && After.Plays <= 1) Score += ControlThenOutBonus;
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            const int Cards = View.CardCounts[Seat];
            if (!AreEnemies(View, Seat) || Cards > 2 || Size > Cards || Move.Type.GroupCount != 1) continue;
            if (Size == 1)
                Score += -FollowableLeadPenalty + 6 * Key; // forced: the highest single
            else if (Move.Type.GroupSize == 2)
                Score -= FollowableLeadPenalty;
        }
        if (FeedPartner && Size == 1) Score += FeedPartnerBonus - 4 * Key;
        Consider(Best, Ties, Move, Score);
    }
    return Best.Move->Cards;
}

TGameCardAry TDdzStrategy::Follow(const TDdzPlayView& View, const TDdzRankCounts& Counts,
                                  const TDdzMoveAry& Moves) {
    // A play nobody can beat that leaves a single play wins the game, whoever made the trick.
    for (const TDdzMove& Move : Moves)
        if (!CanBeBeaten(Move.Type, View.Unseen) && Rest(Counts, Move).Plays <= 1) return Move.Cards;
    if (!AreEnemies(View, View.TrickSeat)) return TopUp(View, Counts, Moves);
    const int EnemyCards = EnemyMinCards(View);
    const bool Danger = EnemyCards <= DangerCards;
    const bool Block = EnemyCards <= 2; // beat as high as possible so that he cannot follow
    const bool KeepBombs = std::any_of(Moves.begin(), Moves.end(), [&](const TDdzMove& Move) {
        return !IsBombOrRocket(Move.Type) && !BreaksBomb(Counts, Move);
    });
    TChoice Normal, Bomb;
    int NormalTies = 0, BombTies = 0;
    bool BombWins = false;
    for (const TDdzMove& Move : Moves) {
        const TDdzHandValue After = Rest(Counts, Move);
        if (IsBombOrRocket(Move.Type)) {
            BombWins = BombWins || After.Plays <= 1;
            Consider(Bomb, BombTies, Move, After.Score);
        } else if (!KeepBombs || !BreaksBomb(Counts, Move)) {
            Consider(Normal, NormalTies, Move, Block ? CardRank(Move.Type.KeyCard) : After.Score);
        }
    }
    const int Tolerance = View.Seat == View.LordSeat ? LordTolerance : FarmerTolerance;
    if (Normal.Move) {
        const int Loss = FAssessor.Assess(Counts).Score - Rest(Counts, *Normal.Move).Score;
        if (Danger || Loss <= Tolerance) return Normal.Move->Cards;
    }
    if (Bomb.Move && (Danger || BombWins)) return Bomb.Move->Cards;
    return {};
}

TGameCardAry TDdzStrategy::TopUp(const TDdzPlayView& View, const TDdzRankCounts& Counts,
                                 const TDdzMoveAry& Moves) {
    if (NextSeat(View.Seat) != View.LordSeat || CardRank(View.TrickType.KeyCard) >= TopUpBelowRank) return {};
    const int Now = FAssessor.Assess(Counts).Score;
    TChoice Best;
    int Ties = 0;
    for (const TDdzMove& Move : Moves) {
        if (IsBombOrRocket(Move.Type) || BreaksBomb(Counts, Move)) continue;
        const int After = Rest(Counts, Move).Score;
        if (After >= Now) Consider(Best, Ties, Move, After);
    }
    return Best.Move ? Best.Move->Cards : TGameCardAry{};
}

TDdzHandValue TDdzStrategy::Rest(const TDdzRankCounts& Counts, const TDdzMove& Move) const {
    TDdzRankCounts Left = Counts;
    for (TGameCard Card : Move.Cards)
        --Left[CardRank(Card)];
    return FAssessor.Assess(Left);
}

void TDdzStrategy::Consider(TChoice& Best, int& Ties, const TDdzMove& Move, int Score) {
    if (!Best.Move || Score > Best.Score) {
        Best = TChoice{&Move, Score};
        Ties = 1;
    } else if (Score == Best.Score && FRandom() % ++Ties == 0) {
        Best.Move = &Move;
    }
}
