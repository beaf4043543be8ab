// The table's chat: a skinned panel with the read-only view of the room's lines (emoticon codes shown as
// pictures, web addresses as links opened by the desktop's handler), the input with its history, the
// picture that opens the history, and four buttons: emoticons (opens the emoticon picker), action (the
// share hub's action panel), broadcast and say. What a sent line means and which rules it must pass are
// the share hub's; the panel keeps the input's own rules: Enter and the say button each ignore a line
// within 2000 ms of their last send and refuse the newest history entry again within 3000 ms.
//
// Layout (on every resize and every change of a space): the view from (ViewLeftSpace, ViewTopSpace) to
// ViewRightSpace and ViewBottomSpace from the right and bottom edges; the input from InputLeftSpace to
// InputRightSpace from the right edge, InputHeight high, its bottom InputBottomSpace above the panel's
// bottom; the history picture (18 x 20) over the input's last 18 pixels; each button with its right edge
// its right space from the panel's right edge and its bottom its bottom space above the panel's bottom.
#pragma once

#include "panels/ChatLineStyle.h"
#include "panels/ChatSendGate.h"
#include "panels/EmotionTable.h"
#include "plugin/CustomPluginChat.h"

#include <QImage>
#include <QMargins>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TBitmapImageList;
class TChatView;
class TLovelyButton;
class TPictureView;
class TPluginComboBox;
class TPopupBox;

class TPluginChat50 : public TCustomPluginChat {
    Q_OBJECT
public:
    enum class TButton { Emotion, Action, Shout, Say };
    static constexpr QSize ComboxImageSize{18, 20};
    static constexpr int PreviewSize = 32;

    explicit TPluginChat50(QWidget* Parent = nullptr);

    // The contract.
    void SetChatDisabled(std::uint8_t Value) override;
    void AddLine(const std::string& Text, std::int64_t Sender) override;
    void SetInput(const std::string& Text, bool Append) override;
    void Initialize() override;

    // Buttons: image list (must outlive the panel or be replaced first), first state image, distances of the
    // right and bottom edges from the panel's.
    void SetButtonImages(TButton Which, const TBitmapImageList* Images);
    void SetButtonStartIndex(TButton Which, int Value);
    void SetButtonRightSpace(TButton Which, int Value);
    void SetButtonBottomSpace(TButton Which, int Value);
    void SetButtonEmotionImages(const TBitmapImageList* Images) { SetButtonImages(TButton::Emotion, Images); }
    void SetButtonEmotionStartIndex(int Value) { SetButtonStartIndex(TButton::Emotion, Value); }
    void SetButtonEmotionRightSpace(int Value) { SetButtonRightSpace(TButton::Emotion, Value); }
    void SetButtonEmotionBottomSpace(int Value) { SetButtonBottomSpace(TButton::Emotion, Value); }
    void SetButtonActionImages(const TBitmapImageList* Images) { SetButtonImages(TButton::Action, Images); }
    void SetButtonActionStartIndex(int Value) { SetButtonStartIndex(TButton::Action, Value); }
    void SetButtonActionRightSpace(int Value) { SetButtonRightSpace(TButton::Action, Value); }
    void SetButtonActionBottomSpace(int Value) { SetButtonBottomSpace(TButton::Action, Value); }
    void SetButtonShoutImages(const TBitmapImageList* Images) { SetButtonImages(TButton::Shout, Images); }
    void SetButtonShoutStartIndex(int Value) { SetButtonStartIndex(TButton::Shout, Value); }
    void SetButtonShoutRightSpace(int Value) { SetButtonRightSpace(TButton::Shout, Value); }
    void SetButtonShoutBottomSpace(int Value) { SetButtonBottomSpace(TButton::Shout, Value); }
    void SetButtonSayImages(const TBitmapImageList* Images) { SetButtonImages(TButton::Say, Images); }
    void SetButtonSayStartIndex(int Value) { SetButtonStartIndex(TButton::Say, Value); }
    void SetButtonSayRightSpace(int Value) { SetButtonRightSpace(TButton::Say, Value); }
    void SetButtonSayBottomSpace(int Value) { SetButtonBottomSpace(TButton::Say, Value); }

