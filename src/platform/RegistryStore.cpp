/*
 * Stores registry-style keys as sections of a UTF-8 INI file, with backslash-separated key paths
 * as section names and value names as keys. A key's subkeys are the sections whose names start
 * with its path plus a backslash, so existence checks and deletion act on whole subtrees.
 */
#include "platform/RegistryStore.h"

#include "platform/IniFile.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string DefaultFileName() {
    // Precedence is PELLIMOR_REGISTRY_FILE, then XDG_CONFIG_HOME, then HOME/.config, then the
    // current folder; empty variables are skipped.
    if (const char* Named = std::getenv("PELLIMOR_REGISTRY_FILE"); Named && *Named) return Named;
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Config && *Config)
        return std::string(Config) + "/veyl/registry.ini";
    const char* Home = std::getenv("HOME");
    return std::string(Home ? Home : ".") + "/.config/veyl/registry.ini";
}

// UTF-8 on disk: module paths may hold any character.
TIniFile Store(const std::string& FileName) {
    return TIniFile(FileName, TIniEncoding::Utf8);
}

bool IsSameOrBelow(const std::string& Section, const std::string& KeyPath) {
    const auto Lower = [](std::string Text) {
        for (char& C : Text)
            if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
        return Text;
    };
    const std::string Name = Lower(Section);
    const std::string Key = Lower(KeyPath);
    // ASCII case is ignored. "CLSID\{A}\ProgID" is below "clsid\{a}", but "CLSID\{A}2" is not,
    // because of the added backslash.
    return Name == Key || Name.rfind(Key + "\\", 0) == 0;
}

} // namespace

TRegistryStore::TRegistryStore() : FFileName(DefaultFileName()) {}

TRegistryStore::TRegistryStore(std::string FileName) : FFileName(std::move(FileName)) {}

void TRegistryStore::WriteValue(const std::string& KeyPath, const std::string& Name,
                                const std::string& Value) {
    const std::filesystem::path Folder = std::filesystem::path(FFileName).parent_path();
    // The folder is made first because the atomic write puts its temporary file beside the target.
    // A bare file name has no parent and needs none.
    if (!Folder.empty()) std::filesystem::create_directories(Folder);
    Store(FFileName).WriteString(KeyPath, Name, Value);
}

std::string TRegistryStore::ReadValue(const std::string& KeyPath, const std::string& Name) const {
    return Store(FFileName).ReadString(KeyPath, Name, "");
}

bool TRegistryStore::KeyExists(const std::string& KeyPath) const {
    for (const std::string& Section : Store(FFileName).ReadSections())
        if (IsSameOrBelow(Section, KeyPath)) return true;
    return false;
}

void TRegistryStore::DeleteKey(const std::string& KeyPath) {
    TIniFile Ini = Store(FFileName);
    for (const std::string& Section : Ini.ReadSections())
        if (IsSameOrBelow(Section, KeyPath)) Ini.EraseSection(Section);
}

void RegisterComServer(TRegistryStore& Store, const std::string& ClassIdText, const std::string& ClassName,
                       const std::string& Description, const std::string& ModulePath) {
    const std::string ClassKey = "CLSID\\" + ClassIdText;
    Store.WriteValue(ClassKey, "@", Description);
    Store.WriteValue(ClassKey + "\\InprocServer32", "@", ModulePath);
    Store.WriteValue(ClassKey + "\\InprocServer32", "ThreadingModel", "Apartment");
    // Without a class name, only the CLSID tree is written.
    if (ClassName.empty()) return;
    Store.WriteValue(ClassName, "@", Description);
    Store.WriteValue(ClassName + "\\CLSID", "@", ClassIdText);
    Store.WriteValue(ClassKey + "\\ProgID", "@", ClassName);
}

void UnregisterComServer(TRegistryStore& Store, const std::string& ClassIdText,
                         const std::string& ClassName) {
    Store.DeleteKey("CLSID\\" + ClassIdText);
    if (!ClassName.empty()) Store.DeleteKey(ClassName);
}
