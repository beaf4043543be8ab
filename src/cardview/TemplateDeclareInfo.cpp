/*
 * Builds the four bid buttons and three bid pictures hidden at construction, moves them onto the
 * game client on Attach, skins them on Configure, and places the pictures by each seat's view
 * position from the local seat. Refresh reads the client's game state and seated users to decide
 * which buttons and pictures show; a click sends its bid index through the client.
 */
#include "cardview/TemplateDeclareInfo.h"

#include "cards/TemplateCardGlobalST.h"
#include "controls/PictureButtonLayout.h"
#include "game/TemplateGameClient.h"

#include <QEvent>

namespace {

bool IsSeat(std::int32_t Seat) {
    return Seat >= 0 && Seat < TTemplateDeclareInfo::SeatCount;
}

// Swallows the press of a double click, which a button would take as a second click.
class TNoDoubleClick : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        // Returning true consumes the double-click event, so the button never sees it; every other
        // event passes on.
        return Event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

TTemplateDeclareInfo::TTemplateDeclareInfo() : FNoDoubleClick(std::make_unique<TNoDoubleClick>()) {
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        TPluginPictureButton* Button = FButtons[Bid] = new TPluginPictureButton;
        Button->setObjectName(QString("Declare%1").arg(Bid)); // its skin key
        Button->hide();
        Button->installEventFilter(FNoDoubleClick.get());
        // Bid is captured by value, so each button sends its own index, 0 for no bid; while
        // unattached, a click sends nothing.
        QObject::connect(Button, &QAbstractButton::clicked, Button, [this, Bid] {
            if (FClient) FClient->SendDeclare(static_cast<std::uint8_t>(Bid));
        });
    }
    for (auto& Picture : FPictures) {
        Picture = new TTemplateSinglePngImage;
        Picture->hide();
    }
}

// A QPointer reads null once the client has destroyed its control, and deleting null does nothing.
TTemplateDeclareInfo::~TTemplateDeclareInfo() {
    for (auto& Button : FButtons)
        delete Button;
    for (auto& Picture : FPictures)
        delete Picture;
}

void TTemplateDeclareInfo::Attach(TTemplateGameClient* Client) {
    if (!Client) return;
    FClient = Client;
    for (auto& Button : FButtons)
        Button->setParent(Client);
    for (auto& Picture : FPictures)
        Picture->setParent(Client);
}

void TTemplateDeclareInfo::Configure(const TTemplateImageResMgr& Images, const TConfigDeclareInfo& Layout) {
    for (int Bid = 0; Bid < BidCount; ++Bid)
        ApplyPictureButtonLayout(*FButtons[Bid], FSkins[Bid], Images.ButtonScore[Bid], Layout.Declare[Bid]);
    FBidPictures = Images.ImageScore;
    FBidPicturePlaces = Layout.ImageScore;
    PlaceBidPictures();
}

void TTemplateDeclareInfo::SetLocalSeat(std::int32_t Seat) {
    if (!IsSeat(Seat)) return;
    FLocalSeat = Seat;
    PlaceBidPictures();
}

void TTemplateDeclareInfo::PlaceBidPictures() {
    for (std::int32_t Seat = 0; Seat < SeatCount; ++Seat) {
        // Each picture's place is chosen by the seat's ViewPosition from the local seat, so
        // changing the local seat moves every picture.
        const TConfigPos& Place = FBidPicturePlaces.Seat[std::size_t(ViewPosition(Seat, FLocalSeat))];
        FPictures[Seat]->move(Place.Left, Place.Top);
    }
}

void TTemplateDeclareInfo::Refresh() {
    const TTemplateGameStateMgr* State = FClient ? &FClient->GameStateMgr() : nullptr;
    const bool Bidding = State && State->GameState() == TGameState::Declaring;

    const bool OwnTurn = Bidding && State->CurrentSeat() == FLocalSeat;
    for (int Bid = 0; Bid < BidCount; ++Bid) {
        FButtons[Bid]->setVisible(OwnTurn);
        // With minimum bid 2, buttons 0, 2 and 3 are enabled; without a client, only 0 is.
        FButtons[Bid]->setEnabled(Bid == 0 || (State && Bid >= State->MinDeclare()));
    }

    for (std::int32_t Seat = 0; Seat < SeatCount; ++Seat) {
        const TTemplateUserInfo* User = Bidding ? FClient->GameUserMgr().OccupiedSeat(Seat) : nullptr;
        const std::uint8_t Bid = User ? User->GameInfo.DeclareScore : 255; // 255: has not bid
        // The seat on turn hides its picture while it chooses.
        const bool Shown = User && Seat != State->CurrentSeat() && Bid < BidCount;
        if (Shown) FPictures[Seat]->SetPicture(&FBidPictures[Bid]);
        FPictures[Seat]->setVisible(Shown);
    }
}
