/*
 * Loads a plugin module as a shared library after checking its version block for a class id, and
 * keeps its class factory and every entry object it creates. The constructor resolves the exported
 * entry points and fetches the factory. NewPlugin and ReleasePlugin hand out and take back entry
 * objects, and the destructor releases what is left before unloading the library.
 */
#include "hosting/PluginModule.h"

#include "platform/Com.h"
#include "platform/VersionBlock.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>

namespace {

std::string HexCode(HRESULT Code) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "0x%08X", static_cast<unsigned>(Code));
    return Text;
}

} // namespace

TPluginModule::TPluginModule(const std::string& FileName) : FFileName(FileName) {
    // The version block is read from the file first, so a module without a class id never runs.
    if (!std::filesystem::is_regular_file(FileName)) Fail("插件模块文件不存在");
    if (ReadElfSection(FileName, ".veyl_version").empty()) Fail("插件模块没有版本信息");
    const std::string ClassIdText = ReadFileVersionInfomation(FileName).Comments;
    if (ClassIdText.empty()) Fail("插件模块的版本信息中没有类标识");
    try {
        FClassID = StringToGUID(ClassIdText);
    } catch (const EOleSysError&) {
        Fail("插件模块的类标识无效 (\"" + ClassIdText + "\")");
    }

    // RTLD_NOW resolves every symbol at load time, so missing dependencies fail here rather than
    // at a later call; RTLD_LOCAL keeps the module's symbols out of later lookups.
    FHandle = dlopen(FileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        const char* Reason = dlerror();
        Fail(std::string("无法加载插件模块 (") + (Reason ? Reason : "") + ")");
    }
    try {
        FGetClassObject = reinterpret_cast<PFN_DllGetClassObject>(ResolveExport("DllGetClassObject"));
        FCanUnloadNow = reinterpret_cast<PFN_DllCanUnloadNow>(ResolveExport("DllCanUnloadNow"));
        FRegisterServer = reinterpret_cast<PFN_DllRegisterServer>(ResolveExport("DllRegisterServer"));
        FUnregisterServer = reinterpret_cast<PFN_DllUnregisterServer>(ResolveExport("DllUnregisterServer"));
        void* Factory = nullptr;
        const HRESULT Result = FGetClassObject(FClassID, IID_IClassFactory, &Factory);
        if (Failed(Result) || !Factory) Fail("插件模块不能提供类工厂 (" + HexCode(Result) + ")");
        FFactory = static_cast<IClassFactory*>(Factory);
    } catch (...) {
        // A throwing constructor runs no destructor, so the library is closed here before the
        // error passes on.
        dlclose(FHandle);
        throw;
    }
}

TPluginModule::~TPluginModule() {
    // Entry objects are released newest first, then the factory that made them.
    for (auto Plugin = FPlugins.rbegin(); Plugin != FPlugins.rend(); ++Plugin)
        (*Plugin)->Release();
    FFactory->Release();
    // Widgets of the module whose deletion is still pending go before its code does.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A module that still has objects alive elsewhere stays loaded for the rest of the process.
    if (FCanUnloadNow() == S_OK) dlclose(FHandle);
}

IPluginInterface50* TPluginModule::NewPlugin() {
    void* Object = nullptr;
    const HRESULT Result = FFactory->CreateInstance(nullptr, IID_IPluginInterface50, &Object);
    // Fail throws, so no failed or null object is stored.
    if (Failed(Result) || !Object) Fail("插件模块不能创建入口对象 (" + HexCode(Result) + ")");
    // The module keeps this reference; callers give it back with ReleasePlugin, or the destructor
    // releases it.
    FPlugins.push_back(static_cast<IPluginInterface50*>(Object));
    return FPlugins.back();
}

void TPluginModule::ReleasePlugin(IPluginInterface50* Plugin) {
    const auto Found = std::find(FPlugins.begin(), FPlugins.end(), Plugin);
    // A pointer the module does not hold, or one already given back, is ignored, so it is never
    // released twice.
    if (Found == FPlugins.end()) return;
    FPlugins.erase(Found);
    Plugin->Release();
}

HRESULT TPluginModule::GetClassObject(const GUID& ClassID, const GUID& Iid, void** Object) const {
    return FGetClassObject(ClassID, Iid, Object);
}

void* TPluginModule::ResolveExport(const char* Name) const {
    void* Address = dlsym(FHandle, Name);
    if (!Address) Fail(std::string("插件模块缺少导出函数 ") + Name);
    return Address;
}

void TPluginModule::Fail(const std::string& Reason) const {
    // Every error names the file, and Fail never returns.
    throw EPluginModuleError(Reason + ": " + FFileName);
}
