// The end-of-game panel: while the game shows its result it tells the local player whether he won, how the
// multiple came about (total, bomb, shown cards, spring or anti-spring), each seat's name, win or lose flag
// and score change, the local player's recent results, and plays the farmers' or the landlord's win
// animation. A close button hides it until the next result. The panel only reads the game client's records.
//
// A plain object that owns its controls; once attached, they are children of the game client and are
// placed in its coordinates.
#pragma once

#include "controls/PluginPictureButtonSkin.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;
class TPluginPictureButton;
class TPluginThreadTimerMgr;
class TTemplateGameClient;
class TTemplateLabelPicNumber;
class TTemplatePngAnimation;
class TTemplateSignedPicNumber;
class TTemplateSinglePngImage;

class TTemplateGameScoreInfo {
public:
    static constexpr std::size_t CMaxRecent = 12;
    // The multiplier rows, top to bottom; the anti-spring label shares the spring row.
    enum TMultiRow { CTotalRow = 0, CBombRow = 1, CMingPaiRow = 2, CSpringRow = 3, CMultiRowCount = 4 };
    static constexpr int CUnSpringLabel = 4;

    // Every control is created hidden and without a parent.
    TTemplateGameScoreInfo();
    ~TTemplateGameScoreInfo();
    TTemplateGameScoreInfo(const TTemplateGameScoreInfo&) = delete;
    TTemplateGameScoreInfo& operator=(const TTemplateGameScoreInfo&) = delete;

    // Local seat 0, not closed, no recent results.
    void Reset();
    // Once, with a game client (null is ignored): the controls become its children and the result
    // animation is made on the timer manager, which must outlive this object.
    void Attach(TTemplateGameClient* Client, TPluginThreadTimerMgr& Timers);
    void Configure(const TGameScoreInfoSkin& Skin, const TConfigImageGameScore& Layout);
    // Gives the controls their pictures, fonts and the places that do not change with the result.
    void SetLocalSeat(std::int32_t Seat);
    // Adds the local seat's last game (a win when its score change is not negative) to the recent results,
    // dropping the oldest beyond CMaxRecent. Nothing without a game client or a record for the local seat.
    void RecordResult();
    // Shows and fills the panel while the game shows its result and the player has not closed it.
    void Refresh();
    // Hides the panel until the game leaves the result state and enters it again.
    void Close();

    bool Closed() const { return FClosed; }
    bool Shown() const { return FShown; }
    // Oldest first; true: won.
    const std::vector<bool>& RecentResults() const { return FRecent; }

    // The controls, for the table's painting and for checks.
    TTemplateSinglePngImage& Background() const { return *FBackground; }
    TTemplateSinglePngImage& Title() const { return *FTitle; }
    TPluginPictureButton& CloseButton() const { return *FCloseButton; }
    // 0 ... 3 the rows of TMultiRow, CUnSpringLabel the anti-spring label.
    TTemplateSinglePngImage& MultiLabel(int Index) const { return *FMultiLabels.at(Index); }
    TTemplateSignedPicNumber& MultiNumber(int Row) const { return *FMultiNumbers.at(Row); }
    QLabel& NameLabel(int Seat) const { return *FNames.at(Seat); }
    TTemplateSinglePngImage& Flag(int Seat) const { return *FFlags.at(Seat); }
    TTemplateSignedPicNumber& ScoreNumber(int Seat) const { return *FScores.at(Seat); }
    TTemplateLabelPicNumber& RecentCount() const { return *FRecentCount; }
    TTemplateSinglePngImage& RecentImage(int Index) const { return *FRecentImages.at(Index); }
    // Null until attached.
    TTemplatePngAnimation* Animation() const { return FAnimation; }

private:
    template <typename TControl> TControl* Own();
    QPoint PanelPos() const;
    void Fill();
    void ShowControls(std::uint8_t SpringKind);

    QPointer<TTemplateGameClient> FClient;
    TGameScoreInfoSkin FSkin;
    TConfigImageGameScore FLayout;
    std::int32_t FLocalSeat = 0;
    bool FClosed = false;
    bool FShown = false;
    std::vector<bool> FRecent;

    // Every control made here; deleted with this object unless the game client deleted it first.
    std::vector<QPointer<QWidget>> FOwned;
    TPluginPictureButtonSkin FCloseSkin;
    TTemplateSinglePngImage* FBackground;
    TTemplateSinglePngImage* FTitle;
    TPluginPictureButton* FCloseButton;
    std::array<TTemplateSinglePngImage*, 5> FMultiLabels;
    std::array<TTemplateSignedPicNumber*, CMultiRowCount> FMultiNumbers;
    std::array<QLabel*, 3> FNames;
    std::array<TTemplateSinglePngImage*, 3> FFlags;
    std::array<TTemplateSignedPicNumber*, 3> FScores;
    TTemplateLabelPicNumber* FRecentCount;
    std::array<TTemplateSinglePngImage*, CMaxRecent> FRecentImages;
    TTemplatePngAnimation* FAnimation = nullptr;
};
