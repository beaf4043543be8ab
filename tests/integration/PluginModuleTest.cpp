// The host's module loader refuses files that are not usable table modules, naming the file.
#include "hosting/PluginModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// Constructs the module and returns the message of the EPluginModuleError it throws, or an empty
// string when loading succeeds; any other exception propagates to the test.
std::string LoadError(const std::string& File) {
    try {
        TPluginModule Module(File);
    } catch (const EPluginModuleError& Error) {
        return Error.what();
    }
    return "";
}

TEST(TPluginModuleTest, RefusesWhatIsNotATableModule) {
    const std::string Missing =
        (std::filesystem::temp_directory_path() / "pellimor-no-such-module.so").string();
    // The process id keeps parallel test processes from writing the same file.
    const std::string Text = (std::filesystem::temp_directory_path() /
                              ("pellimor-not-a-module-" + std::to_string(getpid()) + ".so"))
                                 .string();
    std::ofstream(Text) << "not an ELF file";
    const struct {
        const char* Name;
        std::string File;
        const char* Reason;
    } Cases[] = {
        {"missing file", Missing, "插件模块文件不存在"},
        {"text file", Text, "插件模块没有版本信息"},
        {"library without version block", PELLIMOR_BARE_MODULE, "插件模块没有版本信息"},
        {"library without the exports", PELLIMOR_EXPORTLESS_MODULE, "插件模块缺少导出函数 DllGetClassObject"},
    };
    for (const auto& Case : Cases) {
        const std::string Message = LoadError(Case.File);
        EXPECT_THAT(Message, HasSubstr(Case.Reason)) << Case.Name;
        // Each message must name both the reason and the file it refused.
        EXPECT_THAT(Message, HasSubstr(Case.File)) << Case.Name;
    }
    std::remove(Text.c_str());
}

// A copy of the built module in a file of its own, so that the loader maps it anew, apart from the copy
// the other tests of the process use.
class TModuleCopy {
public:
    // overwrite_existing lets a file left behind under the same pid and name be replaced.
    explicit TModuleCopy(const char* Name)
        : Path((std::filesystem::temp_directory_path() /
                ("pellimor-" + std::to_string(getpid()) + "-" + Name + ".so"))
                   .string()) {
        std::filesystem::copy_file(PELLIMOR_MODULE_FILE, Path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~TModuleCopy() { std::remove(Path.c_str()); }
    const std::string Path;
};

bool IsLoaded(const std::string& File) {
    // RTLD_NOLOAD maps nothing; it only finds a mapping already present, and dlclose drops the
    // reference that lookup added.
    void* Handle = dlopen(File.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (Handle) dlclose(Handle);
    return Handle != nullptr;
}

TEST(TPluginModuleTest, UnloadsTheModuleLastAndOnlyWhenNoObjectOfItLives) {
    const TModuleCopy Idle("idle"), Busy("busy");
    {
        TPluginModule Module(Idle.Path);
        // The entry objects are not released by the test, yet the module unloads when Module goes
        // out of scope.
        Module.NewPlugin();
        Module.NewPlugin();
        EXPECT_TRUE(IsLoaded(Idle.Path));
    }
    EXPECT_FALSE(IsLoaded(Idle.Path));

    IPluginInterface50* Kept = nullptr;
    {
        TPluginModule Module(Busy.Path);
        Kept = Module.NewPlugin();
        // Only this extra reference keeps the entry object alive past the module's scope; the
        // final Release returning 0 shows it was the last.
        Kept->AddRef();
    }
    ASSERT_TRUE(IsLoaded(Busy.Path)); // an entry object still lives: the module stays
    std::int32_t Version = 0;
    EXPECT_EQ(Kept->GetPluginVersion(&Version), S_OK);
    EXPECT_EQ(Kept->Release(), 0u);
}

} // namespace
