// The modal message box's contract with the share hub: one or two buttons, a message, and a modal show
// that counts its life down. Results 1 and 6 mean consent; 0 means the life count ran out.
#pragma once

#include "controls/LovelyPanel.h"
#include "plugin/PluginPanel.h"
#include "plugin/RoomMessages.h"

#include <string>
#include <vector>

class TCustomPluginDialog : public TLovelyPanel, public TPluginPanel {
    Q_OBJECT
public:
    static constexpr std::uint8_t OneButton = 0;
    static constexpr std::uint8_t TwoButtons = 1;

    explicit TCustomPluginDialog(QWidget* Parent = nullptr);

    std::uint8_t Mode() const { return FMode; }
    const std::string& Message() const { return FMessage; }
    const std::string& Button1Caption() const { return FButton1Caption; }
    const std::string& Button2Caption() const { return FButton2Caption; }
    const std::vector<std::string>& Options() const { return FOptions; }
    void SetButton1Caption(const std::string& Caption) { FButton1Caption = Caption; }
    void SetButton2Caption(const std::string& Caption) { FButton2Caption = Caption; }
    // Another modal show is on screen.
    bool Busy() const { return ModalShowing(); }

    virtual TCustomPluginDialog* SetMode(std::uint8_t Mode);
    // The message is also the panel's accessible description, so that it can be read out.
    virtual void SetMessage(const std::string& Text) {
        FMessage = Text;
        setAccessibleDescription(QString::fromStdString(Text));
    }
    virtual int GetSelection() { return -1; }
    virtual void SetSelection(int Index) {}
    virtual void SetOptions(const std::vector<std::string>& List) { FOptions = List; }

    // Shows the dialog over its form (result 1 at once when it has none), gives the focus back afterwards
    // and clears the message.
    int ShowModal() override;
    // Asks the question modally: sets mode, title, message, captions and life count, and shows the dialog.
    int Ask(const TRoomQuestion& Question);
    // Whether a result is the player's consent (1 or 6).
    static bool Consented(int Result) { return Result == 1 || Result == 6; }
    // Ends a dialog that is on screen with result 3.
    void Finalize() override { SetModalResult(3); }

protected:
    // Enter answers 1, Escape 2.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    std::uint8_t FMode = OneButton;
    std::string FMessage;
    std::string FButton1Caption = "确定";
    std::string FButton2Caption = "取消";
    std::vector<std::string> FOptions;
};
