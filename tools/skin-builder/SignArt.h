// The table's marks and small pieces: the words a seat shows for its turn ("准备", "不出", bids, robbing,
// showing cards), the trustee robot, the clock and its arrows, the card-count badge, the score labels,
// the bottom-card tray, the seat box with its photo frame, the chat bubbles and the task box.
#pragma once

#include "skin-builder/SkinScheme.h"

#include <QImage>
#include <QString>

#include <vector>

// The colour of a word: yes, no, a bid, or showing the cards.
enum class TSignTone { Yes, No, Bid, Show };

class TSignArt {
public:
    explicit TSignArt(const TSkinScheme& Scheme) : FScheme(Scheme) {}

    QImage Word(const QString& Text, TSignTone Tone) const;
    QImage CurUserHint() const;
    QImage Trust() const;
    // Pointing down (the local seat), right and left, by view position.
    std::vector<QImage> Arrows() const;
    QImage ClockBack() const;
    QImage CardCountBack() const;
    QImage ScoreLabel(const QString& Caption) const;
    QImage RemainTray() const;
    QImage SeatBox() const;
    QImage PhotoFrame() const;
    // Three seat bubbles (their tails towards the boxes of view positions 0, 1, 2) and the hint bubble.
    std::vector<QImage> ChatBubbles() const;
    QImage TaskBox() const;
    QImage FinishTask() const;

private:
    const TSkinScheme& FScheme;
};
