/*
 * Reads the per-table option settings, replacing each value outside its allowed set with a
 * default, and writes changed settings back. LoadUserConfig must run first: every other write goes
 * through OptionFile(), which throws while no file is kept.
 */
#include "resources/TemplateUserConfigMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

const char* const SOption = "Option";
const char* const SUrl = "URL";
const char* const STableBackType = "TableBackType";
const char* const SHaveSound = "HaveSound";
const char* const SHaveBackMusic = "HaveBackMusic";
const char* const SSkinFileName = "SkinFileName";

// A switch is off only when written as 0.
bool ReadSwitch(const TIniFile& File, const char* Key) {
    // A missing key reads as 1, so a switch is on unless the file says 0; any other number also
    // counts as on.
    return File.ReadInteger(SOption, Key, 1) != 0;
}

} // namespace

TIniFile& TTemplateUserConfigMgr::OptionFile() const {
    if (!FOptionFile) throw std::logic_error("Assertion failed: the user configuration has no option file");
    return *FOptionFile;
}

void TTemplateUserConfigMgr::LoadUserConfig(TIniFile* OptionFile) {
    FOptionFile = OptionFile;
    const TIniFile& File = this->OptionFile();
    // A negative table-cloth index becomes 0, e.g. -3 reads as 0.
    FTableBackType = std::max(File.ReadInteger(SOption, STableBackType, 0), 0);
    FHaveSound = ReadSwitch(File, SHaveSound);
    FHaveBackMusic = ReadSwitch(File, SHaveBackMusic);
    // The integer is cut to 8 bits before the check: -1 becomes 255 and -2 becomes 254, both reset
    // to 0, while 300 becomes 44 and is kept.
    FSecretSexSound = static_cast<std::uint8_t>(File.ReadInteger(SOption, "SecretSexSound", 0));
    if (FSecretSexSound >= 254) FSecretSexSound = 0;
    FSkinFileName = File.ReadString(SOption, SSkinFileName, CRedSkin);
    // An unknown skin name falls back to the red skin.
    if (FSkinFileName != CRedSkin && FSkinFileName != CBlueSkin) FSkinFileName = CRedSkin;
    FGameAdURL = File.ReadString(SUrl, "GameAd", "");
    FFeedbackURL = File.ReadString(SUrl, "游戏反馈链接地址", "");
    FTopListURL = File.ReadString(SUrl, "TopList", "");
    FMoreTopListURL = File.ReadString(SUrl, "MoreTopList", "");
}

void TTemplateUserConfigMgr::SaveUserConfig() {
    // The skin name is not part of this write; SetSkinFileName writes it itself.
    OptionFile().WriteStrings(SOption, {{STableBackType, std::to_string(FTableBackType)},
                                        {SHaveSound, FHaveSound ? "1" : "0"},
                                        {SHaveBackMusic, FHaveBackMusic ? "1" : "0"}});
}

void TTemplateUserConfigMgr::SetTableBackType(std::int32_t Value) {
    if (Value == FTableBackType) return;
    // Fetched before storing, so a missing option file throws with the stored value unchanged.
    TIniFile& File = OptionFile();
    FTableBackType = Value;
    File.WriteInteger(SOption, STableBackType, Value);
}

void TTemplateUserConfigMgr::SetHaveSound(bool Value) {
    if (Value == FHaveSound) return;
    TIniFile& File = OptionFile();
    FHaveSound = Value;
    File.WriteBool(SOption, SHaveSound, Value);
}

void TTemplateUserConfigMgr::SetHaveBackMusic(bool Value) {
    if (Value == FHaveBackMusic) return;
    TIniFile& File = OptionFile();
    FHaveBackMusic = Value;
    File.WriteBool(SOption, SHaveBackMusic, Value);
}

void TTemplateUserConfigMgr::SetSkinFileName(const std::string& Value) {
    if (Value == FSkinFileName) return;
    TIniFile& File = OptionFile();
    FSkinFileName = Value;
    File.WriteString(SOption, SSkinFileName, Value);
}
