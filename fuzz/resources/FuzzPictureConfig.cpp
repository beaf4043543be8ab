// Fuzz target: the picture layout "GameImage.ini" and what the image manager does with its values. The
// input is the file (GBK). It is packed alone and read with LoadPicConfig, as the table form reads it;
// a layout that loads is then given to the image manager with the pictures of the real generated skin
// (whose pack is loaded once, at start-up), which cuts its strips and image lists, counts its folders and
// builds its animations by the layout's sizes, intervals and counts.
#include "resources/FuzzGuiApp.h"
#include "resources/FuzzPackFiles.h"
#include "resources/TemplateImageResMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// The real skin: its pack stays loaded for the pictures; its layout is replaced run by run.
TTemplatePicConfigMgr& Skin() {
    static TTemplatePicConfigMgr Instance;
    return Instance;
}

// False for a layout LoadPicConfig refuses.
bool LoadLayout(const std::uint8_t* Data, std::size_t Size, TTemplatePicConfigMgr& Config) {
    const std::vector<std::uint8_t> Pack = PackRootFiles({{"GameImage.ini", {Data, Data + Size}}});
    LoadPackBytes(Config.PackMgr(), Pack.data(), Pack.size());
    try {
        Config.LoadPicConfig();
    } catch (const std::runtime_error&) {
        return false; // "桌布数量配置错误"
    } catch (const std::logic_error& Error) {
        // A card spacing of 0 or below is the one assertion a layout may trip.
        if (std::string_view(Error.what()).find("must be greater than 0") == std::string_view::npos) throw;
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzGuiApp();
    try {
        Skin().PackMgr().LoadPack(SKIN_IMAGE_FOLDER "/GameImageRed.dat");
        Skin().LoadPicConfig();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "cannot load the generated skin from %s: %s\n", SKIN_IMAGE_FOLDER, Error.what());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TTemplatePicConfigMgr Config;
    if (!LoadLayout(Data, Size, Config)) return 0;
    static_cast<TTemplatePicConfig&>(Skin()) = Config;
    TTemplateImageResMgr Images(Skin());
    try {
        Images.LoadImages(SKIN_IMAGE_FOLDER);
        Images.ReleaseStartupPictures();
    } catch (const std::runtime_error&) {
        // the skin's messages for a picture the layout does not fit
    }
    return 0;
}
