// Sizes of the generated pictures. The layout places the pictures with these sizes and the painters draw
// them at these sizes, so both read them from here. Tile sizes that "GameImage.ini" carries are written
// into the layout from here too, and the painters read them back from the layout record.
#pragma once

#include <QSize>

struct TSkinGeometry {
    // The table window; the game area covers all of it and its cloths carry the frame.
    static constexpr QSize Window{1024, 734};
    static constexpr int TitleHeight = 36;
    static constexpr int Border = 6;

    static constexpr QSize TitleButton{26, 22};
    static constexpr int StripGap = 2;
    static constexpr QSize Logo{150, 30};
    static constexpr QSize Ad{300, 26};
    static constexpr QSize Icon{32, 32};

    // Four-state buttons with captions.
    static constexpr QSize GameButton{100, 44};
    static constexpr QSize ReadyButton{120, 48};
    static constexpr QSize OperateButton{110, 34};
    static constexpr QSize PopButton{80, 26};
    static constexpr QSize CloseButton{28, 28};

    // Cards: the local hand and every other row.
    static constexpr QSize SelfCard{96, 132};
    static constexpr QSize OtherCard{66, 90};

    // Seat boxes and what sits on them.
    static constexpr QSize SeatBox{140, 168};
    static constexpr QSize PhotoFrame{72, 72};
    static constexpr QSize Face{64, 64};
    static constexpr QSize CardCountBack{44, 30};
    static constexpr QSize CardCountDigit{12, 18};
    static constexpr QSize CardCountBigDigit{18, 26};
    static constexpr QSize TrustMark{36, 36};
    static constexpr QSize Sign{96, 44};
    static constexpr QSize CurUserHint{24, 24};
    static constexpr QSize UserState{56, 56};
    static constexpr QSize Warning{48, 56};
    static constexpr QSize ChatBubble{180, 72};
    static constexpr QSize HintBubble{320, 56};

    // The middle of the table.
    static constexpr QSize RemainTray{240, 106};
    static constexpr QSize ScoreLabel{112, 28};
    static constexpr QSize ScoreDigit{14, 20};
    static constexpr QSize ClockBack{64, 72};
    static constexpr QSize ClockDigit{16, 22};
    static constexpr QSize Arrow{28, 28};
    static constexpr QSize TaskBox{240, 64};

    // Room panels.
    static constexpr QSize PopBack{262, 200};
    static constexpr QSize ChatPopBack{252, 232};
    static constexpr QSize ListHeader{8, 16};
    static constexpr QSize ListSplitter{2, 16};
    static constexpr QSize DialogBack{300, 150};
    static constexpr QSize SettingBack{240, 150};
    static constexpr QSize ActionBack{317, 379};
    static constexpr QSize MenuSkin{40, 40};
    static constexpr QSize ComboButton{18, 20};
    static constexpr QSize ChatSend{44, 22};
    static constexpr QSize ChatIcon{22, 22};
    static constexpr QSize Emotion{24, 24};
    static constexpr int EmotionColumns = 10;
    static constexpr QSize DialogButton{75, 25};
    static constexpr QSize DialogClose{20, 20};

    // Result panel and top list.
    static constexpr QSize ScorePanel{500, 284};
    static constexpr QSize ResultTitle{200, 56};
    static constexpr QSize MultiLabel{90, 24};
    static constexpr QSize SignedDigit{14, 20};
    static constexpr QSize WinFlag{28, 28};
    static constexpr QSize RecentBack{120, 26};
    static constexpr QSize RecentDigit{10, 16};
    static constexpr QSize RecentFlag{16, 16};
    static constexpr QSize TopListBack{380, 450};

    // Animations.
    static constexpr QSize ResultAnimation{260, 110};
    static constexpr QSize Bomb{180, 180};
    static constexpr QSize Series{260, 90};
    static constexpr QSize Plane{200, 100};
    static constexpr QSize Rocket{80, 200};
    static constexpr QSize NoBiggerCard{320, 56};

    // Pictures per animation folder; the plane and the rocket show theirs in more frames.
    static constexpr int ReadyFrames = 16;
    static constexpr int WarningFrames = 8;
    static constexpr int UserStateFrames = 12;
    static constexpr int ResultFrames = 12;
    static constexpr int BombFrames = 14;
    static constexpr int SeriesFrames = 12;
    static constexpr int NoBiggerFrames = 8;
    static constexpr int PlanePictures = 4;
    static constexpr int PlaneFrameCount = 28;
    static constexpr int RocketPictures = 4;
    static constexpr int RocketFrameCount = 26;
};
