/*
 * Shows the three seats' player boxes at the table: for each seat a box, a photo frame, a face and
 * four labels, created without a parent and moved onto the game client by Attach. Configure stores
 * the skin pictures and layout and applies pictures and fonts, SetLocalSeat places each seat's
 * controls from the local player's view, and Refresh fills faces and texts from the client's
 * records. Every control is held through a QPointer in FOwned, so one already destroyed with the
 * client reads as null, and the destructor deletes only what remains.
 */
#include "table/TemplateGameUserInfo.h"

#include "cards/TemplateCardGlobalST.h"
#include "controls/SkinLabel.h"
#include "controls/TemplateSinglePngImage.h"
#include "frames/PluginUserInfo.h"
#include "game/TemplateGameClient.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/RoomMessages.h"
#include "resources/ConfigPoint.h"

#include <QLabel>

#include <algorithm>

namespace {

// LabelLayout reads these member pointers by Kind through at(), so a Kind outside 0..3 throws
// std::out_of_range; their order must match the label kind constants.
constexpr std::array<TConfigLabel TConfigGameUserInfo::*, TTemplateGameUserInfo::CLabelCount> SLabelFields = {
    &TConfigGameUserInfo::NickName, &TConfigGameUserInfo::Bean, &TConfigGameUserInfo::GameCount,
    &TConfigGameUserInfo::Ranking};

// The user of a seat record among those in the room, else among those who left it.
const STRU_PLUGIN_USERINFO* FindSeatUser(const TCustomPluginShare* Share, std::int64_t UserID) {
    if (!Share) return nullptr;
    const STRU_PLUGIN_USERINFO* User = Share->FindUser(UserID);
    return User ? User : Share->FindLeftUser(UserID);
}

// The name a seat shows: the seat's own label at an anonymous table, else the nickname; a player who lost
// the connection or escaped is shown as such either way.
QString SeatName(std::int32_t Seat, const TTemplateUserInfo& Occupant, const STRU_PLUGIN_USERINFO& User,
                 bool Anonymous) {
    switch (Occupant.UserState) {
    case 2:
        return QStringLiteral("掉线玩家");
    case 3:
        return QStringLiteral("逃跑玩家");
    default:
        return QString::fromStdString(Anonymous ? TRoomMessages::SeatLabel(Seat)
                                                : ShownNickName(User.NickName));
    }
}

// Picture Index of the host's face list at the list's size; null when the list lacks it.
QImage ReadFace(IFaceImageList* Faces, std::int32_t Index) {
    if (!Faces || Index < 0 || Index >= Faces->Count()) return {};
    const int Width = Faces->Width(), Height = Faces->Height();
    // The side check keeps the buffer below at most CMaxFaceSide squared pixels.
    if (Width <= 0 || Height <= 0 || Width > TTemplateGameUserInfo::CMaxFaceSide ||
        Height > TTemplateGameUserInfo::CMaxFaceSide)
        return {};
    // The list writes 0xAARRGGBB values row by row: the layout of Format_ARGB32, whose rows of 32-bit
    // pixels have no padding.
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    // bits() on this fresh image gives its own writable buffer of Width × Height pixels; a failed
    // allocation gives a null image and is caught before the read.
    if (Picture.isNull() || !Faces->ReadPicture(Index, reinterpret_cast<std::uint32_t*>(Picture.bits())))
        return {};
    return Picture;
}

} // namespace

template <typename TControl> TControl* TTemplateGameUserInfo::Own() {
    // Hidden and without area until a picture or the layout sizes it.
    auto* Control = new TControl(nullptr);
    Control->hide();
    Control->resize(0, 0);
    // A QPointer entry turns null when its control is deleted by a later parent, instead of
    // dangling.
    FOwned.emplace_back(Control);
    return Control;
}

