/*
 * A settings frame whose accept and cancel buttons, placed by FButtons, wrap the events
 * OnConfigOption, OnAcceptOption and OnNoChange around showing and hiding the panel. FFocusReturn
 * saves the focus on opening and gives it back after either way of closing.
 */
#include "panels/PluginOption50.h"

#include "panels/DialogPanelStart.h"

namespace {

constexpr QSize CreatedSize(250, 200);
constexpr int CreatedTitleHeight = 30;

} // namespace

TPluginOption50::TPluginOption50(QWidget* Parent)
    : TCustomPluginOption(Parent), FButtons(*this, {8, 6, 10}, [this] { Layout(); }),
      FAccept(&FButtons.AddButton("确定", [this] { AcceptOptions(); })),
      FCancel(&FButtons.AddButton("取消", [this] { CancelOptions(); })) {
    FButtons.SetOnClose([this] { CancelOptions(); });
    FAccept->setObjectName("Accept");
    FCancel->setObjectName("Cancel");
    setFocusPolicy(Qt::StrongFocus);
    SetCaption("游戏设置");
    StartDialogPanel(*this, CreatedSize, CreatedTitleHeight);
    Layout();
}

void TPluginOption50::ShowPanel() {
    // The focus is remembered before any handler or the raise can move it.
    FFocusReturn.Remember();
    Fire(OnConfigOption);
    raise();
    TCustomPluginOption::ShowPanel();
}

void TPluginOption50::AcceptOptions() {
    Fire(OnAcceptOption);
    hide();
    TCustomPluginOption::AcceptOptions();
    FFocusReturn.GiveBack();
}

void TPluginOption50::CancelOptions() {
    Fire(OnNoChange);
    hide();
    FFocusReturn.GiveBack();
}

void TPluginOption50::Fire(const TNotifyEvent& Event) {
    // A copy: the handler may replace the event.
    if (const TNotifyEvent Handler = Event) Handler(*this);
}

void TPluginOption50::resizeEvent(QResizeEvent* Event) {
    TCustomPluginOption::resizeEvent(Event);
    Layout();
}

void TPluginOption50::Layout() {
    // Equal gaps lie left of, between and right of the two buttons, and the remainder of the
    // division goes to the right gap.
    const int Left = (width() - 2 * FAccept->width()) / 3;
    FButtons.PlaceButton(*FAccept, Left);
    FButtons.PlaceButton(*FCancel, 2 * Left + FAccept->width());
    FButtons.PlaceClose();
}
