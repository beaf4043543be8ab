/*
 * Loads the skin's picture layout into the inherited TTemplatePicConfig fields. LoadPicConfig
 * takes "GameImage.ini" from the pack reader and keeps it as an in-memory INI in FIniFile. It then
 * hands a TPicConfigLoader to VisitPicConfig, which calls the loader's Section, Int, Bool and Text
 * over the record's fields. Each value is read back through ReadConfigInt or ReadConfigStr, and an
 * out-of-range value stops loading with an exception.
 */
#include "resources/TemplatePicConfigMgr.h"

#include "resources/CommaText.h"
#include "resources/IntegerText.h"
#include "resources/TemplatePicConfigKeys.h"

#include <stdexcept>

namespace {

// Reads each key through the manager and applies its rule.
class TPicConfigLoader {
public:
    explicit TPicConfigLoader(const TTemplatePicConfigMgr& Mgr) : FMgr(Mgr) {}

    void Section(const std::string& Name) { FSection = Name; }

    // Each call uses the section set by the last Section call; Default is what a missing or
    // non-numeric key yields before the rule runs.
    void Int(const std::string& Key, std::int32_t& Value, std::int32_t Default, TConfigRule Rule) {
        Value = FMgr.ReadConfigInt(FSection, Key, Default);
        switch (Rule) {
        case TConfigRule::Plain:
            break;
        case TConfigRule::FrameInterval:
            // A stored 0 or -3 becomes 10 here, while 1 is kept.
            if (Value < 1) Value = 10;
            break;
        case TConfigRule::CardSpacing:
            if (Value <= 0)
                throw std::logic_error("Assertion failed: " + FSection + "/" + Key +
                                       " must be greater than 0");
            break;
        case TConfigRule::TableBackCount:
            if (Value <= 0) throw std::runtime_error("桌布数量配置错误");
            break;
        }
    }
    // Any non-zero integer reads as true; a missing or unconvertible key gives 0, so false.
    void Bool(const std::string& Key, bool& Value) { Value = FMgr.ReadConfigInt(FSection, Key, 0) != 0; }
    void Text(const std::string& Key, std::string& Value) { Value = FMgr.ReadConfigStr(FSection, Key); }

private:
    const TTemplatePicConfigMgr& FMgr;
    std::string FSection;
};

} // namespace

TTemplatePicConfigMgr::TTemplatePicConfigMgr() = default;

void TTemplatePicConfigMgr::LoadPicConfig() {
    // FIniFile doubles as the loaded flag, so a second call fails before the pack is touched.
    if (FIniFile) throw std::logic_error("Assertion failed: the picture layout is loaded once");
    std::unique_ptr<TMemoryStream> Stream;
    if (!FPackMgr.ExtractFile("GameImage.ini", Stream)) throw std::runtime_error("没有找到配置文件");
    Stream->SetPosition(0);
    FIniFile = std::make_unique<TPluginMemIniFile>(Stream.get());
    Stream.reset();

    TPicConfigLoader Loader(*this);
    VisitPicConfig(Loader, *this);
    // Split only after the visit, since HintMsg is empty until the loader has filled it.
    FEmotionHints = SplitCommaText(ImageListEmotionPic.HintMsg);
}

std::int32_t TTemplatePicConfigMgr::ReadConfigInt(const std::string& Section, const std::string& Key,
                                                  std::int32_t Default) const {
    // Before LoadPicConfig every key reads as its Default; ReadConfigStr likewise gives an empty
    // string.
    if (!FIniFile) return Default;
    // A missing key returns Default's own text, which converts back: Default 10 gives "10", then
    // 10.
    return StrToIntDef(FIniFile->ReadString(Section, Key, std::to_string(Default)), Default);
}

std::string TTemplatePicConfigMgr::ReadConfigStr(const std::string& Section, const std::string& Key) const {
    return FIniFile ? FIniFile->ReadString(Section, Key, "") : std::string();
}
