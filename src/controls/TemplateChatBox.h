// The speech bubble over a seat (and the hint bubble of the local player): a background picture with
// the text wrapped by character, emoticon codes drawn as emoticons. It hides itself "ShowBoxMs"
// milliseconds after the last text was shown.
#pragma once

#include "TemplateWrappedText.h"
#include "resources/BitmapImageList.h"
#include "resources/PngObject.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <string>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TTemplateChatBox : public QWidget {
    Q_OBJECT
public:
    explicit TTemplateChatBox(QWidget* Parent = nullptr);
    ~TTemplateChatBox() override;

    // Creates the hide timer once (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
    // The emoticons (90, in the chat panel's order) and the background must outlive the bubble; either
    // may be null. The bubble takes the background's size.
    void Configure(const TBitmapImageList* Emoticons, const TPngObject* Background,
                   const TConfigTextBox& Layout);
    // A text starting with BEL loses that character and everything from its last "(" on. A non-empty text
    // is wrapped and shown, and the hide timer restarts.
    void ShowText(const std::string& Text);
    // What the hide timer does: stops and hides the bubble.
    void TimerTick();

    const TTemplateWrappedText& Text() const { return FText; }
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<TPluginThreadTimer> FTimer;
    const TBitmapImageList* FEmoticons = nullptr;
    const TPngObject* FBackground = nullptr;
    TConfigTextBox FLayout;
    QColor FFontColor;
    TTemplateWrappedText FText;
};