TTemplateGameUserInfo::TTemplateGameUserInfo() {
    // Made bottom to top: the face lies in its frame on the box, the labels over all.
    for (TSeat& Seat : FSeats) {
        Seat.Box = Own<TTemplateSinglePngImage>();
        Seat.PhotoFrame = Own<TTemplateSinglePngImage>();
        Seat.Face = Own<TTemplateSinglePngImage>();
        for (QLabel*& Label : Seat.Labels) {
            Label = Own<QLabel>();
            // A nickname comes from outside: never read as markup.
            Label->setTextFormat(Qt::PlainText);
            Label->setAlignment(Qt::AlignCenter);
        }
    }
}

TTemplateGameUserInfo::~TTemplateGameUserInfo() {
    // delete on the null data of a destroyed control does nothing, so controls that went with the
    // client are skipped.
    for (const QPointer<QWidget>& Control : FOwned)
        delete Control.data();
}

void TTemplateGameUserInfo::Attach(TTemplateGameClient* Client) {
    // Only the first non-null client is taken; later calls change nothing.
    if (!Client || FAttached) return;
    FClient = Client;
    FAttached = true;
    for (const QPointer<QWidget>& Control : FOwned)
        if (Control) Control->setParent(Client);
}

void TTemplateGameUserInfo::Configure(const std::string& FaceFolder, const TPngObject& Box,
                                      const TPngObject& PhotoFrame, const TConfigGameUserInfo& Layout) {
    // Stored before the check, so SetLocalSeat, Refresh and ShowFace read the new layout even when
    // the controls are gone.
    FFaceFolder = FaceFolder;
    FBoxPicture = Box;
    FPhotoFramePicture = PhotoFrame;
    FLayout = Layout;
    if (ControlsGone()) return;
    for (TSeat& Seat : FSeats) {
        // The controls get the addresses of the member copies, not of the arguments.
        Seat.Box->SetPicture(&FBoxPicture);
        Seat.PhotoFrame->SetPicture(&FPhotoFramePicture);
        for (int Kind = 0; Kind < CLabelCount; ++Kind)
            ApplySkinLabelFont(*Seat.Labels[Kind], LabelLayout(Kind).Font);
    }
    // Fonts may have changed, so the stored texts are shown again with the new fonts.
    FitTexts();
}

void TTemplateGameUserInfo::SetLocalSeat(std::int32_t Seat) {
    // Seats outside 0..2 are ignored.
    if (ControlsGone() || Seat < 0 || Seat > 2) return;
    for (std::int32_t Other = 0; Other < 3; ++Other) {
        TSeat& Controls = FSeats[Other];
        // Frame, face and labels are offsets from the box corner, so they move together; for
        // example a box at (100, 40) with a face at Left 8, Top 6 puts the face at (108, 46).
        const QPoint Box = PointOf(FLayout.BackAry.Seat[ViewPosition(Other, Seat)]);
        Controls.Box->move(Box);
        Controls.PhotoFrame->move(Box + PointOf(FLayout.FaceBack));
        Controls.Face->move(Box + QPoint(FLayout.Face.Left, FLayout.Face.Top));
        for (int Kind = 0; Kind < CLabelCount; ++Kind) {
            const TConfigRect& Rect = LabelLayout(Kind).Rect;
            // Negative widths or heights in the layout are clamped to zero.
            Controls.Labels[Kind]->setGeometry(Box.x() + Rect.Left, Box.y() + Rect.Top,
                                               std::max(0, Rect.Width), std::max(0, Rect.Height));
        }
    }
    FitTexts();
}

