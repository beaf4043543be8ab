// The match tips: during a match round, shows the configured tip texts at their seconds after the round
// clock started, one at a time, as a yellow caption that rises while it fades in, holds and fades out.
#pragma once

#include "controls/TemplateTransAnimation.h"
#include "resources/RushTipsXmlConfigMgr.h"

#include <QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TRushTipsConfig {
    bool Enabled = false;
    std::int32_t MatchNumber = 0; // selects the tips file "RushTips/Match<n>.xml"
    std::int32_t Level = 0;
};

class TTemplateRushTips : public TTemplateTransAnimation {
    Q_OBJECT
public:
    static constexpr QPoint CAnchor{203, 380};
    static constexpr int CTextWidth = 500;
    static constexpr int CLineHeight = 20;
    static constexpr int CCheckInterval = 300;

    explicit TTemplateRushTips(QWidget* Parent = nullptr);
    ~TTemplateRushTips() override;

    // Creates the animation timer and the check timer (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
    // Stores the configuration; the first one creates the tips store of its match.
    void Configure(const TRushTipsConfig& Config);
    // With a tips store and a new round: reloads the tips of (level, round, placing), none shown yet.
    void SetRound(std::int32_t Round, std::int32_t Placing);
    // Starts the round clock (and the checks) the first time; later a change to true restarts it.
    void Clock(bool Flag);
    // What one tick of the check timer does: shows the first due tip not shown yet.
    void CheckTick();
    // Draws the message (lines split at "`", "_" for spaces) into the caption and starts it at the anchor.
    void ShowMessage(const std::string& Message);

    // Where the tips file is looked for; empty: beside the module. Set before the first configuration.
    void SetTipsFolder(const std::string& Folder) { FTipsFolder = Folder; }
    // The millisecond tick count the clock reads (the platform's by default).
    void SetTickSource(std::function<std::uint32_t()> Source) { FTickSource = std::move(Source); }

    const TRushTipsConfig& Config() const { return FConfig; }
    const TRushTipsRecAry& Tips() const { return FTips; }
    int ShownCount() const { return FShownCount; }
    std::uint32_t ClockStart() const { return FClockStart; }
    bool HasTipsStore() const { return FTipsStore != nullptr; }
    const TCorvinBitmap& TextBitmap() const { return FTextBitmap; }
    const TTransAnimationPic& CaptionAnimation() const { return FCaption; }
    TPluginThreadTimer* CheckTimer() const { return FCheckTimer.get(); }

private:
    void ReloadTips();
    std::uint32_t Now() const;

    TCorvinBitmap FTextBitmap;
    QFont FFont;
    TTransAnimationPic FCaption;
    TRushTipsConfig FConfig;
    std::string FTipsFolder;
    std::unique_ptr<TRushTipxXmlConfigMgr> FTipsStore;
    std::function<std::uint32_t()> FTickSource;
    std::uint32_t FClockStart = 0;
    bool FClockFlag = false;
    std::int32_t FRound = -1;
    std::int32_t FPlacing = 0;
    TRushTipsRecAry FTips;
    int FShownCount = 0;
    std::unique_ptr<TPluginThreadTimer> FCheckTimer;
};
