// The entry object as the host sees it: made by the class factory, it owns the table form and forwards
// each call to the share hub; failures come back as results.
#include "plugin/PluginInterface50.h"

#include "base/GbkText.h"
#include "platform/ErrorReporter.h"
#include "plugin/PluginComServer.h"
#include "plugin/ShareFixture.h"

namespace {

// An entry object made through the module's class factory, with recording chat and client panels.
class EntryObject : public testing::Test {
protected:
    // Installs the error reporter before anything else, so errors raised while the object is made
    // are collected too. It then makes the object through the class factory, takes its hub and
    // gives the hub the temporary folder with a '/' appended. The recording chat and client are
    // parented to the entry's form and handed to the hub, so commands in the tests end up in Log.
    EntryObject() {
        // The lambda captures this; the destructor clears the reporter so it never outlives the
        // fixture's Errors.
        SetErrorReporter([this](const std::string& Message) { Errors.push_back(Message); });
        void* Made = nullptr;
        EXPECT_EQ(TPluginComServer::Factory()->CreateInstance(nullptr, IID_IPluginInterface50, &Made), S_OK);
        Plugin = static_cast<IPluginInterface50*>(Made);
        // The host interface pointer is cast down to the concrete class to reach Share() and
        // Form(), which the interface does not offer.
        Entry = static_cast<TPluginInterface50*>(Plugin);
        Hub = Entry->Share();
        Hub->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
        Chat = new TRecordingChat(Log, Entry->Form());
        Client = new TRecordingClient(Log, Entry->Form());
        Hub->SetPluginChat(Chat);
        Hub->SetPluginClient(Client);
    }
    // The plugin is released before the host it was given through SetInterface, and only then is
    // the reporter removed, so errors raised while releasing are still collected.
    ~EntryObject() override {
        Plugin->Release();
        Host->Release();
        SetErrorReporter(nullptr);
    }
    // Registers the recording host, converts title and nick from UTF-8 to GBK, passes the address
    // of OwnID and returns StartPlugin's result. Each test that needs a started table calls this
    // explicitly.
    HRESULT Start(const char* Title = "斗地主", const char* NickName = "自己") {
        EXPECT_EQ(Plugin->SetInterface(Host), S_OK);
        const std::string GbkTitle = Utf8ToGbk(Title), GbkNick = Utf8ToGbk(NickName);
        const HRESULT Result =
            Plugin->StartPlugin(Cookie, GbkTitle.c_str(), &OwnID, GbkNick.c_str(), 7, 0, 0, 0);
        // The module folder holds no skin: the form reports that it cannot open the pack (unless a test
        // replaced the form's start-up) and stays undressed.
        std::erase_if(Errors, [](const std::string& Error) {
            return Error.find("GameImageRed.dat") != std::string::npos;
        });
        return Result;
    }

