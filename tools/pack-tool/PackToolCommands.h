// The commands of pack-tool, the writer and reader of resource packs on the command line. Every command
// raises an exception carrying a message for the user when it fails.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

struct TPackCreateOptions {
    std::optional<std::uint8_t> PackKey; // random when not given
    std::optional<std::uint8_t> FileKey; // the key of every file; random per file when not given
};

// Packs the regular files of Dir as root files and each subfolder's regular files as a folder. File
// names are UTF-8 on disk and GBK in the pack; folders nest one level only.
void CreatePack(const std::string& PackFile, const std::string& Dir, const TPackCreateOptions& Options);
// One line per file: its size, a tab and its name ("folder/name" inside a folder).
void ListPack(const std::string& PackFile, std::ostream& Out);
// Writes every file into Dir (created when missing), folders as subfolders. A name that would leave Dir
// (a path separator, "." or "..") is refused.
void ExtractPack(const std::string& PackFile, const std::string& Dir);
// Loads and checks the pack and reports what it holds.
void VerifyPack(const std::string& PackFile, std::ostream& Out);
