// Writer of resource packs (the format of PackToolGlobalST.h): root files and one level of folders. Each
// file's bytes are XORed with its key, then the whole data area with the pack key; the digest comes last,
// over the complete file as stored. Keys not given are chosen at random from 1 to 255.
#pragma once

#include "resources/PackToolGlobalST.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TPackToolDoPackSteamMgr {
public:
    TPackToolDoPackSteamMgr();

    // Names are UTF-8 and are stored in GBK.
    void AddFile(const std::string& Name, std::vector<std::uint8_t> Data,
                 std::optional<std::uint8_t> FileKey = {});
    // The folder is created on its first file; folders keep the order of their first file.
    void AddFolderFile(const std::string& Folder, const std::string& Name, std::vector<std::uint8_t> Data,
                       std::optional<std::uint8_t> FileKey = {});

    void SetPackKey(std::uint8_t Key) { FPackKey = Key; }
    std::uint8_t PackKey() const { return FPackKey; }
    void SetCreateTime(double CreateTime) { FCreateTime = CreateTime; }

    // The complete pack. Raises std::invalid_argument for what a reader would reject or a table cannot
    // hold: no root file, a name without a GBK form or longer than 65535 bytes, more than 65535 entries.
    std::vector<std::uint8_t> SavePackToBytes() const;
    void SavePack(const std::string& FileName) const;

private:
    struct TSourceFile {
        std::string NameGbk;
        std::uint8_t Key;
        std::vector<std::uint8_t> Data;
    };
    struct TSourceFolder {
        std::string NameGbk;
        std::vector<TSourceFile> Files;
    };

    TSourceFile MakeSource(const std::string& Name, std::vector<std::uint8_t> Data,
                           std::optional<std::uint8_t> Key);

    std::uint8_t FPackKey;
    double FCreateTime;
    std::vector<TSourceFile> FFiles;
    std::vector<TSourceFolder> FFolders;
};
