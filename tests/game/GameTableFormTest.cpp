// The interim table form with its game client, and the share hub's rules that work through the client.
#include "game/GameTable.h"

#include <gmock/gmock.h>

#include <QApplication>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(GameTableForm, GameClientFillsTheGamePanelAndIsTheHubsClient) {
    TFormPluginClient Form;
    QWidget* Panel = Form.PanelGameClient();
    // The panel sits at 10,38 with size 799 by 686.
    EXPECT_EQ(Panel->geometry(), QRect(10, 38, 799, 686));
    EXPECT_EQ(Form.GameClient()->parentWidget(), Panel);
    EXPECT_EQ(Form.PluginShare()->PluginClient(), Form.GameClient());
    // Checked only after showing and running events; then the client covers the whole panel from
    // its origin.
    Form.show();
    QApplication::processEvents();
    EXPECT_EQ(Form.GameClient()->geometry(), QRect(0, 0, 799, 686));
}

class TGameTableHubTest : public TGameTable {};

TEST_F(TGameTableHubTest, TableSetupIsAcknowledgedOnceThroughTheGameClient) {
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.MinGames = 4;
    // A second identical setup adds no frame: one acknowledgement carrying the own ID, and
    // MinGames taken as 4.
    GameData(TPluginFrameWriter::TableSetupMessage(Setup));
    GameData(TPluginFrameWriter::TableSetupMessage(Setup));
    ASSERT_EQ(Host->Frames.size(), 1u);
    EXPECT_EQ(Host->Frames[0].Data, TPluginFrameWriter::SetupAck(OwnID));
    EXPECT_EQ(Client.MinGames(), 4);
    EXPECT_THAT(View.Take(), IsEmpty()) << "the game side ignores the table setup";
}

TEST_F(TGameTableHubTest, BigFacesComeFromTheHubsFolder) {
    EXPECT_EQ(Client.GetBigFacePath(), Share().FaceBigFolder());
    // A client with no hub yields an empty big-face path.
    TTemplateGameClient Alone;
    EXPECT_EQ(Alone.GetBigFacePath(), "");
}

} // namespace
