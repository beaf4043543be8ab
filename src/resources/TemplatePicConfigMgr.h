// The picture layout of the table's skin, read once at start-up from "GameImage.ini" at the root of the
// resource pack into the public fields of TTemplatePicConfig. The manager also owns the pack reader: the
// table form loads the pack into it, runs LoadPicConfig, lets the image manager take the pictures and then
// clears the pack.
#pragma once

#include "resources/PackToolDoUnpackSteamMgr.h"
#include "resources/PluginMemIniFile.h"
#include "resources/TemplatePicConfigST.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTemplatePicConfigMgr : public TTemplatePicConfig {
public:
    TTemplatePicConfigMgr();

    TPackToolDoUnpackSteamMgr& PackMgr() { return FPackMgr; }
    const TPackToolDoUnpackSteamMgr& PackMgr() const { return FPackMgr; }

    // Reads every section and key from the loaded pack. Raises "没有找到配置文件" when the pack has no
    // "GameImage.ini" and "桌布数量配置错误" when TableBackCount is below 1; a card spacing of 0 or below
    // is a broken skin and raises std::logic_error. Loading twice is a programming error (std::logic_error).
    void LoadPicConfig();

    // The value as an integer (decimal, or hexadecimal after "$", "x" or "0x"); Default when the key is
    // missing or its text does not convert completely.
    std::int32_t ReadConfigInt(const std::string& Section, const std::string& Key,
                               std::int32_t Default) const;
    std::string ReadConfigStr(const std::string& Section, const std::string& Key) const;

    // ImageListEmotionPic/HintMsg split into one hint per emotion picture.
    const std::vector<std::string>& EmotionHints() const { return FEmotionHints; }

private:
    TPackToolDoUnpackSteamMgr FPackMgr;
    std::unique_ptr<TPluginMemIniFile> FIniFile;
    std::vector<std::string> FEmotionHints;
};
