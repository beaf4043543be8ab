// The day's top list over the table: ten rows a page over five pages (place, name, score, prize), the
// player's own place and score, the time of the last refresh and the note that the ranking closes every
// night, drawn from the skin's "TopListDialog" layout on its "TopListBack.png" picture, with a close
// button and the links "刷新", "1" to "5" and "更多排名".
//
// The ranking comes from an HTTP GET of TopListURL with the player's LoginID, run by a worker thread
// (TGetTopListDataThread). The reply reaches the dialog as a queued call on its own thread: neither side
// ever waits for the other, and a dialog destroyed while a request runs aborts it and returns at once. One
// request runs at a time; after the first, a shown dialog fetches again once RefreshInterval has passed
// since the last reply, and showing a dialog whose ranking is older than that fetches at once.
//
// The dialog, its button and its links are one widget with children, placed in its parent's coordinates;
// without a background picture it is 0 x 0 and draws nothing.
#pragma once

#include "controls/PluginPictureButtonSkin.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"
#include "scores/GetTopListDataThread.h"
#include "scores/TopListReply.h"

#include <QString>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TPluginPictureButton;
class TTopListLabel;

class TTopListDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int CPageCount = 5;
    static constexpr int CRowsPerPage = 10;
    static constexpr std::chrono::milliseconds CRefreshInterval{10000};

    // Hidden, 0 x 0, on page 1 without a ranking; no address, id 0. The worker starts at once.
    explicit TTopListDialog(QWidget* Parent = nullptr);
    // Aborts a running request without waiting for it.
    ~TTopListDialog() override;
    // Takes the layout and the pictures (shared copies), then places and sizes the dialog and its controls.
    void Configure(const TConfigTopListDlg& Layout, const TPngObject& Background,
                   const TPngButtonPictures& CloseButton);
    // The service's address; the request adds "LoginID=<id>" to its query.
    void SetTopListURL(const std::string& URL) { FTopListURL = URL; }
    void SetLoginID(std::int64_t LoginID) { FLoginID = LoginID; }
    // What "更多排名" opens (only http:// and https:// addresses are opened).
    void SetMoreTopListURL(const std::string& URL) { FMoreTopListURL = URL; }

    bool Shown() const { return FShown; }
    void SetShown(bool Shown);
    void Toggle() { SetShown(!FShown); }
    // Starts a request unless one is under way, and from now on refreshes a shown dialog.
    void Fetch();
    // Page 0 ... 4; anything else is ignored.
    void SetPage(int Page);

    // How long after a reply a shown dialog fetches again, and the worker's time-outs (tests shorten them).
    void SetRefreshInterval(std::chrono::milliseconds Interval);
    void SetTimeouts(const TTopListTimeouts& Timeouts) { FWorker->SetTimeouts(Timeouts); }

    int Page() const { return FPage; }
    bool Fetching() const { return FFetching; }
    bool HaveData() const { return FHaveData; }
    const std::string& TopListURL() const { return FTopListURL; }
    std::int64_t LoginID() const { return FLoginID; }
    // The address a request asks for.
    std::string RequestAddress() const;
    const QString& StatusText() const { return FStatusText; }
    QString RankText() const { return QString::fromStdString(FRanking.RankText()); }
    QString ScoreText() const { return QString::fromStdString(FRanking.ScoreText()); }
    const std::vector<TTopListRow>& Rows() const { return FRanking.Rows(); }
    const TConfigTopListDlg& Layout() const { return FLayout; }

    TPluginPictureButton& CloseButton() const { return *FCloseButton; }
    TTopListLabel& RefreshLabel() const { return *FRefreshLabel; }
    TTopListLabel& PageLabel(int Page) const { return *FPageLabels.at(Page); }
    TTopListLabel& MoreLabel() const { return *FMoreLabel; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void LayOutLabels();
    void EnablePageLabels();
    void OnReply();
    void OnRefreshTick();
    void OpenMoreTopList() const;
    bool ReplyIsOld() const;
    void PaintRows(QPainter& Canvas) const;
    void PaintTexts(QPainter& Canvas) const;

    TConfigTopListDlg FLayout;
    TPngObject FBackground;
    TPluginPictureButtonSkin FCloseSkin;
    std::string FTopListURL;
    std::string FMoreTopListURL;
    std::int64_t FLoginID = 0;
    bool FShown = false;
    int FPage = 0;
    std::uint32_t FLastReplyTick = 0;
    bool FFetching = false;
    bool FHaveData = false;
    QTime FLastRefreshTime;
    QString FStatusText;
    TTopListReply FRanking;
    std::chrono::milliseconds FRefreshInterval = CRefreshInterval;
    QTimer FRefreshTimer;

    TPluginPictureButton* FCloseButton;
    TTopListLabel* FRefreshLabel;
    std::array<TTopListLabel*, CPageCount> FPageLabels;
    TTopListLabel* FMoreLabel;
    // Last: made once the dialog can take its replies, gone before anything else is.
    std::unique_ptr<TGetTopListDataThread> FWorker;
};
