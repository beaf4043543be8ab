#include "plugin/PluginComServer.h"

#include "platform/ModulePath.h"
#include "plugin/PluginInterface50.h"

namespace {

// Holds the module's reference on the factory until the module is unloaded.
class TFactoryHolder {
public:
    TFactoryHolder() {
        try {
            const TFileVersionInfomation& Info = TPluginComServer::VersionInformation();
            FFactory = new TComObjectFactory(
                StringToGUID(Info.Comments), Info.LegalTrademarks, Info.ProductName,
                [] { return static_cast<IPluginInterface50*>(new TPluginInterface50); });
        } catch (const EOleSysError&) {
            FFactory = nullptr;
        }
    }
    ~TFactoryHolder() {
        if (FFactory) FFactory->Release();
    }
    TFactoryHolder(const TFactoryHolder&) = delete;
    TFactoryHolder& operator=(const TFactoryHolder&) = delete;
    TComObjectFactory* Factory() const { return FFactory; }

private:
    TComObjectFactory* FFactory;
};

// The module's load: the version block is read and the factory made before the host can ask for it.
[[maybe_unused]] const bool Loaded = TPluginComServer::Factory() != nullptr;

} // namespace

const TFileVersionInfomation& TPluginComServer::VersionInformation() {
    static const TFileVersionInfomation Information = ReadFileVersionInfomation(ModuleFileName());
    return Information;
}

GUID TPluginComServer::ClassID() {
    return StringToGUID(VersionInformation().Comments);
}

std::string TPluginComServer::ClassIdText() {
    return GUIDToString(ClassID());
}

TComObjectFactory* TPluginComServer::Factory() {
    static const TFactoryHolder Holder;
    return Holder.Factory();
}
