// The buttons of a room panel, drawn from the skin's two dialog image lists: text buttons whose bottoms sit
// ButtonBottomSpace above the panel's bottom, and the close button CloseTop below the panel's top and
// CloseRight left of its right edge. The panel places the text buttons across (each panel its own way); a
// change of a list, a first index or a space runs the panel's layout again. A click runs its handler with
// any exception reported, not thrown into the event loop.
#pragma once

#include "controls/LovelyButton.h"
#include "controls/LovelyTextBtn.h"

#include <functional>
#include <vector>

class TPanelButtons {
public:
    struct TSpaces {
        int ButtonBottom = 0, CloseTop = 0, CloseRight = 0;
    };

    // The close button is made on Panel at once; Layout is what places the panel's parts.
    TPanelButtons(QWidget& Panel, TSpaces Spaces, std::function<void()> Layout);

    // A text button on the panel, sized and drawn like the others.
    TLovelyTextBtn& AddButton(const QString& Caption, std::function<void()> OnClick);
    TLovelyButton& Close() const { return *FClose; }
    void SetOnClose(std::function<void()> OnClick);

    const TBitmapImageList* ButtonImages() const {
        return FButtons.empty() ? nullptr : FButtons[0]->Images();
    }
    void SetButtonImages(const TBitmapImageList* Images);
    const TBitmapImageList* CloseImages() const { return FClose->Images(); }
    void SetCloseImages(const TBitmapImageList* Images);
    int ButtonStartIndex() const { return FButtonStartIndex; }
    void SetButtonStartIndex(int Value);
    int CloseStartIndex() const { return FClose->StartIndex(); }
    void SetCloseStartIndex(int Value);
    int ButtonBottomSpace() const { return FSpaces.ButtonBottom; }
    void SetButtonBottomSpace(int Value);
    int CloseTop() const { return FSpaces.CloseTop; }
    void SetCloseTop(int Value);
    int CloseRight() const { return FSpaces.CloseRight; }
    void SetCloseRight(int Value);

    // The top of the text buttons' row.
    int ButtonTop() const;
    // Puts the button's left edge at Left on the buttons' row.
    void PlaceButton(TLovelyTextBtn& Button, int Left) const;
    void PlaceClose() const;

private:
    void Changed() const;

    QWidget& FPanel;
    TSpaces FSpaces;
    std::function<void()> FLayout;
    TLovelyButton* FClose;
    std::vector<TLovelyTextBtn*> FButtons;
    int FButtonStartIndex = 0;
};
