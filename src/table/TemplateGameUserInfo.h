// The players' boxes around the table: for each seat a box with the player's face in a photo frame, his
// nickname and beans, the number of the game and his ranking at the table. It reads the game client's
// seat records and the share hub's user records (a user who left the room stays readable) and the host's
// face pictures. At an anonymous table the other seats show only their seat's name, the first face and no
// beans.
//
// A plain object that owns its controls; once attached, they are children of the game client, placed in
// its coordinates by view position, and go with it: from then on the panel does nothing.
#pragma once

#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QWidget;
class TTemplateGameClient;
class TTemplateSinglePngImage;

class TTemplateGameUserInfo {
public:
    enum TLabelKind { CNickName = 0, CBean = 1, CGameCount = 2, CRanking = 3, CLabelCount = 4 };
    // Faces larger than this on a side are not read from the host's list.
    static constexpr int CMaxFaceSide = 1024;

    // Every control is created hidden and without a parent.
    TTemplateGameUserInfo();
    ~TTemplateGameUserInfo();
    TTemplateGameUserInfo(const TTemplateGameUserInfo&) = delete;
    TTemplateGameUserInfo& operator=(const TTemplateGameUserInfo&) = delete;

    // Once, with a game client (null is ignored): the controls become its children.
    void Attach(TTemplateGameClient* Client);
    // The share hub's big-face folder, the box and photo-frame pictures ("FaceInfoBack",
    // "FaceInfoPhotoBack"; kept as copies, which share the pixels) and the layout of section
    // "GameUserInfo". The labels take their fonts at once, before or after Attach.
    void Configure(const std::string& FaceFolder, const TPngObject& Box, const TPngObject& PhotoFrame,
                   const TConfigGameUserInfo& Layout);
    // Places every control by its seat's view position from the local seat (0 ... 2; others are ignored).
    void SetLocalSeat(std::int32_t Seat);
    // Brings the boxes in line with the records. Hidden (an anonymous table) hides who sits at the seats
    // other than LocalSeat.
    void Refresh(std::int32_t LocalSeat, bool Hidden);

    const std::string& FaceFolder() const { return FFaceFolder; }
    // The controls of a seat 0 ... 2, for checks.
    TTemplateSinglePngImage& Box(int Seat) const { return *FSeats.at(Seat).Box; }
    TTemplateSinglePngImage& PhotoFrame(int Seat) const { return *FSeats.at(Seat).PhotoFrame; }
    TTemplateSinglePngImage& Face(int Seat) const { return *FSeats.at(Seat).Face; }
    QLabel& Label(int Seat, TLabelKind Kind) const { return *FSeats.at(Seat).Labels.at(Kind); }
    // The whole text of a label; the label shows as much of it as fits.
    const QString& LabelText(int Seat, TLabelKind Kind) const { return FSeats.at(Seat).Texts.at(Kind); }

private:
    struct TSeat {
        TTemplateSinglePngImage* Box = nullptr;
        TTemplateSinglePngImage* PhotoFrame = nullptr;
        TTemplateSinglePngImage* Face = nullptr;
        std::array<QLabel*, CLabelCount> Labels{};
        std::array<QString, CLabelCount> Texts;
        TPngObject FacePicture; // what Face shows
    };

    template <typename TControl> TControl* Own();
    // True once the game client that held the controls is gone.
    bool ControlsGone() const { return FAttached && !FClient; }
    const TConfigLabel& LabelLayout(int Kind) const;
    void SetText(TSeat& Seat, int Kind, const QString& Text);
    // Shows every label's text again, fitted to its current font and width.
    void FitTexts();
    // Face Index of the share hub's list, cut to the layout's face rectangle; none when the list lacks it.
    void ShowFace(TSeat& Seat, std::int32_t Index);

    QPointer<TTemplateGameClient> FClient;
    bool FAttached = false;
    std::string FFaceFolder;
    TPngObject FBoxPicture, FPhotoFramePicture;
    TConfigGameUserInfo FLayout;

    // Every control made here; deleted with this object unless the game client deleted it first.
    std::vector<QPointer<QWidget>> FOwned;
    std::array<TSeat, 3> FSeats;
};
