// The four exports of the module, as an in-process component server has them. Nothing else of the module
// is visible from outside (see ModuleExports.map).
#include "platform/ModulePath.h"
#include "platform/RegistryStore.h"
#include "plugin/PluginComServer.h"

// C linkage keeps the names unmangled, and default visibility exports them while the rest of the
// module stays hidden.
#define PELLIMOR_EXPORT extern "C" __attribute__((visibility("default")))

PELLIMOR_EXPORT HRESULT DllGetClassObject(const GUID& ClassID, const GUID& IID, void** Object) {
    // The out pointer is cleared before any lookup, so a failed call leaves it null.
    if (!Object) return E_POINTER;
    *Object = nullptr;
    TComObjectFactory* Factory = TPluginComServer::Factory();
    // Only the one class the factory makes is served; any other class id gets
    // CLASS_E_CLASSNOTAVAILABLE.
    if (!Factory || !(Factory->ClassID() == ClassID)) return CLASS_E_CLASSNOTAVAILABLE;
    return Factory->QueryInterface(IID, Object);
}

PELLIMOR_EXPORT HRESULT DllCanUnloadNow() {
    // S_FALSE while any lock is counted keeps the module loaded.
    return ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

PELLIMOR_EXPORT HRESULT DllRegisterServer() {
    const TComObjectFactory* Factory = TPluginComServer::Factory();
    if (!Factory) return SELFREG_E_CLASS;
    const HRESULT Result = SafeCall([&] {
        TRegistryStore Store;
        RegisterComServer(Store, GUIDToString(Factory->ClassID()), Factory->ClassName(),
                          Factory->Description(), ModuleFileName());
    });
    // Any failing result from the registration is reported as SELFREG_E_CLASS.
    return Failed(Result) ? SELFREG_E_CLASS : S_OK;
}

PELLIMOR_EXPORT HRESULT DllUnregisterServer() {
    const TComObjectFactory* Factory = TPluginComServer::Factory();
    if (!Factory) return SELFREG_E_CLASS;
    const HRESULT Result = SafeCall([&] {
        TRegistryStore Store;
        UnregisterComServer(Store, GUIDToString(Factory->ClassID()), Factory->ClassName());
    });
    return Failed(Result) ? SELFREG_E_CLASS : S_OK;
}
