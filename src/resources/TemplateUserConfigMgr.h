// The player's own table settings in the per-table option file (sections "Option" and "URL"): the skin
// pack, the table cloth, sound and music switches, the voice for a hidden gender and four web addresses.
// Missing or malformed values take their defaults. The option file belongs to the share hub.
#pragma once

#include "platform/IniFile.h"

#include <cstdint>
#include <string>

class TTemplateUserConfigMgr {
public:
    static constexpr const char* CRedSkin = "GameImageRed.dat";
    static constexpr const char* CBlueSkin = "GameImageBlue.dat";

    // Keeps the file (it must exist: null is a programming error) and reads every value.
    void LoadUserConfig(TIniFile* OptionFile);
    // Writes TableBackType, HaveSound and HaveBackMusic in one replacement of the option file.
    void SaveUserConfig();

    // Each setter does nothing for the stored value; otherwise it stores the value and writes its one key.
    void SetTableBackType(std::int32_t Value);
    void SetHaveSound(bool Value);
    void SetHaveBackMusic(bool Value);
    void SetSkinFileName(const std::string& Value);

    std::int32_t TableBackType() const { return FTableBackType; } // table cloth index, never negative
    bool HaveSound() const { return FHaveSound; }
    bool HaveBackMusic() const { return FHaveBackMusic; }
    // Voice of a seat whose gender is hidden: 0 female, 1 male, other values none.
    std::uint8_t SecretSexSound() const { return FSecretSexSound; }
    const std::string& SkinFileName() const { return FSkinFileName; } // CRedSkin or CBlueSkin
    const std::string& GameAdURL() const { return FGameAdURL; }
    const std::string& FeedbackURL() const { return FFeedbackURL; }
    const std::string& TopListURL() const { return FTopListURL; }
    const std::string& MoreTopListURL() const { return FMoreTopListURL; }

private:
    TIniFile& OptionFile() const;

    TIniFile* FOptionFile = nullptr;
    std::int32_t FTableBackType = 0;
    bool FHaveSound = true;
    bool FHaveBackMusic = true;
    std::uint8_t FSecretSexSound = 0;
    std::string FSkinFileName = CRedSkin;
    std::string FGameAdURL;
    std::string FFeedbackURL;
    std::string FTopListURL;
    std::string FMoreTopListURL;
};
