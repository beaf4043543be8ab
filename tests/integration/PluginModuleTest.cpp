// The host's module loader refuses files that are not usable table modules, naming the file.
#include "PluginModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using ::testing::HasSubstr;

std::string LoadError(const std::string& File) {
    try {
        TPluginModule Module(File);
    } catch (const EPluginModuleError& Error) {
        return Error.what();
    }
    return "";
}

TEST(TPluginModuleTest, RefusesWhatIsNotATableModule) {
    const std::string Missing = (std::filesystem::temp_directory_path() / "pellimor-no-such-module.so").string();
    const std::string Text = (std::filesystem::temp_directory_path() / "pellimor-not-a-module.so").string();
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
        EXPECT_THAT(Message, HasSubstr(Case.File)) << Case.Name;
    }
    std::remove(Text.c_str());
}

} // namespace
