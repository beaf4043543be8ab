// The table form: a borderless window of 1024 x 734 that holds the share hub and hands it the host's
// commands. Its close request never closes it: the hub decides whether and how the table ends. The game
// client fills the game panel and is the hub's game client.
#pragma once

#include <QWidget>

class TPluginShare50;
class TTemplateGameClient;

class TFormPluginClient : public QWidget {
    Q_OBJECT
public:
    explicit TFormPluginClient(QWidget* Parent = nullptr);

    TPluginShare50* PluginShare() const { return FPluginShare; }
    QWidget* PanelGameClient() const { return FPanelGameClient; }
    TTemplateGameClient* GameClient() const { return FGameClient; }

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    TPluginShare50* FPluginShare;
    QWidget* FPanelGameClient;
    TTemplateGameClient* FGameClient;
};
