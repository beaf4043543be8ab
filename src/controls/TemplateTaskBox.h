// The task of the current game: a background picture with the task text wrapped by character, sliding in
// from the start point to the end point 6 pixels a tick, where it stays until the owner hides it.
#pragma once

#include "TemplateWrappedText.h"
#include "resources/PngObject.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TTemplateTaskBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int CSlideStep = 6;

    explicit TTemplateTaskBox(QWidget* Parent = nullptr);
    ~TTemplateTaskBox() override;

    // Creates the slide timer once (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
    // The background must outlive the box; the box takes its size.
    void Configure(const TPngObject* Background, const TConfigTaskBox& Layout);
    // Moves to the start point; a non-empty text is wrapped, the slide starts and the box shows.
    void ShowText(const std::string& Text);
    // One step of the slide.
    void TimerTick();

    const TTemplateWrappedText& Text() const { return FText; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<TPluginThreadTimer> FTimer;
    const TPngObject* FBackground = nullptr;
    TConfigTaskBox FLayout;
    QPoint FStartPoint, FEndPoint;
    QColor FFontColor;
    TTemplateWrappedText FText;
};
