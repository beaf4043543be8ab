// The command line of skin-builder: what to write and where.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TSkinBuilderCommand {
    enum class TKind { Write, Preview, Table };
    TKind Kind = TKind::Write;
    std::string ImageFolder, FaceFolder; // Write
    std::string Output;                  // Preview, Table
    bool Blue = false;                   // Preview, Table: the blue scheme instead of the red one
};

class TSkinBuilderCommands {
public:
    // Nothing for a command line that is not one of the three forms.
    static std::optional<TSkinBuilderCommand> Parse(const std::vector<std::string>& Args);
    // Raises std::runtime_error when a file cannot be written.
    static void Run(const TSkinBuilderCommand& Command);

    // The two packs and the loose pictures of the image folder.
    static void WriteImageFolder(const std::string& Folder);
    // The host's face pictures: "FaceList.png" and "Big/%d.png".
    static void WriteFaceFolder(const std::string& Folder);
};
