/*
 * Drives the top-list dialog end to end against a local test server. Each fixture gives the dialog
 * a table-sized parent, the red skin's layout and pictures, the server's address and a fixed login
 * ID. A test sets the server's next answer, shows the dialog or asks it to fetch, then runs the Qt
 * event loop through WaitFor until Fetching() turns false. It then checks the texts, the rows, the
 * page links, or the pixels of Drawn() against Bare() band by band. Other tests cover failed
 * replies, time-outs, one fetch at a time, deleting the dialog during a request, and which
 * addresses the more-rankings link passes on to the system opener.
 */
#include "base/GbkText.h"
#include "cardview/RedSkin.h"
#include "controls/PluginPictureButton.h"
#include "platform/TempFolder.h"
#include "scores/TopListDialog.h"
#include "scores/TopListLabel.h"
#include "scores/TopListServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// The ID is wider than 32 bits, so the check of the LoginID the server saw covers the whole value,
// sent as its decimal text.
constexpr std::int64_t CLoginID = 1234567890123;
// Both Drawn and Bare start from this fill, so a pixel that differs between them was painted by
// the dialog or its controls.
const QColor CTableColour(24, 92, 60);
// Status text the tests expect after a failed fetch when no good reply has come in yet.
const QString CFailed = QStringLiteral("获取排行信息失败，请稍后刷新");
// Status text the tests expect while a fetch is outstanding; it is already set when SetShown(true)
// returns.
const QString CFetching = QStringLiteral("正在获取排行信息...");

// The day's ranking: the player is 7th with 1200; 23 rows, the first three with prizes.
std::string Ranking() {
    // Twelve names are reused in turn, and the row number appended to each keeps every name
    // distinct: row 13 gets the first name again, followed by "13".
    static const char* Names[] = {"龙傲天", "张三丰", "李逍遥",   "赵灵儿", "林月如", "王小虎",
                                  "苏媚",   "叶孤城", "西门吹雪", "陆小凤", "花满楼", "楚留香"};
    std::string Rows;
    // Row N is "N,<name>N,<score>", with the score being 98000 - 1370 * N. Row 1 scores 96630 and
    // row 23 scores 66490, and the rows are joined by ';'.
    for (int N = 1; N <= 23; ++N)
        Rows += (N > 1 ? ";" : "") + std::to_string(N) + "," + Names[(N - 1) % 12] + std::to_string(N) + "," +
                std::to_string(98000 - N * 1370);
    // Three '|'-separated sections: a header (the tests later see its 7 as the rank and its 1200
    // as the score), the rows, and prizes keyed by place. The text is converted from UTF-8 to GBK
    // before it is served.
    return Utf8ToGbk("1,7,x,1200|" + Rows + "|1,500元话费;2,200元话费;3,100元话费");
}

