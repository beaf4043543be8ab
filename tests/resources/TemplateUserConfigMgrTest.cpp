/*
 * Checks how the user-config manager reads its Option and URL keys from a GBK-encoded ini file,
 * writes changed values back, and refuses to work without a file. Each fixture Load writes the
 * text, builds a fresh manager and loads it from the file. The setter tests compare the file's raw
 * bytes, so a setter given an unchanged value must leave the file byte-for-byte the same. A
 * manager given no file throws std::logic_error from load, save and setters alike.
 */
#include "resources/TemplateUserConfigMgr.h"

#include "base/GbkText.h"
#include "resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

namespace {

class UserConfig : public ::testing::Test {
protected:
    // Writes the option file (UTF-8 text stored as GBK) and loads the manager from it.
    void Load(const std::string& Text) {
        PutFileBytes(FileName, BytesOf(Utf8ToGbk(Text)));
        // A fresh manager per Load means a key missing from the new text is read against defaults,
        // never against the previous case's values.
        Mgr = TTemplateUserConfigMgr();
        Mgr.LoadUserConfig(&File);
    }
    // Returns the file's raw bytes unconverted, so byte-for-byte comparisons see every change the
    // manager writes.
    std::string ReadText() const {
        const TBytes Bytes = FileBytes(FileName);
        return std::string(Bytes.begin(), Bytes.end());
    }

    // Dir, FileName and File must stay in this order: each initialiser uses the member declared
    // before it.
    TTempDir Dir;
    std::string FileName = Dir.File("{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}.ini");
    TIniFile File{FileName};
    TTemplateUserConfigMgr Mgr;
};

TEST_F(UserConfig, ReadsEveryValueByItsRule) {
    struct Case {
        std::string Option;
        std::int32_t TableBackType;
        bool HaveSound, HaveBackMusic;
        int SecretSexSound;
        std::string Skin;
    };
    const std::string Red = "GameImageRed.dat", Blue = "GameImageBlue.dat";
    // Only 0 turns a switch off (2, yes and -1 all read as on). A negative or non-numeric
    // TableBackType reads as 0. SecretSexSound keeps its low byte (257 gives 1, 300 gives 44), but
    // 254, 255 and -1 (low byte 255) read as 0. Only the exact-case blue name selects blue; any
    // other skin name gives red.
    const Case Cases[] = {
        {"", 0, true, true, 0, Red},
        {"TableBackType=2\nHaveSound=0\nHaveBackMusic=1\nSecretSexSound=1\nSkinFileName=GameImageBlue.dat", 2,
         false, true, 1, Blue},
        {"TableBackType=-3\nHaveSound=2\nHaveBackMusic=0\nSecretSexSound=257\nSkinFileName=gameimagered.dat",
         0, true, false, 1, Red},
        {"HaveSound=yes\nHaveBackMusic=-1\nSecretSexSound=300\nSkinFileName=gameimageblue.dat", 0, true, true,
         44, Red},
        {"SecretSexSound=254\nSkinFileName=Other.dat", 0, true, true, 0, Red},
        {"SecretSexSound=255", 0, true, true, 0, Red},
        {"SecretSexSound=-1", 0, true, true, 0, Red},
        {"SecretSexSound=253\nTableBackType=junk", 0, true, true, 253, Red},
    };
    for (const Case& C : Cases) {
        Load("[Option]\n" + C.Option + "\n");
        EXPECT_EQ(Mgr.TableBackType(), C.TableBackType) << C.Option;
        EXPECT_EQ(Mgr.HaveSound(), C.HaveSound) << C.Option;
        EXPECT_EQ(Mgr.HaveBackMusic(), C.HaveBackMusic) << C.Option;
        EXPECT_EQ(Mgr.SecretSexSound(), C.SecretSexSound) << C.Option;
        EXPECT_EQ(Mgr.SkinFileName(), C.Skin) << C.Option;
    }
}

TEST_F(UserConfig, ReadsTheFourAddresses) {
    // The feedback key is a Chinese name, which is why Load converts the text to GBK before
    // writing it.
    Load("[URL]\nGameAd=http://ad.example/\n游戏反馈链接地址=http://feedback.example/?a=1\n"
         "TopList=http://top.example/list\nMoreTopList=http://top.example/more\n");
    EXPECT_EQ(Mgr.GameAdURL(), "http://ad.example/");
    EXPECT_EQ(Mgr.FeedbackURL(), "http://feedback.example/?a=1");
    EXPECT_EQ(Mgr.TopListURL(), "http://top.example/list");
    EXPECT_EQ(Mgr.MoreTopListURL(), "http://top.example/more");
    // Reloading from an empty file leaves the feedback address empty rather than keeping the one
    // read before.
    Load("");
    EXPECT_EQ(Mgr.FeedbackURL(), "");
}

TEST_F(UserConfig, SettersWriteOneKeyAndOnlyForANewValue) {
    Load("[Option]\nHaveBackMusic=1\nSecretSexSound=300\n[URL]\nGameAd=x\n");
    // HaveSound and TableBackType are absent, but their defaults (on and 0) equal the values set
    // here, so none of these calls may touch the file.
    const std::string Before = ReadText();
    Mgr.SetHaveBackMusic(true);
    Mgr.SetHaveSound(true);
    Mgr.SetTableBackType(0);
    Mgr.SetSkinFileName("GameImageRed.dat");
    EXPECT_EQ(ReadText(), Before);

    Mgr.SetHaveBackMusic(false);
    EXPECT_EQ(File.ReadString("Option", "HaveBackMusic", ""), "0");
    // Writing one key leaves the absent keys absent.
    EXPECT_FALSE(File.ValueExists("Option", "HaveSound"));
    Mgr.SetTableBackType(4);
    EXPECT_EQ(File.ReadString("Option", "TableBackType", ""), "4");
    Mgr.SetSkinFileName("GameImageBlue.dat");
    EXPECT_EQ(File.ReadString("Option", "SkinFileName", ""), "GameImageBlue.dat");
    Mgr.SetHaveSound(false);
    EXPECT_EQ(File.ReadString("Option", "HaveSound", ""), "0");
    EXPECT_EQ(File.ReadString("Option", "SecretSexSound", ""), "300"); // never written back

    // Reloading from the same file shows the written values are ones the reader parses back.
    Mgr.LoadUserConfig(&File);
    EXPECT_EQ(Mgr.SkinFileName(), "GameImageBlue.dat");
    EXPECT_EQ(Mgr.TableBackType(), 4);
    EXPECT_FALSE(Mgr.HaveSound());
    EXPECT_FALSE(Mgr.HaveBackMusic());
}

TEST_F(UserConfig, SaveWritesTheTableClothAndTheTwoSwitchesOnly) {
    Load("");
    Mgr.SaveUserConfig();
    // Exactly these three keys, in this order: the skin name is not saved, and the default
    // HaveSound is written as 1.
    EXPECT_EQ(File.ReadSection("Option"),
              (std::vector<std::string>{"TableBackType", "HaveSound", "HaveBackMusic"}));
    EXPECT_EQ(File.ReadString("Option", "HaveSound", ""), "1");
    EXPECT_FALSE(File.SectionExists("URL"));
}

TEST(UserConfigWithoutFile, IsAProgrammingError) {
    TTemplateUserConfigMgr Mgr;
    EXPECT_THROW(Mgr.LoadUserConfig(nullptr), std::logic_error);
    EXPECT_THROW(Mgr.SaveUserConfig(), std::logic_error);
    EXPECT_THROW(Mgr.SetHaveSound(false), std::logic_error);
}

} // namespace