void TTemplateGameUserInfo::Refresh(std::int32_t LocalSeat, bool Hidden) {
    // Before Attach there is no client and nothing is refreshed.
    if (!FClient) return;
    const TTemplateGameUserMgr& Records = FClient->GameUserMgr();
    const TCustomPluginShare* Share = FClient->Share();
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TSeat& Controls = FSeats[Seat];
        const TTemplateUserInfo* Occupant = Records.OccupiedSeat(Seat);
        Controls.Box->setVisible(Occupant != nullptr);
        Controls.PhotoFrame->setVisible(Occupant != nullptr);
        // An empty seat hides its face, name and beans; the game-count and ranking labels are
        // handled by the second loop for all three seats.
        if (!Occupant) {
            Controls.Face->hide();
            Controls.Labels[CNickName]->hide();
            Controls.Labels[CBean]->hide();
            continue;
        }
        // Without the user's record the seat keeps what it showed.
        const STRU_PLUGIN_USERINFO* User = FindSeatUser(Share, Occupant->UserID);
        if (!User) continue;
        // Anonymity applies only to other seats while Hidden; every anonymous seat shows face 0
        // and "****" beans.
        const bool Anonymous = Hidden && Seat != LocalSeat;
        ShowFace(Controls, Anonymous ? 0 : User->FaceIndex);
        // A seat whose face cannot be read hides its face control.
        Controls.Face->setVisible(!Controls.FacePicture.Empty());
        SetText(Controls, CNickName, SeatName(Seat, *Occupant, *User, Anonymous));
        SetText(Controls, CBean, Anonymous ? QStringLiteral("****") : QString::number(User->Beans));
        Controls.Labels[CNickName]->show();
        Controls.Labels[CBean]->show();
    }

    const std::int32_t GameNo = FClient->GameStateMgr().GameNo();
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TSeat& Controls = FSeats[Seat];
        // SeatRecord is dereferenced unchecked, so a record must exist for all three seats; a
        // ranking of zero or less hides that label.
        const std::int32_t Ranking = Records.SeatRecord(Seat)->ScoreInfo.Ranking;
        SetText(Controls, CGameCount, QStringLiteral("第 %1 局").arg(GameNo));
        SetText(Controls, CRanking, QStringLiteral("第 %1 名").arg(Ranking));
        Controls.Labels[CGameCount]->show();
        Controls.Labels[CRanking]->setVisible(Ranking > 0);
    }
}

const TConfigLabel& TTemplateGameUserInfo::LabelLayout(int Kind) const {
    return FLayout.*SLabelFields.at(Kind);
}

void TTemplateGameUserInfo::SetText(TSeat& Seat, int Kind, const QString& Value) {
    // The layout's header text is prefixed and the full text kept in Texts, so FitTexts can show
    // it again after a font or size change.
    Seat.Texts[Kind] = QString::fromStdString(LabelLayout(Kind).HeaderStr) + Value;
    QLabel& Label = *Seat.Labels[Kind];
    ShowElidedText(Label, Seat.Texts[Kind]);
}

void TTemplateGameUserInfo::FitTexts() {
    for (TSeat& Seat : FSeats)
        for (int Kind = 0; Kind < CLabelCount; ++Kind)
            ShowElidedText(*Seat.Labels[Kind], Seat.Texts[Kind]);
}

void TTemplateGameUserInfo::ShowFace(TSeat& Seat, std::int32_t Index) {
    // FClient is used unchecked, which holds because ShowFace is called only from Refresh after
    // its client check.
    const TCustomPluginShare* Share = FClient->Share();
    const QImage Picture = ReadFace(Share ? Share->FaceImages() : nullptr, Index);
    // No larger than the layout's face rectangle, where it gives one.
    const int Width =
        FLayout.Face.Width > 0 ? std::min(Picture.width(), FLayout.Face.Width) : Picture.width();
    const int Height =
        FLayout.Face.Height > 0 ? std::min(Picture.height(), FLayout.Face.Height) : Picture.height();
    Seat.FacePicture.Image() = Picture.isNull() ? QImage() : Picture.copy(0, 0, Width, Height);
    // Seat.Face gets no picture at all when FacePicture reports empty.
    Seat.Face->SetPicture(Seat.FacePicture.Empty() ? nullptr : &Seat.FacePicture);
}
