/*
 * Draws the top list as one widget with child links, fed by a worker that fetches the ranking.
 * Fetch starts a request and the refresh timer, and the worker's signal brings OnReply onto the
 * dialog's thread, where the reply is parsed into FRanking and the status text set. The timer,
 * SetShown and ReplyIsOld compare the tick of the last reply with FRefreshInterval to decide when
 * to fetch again. paintEvent draws the background, the current page's rows and the texts placed by
 * FLayout.
 */
#include "scores/TopListDialog.h"

#include "base/TickDiff.h"
#include "controls/PictureButtonLayout.h"
#include "controls/PlatformColor.h"
#include "controls/PluginPictureButton.h"
#include "controls/SkinFont.h"
#include "platform/ShellOpen.h"
#include "platform/TickCount.h"
#include "scores/TopListAddress.h"
#include "scores/TopListLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QString CRefreshPrefix = QStringLiteral("上次刷新时间:");
const QString CFetchingText = QStringLiteral("正在获取排行信息...");
const QString CFailedText = QStringLiteral("获取排行信息失败，请稍后刷新");
const QString CHintText = QStringLiteral("每晚23:59:59结束并发放奖励");
// The links stand this much higher than their places.
constexpr int CLabelRaise = 2;

// Falls back to black when the configured colour gives no valid QColor.
QColor TextColor(const TConfigFont& Font) {
    const QColor Colour = PlatformColor(Font.FontColor);
    return Colour.isValid() ? Colour : QColor(Qt::black);
}

// One line of text from a point to the dialog's right edge.
void TextAt(QPainter& Canvas, int Width, const TConfigPos& At, const QString& Text) {
    const int LineHeight = Canvas.fontMetrics().height();
    // The width is clamped at 0 for a point past the right edge.
    Canvas.drawText(QRect(At.Left, At.Top, std::max(0, Width - At.Left), LineHeight),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}

// One line of text inside a box, cut with "…" to its width.
void TextIn(QPainter& Canvas, const QRect& Box, Qt::Alignment Align, const QString& Text) {
    if (Box.width() <= 0) return;
    const QString Shown = Canvas.fontMetrics().elidedText(Text, Qt::ElideRight, Box.width());
    Canvas.drawText(Box, Align | Qt::AlignTop | Qt::TextSingleLine, Shown);
}

} // namespace

// FLastReplyTick starts at now, but with FHaveData false the first show still counts as old and
// fetches.
TTopListDialog::TTopListDialog(QWidget* Parent)
    : QWidget(Parent), FLastReplyTick(GetTickCount()), FLastRefreshTime(QTime::currentTime()),
      FStatusText(CRefreshPrefix) {
    // Clicks on the dialog stay on it rather than reaching the table under it.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    resize(0, 0);
    FCloseButton = new TPluginPictureButton(this);
    connect(FCloseButton, &TPluginPictureButton::clicked, this, [this] { SetShown(false); });
    FRefreshLabel = new TTopListLabel(QStringLiteral("刷新"), this);
    connect(FRefreshLabel, &TTopListLabel::clicked, this, [this] { Fetch(); });
    for (int Page = 0; Page < CPageCount; ++Page) {
        FPageLabels[Page] = new TTopListLabel(QString::number(Page + 1), this);
        connect(FPageLabels[Page], &TTopListLabel::clicked, this, [this, Page] { SetPage(Page); });
    }
    FMoreLabel = new TTopListLabel(QStringLiteral("更多排名"), this);
    connect(FMoreLabel, &TTopListLabel::clicked, this, [this] { OpenMoreTopList(); });
    // Disables the label of page 1, the current page, so it shows in the selected style.
    EnablePageLabels();
    // Only sets the timer's interval; the timer starts with the first Fetch.
    SetRefreshInterval(CRefreshInterval);
    connect(&FRefreshTimer, &QTimer::timeout, this, [this] { OnRefreshTick(); });
    // The worker only signals: the reply is taken here, on this dialog's thread, by a queued call that
    // dies with the dialog.
    FWorker = std::make_unique<TGetTopListDataThread>([this] {
        // The callback runs on the worker's thread; invokeMethod with this as context posts
        // OnReply to the dialog's event loop instead of running it there.
        QMetaObject::invokeMethod(
            this, [this] { OnReply(); }, Qt::QueuedConnection);
    });
}

TTopListDialog::~TTopListDialog() {
    // Reset in the body, before any other member or child widget is destroyed.
    FWorker.reset();
}