    TCallLog Log;
    std::vector<std::string> Errors;
    // Passed to StartPlugin and expected back from Hub->Cookie().
    const std::int64_t Cookie = UniqueCookie();
    // Its address is what StartPlugin receives; the hub must report the same value as its own user
    // ID.
    const std::int64_t OwnID = 20001;
    // Left empty, so the form finds no skin pack and Start drops the resulting error.
    QTemporaryDir ModuleFolder;
    // Made with new and handed over by pointer; the destructor drops it with Release rather than
    // delete.
    TRecordingHost* Host = new TRecordingHost;
    IPluginInterface50* Plugin = nullptr;
    TPluginInterface50* Entry = nullptr;
    TCustomPluginShare* Hub = nullptr;
    TRecordingChat* Chat = nullptr;
    TRecordingClient* Client = nullptr;
};

// A null out-pointer gives E_POINTER instead of a write through it.
TEST_F(EntryObject, ReportsTheHubsVersion) {
    std::int32_t Version = 0;
    EXPECT_EQ(Plugin->GetPluginVersion(&Version), S_OK);
    EXPECT_EQ(Version, 1);
    EXPECT_EQ(Plugin->GetPluginVersion(nullptr), E_POINTER);
}

// The OnInitialize hook samples the form during start-up: the caption is already "title[nick]"
// ("欢乐斗地主" and "小明" give "欢乐斗地主[小明]") while the form is still hidden, and it is shown afterwards.
// Start must ask the host for a value exactly once.
TEST_F(EntryObject, StartSetsTheCaptionFirstAndShowsTheFormLast) {
    std::string CaptionAtStart;
    bool VisibleAtStart = true;
    Hub->OnInitialize = [&](TCustomPluginShare*) {
        CaptionAtStart = Entry->Form()->windowTitle().toStdString();
        VisibleAtStart = Entry->Form()->isVisible();
    };
    ASSERT_EQ(Start("欢乐斗地主", "小明"), S_OK);
    EXPECT_EQ(CaptionAtStart, "欢乐斗地主[小明]");
    EXPECT_FALSE(VisibleAtStart);
    EXPECT_TRUE(Entry->Form()->isVisible());
    EXPECT_EQ(Hub->OwnUserID(), OwnID);
    EXPECT_EQ(Hub->OwnNickName(), "小明");
    EXPECT_EQ(Hub->Cookie(), Cookie);
    EXPECT_EQ(Host->HostValueRequests, 1u);
}

// A chat frame from 30001 reaches the client before the chat panel. A zero length with no data and
// a negative length both count as success; only a positive length without data gives E_POINTER.
TEST_F(EntryObject, CommandsReachTheHubThroughTheForm) {
    ASSERT_EQ(Start(), S_OK);
    Log.clear();
    const auto Frame = TPluginFrameWriter::TableText(30001, TPluginFrame::Chat, "你好");
    EXPECT_EQ(Plugin->DoCommand(static_cast<std::int32_t>(Frame.size()), Frame.data()), S_OK);
    EXPECT_EQ(Log, (TCallLog{"client.OnChatText 30001 你好", "chat.AddLine 30001 你好"}));
    EXPECT_EQ(Plugin->DoCommand(0, nullptr), S_OK);
    EXPECT_EQ(Plugin->DoCommand(-3, Frame.data()), S_OK);
    EXPECT_EQ(Plugin->DoCommand(5, nullptr), E_POINTER);
}

// Making host call 19 fail breaks the acknowledgement that a table set-up message triggers.
// DoCommand still returns S_OK, and the failure shows up as exactly one reported error.
TEST_F(EntryObject, FailureWhileACommandIsHandledIsReportedNotReturned) {
    ASSERT_EQ(Start(), S_OK);
    Host->Failures[19] = E_FAIL;
    TPluginTableSetupMessage Setup;
    const auto Frame = TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup));
    EXPECT_EQ(Plugin->DoCommand(static_cast<std::int32_t>(Frame.size()), Frame.data()), S_OK);
    ASSERT_EQ(Errors.size(), 1u) << "the acknowledgement could not be sent";
}

// SetInterface, ClosePlugin and StartPlugin pass host failures back as their own result;
// ClosePlugin returns the host's code unchanged. A null user ID pointer is refused with E_POINTER.
TEST_F(EntryObject, FailuresOfDirectCallsAreTheirResults) {
    Host->Failures[1] = E_FAIL;
    EXPECT_EQ(Plugin->SetInterface(Host), E_FAIL);
    Host->Failures.clear();
    ASSERT_EQ(Start(), S_OK);
    Host->Failures[12] = static_cast<HRESULT>(0x80070005);
    EXPECT_EQ(Plugin->ClosePlugin(0), static_cast<HRESULT>(0x80070005));
    EXPECT_EQ(Plugin->StartPlugin(Cookie, "", nullptr, "", 0, 0, 0, 0), E_POINTER);
}

// None of the reserved calls may touch a panel or the host, whatever their arguments.
TEST_F(EntryObject, ReservedOperationsDoNothing) {
    EXPECT_EQ(Plugin->Reserved1(1, 2, 3, 4, 5, 6, 7), S_OK);
    EXPECT_EQ(Plugin->Reserved2(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), S_OK);
    EXPECT_EQ(Plugin->Reserved3(1, 2, 3, 4, 5, 6), S_OK);
    EXPECT_EQ(Plugin->Reserved4(1, 2, 3, 4, 5, 6, 7), S_OK);
    EXPECT_EQ(Plugin->Reserved5(1, 2, 3), S_OK);
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Host->Calls.empty());
}

