/*
 * Hands the pictures to the skin, gives the button that skin, then places it and sets its tooltip
 * from the layout.
 */
#include "controls/PictureButtonLayout.h"

void ApplyPictureButtonLayout(TPluginPictureButton& Button, TPluginPictureButtonSkin& Skin,
                              const TPngButtonPictures& Pictures, const TConfigPngButton& Layout) {
    Skin.SetPictures(Pictures);
    Button.SetSkin(&Skin);
    Button.move(Layout.Pos.Left, Layout.Pos.Top);
    Button.setToolTip(QString::fromStdString(Layout.Hint));
}
