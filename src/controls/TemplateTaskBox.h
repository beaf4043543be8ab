// The task of the current game: a background picture with the task text wrapped by character, sliding in
// from the start point to the end point 6 pixels a tick, where it stays until the owner hides it.
#pragma once

#include "controls/PictureTextBox.h"

#include <QPoint>

#include <string>

class TTemplateTaskBox : public TPictureTextBox {
    Q_OBJECT
public:
    static constexpr int CSlideStep = 6;

    explicit TTemplateTaskBox(QWidget* Parent = nullptr);

    // The background must outlive the box; the box takes its size.
    void Configure(const TPngObject* Background, const TConfigTaskBox& Layout);
    // Moves to the start point; a non-empty text is wrapped, the slide starts and the box shows.
    void ShowText(const std::string& Text);
    // One step of the slide.
    void TimerTick() override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TConfigTaskBox FLayout;
    QPoint FStartPoint, FEndPoint;
};