void TTopListDialog::Configure(const TConfigTopListDlg& Layout, const TPngObject& Background,
                               const TPngButtonPictures& CloseButton) {
    FLayout = Layout;
    FBackground = Background;
    ApplyPictureButtonLayout(*FCloseButton, FCloseSkin, CloseButton, Layout.BtnClose);
    // The dialog takes the background picture's size, at the layout's position in the parent.
    setGeometry(Layout.Pos.Left, Layout.Pos.Top, FBackground.Width(), FBackground.Height());
    LayOutLabels();
    update();
}

void TTopListDialog::LayOutLabels() {
    const QFont Font = SkinFont(FLayout.LabelComm.FontSize, FLayout.LabelComm.IsBold);
    const THoverStyle Hover{PlatformColor(FLayout.LabelHover.FontColor), FLayout.LabelHover.IsBold, true};
    const THoverStyle Selected{PlatformColor(FLayout.LabelSelect.FontColor), FLayout.LabelSelect.IsBold,
                               false};
    // Each link is styled before it is placed, since the styles set its size and the page links
    // are spaced by their widths; the disabled style is the selected one because the current
    // page's link is disabled.
    for (TTopListLabel* Label : findChildren<TTopListLabel*>(Qt::FindDirectChildrenOnly)) {
        Label->SetTextFont(Font, TextColor(FLayout.LabelComm));
        Label->SetHoverStyle(Hover);
        Label->SetDisabledStyle(Selected);
        Label->SetLabelHeight(FLayout.LabelHeight);
    }
    FRefreshLabel->move(FLayout.LabelRefresh.Left, FLayout.LabelRefresh.Top - CLabelRaise);
    int Left = FLayout.LabelPage.Left;
    for (TTopListLabel* Label : FPageLabels) {
        Label->move(Left, FLayout.LabelPage.Top - CLabelRaise);
        // Example: LabelPage.Left 100, links 7 wide and PageInterval 5 put the links at 100, 112,
        // 124, 136 and 148.
        Left += Label->width() + FLayout.PageInterval;
    }
    FMoreLabel->move(FLayout.LabelMoreTopList.Left, FLayout.LabelMoreTopList.Top - CLabelRaise);
}

void TTopListDialog::SetShown(bool Shown) {
    if (Shown == FShown) return;
    FShown = Shown;
    setVisible(Shown);
    // Showing fetches only when the ranking is missing or older than the interval; hiding leaves a
    // running request alone.
    if (Shown && ReplyIsOld()) Fetch();
}

bool TTopListDialog::ReplyIsOld() const {
    // True before the first good reply, or when TickDiff from the last reply exceeds the interval
    // in milliseconds.
    return !FHaveData || TickDiff(FLastReplyTick, GetTickCount()) > FRefreshInterval.count();
}

void TTopListDialog::Fetch() {
    // The timer starts even when a request is already running or the worker refuses the new one,
    // and nothing here stops it; a refused request leaves FFetching and the status text unchanged.
    if (!FRefreshTimer.isActive()) FRefreshTimer.start();
    if (FFetching || !FWorker->Request(RequestAddress())) return;
    FFetching = true;
    FStatusText = CFetchingText;
    update();
}

std::string TTopListDialog::RequestAddress() const {
    return TopListAddress(FTopListURL, FLoginID);
}

void TTopListDialog::SetRefreshInterval(std::chrono::milliseconds Interval) {
    // Floored at 1 ms. Example: the default 10000 ms ticks every 1000 ms; 50 ms gives 5, raised to
    // 10 ms.
    FRefreshInterval = std::max(Interval, std::chrono::milliseconds(1));
    // Checked ten times an interval, at least once a second.
    FRefreshTimer.setInterval(
        std::clamp(FRefreshInterval / 10, std::chrono::milliseconds(10), std::chrono::milliseconds(1000)));
}

void TTopListDialog::OnRefreshTick() {
    if (FShown && TickDiff(FLastReplyTick, GetTickCount()) > FRefreshInterval.count()) Fetch();
}