// Done is checked before the deadline, so a condition that already holds returns true at once.
// Otherwise it returns false once Limit has passed with Done still false.
bool WaitFor(const std::function<bool()>& Done, std::chrono::milliseconds Limit = 10s) {
    const auto GiveUp = TClock::now() + Limit;
    while (!Done()) {
        if (TClock::now() > GiveUp) return false;
        // Replies from the worker reach the dialog through this thread's event queue, so
        // Fetching() only clears while events are run here.
        QApplication::processEvents();
        // The 1 ms sleep keeps the polling loop from spinning a core at full load.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void RunEventsFor(std::chrono::milliseconds Time) {
    // A condition that never holds makes WaitFor run events for the whole of Time; its false
    // result is dropped.
    WaitFor([] { return false; }, Time);
}

// The top list on a table-sized parent, dressed from the generated red skin, asking a real server.
class TopListTest : public testing::Test {
protected:
    // The dialog stays hidden after this; only SetShown(true) shows it and starts a fetch, as the
    // first test checks.
    TopListTest() {
        Table.resize(1024, 734);
        Dialog = new TTopListDialog(&Table);
        Dialog->Configure(RedSkin().Layout.TopListDialog, RedSkin().Images.TopListBack,
                          RedSkin().Images.TopListBtnClose);
        Dialog->SetTopListURL(Server.Address());
        Dialog->SetLoginID(CLoginID);
        Table.show();
    }

    const TConfigTopListDlg& Layout() const { return Dialog->Layout(); }

    // This returns true at once if no fetch is running, so it must only be called after something
    // has started one.
    bool WaitForReply() {
        return WaitFor([this] { return !Dialog->Fetching(); });
    }

    // Shown, with the first reply in.
    void ShowRanking() {
        // The answer is set before SetShown because showing the dialog sends the request straight
        // away.
        Server.Answer(Ranking());
        Dialog->SetShown(true);
        // A fatal assertion in a helper only leaves the helper, so the calling test goes on after
        // a failure here.
        ASSERT_TRUE(WaitForReply());
    }

    static void Click(QWidget& Widget) {
        // A full click made of a press and then a release at the widget's centre.
        const QPoint Centre(Widget.width() / 2, Widget.height() / 2);
        SendMouse(Widget, QEvent::MouseButtonPress, Centre);
        SendMouse(Widget, QEvent::MouseButtonRelease, Centre);
    }

    // The dialog and its controls over the table's colour.
    QImage Drawn() const {
        // The image is filled with the table colour first, so parts of the dialog that are
        // transparent show the table as they would on screen.
        QImage Image(Dialog->size(), QImage::Format_ARGB32);
        Image.fill(CTableColour);
        // Only DrawChildren is passed and DrawWindowBackground is left out, so the widget's own
        // background fill does not paint over the table colour.
        Dialog->render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
        return Image;
    }
    // The bare background picture over the table's colour.
    QImage Bare() const {
        QImage Image(Dialog->size(), QImage::Format_ARGB32);
        Image.fill(CTableColour);
        // The temporary QPainter ends with this statement, which finishes the painting before the
        // image is returned.
        QPainter(&Image).drawImage(0, 0, RedSkin().Images.TopListBack.Image());
        return Image;
    }
    static int Differences(const QImage& A, const QImage& B, const QRect& Area) {
        // QRect's right() and bottom() are inclusive, so a rect 10 pixels wide checks 10 columns;
        // both images must cover Area.
        int Count = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X)
                Count += A.pixel(X, Y) != B.pixel(X, Y);
        return Count;
    }
    // Row r's band across the four columns.
    QRect RowBand(int Row) const {
        const TConfigTopListDlg& L = Layout();
        // The band runs from the Place column's left edge to the Prize column's right edge and is
        // one ItemInterval tall. With ItemTop 100 and ItemInterval 20, row 2 spans y 140 to 159.
        // Row counts rows on the current page.
        return QRect(L.Place.Left, L.ItemTop + Row * L.ItemInterval,
                     L.Prize.Left + L.Prize.Width - L.Place.Left, L.ItemInterval);
    }
    static void Save(const QImage& Image, const QString& Name) {
        // The pictures are written for a person to look at; no test reads them back.
        QDir().mkpath("/tmp/scores-toplist");
        Image.save("/tmp/scores-toplist/" + Name + ".png");
    }

    // Members are destroyed in reverse order, so the server outlives the table and the dialog it
    // answers.
    TTopListServer Server;
    QWidget Table;
    // Table owns the dialog as its Qt parent. Tests that delete the dialog early must not use this
    // pointer afterwards.
    TTopListDialog* Dialog;
};

} // namespace

TEST_F(TopListTest, ShowingFetchesThePlayersRanking) {
    EXPECT_FALSE(Dialog->isVisible());
    // Before any data arrives, the dialog takes the background picture's size and the position the
    // layout gives it.
    EXPECT_EQ(Dialog->size(),
              QSize(RedSkin().Images.TopListBack.Width(), RedSkin().Images.TopListBack.Height()));
    EXPECT_EQ(Dialog->pos(), QPoint(Layout().Pos.Left, Layout().Pos.Top));
    EXPECT_EQ(Dialog->StatusText(), QStringLiteral("上次刷新时间:"));
    EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:"));

    Server.Answer(Ranking());
    Dialog->SetShown(true);
    EXPECT_TRUE(Dialog->isVisible());
    // The request is under way when SetShown returns, but its reply only lands while events are
    // run.
    EXPECT_TRUE(Dialog->Fetching());
    EXPECT_EQ(Dialog->StatusText(), CFetching);
    ASSERT_TRUE(WaitForReply());

    ASSERT_EQ(Server.Requests(), 1u);
    EXPECT_EQ(Server.Seen()[0].LoginID, std::to_string(CLoginID));
    EXPECT_TRUE(Dialog->HaveData());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^上次刷新时间:\\d\\d:\\d\\d:\\d\\d$"))
                    .match(Dialog->StatusText())
                    .hasMatch())
        << Dialog->StatusText().toStdString();
    EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:7"));
    EXPECT_EQ(Dialog->ScoreText(), QStringLiteral("个人积分:1200"));
    ASSERT_EQ(Dialog->Rows().size(), 23u);
    // Row 1 has place "1", the first name with "1" appended, 98000 - 1370 = 96630, and the prize
    // for place 1.
    EXPECT_EQ(Dialog->Rows()[0], (TTopListRow{"1", "龙傲天1", "96630", "500元话费"}));
    // Place 23 has no prize entry, so its prize is empty.
    EXPECT_EQ(Dialog->Rows()[22].Prize, "");
}

