// The speech bubble over a seat (and the hint bubble of the local player): a background picture with
// the text wrapped by character, emoticon codes drawn as emoticons. It hides itself "ShowBoxMs"
// milliseconds after the last text was shown.
#pragma once

#include "controls/PictureTextBox.h"
#include "resources/BitmapImageList.h"

#include <string>

class TTemplateChatBox : public TPictureTextBox {
    Q_OBJECT
public:
    explicit TTemplateChatBox(QWidget* Parent = nullptr);

    // The emoticons (90, in the chat panel's order) and the background must outlive the bubble; either
    // may be null. The bubble takes the background's size.
    void Configure(const TBitmapImageList* Emoticons, const TPngObject* Background,
                   const TConfigTextBox& Layout);
    // A text starting with BEL loses that character and everything from its last "(" on. A non-empty text
    // is wrapped and shown, and the hide timer restarts.
    void ShowText(const std::string& Text);
    // What the hide timer does: stops and hides the bubble.
    void TimerTick() override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const TBitmapImageList* FEmoticons = nullptr;
    TConfigTextBox FLayout;
};
