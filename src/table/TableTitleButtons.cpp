/*
 * Creates the six title-bar picture buttons as hidden children of the parent, and later dresses
 * and shows them from the skin. The button at each index, its object name, its picture set, its
 * layout and its skin slot all follow the order of TTitleButton, so CNames and the two arrays in
 * Dress must keep that order together.
 */
#include "table/TableTitleButtons.h"

#include "controls/PictureButtonLayout.h"
#include "resources/TemplateImageResMgr.h"

namespace {

const char* const CNames[TTableTitleButtons::CCount] = {"ButtonChangeSkin", "ButtonSetting", "ButtonSnapShot",
                                                        "ButtonFeedBack",   "ButtonMin",     "ButtonClose"};

} // namespace

TTableTitleButtons::TTableTitleButtons(QWidget& Parent) {
    for (std::size_t I = 0; I < FButtons.size(); ++I) {
        FButtons[I] = new TPluginPictureButton(&Parent);
        FButtons[I]->setObjectName(CNames[I]);
        FButtons[I]->hide();
        // The index becomes the enum value, which is why the button order must match TTitleButton.
        const auto Which = static_cast<TTitleButton>(I);
        // OnClick is read at click time, so it may be set or changed after construction; while it
        // is empty, a click does nothing.
        QObject::connect(FButtons[I], &QAbstractButton::clicked, [this, Which] {
            if (OnClick) OnClick(Which);
        });
    }
}

void TTableTitleButtons::Dress(const TTemplateImageResMgr& Images, const TTemplatePicConfig& Layout) {
    const std::array<const TPngButtonPictures*, CCount> Pictures = {
        &Images.ButtonChangeSkin, &Images.ButtonSetting, &Images.ButtonSnapShot,
        &Images.ButtonFeedBack,   &Images.ButtonMin,     &Images.ButtonClose};
    const std::array<const TConfigPngButton*, CCount> Layouts = {
        &Layout.ButtonChangeSkin, &Layout.ButtonSetting, &Layout.ButtonSnapShot,
        &Layout.ButtonFeedBack,   &Layout.ButtonMin,     &Layout.ButtonClose};
    for (std::size_t I = 0; I < FButtons.size(); ++I) {
        // Each button's skin state lives in FSkins at the same index as the button.
        ApplyPictureButtonLayout(*FButtons[I], FSkins[I], *Pictures[I], *Layouts[I]);
        FButtons[I]->show();
    }
}
