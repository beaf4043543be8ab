// The bidding on the table: the local player's four bid buttons (no bid, 1, 2, 3 points) on his turn, and
// each other seat's bid as a picture beside it. A bid leaves through the game client. The object owns the
// buttons and pictures; their parent is the game client it is attached to. Should the game client go first,
// it takes them with it: use the object no more.
#pragma once

#include "controls/PluginPictureButton.h"
#include "controls/PluginPictureButtonSkin.h"
#include "controls/TemplateSinglePngImage.h"
#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigST.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class TTemplateGameClient;

class TTemplateDeclareInfo {
public:
    // Bids 0 (no bid) to 3 points.
    static constexpr int BidCount = 4;
    static constexpr int SeatCount = 3;

    // The bid buttons and bid pictures hidden and unparented; local seat 0.
    TTemplateDeclareInfo();
    ~TTemplateDeclareInfo();
    // The buttons' clicks call back into the object: it stays where it was made.
    TTemplateDeclareInfo(const TTemplateDeclareInfo&) = delete;
    TTemplateDeclareInfo& operator=(const TTemplateDeclareInfo&) = delete;

    // The buttons and pictures become children of Client; null is ignored.
    void Attach(TTemplateGameClient* Client);
    // Dresses bid button i with "Button%dScore" at "Declare%d" and keeps the bid pictures ("ImageScore") and
    // their places ("ImageScore", by view position).
    void Configure(const TTemplateImageResMgr& Images, const TConfigDeclareInfo& Layout);
    // Places each seat's bid picture at its view position's place. A seat outside 0 ... 2 is ignored.
    void SetLocalSeat(std::int32_t Seat);
    std::int32_t LocalSeat() const { return FLocalSeat; }

    // Bid buttons: shown while bidding on the local turn; no bid always enabled, bid i only from the minimum
    // bid on. Bid pictures: while bidding, each seated player's bid (0 ... 3) except the turn seat's.
    void Refresh();

    TPluginPictureButton& BidButton(int Bid) { return *FButtons.at(Bid); }
    TTemplateSinglePngImage& BidPicture(int Seat) { return *FPictures.at(Seat); }

private:
    void PlaceBidPictures();

    TTemplateGameClient* FClient = nullptr;
    // Keeps a fast second click on a bid button from sending the bid again.
    std::unique_ptr<QObject> FNoDoubleClick;
    std::array<TPngObject, BidCount> FBidPictures;
    TConfigSeatPos FBidPicturePlaces;
    std::int32_t FLocalSeat = 0;
    std::array<TPluginPictureButtonSkin, BidCount> FSkins;
    std::array<QPointer<TPluginPictureButton>, BidCount> FButtons;
    std::array<QPointer<TTemplateSinglePngImage>, SeatCount> FPictures;
};