// Only command 2 restores a minimized form; command 1 leaves it as it was.
TEST_F(EntryObject, ActivateWindowRestoresTheFormOnCommand2Only) {
    ASSERT_EQ(Start(), S_OK);
    Entry->Form()->showMinimized();
    EXPECT_EQ(Plugin->ActivateWindow(1), S_OK);
    EXPECT_TRUE(Entry->Form()->isMinimized());
    EXPECT_EQ(Plugin->ActivateWindow(2), S_OK);
    EXPECT_FALSE(Entry->Form()->isMinimized());
    EXPECT_TRUE(Entry->Form()->isVisible());
}

// ShowSystemText delivers the text to the chat panel before the client, the reverse of a chat
// frame. "系统消息" in GBK is 8 bytes, so 5 bytes end inside the third character and leave "系统". A
// length of 50 for "ab" still gives "ab".
TEST_F(EntryObject, SystemTextDeliversItsFirstLenBytes) {
    ASSERT_EQ(Start(), S_OK);
    Log.clear();
    EXPECT_EQ(Plugin->ShowSystemText(3, "abcdef"), S_OK);
    const std::string Chinese = Utf8ToGbk("系统消息");
    EXPECT_EQ(Plugin->ShowSystemText(5, Chinese.c_str()), S_OK);
    EXPECT_EQ(Plugin->ShowSystemText(50, "ab"), S_OK);
    EXPECT_EQ(Log, (TCallLog{"chat.AddLine 0 abc", "client.OnChatText 0 abc", "chat.AddLine 0 系统",
                             "client.OnChatText 0 系统", "chat.AddLine 0 ab", "client.OnChatText 0 ab"}))
        << "a character cut by the length is left out";
}

// The user list frame enters the own user first, so that UpdateUserInfo finds a record to change
// (nick and face 9).
TEST_F(EntryObject, UpdateUserInfoReachesTheRecord) {
    ASSERT_EQ(Start(), S_OK);
    const auto List = TPluginFrameWriter::UserList({TShareFixture::User(OwnID, 0, 1, "自己")});
    Plugin->DoCommand(static_cast<std::int32_t>(List.size()), List.data());
    const std::string Nick = Utf8ToGbk("新名");
    EXPECT_EQ(Plugin->UpdateUserInfo(&OwnID, Nick.c_str(), 9, 0, 0), S_OK);
    EXPECT_EQ(ShownNickName(Hub->FindUser(OwnID)->NickName), "新名");
    EXPECT_EQ(Value(Hub->FindUser(OwnID)->Face), 9);
}

// Without a form the entry answers version -1 and accepts every call with S_OK without forwarding
// it. Release returning 0 shows that the object held a single reference.
TEST(EntryObjectWithoutForm, AnswersMinusOneAndForwardsNothing) {
    auto* Entry = new TPluginInterface50("TNoSuchForm");
    std::int32_t Version = 0;
    EXPECT_EQ(Entry->GetPluginVersion(&Version), S_OK);
    EXPECT_EQ(Version, -1);
    const std::uint8_t Frame[] = {26, 1};
    EXPECT_EQ(Entry->DoCommand(2, Frame), S_OK);
    EXPECT_EQ(Entry->StartPlugin(1, "t", nullptr, "n", 0, 0, 0, 0), S_OK);
    EXPECT_EQ(Entry->ActivateWindow(2), S_OK);
    EXPECT_EQ(Entry->ClosePlugin(0), S_OK);
    EXPECT_EQ(Entry->Release(), 0u);
}

// Two requests must give two distinct objects, and each one is released on its own.
TEST(EntryObjectFactory, MakesANewObjectForEachRequest) {
    TComObjectFactory& Factory = *TPluginComServer::Factory();
    EXPECT_TRUE(Factory.ClassID() == CLSID_PellimorTable);
    void* First = nullptr;
    void* Second = nullptr;
    ASSERT_EQ(Factory.CreateInstance(nullptr, IID_IPluginInterface50, &First), S_OK);
    ASSERT_EQ(Factory.CreateInstance(nullptr, IID_IPluginInterface50, &Second), S_OK);
    EXPECT_NE(First, Second);
    static_cast<IPluginInterface50*>(First)->Release();
    static_cast<IPluginInterface50*>(Second)->Release();
    EXPECT_EQ(TPluginComServer::VersionInformation().FileVersion, "2.121.0.18");
}

} // namespace