TEST_F(TopListTest, PagesShowTenRowsEach) {
    ShowRanking();
    const QImage Bare = this->Bare();
    // 23 rows: pages 1 and 2 full, page 3 rows 21 to 23, pages 4 and 5 empty.
    for (const auto& [Page, RowsShown] :
         std::initializer_list<std::pair<int, int>>{{1, 10}, {0, 10}, {2, 3}, {4, 0}, {3, 0}}) {
        SCOPED_TRACE(Page + 1);
        Click(Dialog->PageLabel(Page));
        ASSERT_EQ(Dialog->Page(), Page);
        for (int Other = 0; Other < TTopListDialog::CPageCount; ++Other)
            EXPECT_EQ(Dialog->PageLabel(Other).isEnabled(), Other != Page);
        const QImage Image = Drawn();
        if (Page < 2) Save(Image, QStringLiteral("page%1").arg(Page + 1));
        for (int Row = 0; Row < TTopListDialog::CRowsPerPage; ++Row)
            EXPECT_EQ(Differences(Image, Bare, RowBand(Row)) > 0, Row < RowsShown) << "row " << Row;
    }
    // The current page's link is disabled: clicking it changes nothing.
    Click(Dialog->PageLabel(3));
    EXPECT_EQ(Dialog->Page(), 3);
}

TEST_F(TopListTest, LongItemsStayInTheirColumns) {
    // The header score is 300 nines. The single row has 300 eights as its place, 192 'W's as its
    // name and 300 sevens as its score, and the prize for place 1 is 300 sixes.
    Server.Answer(Utf8ToGbk("1,1,x," + std::string(300, '9') + "|" + std::string(300, '8') + "," +
                            std::string(64 * 3, 'W') + "," + std::string(300, '7') + "|1," +
                            std::string(300, '6')));
    Dialog->SetShown(true);
    ASSERT_TRUE(WaitForReply());
    ASSERT_EQ(Dialog->Rows().size(), 1u);
    const QImage Image = Drawn();
    Save(Image, "long-items");
    const TConfigTopListDlg& L = Layout();
    const QRect Band = RowBand(0);
    // The gaps between the columns and the space right of the last one stay bare.
    for (const auto& [Left, Right] :
         std::initializer_list<std::pair<int, int>>{{L.Place.Left + L.Place.Width, L.UserName.Left},
                                                    {L.UserName.Left + L.UserName.Width, L.Score.Left},
                                                    {L.Score.Left + L.Score.Width, L.Prize.Left},
                                                    {L.Prize.Left + L.Prize.Width, Image.width()}})
        EXPECT_EQ(Differences(Image, Bare(), QRect(Left, Band.top(), Right - Left, Band.height())), 0)
            << "between " << Left << " and " << Right;
    // The player's own score gets the same check: nothing is painted right of the SelfScore box
    // within its height.
    const TConfigRect& Score = L.SelfScore;
    EXPECT_EQ(Differences(Image, Bare(),
                          QRect(Score.Left + Score.Width, Score.Top, Image.width() - Score.Left - Score.Width,
                                Score.Height)),
              0);
}

