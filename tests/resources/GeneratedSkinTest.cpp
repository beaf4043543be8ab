// The default skins the build generates load completely, with every picture of the size their layout
// promises.
#include "resources/SkinPictureChecks.h"

#include <gtest/gtest.h>

TEST(GeneratedSkin, BothPacksLoadWithEveryPictureOfTheConfiguredSize) {
    for (const char* Pack : {"GameImageRed.dat", "GameImageBlue.dat"}) {
        SCOPED_TRACE(Pack);
        TTemplatePicConfigMgr Config;
        Config.PackMgr().LoadPack(std::string(GENERATED_SKIN_FOLDER) + "/" + Pack);
        Config.LoadPicConfig();
        TTemplateImageResMgr Images(Config);
        ASSERT_NO_THROW(Images.LoadImages(GENERATED_SKIN_FOLDER));
        ExpectPicturesMatchLayout(Images, Config);
    }
}
