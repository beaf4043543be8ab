// One picture it does not own, drawn at (0, 0); the control takes the picture's size.
#pragma once

#include "resources/PngObject.h"

#include <QWidget>

class TTemplateSinglePngImage : public QWidget {
    Q_OBJECT
public:
    explicit TTemplateSinglePngImage(QWidget* Parent = nullptr);

    // The picture must outlive the control or be replaced first; null shows nothing at 0 x 0.
    const TPngObject* Picture() const { return FPicture; }
    void SetPicture(const TPngObject* Picture);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const TPngObject* FPicture = nullptr;
};
