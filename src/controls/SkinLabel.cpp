/*
 * Applies the skin's font to labels and shows plain, elided text with the full text in the
 * tooltip.
 */
#include "controls/SkinLabel.h"

#include "controls/PlatformColor.h"
#include "controls/SkinFont.h"

#include <QFontMetrics>

void ApplySkinLabelFont(QLabel& Label, const TConfigFont& Font) {
    Label.setFont(SkinFont(Font.FontSize, Font.IsBold));
    const QColor Colour = PlatformColor(Font.FontColor);
    // The reserved no-colour value gives an invalid colour, which keeps the label's current text
    // colour.
    if (!Colour.isValid()) return;
    QPalette Palette = Label.palette();
    Palette.setColor(QPalette::WindowText, Colour);
    Label.setPalette(Palette);
}

void ShowElidedText(QLabel& Label, const QString& Text) {
    Label.setTextFormat(Qt::PlainText);
    // Tooltips are read as rich text, so the text is escaped here, with its whitespace kept.
    Label.setToolTip(Qt::convertFromPlainText(Text, Qt::WhiteSpacePre));
    // Eliding uses the current width, so call this after the label is sized; a later resize does
    // not elide again.
    Label.setText(Label.fontMetrics().elidedText(Text, Qt::ElideRight, Label.width()));
}
