// A started table on the real form (share hub, recording host, the own player at seat 1, the host's
// generated faces) whose game client shows the game through the form's table view, configured from the
// generated red skin, with its game panel at the skin's place and size. The view's sound player plays into
// the recording command backend from a sound folder that holds every file the player can name; the
// random voice lines always take their first choice.
#pragma once

#include "cards/TemplateCardGlobalST.h"
#include "cardview/RedSkin.h"
#include "game/GameTable.h"
#include "resources/ConfigPoint.h"
#include "resources/TemplatePicConfigST.h"
#include "resources/TemplateSoundPlayer.h"
#include "resources/TemplateUserConfigMgr.h"
#include "table/TemplateTableControls.h"
#include "table/TemplateTableView.h"

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>

#include <string>
#include <vector>

class TTableViewTable : public TGameTable {
public:
    static constexpr std::int32_t LeftSeat = 0, RightSeat = 2;

    TTableViewTable();
    ~TTableViewTable() override;

    // The scene's seats hold the hands (local seat first: cards in notation, the others that many backs).
    void SceneHands(const char* Local, std::size_t Left, std::size_t Right);
    // The sound files opened since the last call, relative to the sound folder ("女声/开始.wav").
    std::vector<std::string> TakeSounds();
    // The table as it is drawn, at the game panel's size.
    QImage Render();
    // Saves the table under /tmp/table-states/ as Name.png and returns it.
    QImage Shot(const std::string& Name);
    // A left click at a point of a control, as the player makes it.
    static void Click(QWidget& Control, QPoint At);
    static void Click(QWidget& Control);

    TTemplateTableControls& Controls() { return TableView.Controls(); }

    QTemporaryDir SoundFolder;
    TTemplateUserConfigMgr UserConfig;
    TTemplateSoundPlayer Player;
    TTemplateTableView& TableView;
};

// The layout's point as a widget point.
// The generated red skin's layout.
const TTemplatePicConfig& Layout();
// The description of a play written in card notation.
TCardTypeInfo TypeOf(const char* Play);
