/*
 * Exercises TRegistryStore, a registry kept in a file, through RegisterComServer and
 * UnregisterComServer. Keys are backslash paths matched without regard to case, "@" names a key's
 * default value, and a key exists when it has values or keys below it. Unregistering removes a
 * class's keys and its program identifier but leaves other classes and keys that merely share a
 * prefix. The last test checks how the file's location follows PELLIMOR_REGISTRY_FILE and
 * XDG_CONFIG_HOME.
 */
#include "platform/RegistryStore.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::string Id = "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}";
const std::string OtherId = "{11111111-2222-3333-4444-555555555555}";

class RegistryStoreTest : public testing::Test {
protected:
    TTempFolder Folder;
    // Each test gets its own store file inside its own temporary folder.
    TRegistryStore Store{Folder.File("registry.ini")};
};

} // namespace

TEST_F(RegistryStoreTest, RegistersAClassWithoutProgramIdentifier) {
    RegisterComServer(Store, OtherId, "", "", "/opt/other.so");
    RegisterComServer(Store, Id, "", "", "/opt/veyl/插件/한국/libPellimor_C.so");
    EXPECT_EQ(Store.ReadValue("CLSID\\" + Id + "\\InprocServer32", "@"),
              "/opt/veyl/插件/한국/libPellimor_C.so");
    // The lower-case path finds the key written in mixed case, and the threading model is written
    // without being asked for.
    EXPECT_EQ(Store.ReadValue("clsid\\" + Id + "\\inprocserver32", "ThreadingModel"), "Apartment");
    EXPECT_TRUE(Store.KeyExists("CLSID\\" + Id));
    // With an empty program identifier, no ProgID key is written.
    EXPECT_FALSE(Store.KeyExists("CLSID\\" + Id + "\\ProgID"));
    EXPECT_TRUE(Store.KeyExists("CLSID")) << "a key with keys below it exists";

    UnregisterComServer(Store, Id, "");
    EXPECT_FALSE(Store.KeyExists("CLSID\\" + Id));
    EXPECT_FALSE(Store.KeyExists("CLSID\\" + Id + "\\InprocServer32"));
    EXPECT_EQ(Store.ReadValue("CLSID\\" + OtherId + "\\InprocServer32", "@"), "/opt/other.so")
        << "others stay";
}

TEST_F(RegistryStoreTest, RegistersTheProgramIdentifierWhenTheClassHasAName) {
    RegisterComServer(Store, Id, "Pellimor.Table", "斗地主", "/opt/libPellimor_C.so");
    EXPECT_EQ(Store.ReadValue("CLSID\\" + Id, "@"), "斗地主");
    EXPECT_EQ(Store.ReadValue("Pellimor.Table\\CLSID", "@"), Id);
    EXPECT_EQ(Store.ReadValue("CLSID\\" + Id + "\\ProgID", "@"), "Pellimor.Table");

    // "Pellimor.TableX" starts with the removed name, so removal must match whole key names rather
    // than prefixes.
    Store.WriteValue("Pellimor.TableX", "@", "a neighbour, not a key below");
    UnregisterComServer(Store, Id, "Pellimor.Table");
    for (const std::string& Key :
         {"CLSID\\" + Id, std::string("Pellimor.Table"), std::string("Pellimor.Table\\CLSID")})
        EXPECT_FALSE(Store.KeyExists(Key)) << Key;
    EXPECT_TRUE(Store.KeyExists("Pellimor.TableX"));
}

TEST(RegistryStore, TheFileIsNamedByTheEnvironment) {
    TTempFolder Folder;
    // The current value is saved so it can be put back for tests that run later in the same
    // process.
    const char* Saved = std::getenv("PELLIMOR_REGISTRY_FILE");
    const std::string Previous = Saved ? Saved : "";
    setenv("PELLIMOR_REGISTRY_FILE", Folder.File("named.ini").c_str(), 1);
    EXPECT_EQ(TRegistryStore().FileName(), Folder.File("named.ini"));

    unsetenv("PELLIMOR_REGISTRY_FILE");
    setenv("XDG_CONFIG_HOME", Folder.Path().c_str(), 1);
    TRegistryStore Default;
    // Without the variable the file lies under XDG_CONFIG_HOME, in veyl/registry.ini.
    EXPECT_EQ(Default.FileName(), Folder.File("veyl/registry.ini"));
    Default.WriteValue("CLSID\\" + Id, "@", "");
    // The folder did not exist before; the first write creates it.
    EXPECT_TRUE(std::filesystem::exists(Folder.File("veyl/registry.ini"))) << "the folder is made";
    unsetenv("XDG_CONFIG_HOME");
    if (Saved) setenv("PELLIMOR_REGISTRY_FILE", Previous.c_str(), 1);
}
