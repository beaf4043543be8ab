#include "gamemodel/SeatRecordBytes.h"

#include "cards/CardNotation.h"

TTemplateUserInfo SeatedUser() {
    TTemplateUserInfo User;
    User.Seat = 1;
    User.UserState = 1;
    User.UserID = 10002;
    User.ReadyFlag = 1;
    User.GameInfo.Spare1 = 3;
    User.GameInfo.HandCards = {Card("3d")};
    User.GameInfo.DeclareScore = 3;
    User.GameInfo.RobState = 2;
    User.GameInfo.MingPaiFlag = 1;
    User.GameInfo.Spare2 = 7;
    User.GameInfo.PassCount = 2;
    User.ScoreInfo.GameScore = -120;
    User.ScoreInfo.TotalScore = 1000;
    User.ScoreInfo.Ranking = 2;
    User.ScoreInfo.Spare = {0, 0, 9};
    return User;
}

// Seat, state, user id, ready, right; the game part: spare byte, hand, trust, bid, rob, shown, last play,
// spare int32, passes; the score part: game score, total score, ranking, three spare int32.
const std::string SeatedUserHex = " 01000000 01 1227000000000000 01 00"
                                  " 03 0100 0103 00 03 02 01 0000 07000000 02"
                                  " 88ffffffffffffff e803000000000000 02000000 00000000 00000000 09000000";

TTemplateUserInfo EmptySeat(std::int32_t Seat) {
    TTemplateUserInfo User;
    User.Seat = Seat;
    return User;
}

std::string EmptySeatHex(std::int32_t Seat) {
    return " 0" + std::to_string(Seat) + "000000 00 ffffffffffffffff 00 00" +
           " 01 0000 00 ff 00 00 0000 00000000 00" + Zeros(32);
}

std::string Zeros(std::size_t Count) {
    std::string Hex = " ";
    for (std::size_t Each = 0; Each < Count; ++Each)
        Hex += "00";
    return Hex;
}
