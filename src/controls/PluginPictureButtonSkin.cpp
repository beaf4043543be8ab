/*
 * Holds one face per button state and draws it. Every setter and getter goes through ValidState,
 * so an out-of-range state never touches the array. Getters fall back to a shared empty face, and
 * Draw renders the face's picture, then its caption.
 */
#include "controls/PluginPictureButtonSkin.h"

#include <QFontMetrics>
#include <QPainter>

TPluginPictureButtonSkin::TPluginPictureButtonSkin() {
    // Every face starts in the same 9-point font with a black caption colour, so states that are
    // never set still draw readable text.
    for (TFace& Face : FFaces)
        Face.Font = QFont("宋体", 9);
}

const TPluginPictureButtonSkin::TFace& TPluginPictureButtonSkin::Face(int State) const {
    // A function-local static, so the reference returned for a bad state stays valid for the whole
    // program; its picture is empty and its caption blank.
    static const TFace None;
    return ValidState(State) ? FFaces[static_cast<std::size_t>(State)] : None;
}

void TPluginPictureButtonSkin::SetPicture(int State, const TPngObject& Picture) {
    // Out-of-range states are silently ignored, as in every setter here.
    if (ValidState(State)) FFaces[static_cast<std::size_t>(State)].Picture = Picture;
}

// Copies the four pictures in state order: 0 normal, 1 hover, 2 pressed, 3 disabled.
void TPluginPictureButtonSkin::SetPictures(const TPngButtonPictures& Pictures) {
    for (int State = 0; State < CStateCount; ++State)
        SetPicture(State, Pictures[static_cast<std::size_t>(State)]);
}

void TPluginPictureButtonSkin::SetFont(int State, const QFont& Font, const QColor& Color) {
    if (!ValidState(State)) return;
    FFaces[static_cast<std::size_t>(State)].Font = Font;
    FFaces[static_cast<std::size_t>(State)].FontColor = Color;
}

void TPluginPictureButtonSkin::SetCaption(int State, const QString& Caption) {
    if (ValidState(State)) FFaces[static_cast<std::size_t>(State)].Caption = Caption;
}

void TPluginPictureButtonSkin::SetTextPos(int State, QPoint Pos) {
    if (ValidState(State)) FFaces[static_cast<std::size_t>(State)].TextPos = Pos;
}

const TPngObject& TPluginPictureButtonSkin::Picture(int State) const {
    return Face(State).Picture;
}

const QFont& TPluginPictureButtonSkin::Font(int State) const {
    return Face(State).Font;
}

const QColor& TPluginPictureButtonSkin::FontColor(int State) const {
    return Face(State).FontColor;
}

const QString& TPluginPictureButtonSkin::Caption(int State) const {
    return Face(State).Caption;
}

QPoint TPluginPictureButtonSkin::TextPos(int State) const {
    return Face(State).TextPos;
}

void TPluginPictureButtonSkin::Draw(QPainter& Canvas, int State) const {
    const TFace& Shown = Face(State);
    // An empty picture draws nothing, but the caption is still drawn over whatever is below.
    if (!Shown.Picture.Empty()) Canvas.drawImage(0, 0, Shown.Picture.Image());
    if (Shown.Caption.isEmpty()) return;
    // Qt places text by its baseline, so TextPos (4, 3) in a font with ascent 10 puts the baseline
    // at (4, 13).
    Canvas.setFont(Shown.Font);
    Canvas.setPen(Shown.FontColor);
    // The position is the text's top-left corner.
    Canvas.drawText(Shown.TextPos + QPoint(0, QFontMetrics(Shown.Font).ascent()), Shown.Caption);
}
