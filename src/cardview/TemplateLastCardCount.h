// How many cards a seat holds: digit pictures centred on a point of a background picture. While the seat
// robs the landlord a changed count flashes in large digits for half a second. The control takes the size
// of its background picture and paints without a background of its own.
#pragma once

#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

// The counter's pictures, from the card picture block.
struct TCardCountPictures {
    TPngObject Back;             // "LabelCardCountPic.png"
    TPngDigitPictures Digits;    // "LabelCardCountNumPic.png"
    TPngDigitPictures BigDigits; // "LabelCardCountBgNumPic.png", while flashing
    TPngObject BigOne;           // "NumBgOne.png", a flashing count of exactly 1
};

class TTemplateCardCount : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int32_t CFlashMs = 500;

    explicit TTemplateCardCount(QWidget* Parent = nullptr);
    ~TTemplateCardCount() override;

    void SetPictures(const TCardCountPictures& Pictures);
    // The layout's Left and Top place the counter (the owner's business); the digits use the rest.
    void SetLayout(const TConfigCardCountSeat& Layout);
    // Creates the flash timer once.
    void Attach(TPluginThreadTimerMgr& Manager);

    // A count that changes while the state is robbing the landlord starts the flash.
    void SetCountAndState(std::int32_t Count, std::uint8_t State);
    std::int32_t Count() const { return FCount; }
    std::uint8_t State() const { return FState; }
    bool Flashing() const;
    // What the flash timer's tick does: the flash ends.
    void TimerTick();
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

    // Where each digit picture of the count is drawn, and which picture; none for a negative count.
    struct TDigitPlace {
        QPoint At;
        const TPngObject* Picture;
    };
    std::vector<TDigitPlace> DigitPlaces() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitBackground();

    std::unique_ptr<TPluginThreadTimer> FTimer;
    std::uint8_t FState = 0;
    std::int32_t FCount = 0;
    TCardCountPictures FPictures;
    TConfigCardCountSeat FLayout;
};
