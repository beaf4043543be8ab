// A started table (the real form, share hub and game client with a recording view and a recording host;
// the own player at seat 1) with the generated red skin, loaded once for the test program, and a timer
// manager whose ticks run on this thread. Card controls are created on the game client, as the table does.
#pragma once

#include "cardview/RedSkin.h"
#include "game/GameTable.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"

#include <QImage>
#include <QWidget>

#include <chrono>
#include <functional>

class TCardViewTable : public TGameTable {
public:
    TCardViewTable();

    // The generated red skin: its picture layout and every picture.
    static const TTemplatePicConfigMgr& Layout();
    static const TTemplateImageResMgr& Images();

    // Runs the event loop (timer ticks included) until Done holds or Limit has passed; Done's last answer.
    static bool ProcessEventsUntil(const std::function<bool()>& Done,
                                   std::chrono::milliseconds Limit = std::chrono::seconds(5));
    // The widget and its visible children as they are drawn, at the widget's size.
    static QImage Render(QWidget& Widget);
    // Every opaque pixel of the picture is in the shot at At; the picture has some.
    static testing::AssertionResult Drawn(const QImage& Shot, const QImage& Picture, QPoint At);
    static testing::AssertionResult Drawn(const QImage& Shot, const TPngObject& Picture, QPoint At) {
        return Drawn(Shot, Picture.Image(), At);
    }

    TFormThreadSynForm TickWindow;
    TPluginThreadTimerMgr Timers;
};