TEST_F(TopListTest, StatusTellsFailuresAndTheLastGoodRefresh) {
    struct TCase {
        const char* Name;
        std::string Body;
        int Status;
        bool NoServer;
    };
    // The four failures are a 404 status, an empty body, a body one byte over the worker's
    // CMaxReply, and an address with nothing listening.
    const std::initializer_list<TCase> Failures = {
        {"error status", Ranking(), 404, false},
        {"empty reply", "", 200, false},
        {"reply too large", std::string(TGetTopListDataThread::CMaxReply + 1, '|'), 200, false},
        {"no server", Ranking(), 200, true},
    };
    Dialog->SetShown(true);
    // This first fetch must finish before the loop starts, because Fetch() is ignored while
    // another fetch is running.
    ASSERT_TRUE(WaitForReply());
    for (const TCase& Case : Failures) {
        SCOPED_TRACE(Case.Name);
        Server.Answer(Case.Body, Case.Status);
        Dialog->SetTopListURL(Case.NoServer ? ClosedAddress() : Server.Address());
        Dialog->Fetch();
        ASSERT_TRUE(WaitForReply());
        EXPECT_EQ(Dialog->StatusText(), CFailed);
        if (Case.NoServer) Save(Drawn(), "failed");
        EXPECT_FALSE(Dialog->HaveData());
        EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:"));
    }

    Dialog->SetTopListURL(Server.Address());
    Server.Answer(Ranking());
    Dialog->Fetch();
    ASSERT_TRUE(WaitForReply());
    // The refresh time is kept as text, so the comparisons below still hold even if the clock
    // passes a second during the failures.
    const QString Refreshed = Dialog->StatusText();
    EXPECT_TRUE(Refreshed.startsWith(QStringLiteral("上次刷新时间:")));
    for (const TCase& Case : Failures) {
        SCOPED_TRACE(Case.Name);
        Server.Answer(Case.Body, Case.Status);
        Dialog->SetTopListURL(Case.NoServer ? ClosedAddress() : Server.Address());
        Dialog->Fetch();
        ASSERT_TRUE(WaitForReply());
        // Once a good reply has come in, a failure leaves the time, the rank and all 23 rows as
        // they were.
        EXPECT_EQ(Dialog->StatusText(), Refreshed) << "the last good refresh";
        EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:7"));
        EXPECT_EQ(Dialog->Rows().size(), 23u);
    }

    // A reply of another shape changes nothing shown but counts as a refresh.
    Dialog->SetTopListURL(Server.Address());
    // The body has no '|' sections, yet the status still moves to a new refresh time.
    Server.Answer("not a ranking");
    Dialog->Fetch();
    ASSERT_TRUE(WaitForReply());
    EXPECT_TRUE(Dialog->StatusText().startsWith(QStringLiteral("上次刷新时间:")));
    EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:7"));
    EXPECT_EQ(Dialog->Rows().size(), 23u);
}

TEST_F(TopListTest, RefetchesAfterTheIntervalWhileShown) {
    Dialog->SetRefreshInterval(300ms);
    Server.Answer(Ranking());
    // While the dialog is hidden, the interval does not lead to any fetch, even over more than two
    // intervals.
    RunEventsFor(700ms);
    EXPECT_EQ(Server.Requests(), 0u) << "nothing is fetched before the dialog is shown";

    Dialog->SetShown(true);
    // With a 300 ms interval, three requests take at least 600 ms; the 10 s limit leaves plenty of
    // room.
    ASSERT_TRUE(WaitFor([this] { return Server.Requests() >= 3; }));
    const auto Seen = Server.Seen();
    for (std::size_t I = 1; I < Seen.size(); ++I)
        EXPECT_GE(Seen[I].At - Seen[I - 1].At, 300ms) << "request " << I;

    Dialog->SetShown(false);
    // Hiding the dialog does not cancel a request already sent. The test waits for that reply so
    // it is not counted against the hidden time.
    ASSERT_TRUE(WaitForReply());
    const std::size_t Hidden = Server.Requests();
    // 900 ms is three intervals with no request expected.
    RunEventsFor(900ms);
    EXPECT_EQ(Server.Requests(), Hidden) << "a hidden dialog does not refetch";
}

TEST_F(TopListTest, FetchesOneRankingAtATime) {
    Server.Answer(Ranking());
    // Hold keeps the server from answering, so the first fetch stays outstanding until Release.
    Server.Hold();
    Dialog->SetShown(true);
    ASSERT_TRUE(WaitFor([this] { return Server.Requests() == 1; }));
    for (int I = 0; I < 3; ++I) {
        // Neither the refresh link, a direct Fetch nor hiding and showing again starts a second
        // request while one is held.
        Click(Dialog->RefreshLabel());
        Dialog->Fetch();
    }
    Dialog->SetShown(false);
    Dialog->SetShown(true);
    RunEventsFor(300ms);
    EXPECT_EQ(Server.Requests(), 1u);
    EXPECT_EQ(Dialog->StatusText(), CFetching);

    Server.Release();
    ASSERT_TRUE(WaitForReply());
    EXPECT_EQ(Dialog->RankText(), QStringLiteral("个人排名:7"));
    // Once the reply is in, the refresh link starts a new request at once, which makes the second
    // one the server sees.
    Click(Dialog->RefreshLabel());
    EXPECT_TRUE(Dialog->Fetching());
    ASSERT_TRUE(WaitForReply());
    EXPECT_EQ(Server.Requests(), 2u);
}

