// A stretchable image-list button with a centred caption: the state image's left half stays at the left
// edge, its right half at the right edge and its centre column fills the width between; the caption moves
// by (1, 1) while pressed. 75 x 25 at creation; an image list sets only its height.
#pragma once

#include "controls/LovelyButton.h"

class TLovelyTextBtn : public TLovelyButton {
    Q_OBJECT
public:
    explicit TLovelyTextBtn(QWidget* Parent = nullptr);

protected:
    void ImagesChanged() override;
    void paintEvent(QPaintEvent* Event) override;
};
