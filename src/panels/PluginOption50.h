// The frame of the game settings box: "确定", "取消" and the close button around content the table form
// supplies. Opening fires OnConfigOption (the form fills in its settings), "确定" fires OnAcceptOption (the
// form applies them) and tells the share hub, "取消" and the close button fire OnNoChange. Closing gives
// the focus back to where it was before the box opened.
#pragma once

#include "panels/FocusReturn.h"
#include "panels/PanelButtons.h"
#include "plugin/CustomPluginOption.h"

class TPluginOption50 : public TCustomPluginOption {
    Q_OBJECT
public:
    explicit TPluginOption50(QWidget* Parent = nullptr);

    TPanelButtons& Buttons() { return FButtons; }
    TLovelyTextBtn& AcceptButton() const { return *FAccept; }
    TLovelyTextBtn& CancelButton() const { return *FCancel; }

    TNotifyEvent OnConfigOption, OnAcceptOption, OnNoChange;

    void ShowPanel() override;
    // "确定".
    void AcceptOptions() override;
    // "取消" and the close button.
    void CancelOptions();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Layout();
    void Fire(const TNotifyEvent& Event);

    TPanelButtons FButtons;
    TLovelyTextBtn* FAccept;
    TLovelyTextBtn* FCancel;
    TFocusReturn FFocusReturn;
};
