// Seeds of the pack readers: packs made by the pack tool's packer with fixed keys. fuzz_pack takes them
// whole; fuzz_pack_tables takes the pack key and everything after the header.
#include "base/GbkText.h"
#include "resources/FuzzPackFiles.h"
#include "resources/PackDigest.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/SeedArt.h"
#include "resources/WriteSeeds.h"
#include "skin-builder/ButtonArt.h"
#include "skin-builder/SkinLayout.h"

namespace {

TPackToolDoPackSteamMgr NewPack(std::uint8_t PackKey) {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(PackKey);
    Writer.SetCreateTime(CFuzzPackCreateTime);
    return Writer;
}

void PutPack(TSeedFolder& Seeds, const std::string& Name, const TPackToolDoPackSteamMgr& Writer) {
    const TSeedBytes Pack = Writer.SavePackToBytes();
    Seeds.Put("pack", Name, Pack);
    TSeedBytes Tables{Writer.PackKey()};
    Tables.insert(Tables.end(), Pack.begin() + CPackDigestOffset + CPackDigestSize, Pack.end());
    Seeds.Put("pack_tables", Name, Tables);
}

// A corner of a skin: the start of its layout, a button strip and an animation folder.
TPackToolDoPackSteamMgr SkinSample() {
    TPackToolDoPackSteamMgr Writer = NewPack(0x3C);
    const std::string Layout = LayoutFile(TSkinLayout::Make(TSkinScheme::Red()));
    Writer.AddFile("GameImage.ini", SeedBytesOf(LeadingSections(Layout, 400)), 0x21);
    const std::vector<QImage> Close = SeedCloseButton();
    Writer.AddFile("ButtonClose.png", SkinFileBytes(TButtonArt::Strip(Close, 1), TSkinFileKind::Png), 0x42);
    for (int Index = 0; Index < 2; ++Index)
        Writer.AddFolderFile("AniWarning", TSkinPictureSet::FolderFileName("AniWarning", Index),
                             SkinFileBytes(Close[static_cast<std::size_t>(Index)], TSkinFileKind::Png),
                             static_cast<std::uint8_t>(0x63 + Index));
    return Writer;
}

TPackToolDoPackSteamMgr GbkNames() {
    TPackToolDoPackSteamMgr Writer = NewPack(0x81);
    Writer.AddFile("说明.txt", SeedBytesOf(Utf8ToGbk("默认皮肤的资源包")), 0x07);
    Writer.AddFolderFile("按钮", "按钮00.png", BlankPngBytes(3, 3), 0x09);
    return Writer;
}

// Nothing scrambled, and a file of no bytes.
TPackToolDoPackSteamMgr EmptyFile() {
    TPackToolDoPackSteamMgr Writer = NewPack(0);
    Writer.AddFile("Empty.txt", {}, 0);
    Writer.AddFile("Data.bin", SeedBytesOf("data"), 0);
    return Writer;
}

TPackToolDoPackSteamMgr Folders() {
    TPackToolDoPackSteamMgr Writer = NewPack(0xF0);
    Writer.AddFile("Readme.txt", SeedBytesOf("three folders"), 0x11);
    Writer.AddFolderFile("A", "A00.png", BlankPngBytes(2, 1), 0x22);
    Writer.AddFolderFile("A", "A01.png", BlankPngBytes(1, 2), 0x33);
    Writer.AddFolderFile("B", "B.txt", SeedBytesOf("b"), 0x44);
    Writer.AddFolderFile("C", "C.txt", SeedBytesOf("c"), 0x55);
    return Writer;
}

} // namespace

void WritePackSeeds(TSeedFolder& Seeds) {
    PutPack(Seeds, "skin-sample", SkinSample());
    PutPack(Seeds, "gbk-names", GbkNames());
    PutPack(Seeds, "empty-file", EmptyFile());
    PutPack(Seeds, "folders", Folders());
}
