/*
 * Builds the toggle's button and frame on the parent, connects each button click to Toggle, and
 * keeps the button skin and the frame picture as members that the parts draw from. SetPictures
 * stores the pictures. SetPlaces and SetShown both end in Place, which moves and shows the parts
 * for the current flag.
 */
#include "panels/PopPluginPanel.h"

TPopPluginPanel::TPopPluginPanel(QWidget* Parent, QWidget* Panel)
    : FPanel(Panel), FFrame(new TTemplateSinglePngImage(Parent)), FButton(new TPluginPictureButton(Parent)) {
    FFrame->hide();
    FButton->setCursor(Qt::PointingHandCursor);
    connect(FButton, &TPluginPictureButton::clicked, this, &TPopPluginPanel::Toggle);
}

TPopPluginPanel::~TPopPluginPanel() {
    // The QPointers are null once Qt has deleted a part along with its parent, and deleting a null
    // pointer does nothing.
    delete FButton.data();
    delete FFrame.data();
}

void TPopPluginPanel::SetPictures(const TPngButtonPictures& Button, const TPngObject& Frame) {
    FButtonSkin.SetPictures(Button);
    FFramePicture = Frame;
    // The parts get the addresses of this toggle's own copies.
    if (FButton) FButton->SetSkin(&FButtonSkin);
    if (FFrame) FFrame->SetPicture(&FFramePicture);
}

void TPopPluginPanel::SetPlaces(const TPopPluginPlaces& Places) {
    FPlaces = Places;
    Place();
}

void TPopPluginPanel::SetPlaces(const TConfigPos& BtnHide, const TConfigPos& BtnUp, const TConfigPos& PngBack,
                                const TConfigRect& Panel) {
    SetPlaces({QPoint(BtnHide.Left, BtnHide.Top), QPoint(BtnUp.Left, BtnUp.Top),
               QPoint(PngBack.Left, PngBack.Top), QPoint(Panel.Left, Panel.Top)});
}

void TPopPluginPanel::SetShown(bool Value) {
    FShown = Value;
    Place();
}

QWidget* TPopPluginPanel::LowerOfPanelAndButton() const {
    QWidget* Parent = FFrame->parentWidget();
    if (!FPanel || FPanel->parentWidget() != Parent) return FButton;
    if (!FButton || !Parent) return FPanel;
    // A parent lists its children from the bottom up.
    return Parent->children().indexOf(FPanel.data()) < Parent->children().indexOf(FButton.data())
               ? static_cast<QWidget*>(FPanel)
               : FButton;
}

void TPopPluginPanel::Place() {
    if (FButton) {
        FButton->move(FShown ? FPlaces.ButtonOpen : FPlaces.ButtonClosed);
        FButton->show();
    }
    if (FFrame) {
        FFrame->move(FPlaces.FrameOpen);
        FFrame->stackUnder(LowerOfPanelAndButton());
        FFrame->setVisible(FShown);
    }
    if (FPanel) {
        // When closed, the panel is only hidden, so it stays wherever it was.
        if (FShown) FPanel->move(FPlaces.PanelOpen);
        FPanel->setVisible(FShown);
    }
}