TEST_F(TopListTest, ASilentServerFailsAfterTheReadTimeoutWhileTheTableRuns) {
    TSilentServer Silent;
    Dialog->SetTopListURL(Silent.Address());
    // The second value is the read time-out this test measures: a failure after at least 600 ms
    // and well under the 10 s of the first value.
    Dialog->SetTimeouts({10s, 600ms});
    int Ticks = 0;
    // A 10 ms timer counts the turns of the event loop while the request waits.
    QTimer Beat;
    QObject::connect(&Beat, &QTimer::timeout, [&Ticks] { ++Ticks; });
    Beat.start(10);

    const auto Start = TClock::now();
    Dialog->SetShown(true);
    // SetShown returns within 100 ms, so connecting and waiting do not block this thread.
    EXPECT_LT(TClock::now() - Start, 100ms);
    ASSERT_TRUE(WaitFor([&] { return Silent.Connections() == 1; }));
    // The table goes on: links answer while the request waits.
    Click(Dialog->PageLabel(1));
    EXPECT_EQ(Dialog->Page(), 1);
    EXPECT_TRUE(Dialog->Fetching());
    ASSERT_TRUE(WaitForReply());
    const auto Took = TClock::now() - Start;
    EXPECT_GE(Took, 600ms);
    EXPECT_LT(Took, 5s);
    // Each tick counts 10 ms, and at least a third of the possible ticks must have fired. For a
    // wait of 900 ms, 90 ticks were possible, so at least 30 are required.
    EXPECT_GE(Ticks, std::chrono::duration_cast<std::chrono::milliseconds>(Took).count() / 10 / 3)
        << "the event loop kept running";
    EXPECT_EQ(Dialog->StatusText(), CFailed);
}

TEST_F(TopListTest, DestroyingDuringARequestReturnsAtOnce) {
    TSilentServer Silent;
    Dialog->SetTopListURL(Silent.Address()); // the real read time-out of 20 s
    Dialog->SetShown(true);
    ASSERT_TRUE(WaitFor([&] { return Silent.Connections() == 1; }));
    RunEventsFor(100ms);
    ASSERT_TRUE(Dialog->Fetching());
    const auto Start = TClock::now();
    // Deleting the dialog while a request waits must return in under 500 ms, rather than waiting
    // out the read time-out.
    delete Dialog;
    EXPECT_LT(TClock::now() - Start, 500ms);
    // Events are run after the delete, so anything queued for the deleted dialog is delivered
    // within this test.
    RunEventsFor(100ms);
}

TEST_F(TopListTest, DestroyingWithAReplyOnItsWayIsSafe) {
    Server.Answer(Ranking());
    Dialog->SetShown(true);
    // The thread answers while this one does not run its events: the reply waits as a queued call.
    ASSERT_TRUE(WaitFor([this] { return Server.Requests() == 1; }));
    // This thread sleeps without running events, so the worker's reply is queued for it before the
    // dialog is deleted.
    std::this_thread::sleep_for(300ms);
    delete Dialog;
    RunEventsFor(200ms);
}