void TTopListDialog::OnReply() {
    const std::optional<std::string> Reply = FWorker->TakeReply();
    if (!Reply) return;
    // Any reply, good or failed, restarts the wait, so a failure is not retried before the
    // interval passes; a throw from Apply below also counts as failed.
    FLastReplyTick = GetTickCount();
    // An empty reply is a failed request; a reply of another shape still counts as a refresh.
    bool Good = !Reply->empty();
    if (Good) {
        try {
            FRanking.Apply(*Reply);
        } catch (const std::exception&) {
            Good = false;
        }
    }
    if (Good) {
        FHaveData = true;
        FLastRefreshTime = QTime::currentTime();
    }
    // After a failure, a dialog that once had data keeps showing the time of its last good
    // refresh; only one without any shows the failure text.
    FStatusText = FHaveData ? CRefreshPrefix + FLastRefreshTime.toString("hh:mm:ss") : CFailedText;
    FFetching = false;
    update();
}

void TTopListDialog::SetPage(int Page) {
    if (Page < 0 || Page >= CPageCount || Page == FPage) return;
    FPage = Page;
    EnablePageLabels();
    update();
}

void TTopListDialog::EnablePageLabels() {
    for (int Page = 0; Page < CPageCount; ++Page)
        FPageLabels[Page]->setEnabled(Page != FPage);
}

void TTopListDialog::OpenMoreTopList() const {
    if (!FMoreTopListURL.empty()) ShellOpenUrl(FMoreTopListURL);
}

void TTopListDialog::paintEvent(QPaintEvent*) {
    // Without a background nothing is drawn, rows and texts included.
    if (FBackground.Empty()) return;
    QPainter Canvas(this);
    Canvas.drawImage(0, 0, FBackground.Image());
    PaintRows(Canvas);
    PaintTexts(Canvas);
}

void TTopListDialog::PaintRows(QPainter& Canvas) const {
    const QFont ItemFont = SkinFont(FLayout.Item.FontSize, FLayout.Item.IsBold);
    QFont PlaceFont = ItemFont;
    PlaceFont.setBold(true);
    Canvas.setPen(TextColor(FLayout.Item));
    // The line fits the taller of the plain font and the bold place font.
    const int LineHeight = std::max(QFontMetrics(ItemFont).height(), QFontMetrics(PlaceFont).height());
    const std::vector<TTopListRow>& Rows = FRanking.Rows();
    const auto Column = [LineHeight](const TConfigColumn& Column, int Top) {
        return QRect(Column.Left, Top, Column.Width, LineHeight);
    };
    for (int Row = 0; Row < CRowsPerPage; ++Row) {
        // Example: on page 2, row 3 is entry 23, drawn at ItemTop + 3 * ItemInterval; the page
        // stops at the first missing entry.
        const std::size_t Index = static_cast<std::size_t>(FPage * CRowsPerPage + Row);
        if (Index >= Rows.size()) return;
        const TTopListRow& Item = Rows[Index];
        const int Top = FLayout.ItemTop + Row * FLayout.ItemInterval;
        Canvas.setFont(PlaceFont);
        TextIn(Canvas, Column(FLayout.Place, Top), Qt::AlignHCenter, QString::fromStdString(Item.Place));
        Canvas.setFont(ItemFont);
        TextIn(Canvas, Column(FLayout.UserName, Top), Qt::AlignLeft, QString::fromStdString(Item.Name));
        TextIn(Canvas, Column(FLayout.Score, Top), Qt::AlignHCenter, QString::fromStdString(Item.Score));
        TextIn(Canvas, Column(FLayout.Prize, Top), Qt::AlignHCenter, QString::fromStdString(Item.Prize));
    }
}

void TTopListDialog::PaintTexts(QPainter& Canvas) const {
    Canvas.setFont(SkinFont(FLayout.LabelComm.FontSize, FLayout.LabelComm.IsBold));
    Canvas.setPen(TextColor(FLayout.LabelComm));
    TextAt(Canvas, width(), FLayout.RefreshTime, FStatusText);
    TextAt(Canvas, width(), FLayout.SelfPlace, RankText());
    const TConfigRect& Score = FLayout.SelfScore;
    // The own score is cut to its box; the other texts run to the right edge.
    TextIn(Canvas, QRect(Score.Left, Score.Top, Score.Width, Score.Height), Qt::AlignLeft, ScoreText());
    TextAt(Canvas, width(), FLayout.LabelHint, CHintText);
    // The page marks sit on the page links' own top, without their raise, PageMarkInterval apart.
    const TConfigPos Mark{FLayout.PageMarkLeft, FLayout.LabelPage.Top};
    TextAt(Canvas, width(), Mark, QStringLiteral("《"));
    TextAt(Canvas, width(), {Mark.Left + FLayout.PageMarkInterval, Mark.Top}, QStringLiteral("》"));
}
