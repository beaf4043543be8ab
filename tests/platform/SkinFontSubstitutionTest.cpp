// The skin's font family "宋体" is drawn with WenQuanYi Micro Hei in our own process, whatever the machine's
// font configuration says. Every case runs in a fresh child process whose fontconfig reads a configuration
// of the test's own: the machine's font folders and none of its aliases (an alias installed under /etc by
// an earlier version would hide a fault).
#include "platform/SkinFontSubstitution.h"

#include "platform/ChildProcess.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include <cstdlib>
#include <dlfcn.h>

namespace {

const std::string MicroHei = "WenQuanYi Micro Hei";

enum class TPreparation { None, Substitution, ModuleLoaded };

struct TFontCase {
    const char* Name;
    TPreparation Preparation;
    bool DrawnWithMicroHei;
};

// A fontconfig configuration with the machine's font folders and none of its rules, so no alias either.
std::string FontFoldersOnly(const std::string& CacheFolder) {
    return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>)" +
           CacheFolder + "</cachedir>\n</fontconfig>\n";
}

void PrintTo(const TFontCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SkinFontSubstitutionTest : public testing::TestWithParam<TFontCase> {
protected:
    // The family QFont("宋体") resolves to in a child process prepared as Preparation says.
    std::string ResolvedFamily(TPreparation Preparation) {
        const std::string Config = Folder.Write("fonts.conf", FontFoldersOnly(Folder.File("cache")));
        const int Status = RunInChild([&] {
            setenv("FONTCONFIG_FILE", Config.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            int Argc = 1;
            char Program[] = "skin-font";
            char* Argv[] = {Program, nullptr};
            QApplication App(Argc, Argv);
            if (Preparation == TPreparation::Substitution) InstallSkinFontSubstitution();
            if (Preparation == TPreparation::ModuleLoaded &&
                !dlopen(PELLIMOR_MODULE_FILE, RTLD_NOW | RTLD_LOCAL))
                return 2;
            Folder.Write("family", QFontInfo(QFont("宋体", 9)).family().toStdString());
            return 0;
        });
        EXPECT_TRUE(ExitedWith(Status, 0)) << "the child process failed (2: the module did not load)";
        return TTempFolder::Read(Folder.File("family"));
    }

    TTempFolder Folder;
};

} // namespace

TEST_P(SkinFontSubstitutionTest, ResolvesTheSkinFamily) {
    const TFontCase& Case = GetParam();
    const std::string Family = ResolvedFamily(Case.Preparation);
    ASSERT_FALSE(Family.empty());
    if (Case.DrawnWithMicroHei)
        EXPECT_EQ(Family, MicroHei);
    else
        EXPECT_NE(Family, MicroHei) << "the test's font configuration must not map the family by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Processes, SkinFontSubstitutionTest,
    testing::Values(TFontCase{"without_substitution", TPreparation::None, false},
                    TFontCase{"with_substitution", TPreparation::Substitution, true},
                    TFontCase{"after_loading_the_module", TPreparation::ModuleLoaded, true}),
    [](const testing::TestParamInfo<TFontCase>& Info) { return std::string(Info.param.Name); });
