// A file-based stand-in for the system registry where component servers record their classes.
// The file is named by the environment variable PELLIMOR_REGISTRY_FILE, by default
// $XDG_CONFIG_HOME/veyl/registry.ini (~/.config/veyl/registry.ini). One section per key path
// ("CLSID\\{...}\\InprocServer32"); the value named "@" is the key's default value. Key paths match
// without regard to ASCII case. The file is UTF-8 and its folder is made at the first write.
#pragma once

#include <string>
#include <vector>

class TRegistryStore {
public:
    TRegistryStore(); // the file named by the setting
    explicit TRegistryStore(std::string FileName);

    const std::string& FileName() const { return FFileName; }
    void WriteValue(const std::string& KeyPath, const std::string& Name, const std::string& Value);
    std::string ReadValue(const std::string& KeyPath, const std::string& Name) const; // "" when absent
    bool KeyExists(const std::string& KeyPath) const;
    // Removes the key and every key below it.
    void DeleteKey(const std::string& KeyPath);

private:
    std::string FFileName;
};

// What registering a component class writes: CLSID\{id} (default value Description),
// CLSID\{id}\InprocServer32 (default value ModulePath, ThreadingModel "Apartment") and, when ClassName is
// not empty, the program identifier key ClassName (default value Description) with ClassName\CLSID
// (default value the id) and CLSID\{id}\ProgID (default value ClassName). Unregistering removes them.
void RegisterComServer(TRegistryStore& Store, const std::string& ClassIdText, const std::string& ClassName,
                       const std::string& Description, const std::string& ModulePath);
void UnregisterComServer(TRegistryStore& Store, const std::string& ClassIdText, const std::string& ClassName);
