/*
 * Builds the test table and the helpers that drive it. The constructor creates the form with its
 * share hub and attaches a recording panel of each kind to it. It also routes error reports, sound
 * commands and the tick clock into the fixture. Start then gives the hub its host, starts the
 * table and clears whatever start-up produced. Command, EnterUsers and SetupTable feed frames in
 * through DoCommand, and TakeLog and TakeFrames hand back and empty what came out.
 */
#include "plugin/ShareFixture.h"

#include "base/GbkText.h"
#include "platform/ErrorReporter.h"
#include "plugin/PluginComServer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <unistd.h>

// The process id is shifted up 20 bits and a counter is added; pid 1234 gives 1293942785 on the
// first call. Cookies of different processes stay apart while each process draws fewer than 2^20
// of them.
std::int64_t UniqueCookie() {
    static std::int64_t Counter = 0;
    return (static_cast<std::int64_t>(getpid()) << 20) + ++Counter;
}

// Members are built in declaration order. Form therefore exists before Share binds to its hub, and
// Log and Form exist before the panels take them.
TShareFixture::TShareFixture()
    : Cookie(UniqueCookie()), Share(*Form.PluginShare()), Client(new TRecordingClient(Log, &Form)),
      UserPanel(new TRecordingUser(Log, &Form)), Chat(new TRecordingChat(Log, &Form)),
      Dialog(new TRecordingDialog(Log, &Form)), Action(new TRecordingAction(Log, &Form)),
      Option(new TRecordingOption(Log, &Form)), Score(new TRecordingScore(Log, &Form)),
      Events(new TRecordingEvents(Log, &Form)), Advice(new TRecordingAdvice(Log, &Form)) {
    // The reporter and the sound backend are process-wide, and the reporter captures this fixture.
    // That is why the destructor resets both.
    SetErrorReporter([this](const std::string& Message) { Errors.push_back(Message); });
    SetMciBackend(Sounds);
    Share.SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    // The hub's ticks come from Now, so a test moves the clock by assigning to it.
    Share.SetTickSource([this] { return Now; });
    Share.SetPluginClient(Client);
    Share.SetPluginUser(UserPanel);
    Share.SetPluginChat(Chat);
    Share.SetPluginDialog(Dialog);
    Share.SetPluginAction(Action);
    Share.SetPluginOption(Option);
    Share.SetPluginScore(Score);
    Share.SetPluginEvents(Events);
    Share.SetPluginAdvice(Advice);
    // The sound folder is created up front because AddSound writes into it with an ofstream, and
    // an ofstream creates no folders.
    std::filesystem::create_directories(SoundFolder());
}

TShareFixture::~TShareFixture() {
    Host->Release();
    SetMciBackend(nullptr);
    SetErrorReporter(nullptr);
}

std::string TShareFixture::SoundFolder() const {
    return ModuleFolder.path().toStdString() + "/Sound/" + TPluginComServer::ClassIdText() + "/";
}

void TShareFixture::Start(const std::string& NickName) {
    Share.SetInterface(Host);
    Share.StartPlugin("斗地主", NickName, Cookie, static_cast<std::int64_t>(Form.winId()), OwnID, 3);
    // The module folder holds no skin: the form reports that it cannot open the pack and stays undressed,
    // which the hub's tests take as given.
    EXPECT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("GameImageRed.dat")));
    Errors.clear();
    TakeLog();
    TakeFrames();
    Sounds->Commands.clear();
}

void TShareFixture::Command(const std::vector<std::uint8_t>& Frame) {
    // A buffer of exactly the frame's size, so that a read past its end is a read outside the buffer.
    const std::unique_ptr<std::uint8_t[]> Exact(new std::uint8_t[Frame.size()]);
    std::copy(Frame.begin(), Frame.end(), Exact.get());
    Share.DoCommand(TBytes(Exact.get(), Frame.size()));
}

void TShareFixture::EnterUsers(const std::vector<STRU_PLUGIN_USERINFO>& Users) {
    std::vector<STRU_PLUGIN_USERINFO> All = Users;
    if (std::none_of(All.begin(), All.end(), [](const STRU_PLUGIN_USERINFO& U) { return U.UserID == OwnID; }))
        All.insert(All.begin(), User(OwnID, 0, 1, "自己"));
    Command(TPluginFrameWriter::UserList(All));
}

void TShareFixture::SetupTable(const TPluginTableSetupMessage& Setup) {
    Command(TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup)));
}

void TShareFixture::WriteOptions(const std::string& Text) {
    std::ofstream File(ModuleFolder.path().toStdString() + "/" + TPluginComServer::ClassIdText() + ".ini",
                       std::ios::binary);
    File << Utf8ToGbk(Text);
}

void TShareFixture::AddSound(const std::string& Name) {
    std::ofstream(SoundFolder() + Name) << "sound";
}

TCallLog TShareFixture::TakeLog() {
    return std::exchange(Log, {});
}

std::vector<TRecordingHost::TSentFrame> TShareFixture::TakeFrames() {
    return std::exchange(Host->Frames, {});
}

STRU_PLUGIN_USERINFO TShareFixture::User(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                         const std::string& NickName) {
    return MakeUserInfo(UserID, Seat, Seated, "u" + std::to_string(UserID), NickName);
}
