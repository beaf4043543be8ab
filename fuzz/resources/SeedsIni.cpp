// Seeds of the INI readers: option files written through the profile API (and the user configuration
// on it), and "GameImage.ini" of the default skin's layout as the skin builder writes it, whole and with
// the values the image manager must survive.
#include "base/GbkText.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "resources/TemplateImageLoader.h"
#include "resources/TemplatePicConfigText.h"
#include "resources/TemplateUserConfigMgr.h"
#include "resources/WriteSeeds.h"
#include "skin-builder/SkinLayout.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {

constexpr std::int32_t CMaxInt = std::numeric_limits<std::int32_t>::max();

// An option file as the table leaves it: the user configuration, the web addresses and a few values that
// need care (Chinese text, quotes, a negative number).
TSeedBytes OptionFile(TIniEncoding Encoding) {
    const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("write-seeds-resources-" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    const std::string Path = (Folder / "Option.ini").string();
    std::filesystem::remove(Path);
    {
        TIniFile Ini(Path, Encoding);
        TTemplateUserConfigMgr Config;
        Config.LoadUserConfig(&Ini);
        Config.SetSkinFileName(TTemplateUserConfigMgr::CBlueSkin);
        Config.SetTableBackType(2);
        Config.SaveUserConfig();
        Ini.WriteString("URL", "GameAd", "http://127.0.0.1:8080/广告?id=1&x=y");
        Ini.WriteString("URL", "游戏反馈链接地址", "http://127.0.0.1:8080/反馈");
        Ini.WriteString("Option", "NickName", " 玩家 一号 ");
        Ini.WriteString("Option", "Quoted", "'单引号'");
        Ini.WriteInteger("Option", "Colour", -16777216);
    }
    const TSeedBytes Bytes = SeedBytesOf(ReadFileBytes(Path).value_or(""));
    std::filesystem::remove_all(Folder);
    return Bytes;
}

struct TLayoutVariant {
    const char* Name;
    std::function<void(TTemplatePicConfig&)> Change;
};

const TLayoutVariant CLayoutVariants[] = {
    {"skin-red", [](TTemplatePicConfig&) {}},
    {"negative-tile-size", [](TTemplatePicConfig& L) { L.ImageListChatSend.SmallWidth = -16; }},
    {"zero-intervals",
     [](TTemplatePicConfig& L) {
         L.ButtonClose.TileSize.Interval = 0;
         L.ButtonReady.Animation.Frame.FrameInterval = 0;
         L.AniCardType.AniPlane.Animation.FrameInterval = 0;
     }},
    {"many-table-backs", [](TTemplatePicConfig& L) { L.TableBack.TableBackCount = CMaxInt; }},
    {"many-frames",
     [](TTemplatePicConfig& L) {
         L.AniCardType.AniRocket.Animation.TotalFrameCount = TTemplateImageLoader::CMaxAnimationFrames;
     }},
    {"huge-gap", [](TTemplatePicConfig& L) { L.ImageListChatSend.Interval = CMaxInt; }},
    {"huge-tile", [](TTemplatePicConfig& L) { L.TimerNumber.Num.TileSize.SmallWidth = CMaxInt; }},
};

} // namespace

std::string LayoutFile(const TTemplatePicConfig& Layout) {
    return Utf8ToGbk(FormatPicConfig(Layout));
}

std::string LeadingSections(const std::string& File, std::size_t MinSize) {
    const std::size_t Next = File.find("\r\n[", MinSize);
    return Next == std::string::npos ? File : File.substr(0, Next + 2);
}

void WriteIniSeeds(TSeedFolder& Seeds) {
    const TTemplatePicConfig Red = TSkinLayout::Make(TSkinScheme::Red());
    const std::string Layout = LayoutFile(Red);
    const TSeedBytes GbkOptions = OptionFile(TIniEncoding::Gbk);

    Seeds.Put("hashed_ini", "layout-head", SeedBytesOf(LeadingSections(Layout, 3000)));
    Seeds.Put("hashed_ini", "option-file", GbkOptions);

    // The first byte picks the encoding: even GBK, odd UTF-8.
    Seeds.Put("ini_profile", "option-file-gbk", Prefixed({0}, GbkOptions));
    Seeds.Put("ini_profile", "option-file-utf8", Prefixed({1}, OptionFile(TIniEncoding::Utf8)));
    Seeds.Put("ini_profile", "layout-head-crlf", Prefixed({0}, SeedBytesOf(LeadingSections(Layout, 1500))));

    for (const TLayoutVariant& Variant : CLayoutVariants) {
        TTemplatePicConfig Changed = Red;
        Variant.Change(Changed);
        Seeds.Put("picture_config", Variant.Name, SeedBytesOf(LayoutFile(Changed)));
    }
}
