// Starting the table: the identity and folders the host gives, the options, the window icon, the steps
// on the panels, and the announcement at the table.
#include "platform/IniFile.h"
#include "plugin/PluginComServer.h"
#include "plugin/ShareFixture.h"

#include <QImage>

#include <fstream>

namespace {

// Returns zeros and reads no picture. The tests here compare only its address.
class FaceList final : public IFaceImageList {
public:
    std::int32_t Width() override { return 0; }
    std::int32_t Height() override { return 0; }
    std::int32_t Count() override { return 0; }
    bool ReadPicture(std::int32_t, std::uint32_t*) override { return false; }
};

class Starting : public TShareFixture {
protected:
    std::string ImageFolder() const {
        return ModuleFolder.path().toStdString() + "/Image/" + TPluginComServer::ClassIdText() + "/";
    }
    FaceList Faces;
};

TEST_F(Starting, TakesIdentityAndFoldersFromTheHost) {
    Host->Folder = "/数据/大厅";
    Host->FaceImages = &Faces;
    Start("小明");
    const std::string Module = ModuleFolder.path().toStdString() + "/";
    const std::string Id = TPluginComServer::ClassIdText();
    // The host folder gains a trailing slash, and the big-face folder sits below it.
    EXPECT_EQ(Share.HostFolder(), "/数据/大厅/");
    EXPECT_EQ(Share.FaceBigFolder(), "/数据/大厅/Face/Big/");
    EXPECT_EQ(Share.PluginFolder(), Module);
    EXPECT_EQ(Share.SoundFolder(), Module + "Sound/" + Id + "/");
    EXPECT_EQ(Share.ImageFolder(), Module + "Image/" + Id + "/");
    EXPECT_EQ(Share.OptionFile()->FileName(), Module + Id + ".ini");
    EXPECT_EQ(Share.FaceImages(), &Faces);
    EXPECT_EQ(std::tuple(Share.OwnUserID(), Share.OwnNickName(), Share.Cookie()),
              std::tuple(OwnID, std::string("小明"), Cookie));
    Share.ClosePlugin();
    EXPECT_EQ(Share.FaceImages(), nullptr) << "the host's list is let go at the end";
}

TEST_F(Starting, RunsThePanelStepsThenAnnouncesThePlayer) {
    bool EnteredBeforeInitialized = true;
    // The hook records whether a frame had already been sent when it ran. It must run before the
    // enter-table frame.
    Share.OnInitialize = [&](TCustomPluginShare*) { EnteredBeforeInitialized = !Host->Frames.empty(); };
    Share.SetInterface(Host);
    Share.StartPlugin("斗地主", "自己", Cookie, 1, OwnID, 0);
    // Every LoadOptions comes before any Initialize, and both follow the order user, chat, client,
    // score, action, dialog, option. The events and advice panels appear in neither. The client's
    // Initialize produces the start-up text, which reaches the chat panel as well.
    EXPECT_EQ(Log, (TCallLog{"user.LoadOptions", "chat.LoadOptions", "client.LoadOptions",
                             "score.LoadOptions", "action.LoadOptions", "dialog.LoadOptions",
                             "option.LoadOptions", "user.Initialize", "chat.Initialize", "client.Initialize",
                             "client.OnSystemText 当前客户端版本为:2.121.0.18",
                             "chat.AddLine 7 当前客户端版本为:2.121.0.18", "score.Initialize",
                             "action.Initialize", "dialog.Initialize", "option.Initialize"}));
    EXPECT_FALSE(EnteredBeforeInitialized);
    ASSERT_EQ(Host->Frames.size(), 1u);
    EXPECT_EQ(Host->Frames[0].Data.size(), 10u);
    EXPECT_EQ(Host->Frames[0].Data[9], 2) << "enters the table";
}

TEST_F(Starting, IconComesFromTheImageFolderWithItsCornerTransparent) {
    std::filesystem::create_directories(ImageFolder());
    // A red 16-by-16 picture with a green bottom-left pixel. The form's icon must come back at 32
    // by 32 with that corner transparent and the middle still red.
    QImage Icon(16, 16, QImage::Format_RGB32);
    Icon.fill(Qt::red);
    Icon.setPixelColor(0, 15, Qt::green);
    ASSERT_TRUE(Icon.save(QString::fromStdString(ImageFolder() + "Icon.bmp"), "BMP"));
    Start();
    const QImage Shown = Form.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(Shown.isNull());
    EXPECT_EQ(Shown.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(Shown.pixel(0, 31)), 0) << "the bottom-left colour is transparent";
    EXPECT_EQ(Shown.pixelColor(16, 16), QColor(Qt::red));
}

TEST_F(Starting, DamagedIconKeepsTheFormsIcon) {
    std::filesystem::create_directories(ImageFolder());
    // Start's check that the skin error is the only report still holds here, so a picture that
    // cannot be read reports nothing and only leaves the icon empty.
    std::ofstream(ImageFolder() + "Icon.bmp") << "not a picture";
    Start();
    EXPECT_TRUE(Form.windowIcon().isNull());
}

TEST_F(Starting, HostFailureEndsTheStart) {
    // With the host failing, StartPlugin throws EOleSysError before any frame is sent.
    Host->Failures[14] = E_FAIL;
    Share.SetInterface(Host);
    EXPECT_THROW(Share.StartPlugin("斗地主", "自己", Cookie, 1, OwnID, 0), EOleSysError);
    EXPECT_TRUE(Host->Frames.empty());
}

TEST_F(Starting, NewHostInterfaceReplacesTheOldOne) {
    // Other starts with the test's one reference, and SetInterface adds the hub's.
    auto* Other = new TRecordingHost;
    Share.SetInterface(Host);
    Share.SetInterface(Other);
    EXPECT_EQ(Share.Host(), Other);
    // AddRef returning 2 means the hub released Host on the switch, leaving only the test's
    // reference. The Release brings it back to 1 for the fixture's destructor.
    EXPECT_EQ(Host->AddRef(), 2u) << "the hub let the first host go";
    Host->Release();
    Share.SetInterface(nullptr);
    // SetInterface(nullptr) releases the hub's reference to Other, so the test's Release is the
    // last and returns 0.
    EXPECT_EQ(Other->Release(), 0u);
}

} // namespace
