// Picture records of the table's skin as the image manager fills them. Every picture is a TPngObject over
// a QImage: copying one shares its pixels (nothing is decoded or copied again), so a control may keep a
// copy or a reference for as long as the image manager lives.
#pragma once

#include "resources/PngObject.h"

#include <array>
#include <cstdint>
#include <vector>

// The four states of a picture button: 0 normal, 1 hover, 2 pressed, 3 disabled.
using TPngButtonPictures = std::array<TPngObject, 4>;
// Digit pictures 0 ... 9.
using TPngDigitPictures = std::array<TPngObject, 10>;
// A signed number's pictures: 0 the plus sign, 1 the minus sign, 2 ... 11 the digits 0 ... 9.
using TPngSignedNumberPictures = std::array<TPngObject, 12>;

// A label picture and the digits of the number drawn on it.
struct TPngLabelDigits {
    TPngObject Label;
    TPngDigitPictures Digits;
};

struct TPngAnimationFrame {
    std::int32_t FrameLeft = 0, FrameTop = 0; // pixel offset of the frame
    std::int32_t PlayCount = 1;               // frame steps the frame stays, at least 1
    TPngObject Picture;
};

struct TPngAnimationPic {
    std::int32_t FrameInterval = 0; // milliseconds between frame steps
    std::vector<TPngAnimationFrame> Frames;
};

// One card folder's pictures in 67 slots: 15 x (suit - 1) + (rank - 1) for suits 1 ... 4 (diamonds, clubs,
// hearts, spades) and ranks 1 ... 15, where ranks 14 and 15 (ace and two as the game ranks them) show the
// same pictures as ranks 1 and 2; 60 small joker, 61 big joker; 62, 63, 64 card back styles 0, 1, 2; 65
// the overlay of a raised card; 66 the overlay of the drag range.
using TCardPictureSet = std::array<TPngObject, 67>;

// The card pictures the hand controls take, in this order.
struct TCardPictureBlock {
    TCardPictureSet CardImageSelf;            // the local player's hand
    TCardPictureSet CardImageOther;           // the other seats
    TPngObject LabelCardCountPic;             // card counter background
    TPngDigitPictures LabelCardCountNumPic;   // counter digits
    TPngDigitPictures LabelCardCountBgNumPic; // large counter digits
    TPngObject NumBgOne;                      // large digit one
    TPngObject ImageTrust;                    // trustee mark
    TPngObject ImageNotDiscard;               // pass mark
    TPngObject RemainCardBack;                // back of the bottom cards
};

// The result panel's pictures.
struct TGameScoreInfoSkin {
    TPngObject GameScoreBack;
    TPngButtonPictures GameScoreClose;
    TPngObject ResultTitleWin, ResultTitleLose;
    TPngObject GameMultiTotal, GameMultiBomb, GameMultiMingP, GameMultiSpring, GameMultiUnSpring;
    TPngSignedNumberPictures GameMultiNum;
    TPngObject WinOrLoseFlagLose, WinOrLoseFlagWin, SelfWinOrLoseFlagLose, SelfWinOrLoseFlagWin;
    TPngSignedNumberPictures IncScoreNum, SelfIncScoreNum;
    TPngObject RecentWinOrLoseBack;
    TPngDigitPictures RecentWinOrLoseNum;
    TPngObject RecentWinOrLoseFlagLose, RecentWinOrLoseFlagWin;
    TPngAnimationPic AniFarmerWin, AniLordWin;
};
