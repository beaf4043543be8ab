// The default skin as the build wrote it (target "skin"): the image folder with both packs, "Ad.png",
// "Logo1.png" and "Icon.bmp", and the host's face folder; with helpers that open a pack and decode its
// files.
#pragma once

#include "resources/TemplatePicConfigMgr.h"
#include "skin-builder/SkinScheme.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TBuiltSkin {
public:
    static std::filesystem::path ImageFolder() { return SKIN_IMAGE_FOLDER; }
    static std::filesystem::path FaceFolder() { return SKIN_FACE_FOLDER; }
    static std::string PackFile(const TSkinScheme& Scheme) {
        return (ImageFolder() / Scheme.PackName).string();
    }

    // A configuration manager that has loaded the pack and its "GameImage.ini"; the pack stays loaded.
    static std::unique_ptr<TTemplatePicConfigMgr> Open(const TSkinScheme& Scheme);
    // A file of the pack's root, as stored and decoded, and the decoded pictures of a folder.
    static std::vector<std::uint8_t> RootBytes(const TTemplatePicConfigMgr& Mgr, const std::string& Name);
    static QImage RootPicture(const TTemplatePicConfigMgr& Mgr, const std::string& Name);
    static std::vector<QImage> FolderPictures(const TTemplatePicConfigMgr& Mgr, const std::string& Folder);

    // Both schemes, for tests that run over each pack.
    static std::vector<TSkinScheme> Schemes() { return {TSkinScheme::Red(), TSkinScheme::Blue()}; }
};

inline void PrintTo(const TSkinScheme& Scheme, std::ostream* Out) {
    *Out << Scheme.PackName;
}

inline std::string SchemeTestName(const ::testing::TestParamInfo<TSkinScheme>& Info) {
    return Info.param.PackName == "GameImageRed.dat" ? "Red" : "Blue";
}
