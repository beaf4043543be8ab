// The table's modal message box: a message under a title, one or two text buttons, the close button and,
// in the third mode, a borderless choice list. Button1 answers 1, Button2 2 and the close button 3; in the
// choice list Enter answers 1, Escape 2 and a double click 1. A running life count is shown on a button:
// on Button1 with one button, on Button2 with two, as the caption followed by the seconds in parentheses.
#pragma once

#include "panels/PanelButtons.h"
#include "plugin/CustomPluginDialog.h"

class QListWidget;

class TPluginDialog50 : public TCustomPluginDialog {
    Q_OBJECT
public:
    // Two buttons and the choice list.
    static constexpr std::uint8_t ChoiceList = 2;

    explicit TPluginDialog50(QWidget* Parent = nullptr);

    // The button and close pictures and spaces.
    TPanelButtons& Buttons() { return FButtons; }
    TLovelyTextBtn& Button1() const { return *FButton1; }
    TLovelyTextBtn& Button2() const { return *FButton2; }
    QListWidget& Choices() const { return *FChoices; }

    // Spaces of the choice list: from the left edge, below the title band, from the right edge (5 more
    // pixels are kept free there) and above the buttons. The left and right spaces also bound the message.
    int SelectLeftSpace() const { return FSelectLeftSpace; }
    void SetSelectLeftSpace(int Value);
    int SelectTopSpace() const { return FSelectTopSpace; }
    void SetSelectTopSpace(int Value);
    int SelectRightSpace() const { return FSelectRightSpace; }
    void SetSelectRightSpace(int Value);
    int SelectBottomSpace() const { return FSelectBottomSpace; }
    void SetSelectBottomSpace(int Value);
    // The background of the selected choice.
    QColor SelectColor() const;
    void SetSelectColor(const QColor& Value);

    TCustomPluginDialog* SetMode(std::uint8_t Mode) override;
    void SetMessage(const std::string& Text) override;
    int GetSelection() override;
    void SetSelection(int Index) override;
    void SetOptions(const std::vector<std::string>& List) override;
    int ShowModal() override;

protected:
    void SetRemainingLife(int Value) override;

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void Layout();
    // The captions of both buttons, with the seconds (when above 0) on the counting one.
    void ShowCaptions(int Seconds);
    // The band between the title and the buttons where the message is centred.
    QRect MessageArea() const;

    TPanelButtons FButtons;
    TLovelyTextBtn* FButton1;
    TLovelyTextBtn* FButton2;
    QListWidget* FChoices;
    int FSelectLeftSpace = 9, FSelectTopSpace = 4, FSelectRightSpace = 9, FSelectBottomSpace = 5;
};