TEST_F(TopListTest, CloseButtonAndToggleHideAndShow) {
    // Toggle flips whether the dialog is shown. The close button hides the dialog together with
    // its child controls.
    Dialog->Toggle();
    EXPECT_TRUE(Dialog->Shown());
    EXPECT_TRUE(Dialog->CloseButton().isVisible());
    EXPECT_TRUE(Dialog->MoreLabel().isVisible());
    Click(Dialog->CloseButton());
    EXPECT_FALSE(Dialog->Shown());
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->CloseButton().isVisible());
    Dialog->Toggle();
    EXPECT_TRUE(Dialog->isVisible());
    Dialog->Toggle();
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(TopListTest, LinksStandWhereTheLayoutPutsThem) {
    const TConfigTopListDlg& L = Layout();
    EXPECT_EQ(Dialog->CloseButton().pos(), QPoint(L.BtnClose.Pos.Left, L.BtnClose.Pos.Top));
    // Links sit 2 pixels above the Top the layout gives them.
    EXPECT_EQ(Dialog->RefreshLabel().pos(), QPoint(L.LabelRefresh.Left, L.LabelRefresh.Top - 2));
    EXPECT_EQ(Dialog->MoreLabel().pos(), QPoint(L.LabelMoreTopList.Left, L.LabelMoreTopList.Top - 2));
    int Left = L.LabelPage.Left;
    for (int Page = 0; Page < TTopListDialog::CPageCount; ++Page) {
        const TTopListLabel& Label = Dialog->PageLabel(Page);
        EXPECT_EQ(Label.pos(), QPoint(Left, L.LabelPage.Top - 2)) << Page;
        EXPECT_EQ(Label.height(), L.LabelHeight);
        // Page links run left to right. With Left 100, a label width of 30 and PageInterval 8, the
        // next label starts at 138.
        Left += Label.width() + L.PageInterval;
    }
    EXPECT_FALSE(Dialog->PageLabel(0).isEnabled());
    // The disabled style's boldness follows LabelSelect.IsBold, and the hover style underlines.
    EXPECT_EQ(Dialog->RefreshLabel().DisabledStyle().Bold, L.LabelSelect.IsBold);
    EXPECT_TRUE(Dialog->RefreshLabel().HoverStyle().Underline);
}

TEST_F(TopListTest, MoreRankingsOpensOnlyWebAddresses) {
    TTempFolder Folder;
    const std::string Handler =
        Folder.Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.url\"\n");
    chmod(Handler.c_str(), 0755);
    const std::string SavedPath = std::getenv("PATH");
    // The stub's folder goes first on PATH so it is found before the system's opener; PATH is
    // restored at the end.
    setenv("PATH", (Folder.Path() + ":" + SavedPath).c_str(), 1);
    const std::string Opened = Folder.File("xdg-open.url");
    Dialog->SetShown(true);
    // Only the https address is passed to the opener. The opening case comes last, because the
    // file it leaves would fail any later refused case.
    for (const auto& [URL, Opens] :
         std::initializer_list<std::pair<std::string, bool>>{{"", false},
                                                             {"file:///etc/passwd", false},
                                                             {"javascript:alert(1)", false},
                                                             {"https://example.com/top?more=1", true}}) {
        SCOPED_TRACE(URL);
        Dialog->SetMoreTopListURL(URL);
        Click(Dialog->MoreLabel());
        if (Opens) {
            // The opener runs as a separate process, so the test waits up to 5 s for its file.
            ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(Opened); }, 5s));
            EXPECT_EQ(TTempFolder::Read(Opened), URL);
        } else {
            // For a refused address, the test waits 200 ms and then checks that no file was
            // written.
            RunEventsFor(200ms);
            EXPECT_FALSE(std::filesystem::exists(Opened));
        }
    }
    setenv("PATH", SavedPath.c_str(), 1);
}

TEST(TopListBareTest, WithoutPicturesOrLayoutNothingShowsAndNothingBreaks) {
    TTopListServer Server;
    Server.Answer(Ranking());
    QWidget Table;
    TTopListDialog Dialog(&Table);
    TConfigTopListDlg Odd;
    // Negative column values, a zero-sized column and a zero row interval.
    Odd.Place = {-40, -10};
    Odd.UserName = {0, 0};
    Odd.ItemInterval = 0;
    Dialog.Configure(Odd, TPngObject(), TPngButtonPictures());
    // With an empty picture the dialog takes size 0 by 0.
    EXPECT_EQ(Dialog.size(), QSize(0, 0));
    Dialog.SetTopListURL(Server.Address());
    Dialog.SetShown(true);
    ASSERT_TRUE(WaitFor([&] { return !Dialog.Fetching(); }));
    // The reply is still parsed into 23 rows, even though nothing can be seen.
    EXPECT_EQ(Dialog.Rows().size(), 23u);
    // Grabbing a zero-sized dialog must not crash; the image it returns is not checked.
    Dialog.grab();
    // With a picture but the odd layout: painted without a fault.
    Dialog.Configure(Odd, RedSkin().Images.TopListBack, TPngButtonPictures());
    EXPECT_FALSE(Dialog.grab().isNull());
}
