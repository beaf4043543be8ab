/*
 * Reads the tool's command line and carries it out. Parse accepts either both output folders, for
 * a full write, or one preview or table picture path with an optional scheme; anything else gives
 * nothing. Run then writes both packs, the loose brand pictures and the face pictures, or builds
 * one scheme's picture set and renders it as a contact sheet or a table view into a single PNG.
 * Every file goes through Save, which raises std::runtime_error on a failed write.
 */
#include "skin-builder/SkinBuilderCommands.h"

#include "skin-builder/BrandArt.h"
#include "skin-builder/FaceArt.h"
#include "skin-builder/SkinContactSheet.h"
#include "skin-builder/SkinPackBuilder.h"
#include "skin-builder/SkinPaint.h"
#include "skin-builder/SkinTablePreview.h"

#include <QImage>

#include <filesystem>
#include <stdexcept>

namespace {

void Save(const QImage& Picture, const std::filesystem::path& Path, const char* Format) {
    // BMP is stored as 24-bit RGB, dropping alpha. Every other format is stored as 32-bit ARGB.
    const QImage Stored = std::string(Format) == "BMP" ? Picture.convertToFormat(QImage::Format_RGB888)
                                                       : Picture.convertToFormat(QImage::Format_ARGB32);
    if (!Stored.save(QString::fromStdString(Path.string()), Format))
        throw std::runtime_error("cannot write " + Path.string());
}

} // namespace

std::optional<TSkinBuilderCommand> TSkinBuilderCommands::Parse(const std::vector<std::string>& Args) {
    TSkinBuilderCommand Command;
    bool HaveOutput = false, HaveScheme = false;
    // Options come in option-value pairs. An odd count leaves the last option without a value,
    // which gives nothing.
    for (std::size_t I = 0; I < Args.size(); I += 2) {
        if (I + 1 >= Args.size()) return std::nullopt;
        const std::string& Option = Args[I];
        const std::string& Value = Args[I + 1];
        if (Option == "--image-folder")
            Command.ImageFolder = Value;
        else if (Option == "--face-folder")
            Command.FaceFolder = Value;
        else if ((Option == "--preview" || Option == "--table") && !HaveOutput) {
            HaveOutput = true;
            Command.Kind = Option == "--preview" ? TSkinBuilderCommand::TKind::Preview
                                                 : TSkinBuilderCommand::TKind::Table;
            Command.Output = Value;
        } else if (Option == "--scheme" && (Value == "red" || Value == "blue")) {
            HaveScheme = true;
            Command.Blue = Value == "blue";
        } else
            return std::nullopt;
    }
    // A picture of one pack, or both folders of the build, never a mix.
    const bool HaveFolders = !Command.ImageFolder.empty() || !Command.FaceFolder.empty();
    // For example, "--table t.png --scheme blue" is a Table command, but "--table t.png
    // --image-folder a" gives nothing.
    if (HaveOutput) return HaveFolders ? std::nullopt : std::optional(Command);
    // Without an output path, both folders are required and a scheme is not allowed. An empty
    // argument list therefore gives nothing.
    if (HaveScheme || Command.ImageFolder.empty() || Command.FaceFolder.empty()) return std::nullopt;
    return Command;
}

void TSkinBuilderCommands::Run(const TSkinBuilderCommand& Command) {
    // Called before any drawing, for every kind of command.
    TSkinPaint::RequireFont();
    if (Command.Kind == TSkinBuilderCommand::TKind::Write) {
        WriteImageFolder(Command.ImageFolder);
        WriteFaceFolder(Command.FaceFolder);
        return;
    }
    // The red scheme is the default when no --scheme was given.
    const TSkinScheme Scheme = Command.Blue ? TSkinScheme::Blue() : TSkinScheme::Red();
    const TSkinPackBuilder Builder(Scheme);
    const TSkinPictureSet Set = Builder.Build();
    const QImage Picture = Command.Kind == TSkinBuilderCommand::TKind::Preview
                               ? TSkinContactSheet::Draw(Set)
                               : TSkinTablePreview::Draw(Set, Builder.Layout());
    Save(Picture, Command.Output, "PNG");
}

void TSkinBuilderCommands::WriteImageFolder(const std::string& Folder) {
    const std::filesystem::path Path(Folder);
    std::filesystem::create_directories(Path);
    // Red is written first, then blue. Each pack goes under the folder's subpath named by the
    // scheme's PackName.
    for (const TSkinScheme& Scheme : {TSkinScheme::Red(), TSkinScheme::Blue()}) {
        const TSkinPackBuilder Builder(Scheme);
        Builder.WritePack(Builder.Build(), (Path / Scheme.PackName).string());
    }
    Save(TBrandArt::Ad(), Path / "Ad.png", "PNG");
    Save(TBrandArt::Logo(), Path / "Logo1.png", "PNG");
    Save(TBrandArt::Icon(), Path / "Icon.bmp", "BMP");
}

void TSkinBuilderCommands::WriteFaceFolder(const std::string& Folder) {
    const std::filesystem::path Path(Folder);
    // Creating "Big" also creates the face folder itself.
    std::filesystem::create_directories(Path / "Big");
    Save(TFaceArt::FaceList(), Path / "FaceList.png", "PNG");
    // Big faces are numbered 0 to FaceCount-1.
    for (int I = 0; I < TFaceArt::FaceCount; ++I)
        Save(TFaceArt::BigFace(I), Path / "Big" / (std::to_string(I) + ".png"), "PNG");
}
