// A table module loaded as a lobby host loads it: the file is opened, the class id is read from the
// "Comments" string of its version block, the four exports are resolved and the class factory is asked
// for entry objects. Everything is released in order on destruction: the entry objects still held, then
// the factory, and last the module itself, which is unloaded only when it says it can be.
#pragma once

#include "Pellimor_C.h"

#include <stdexcept>
#include <string>
#include <vector>

// A module that cannot be loaded or used; the message names the file.
class EPluginModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPluginModule {
public:
    explicit TPluginModule(const std::string& FileName);
    ~TPluginModule();
    TPluginModule(const TPluginModule&) = delete;
    TPluginModule& operator=(const TPluginModule&) = delete;

    const std::string& FileName() const { return FFileName; }
    const GUID& ClassID() const { return FClassID; }

    // A new entry object from the class factory. The module holds its reference until ReleasePlugin or
    // its own end.
    IPluginInterface50* NewPlugin();
    void ReleasePlugin(IPluginInterface50* Plugin);

    // The exports, as resolved.
    HRESULT GetClassObject(const GUID& ClassID, const GUID& Iid, void** Object) const;
    HRESULT CanUnloadNow() const { return FCanUnloadNow(); }
    HRESULT RegisterServer() const { return FRegisterServer(); }
    HRESULT UnregisterServer() const { return FUnregisterServer(); }

private:
    void* ResolveExport(const char* Name) const;
    [[noreturn]] void Fail(const std::string& Reason) const;

    std::string FFileName;
    void* FHandle = nullptr;
    GUID FClassID{};
    PFN_DllGetClassObject FGetClassObject = nullptr;
    PFN_DllCanUnloadNow FCanUnloadNow = nullptr;
    PFN_DllRegisterServer FRegisterServer = nullptr;
    PFN_DllUnregisterServer FUnregisterServer = nullptr;
    IClassFactory* FFactory = nullptr;
    std::vector<IPluginInterface50*> FPlugins;
};