    // The view: its margins and background (a platform colour; "no colour" keeps the default).
    void SetViewLeftSpace(int Value);
    void SetViewTopSpace(int Value);
    void SetViewRightSpace(int Value);
    void SetViewBottomSpace(int Value);
    void SetViewColor(std::int32_t Value);

    // The input: its margins, height (20 at creation) and background (a platform colour).
    void SetInputLeftSpace(int Value);
    void SetInputRightSpace(int Value);
    void SetInputBottomSpace(int Value);
    void SetInputHeight(int Value);
    void SetInputColor(std::int32_t Value);
    // The picture over the input's right end that opens the history (kept as a copy).
    void SetComboxImage(const QImage& Picture);

    // The emoticon picker: PictureViewCol x PictureViewRow cells (15 x 6 at creation), PictureViewSpace
    // pixels between pictures (0).
    void SetPictureViewCol(int Value);
    void SetPictureViewRow(int Value);
    void SetPictureViewSpace(int Value);
    // The emoticon pictures, entry i picture i (the list must outlive the panel or be replaced first).
    void SetEmotionImages(const TBitmapImageList* Images);
    // The skin's hint texts, the names of the emoticons in the picker.
    void SetEmotionHints(const std::vector<std::string>& Hints);

    // The twelve line colours (platform colour values; "no colour" takes the slot's default) and the font
    // colour type that chooses some defaults.
    void SetTextColor(int Slot, std::int32_t Value);
    void SetFontColorType(int Value);
    const TChatLineStyle& LineStyle() const { return FLineStyle; }

    // The clock of the send rules, in milliseconds (32-bit, wrapping); the system tick count unless another
    // is given.
    void SetTickSource(std::function<std::uint32_t()> Source) { FTickSource = std::move(Source); }

    // The parts, for the form's scroll-bar skin and for tests. The picker exists after the emoticon
    // button's first click.
    TChatView* View() const { return FView; }
    TPluginComboBox* Input() const { return FInput; }
    QWidget* ComboxHolder() const;
    TLovelyButton* Button(TButton Which) const { return FButtons[Index(Which)].Button; }
    TPopupBox* Picker() const { return FPicker; }
    TPictureView* PictureView() const { return FPictureView; }
    const TEmotionTable& EmotionTable() const { return FEmotions; }

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // Every shown line and the input take the colours of their slots.
    void ApplyLineColors();
    class TComboxHolder;
    struct TChatButton {
        TLovelyButton* Button = nullptr;
        int RightSpace = 0, BottomSpace = 0;
    };
    static std::size_t Index(TButton Which) { return static_cast<std::size_t>(Which); }

    void Relayout();
    void ButtonClick(TButton Which);
    void ShowPicker();
    void BuildPicker();
    // Sends the input's line by the Enter key or the say button, under that way's send rules.
    void SendInput(TChatSendGate::TPath Path);
    void ShowRoomMessage(const std::string& Text);
    void OpenLink(const QString& Address);

    TChatView* FView = nullptr;
    TPluginComboBox* FInput = nullptr;
    TComboxHolder* FComboxHolder = nullptr;
    std::array<TChatButton, 4> FButtons{};
    TPopupBox* FPicker = nullptr;
    TPictureView* FPictureView = nullptr;

    QMargins FViewSpaces;
    int FInputLeftSpace = 0, FInputRightSpace = 0, FInputBottomSpace = 0, FInputHeight = 20;
    int FPictureViewCol = 15, FPictureViewRow = 6, FPictureViewSpace = 0;
    const TBitmapImageList* FEmotionImages = nullptr;
    TEmotionTable FEmotions;
    TChatLineStyle FLineStyle;
    std::function<std::uint32_t()> FTickSource;
};
