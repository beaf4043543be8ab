// The module as a component server: its exports, its version block, its class factory, registration,
// and when it may be unloaded.
#include "integration/TableTest.h"
#include "platform/Com.h"
#include "platform/RegistryStore.h"
#include "platform/VersionBlock.h"

#include <cstdlib>
#include <dlfcn.h>

namespace {

using TModuleTest = TTableTest;

// RTLD_NOLOAD returns a handle only when the module file is already mapped, so this also checks
// that the fixture loaded the table from the folder's module file; dlsym finds each name as
// written only when it is exported unmangled.
TEST_F(TModuleTest, ExportsTheFourEntryPointsWithCLinkage) {
    void* Handle = dlopen(Table().Folder.ModuleFile().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(Handle, nullptr);
    for (const char* Name :
         {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_NE(dlsym(Handle, Name), nullptr) << Name;
    // Balances the reference the NOLOAD dlopen added, leaving the fixture's own mapping in place.
    dlclose(Handle);
}

// Reads the version block of the build's module file; its Comments field carries the class id as
// text, which must parse to the same class id the loaded module reports.
TEST_F(TModuleTest, VersionBlockCarriesTheClassIdAndVersions) {
    const TFileVersionInfomation Info = ReadFileVersionInfomation(PELLIMOR_MODULE_FILE);
    EXPECT_EQ(StringToGUID(Info.Comments), CLSID_PellimorTable);
    EXPECT_EQ(Info.FileVersion, "2.121.0.18");
    EXPECT_EQ(Info.ProductVersion, "1.0.0.0");
    EXPECT_EQ(Info.InternalName, "Icon");
    EXPECT_EQ(Table().Module.ClassID(), CLSID_PellimorTable);
}

TEST_F(TModuleTest, ClassObjectRequests) {
    constexpr GUID OtherClass = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    struct TCase {
        const char* Name;
        GUID ClassID;
        GUID Iid;
        HRESULT Expected;
    } Cases[] = {
        {"factory", CLSID_PellimorTable, IID_IClassFactory, S_OK},
        {"factory as IUnknown", CLSID_PellimorTable, IID_IUnknown, S_OK},
        {"unknown class", OtherClass, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"interface id as class id", IID_IPluginInterface50, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"factory without that interface", CLSID_PellimorTable, IID_IPluginInterface50, E_NOINTERFACE},
    };
    for (const TCase& Case : Cases) {
        // A non-null sentinel, so that a failing call is seen to clear the out-pointer rather than
        // leave it untouched.
        void* Object = reinterpret_cast<void*>(1);
        EXPECT_EQ(Table().Module.GetClassObject(Case.ClassID, Case.Iid, &Object), Case.Expected) << Case.Name;
        if (Case.Expected == S_OK) {
            ASSERT_NE(Object, nullptr) << Case.Name;
            // Drops the one reference a successful GetClassObject hands out.
            static_cast<IUnknown*>(Object)->Release();
        } else {
            EXPECT_EQ(Object, nullptr) << Case.Name;
        }
    }
    // A null out-pointer must give a failure code instead of a write through it.
    EXPECT_TRUE(Failed(Table().Module.GetClassObject(CLSID_PellimorTable, IID_IClassFactory, nullptr)));
}

TEST_F(TModuleTest, FactoryMakesANewEntryObjectForEachRequest) {
    void* Factory = nullptr;
    ASSERT_EQ(Table().Module.GetClassObject(CLSID_PellimorTable, IID_IClassFactory, &Factory), S_OK);
    auto* ClassFactory = static_cast<IClassFactory*>(Factory);

    void* First = nullptr;
    void* Second = nullptr;
    // Two requests through different interfaces must still give two distinct objects.
    ASSERT_EQ(ClassFactory->CreateInstance(nullptr, IID_IPluginInterface50, &First), S_OK);
    ASSERT_EQ(ClassFactory->CreateInstance(nullptr, IID_IUnknown, &Second), S_OK);
    EXPECT_NE(First, Second);

    void* Refused = reinterpret_cast<void*>(1);
    // A non-null outer object asks for aggregation, which the factory refuses, clearing the
    // out-pointer.
    EXPECT_EQ(ClassFactory->CreateInstance(static_cast<IUnknown*>(First), IID_IUnknown, &Refused),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(Refused, nullptr);
    EXPECT_EQ(ClassFactory->CreateInstance(nullptr, IID_IVeylOpenInterfaceReq, &Refused), E_NOINTERFACE);
    EXPECT_EQ(Refused, nullptr);

    // The entry object answers for its own interface and IUnknown only.
    auto* Entry = static_cast<IPluginInterface50*>(First);
    void* Same = nullptr;
    EXPECT_EQ(Entry->QueryInterface(IID_IUnknown, &Same), S_OK);
    // First holds one reference and QueryInterface adds one, so releasing Same returns 1 when it
    // is the very object First points to.
    EXPECT_EQ(static_cast<IUnknown*>(Same)->Release(), 1u);
    EXPECT_EQ(Entry->QueryInterface(IID_IClassFactory, &Same), E_NOINTERFACE);

    static_cast<IUnknown*>(Second)->Release();
    Entry->Release();
    ClassFactory->Release();
}

TEST_F(TModuleTest, CanBeUnloadedOnlyWhenNoEntryObjectLives) {
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_OK);
    IPluginInterface50* Entry = Table().Module.NewPlugin();
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_FALSE);
    // The extra reference outlives ReleasePlugin, so the entry object, and with it the module,
    // stays in use.
    Entry->AddRef();
    Table().Module.ReleasePlugin(Entry);
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_FALSE);
    Entry->Release();
    // Runs any deferred deletions waiting in Qt's queue, so an entry object whose destruction was
    // deferred is gone before unloading is asked about again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_OK);

    // A locked server stays loaded until unlocked.
    void* Factory = nullptr;
    ASSERT_EQ(Table().Module.GetClassObject(CLSID_PellimorTable, IID_IClassFactory, &Factory), S_OK);
    auto* ClassFactory = static_cast<IClassFactory*>(Factory);
    // A lock counts like a live entry object; the factory itself does not, since unloading is
    // allowed at the next check while ClassFactory is still held.
    EXPECT_EQ(ClassFactory->LockServer(1), S_OK);
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_FALSE);
    EXPECT_EQ(ClassFactory->LockServer(0), S_OK);
    EXPECT_EQ(Table().Module.CanUnloadNow(), S_OK);
    ClassFactory->Release();
}

// Registration writes into the registry file named by PELLIMOR_REGISTRY_FILE; this test names its own.
class TRegistrationTest : public TTableTest {
protected:
    // Points the module at a registry file inside the test's folder, saving the variable's old
    // value for TearDown.
    void SetUp() override {
        TTableTest::SetUp();
        RegistryFile = Table().Folder.Path() + "registry.ini";
        const char* Previous = std::getenv("PELLIMOR_REGISTRY_FILE");
        PreviousFile = Previous ? Previous : "";
        setenv("PELLIMOR_REGISTRY_FILE", RegistryFile.c_str(), 1);
    }
    void TearDown() override {
        // An old value that was set but empty cannot be told from an unset one here, so it is
        // restored as unset.
        if (PreviousFile.empty())
            unsetenv("PELLIMOR_REGISTRY_FILE");
        else
            setenv("PELLIMOR_REGISTRY_FILE", PreviousFile.c_str(), 1);
        TTableTest::TearDown();
    }
    std::string RegistryFile;
    std::string PreviousFile;
};

TEST_F(TRegistrationTest, RegisterWritesTheClassKeysAndUnregisterRemovesThem) {
    const std::string ClassKey = "CLSID\\" + GUIDToString(CLSID_PellimorTable);
    TRegistryStore Store(RegistryFile);
    // A key of another class, planted first, must survive unregistration: only this module's keys
    // may be removed.
    Store.WriteValue("CLSID\\{00000000-0000-0000-0000-000000000001}\\InprocServer32", "@", "/other.so");

    ASSERT_EQ(Table().Module.RegisterServer(), S_OK);
    EXPECT_TRUE(Store.KeyExists(ClassKey));
    EXPECT_EQ(Store.ReadValue(ClassKey, "@"), ""); // the description is empty
    EXPECT_EQ(Store.ReadValue(ClassKey + "\\InprocServer32", "@"), Table().Folder.ModuleFile());
    EXPECT_EQ(Store.ReadValue(ClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_FALSE(Store.KeyExists(ClassKey + "\\ProgID")); // the class name is empty

    ASSERT_EQ(Table().Module.RegisterServer(), S_OK); // registering twice changes nothing
    EXPECT_EQ(Store.ReadValue(ClassKey + "\\InprocServer32", "@"), Table().Folder.ModuleFile());

    ASSERT_EQ(Table().Module.UnregisterServer(), S_OK);
    // Unregistering removes the class key together with its subkeys.
    EXPECT_FALSE(Store.KeyExists(ClassKey));
    EXPECT_FALSE(Store.KeyExists(ClassKey + "\\InprocServer32"));
    EXPECT_EQ(Store.ReadValue("CLSID\\{00000000-0000-0000-0000-000000000001}\\InprocServer32", "@"),
              "/other.so");
}

} // namespace
