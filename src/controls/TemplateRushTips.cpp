/*
 * Shows timed tips as a rising, fading caption. Configure builds the tip store once. SetRound
 * loads the tips for the level, round and placing. Clock starts the clock and the check timer.
 * Each check tick then shows, at most once each, the first unshown tip whose second has passed.
 * The message is painted into the caption bitmap and the caption animation plays again from the
 * anchor.
 */
#include "controls/TemplateRushTips.h"

#include "base/TickDiff.h"
#include "platform/TickCount.h"
#include "support/PluginThreadTimer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int CFrameCount = 51;
constexpr int CHoldFrame = 25;

// Rises 5 pixels a frame; fades in over frames 0 ... 25, holds frame 25 for 20 ticks, fades out after.
TTransAnimationPic CaptionFrames(const TCorvinBitmap& Bitmap) {
    TTransAnimationPic Caption;
    // The caption keeps the address of the member bitmap, which ShowMessage later repaints in
    // place.
    Caption.Bitmap = &Bitmap;
    Caption.Interval = 80;
    for (int i = 0; i < CFrameCount; ++i) {
        // Strength climbs 0 … 25, then falls: frame 30 gives 51 − 1 − 30 = 20, and frame 50 gives
        // 0.
        const int Strength = i <= CHoldFrame ? i : CFrameCount - 1 - i;
        Caption.Frames.push_back({50, -5 * i, 1, static_cast<std::uint8_t>(5 * Strength),
                                  static_cast<std::uint8_t>(10 * Strength)});
    }
    // The middle frame is then set to stay 20 ticks at alpha 127 and 255.
    Caption.Frames[CHoldFrame].Ticks = 20;
    Caption.Frames[CHoldFrame].KeyAlpha = 127;
    Caption.Frames[CHoldFrame].OtherAlpha = 255;
    return Caption;
}

QImage BlackPicture(int Width, int Height) {
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Qt::black);
    return Picture;
}

} // namespace

TTemplateRushTips::TTemplateRushTips(QWidget* Parent)
    : TTemplateTransAnimation(Parent), FFont("宋体"), FCaption(CaptionFrames(FTextBitmap)),
      FTickSource(GetTickCount) {
    FFont.setPixelSize(16);
    FFont.setBold(true);
    FFont.setStyleStrategy(QFont::NoAntialias);
    // Until a message is shown, the caption bitmap is a blank black 40-pixel-high picture.
    FTextBitmap.Assign(BlackPicture(CTextWidth, 40));
    SetFrames(FCaption);
    hide();
}

TTemplateRushTips::~TTemplateRushTips() = default;

void TTemplateRushTips::Attach(TPluginThreadTimerMgr& Manager) {
    TTemplateTransAnimation::Attach(Manager);
    // The base is attached on every call, but the check timer is created only once.
    if (FCheckTimer) return;
    FCheckTimer =
        TPluginThreadTimer::Create(Manager, CCheckInterval, [this](TPluginThreadTimer&) { CheckTick(); });
}

void TTemplateRushTips::Configure(const TRushTipsConfig& Config) {
    FConfig = Config;
    // The store is built once, with the first config's match number; later calls only replace
    // FConfig.
    if (FTipsStore) return;
    FTipsStore = FTipsFolder.empty()
                     ? std::make_unique<TRushTipxXmlConfigMgr>(Config.MatchNumber)
                     : std::make_unique<TRushTipxXmlConfigMgr>(Config.MatchNumber, FTipsFolder);
}

void TTemplateRushTips::SetRound(std::int32_t Round, std::int32_t Placing) {
    // Repeating the same round keeps the loaded tips and their shown flags.
    if (!FTipsStore || Round == FRound) return;
    FRound = Round;
    FPlacing = Placing;
    ReloadTips();
}

void TTemplateRushTips::ReloadTips() {
    FTips = FTipsStore->GetTips(FConfig.Level, FRound, FPlacing);
    for (TRushTipsRec& Tip : FTips)
        Tip.Shown = false;
    FShownCount = 0;
}

std::uint32_t TTemplateRushTips::Now() const {
    const std::uint32_t Tick = FTickSource();
    return Tick == 0 ? 1 : Tick; // 0 means "not started"
}

void TTemplateRushTips::Clock(bool Flag) {
    if (!FTipsStore) return;
    // The first call starts the clock and the checks. Later, a change to true restarts the clock,
    // while a change to false keeps the start.
    if (FClockStart == 0) {
        FClockStart = Now();
        FClockFlag = Flag;
        if (FCheckTimer) FCheckTimer->SetEnabled(true);
    } else if (Flag != FClockFlag) {
        FClockFlag = Flag;
        if (Flag) FClockStart = Now();
    }
}

void TTemplateRushTips::CheckTick() {
    // No tip is checked while a caption is still playing, before the clock starts, for a negative
    // round, or with no tips.
    if (!FTipsStore || IsRunning() || FClockStart == 0 || FRound < 0 || FTips.empty()) return;
    if (FShownCount >= static_cast<int>(FTips.size())) return;
    // The clock may have been started a little after the tick was read: take the distance either way.
    const std::uint32_t Tick = FTickSource();
    const std::uint32_t Elapsed = std::min(TickDiff(FClockStart, Tick), TickDiff(Tick, FClockStart));
    for (TRushTipsRec& Tip : FTips) {
        // Elapsed is compared in whole seconds: 12 500 ms counts as 12. Only the first due tip in
        // list order is handled per tick.
        if (Tip.Shown || Tip.Sec > static_cast<std::int64_t>(Elapsed / 1000)) continue;
        Tip.Shown = true;
        ++FShownCount;
        // A tip with an empty message still counts as shown.
        if (!Tip.Msg.empty()) ShowMessage(Tip.Msg);
        return;
    }
}

void TTemplateRushTips::ShowMessage(const std::string& Message) {
    // A backtick starts a new line, and underscores become spaces.
    QStringList Lines = QString::fromStdString(Message).split(u'`');
    for (QString& Line : Lines)
        Line.replace(u'_', u' ');
    // The picture is 10 pixels taller above and below the lines, matching the 10-pixel top offset
    // used when drawing.
    QImage Text = BlackPicture(CTextWidth, CLineHeight * static_cast<int>(Lines.size()) + 20);
    {
        QPainter Canvas(&Text);
        Canvas.setFont(FFont);
        Canvas.setPen(Qt::yellow);
        const QFontMetrics Metrics(FFont);
        // Every line starts at the x that centres the first line.
        const int x = (CTextWidth - Metrics.horizontalAdvance(Lines.front())) / 2;
        for (int i = 0; i < Lines.size(); ++i)
            Canvas.drawText(x, CLineHeight * i + 10 + Metrics.ascent(), Lines[i]);
    }
    // The painter's scope has ended, so the picture is fully drawn before it becomes the caption
    // bitmap.
    FTextBitmap.Assign(Text);
    // The frames are set again after the bitmap is replaced, then played from the anchor.
    SetFrames(FCaption);
    Start(CAnchor);
}
