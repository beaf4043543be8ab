// The top list asking the server's own endpoint on loopback: a real top-list service over a real SQLite
// store in a temporary folder, after three games of three players, through the dialog's libcurl worker.
#include "cardview/RedSkin.h"
#include "platform/TempFolder.h"
#include "records/DdzRankingDay.h"
#include "records/DdzSqliteRecords.h"
#include "scores/TopListDialog.h"
#include "toplist/DdzTopListService.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(TopListAtTheServer, ShowsTheDaysRankingInScoreOrderAndThePlayersOwnEntry) {
    const TTempFolder Folder;
    TDdzSqliteRecords Records(Folder.File("records.db"));
    const TDdzRankingDay Today = RankingDayOf(std::time(nullptr));
    Records.Enter(10001, "玩家一", 10000);
    Records.Enter(10002, "玩家二", 10000);
    Records.Enter(10003, "玩家三", 10000);
    // Three games: the second player wins twice, the own player once.
    Records.WriteResult({{10001, -2, -20}, {10002, 4, 40, true}, {10003, -2, -20}}, Today);
    Records.WriteResult({{10001, 6, 60, true}, {10002, -3, -30}, {10003, -3, -30}}, Today);
    Records.WriteResult({{10001, -1, -10}, {10002, 2, 20, true}, {10003, -1, -10}}, Today);
    TDdzTopListService Service(Records, {});

    QWidget Table;
    Table.resize(1024, 734);
    auto* Dialog = new TTopListDialog(&Table);
    Dialog->Configure(RedSkin().Layout.TopListDialog, RedSkin().Images.TopListBack,
                      RedSkin().Images.TopListBtnClose);
    Dialog->SetTopListURL(Service.Url());
    Dialog->SetLoginID(10001);
    Table.show();
    Dialog->SetShown(true);

    const auto GiveUp = std::chrono::steady_clock::now() + 10s;
    while (Dialog->Rows().empty() && std::chrono::steady_clock::now() < GiveUp) {
        QApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    const std::vector<TTopListRow>& Rows = Dialog->Rows();
    ASSERT_GE(Rows.size(), 3U) << Dialog->StatusText().toStdString();
    // A tie goes to the lower user id.
    const std::vector<TTopListRow> Expected = {
        {"1", "玩家一", "3", ""}, {"2", "玩家二", "3", ""}, {"3", "玩家三", "-6", ""}};
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        EXPECT_EQ(Rows[I].Place, Expected[I].Place) << I;
        EXPECT_EQ(Rows[I].Name, Expected[I].Name) << I;
        EXPECT_EQ(Rows[I].Score, Expected[I].Score) << I;
    }
    EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:1"));
    EXPECT_EQ(Dialog->ScoreText(), QStringLiteral("个人积分:3"));
}

} // namespace
