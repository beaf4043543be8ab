#include "SkinPackBuilder.h"

#include "CardArt.h"
#include "SkinGeometry.h"
#include "SkinLayout.h"

#include "platform/GbkText.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/TemplatePicConfigText.h"

TSkinPackBuilder::TSkinPackBuilder(const TSkinScheme& Scheme)
    : FScheme(Scheme), FLayout(TSkinLayout::Make(Scheme)) {}

TSkinPictureSet TSkinPackBuilder::Build() const {
    TSkinPictureSet Set;
    Set.AddText("GameImage.ini", Utf8ToGbk(FormatPicConfig(FLayout)));
    Set.AddFolder("CardImageSelf", TCardArt(FScheme, TSkinGeometry::SelfCard).Folder());
    Set.AddFolder("CardImageOther", TCardArt(FScheme, TSkinGeometry::OtherCard).Folder());
    return Set;
}

void TSkinPackBuilder::WritePack(const TSkinPictureSet& Set, const std::string& FileName) const {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(FScheme.PackKey);
    Writer.SetCreateTime(FScheme.CreateTime);
    Set.AddTo(Writer);
    Writer.SavePack(FileName);
}
