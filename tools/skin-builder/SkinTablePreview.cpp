#include "SkinTablePreview.h"

#include "SkinGeometry.h"

#include <QPainter>

QImage TSkinTablePreview::Draw(const TSkinPictureSet& Set, const TTemplatePicConfig& Layout) {
    QImage Table(TSkinGeometry::Window, QImage::Format_ARGB32_Premultiplied);
    Table.fill(QColor(20, 90, 50));
    QPainter P(&Table);
    const auto& Self = Set.Folder("CardImageSelf").Pictures;
    const auto& Card = Layout.GameUserCard;
    const int Count = 17;
    const int Width = (Count - 1) * Card.SelfCard.CardIntervalHorizontal + TSkinGeometry::SelfCard.width();
    for (int I = 0; I < Count; ++I) {
        const int Slot = (I * 7) % 54;
        const int X = Card.HandCardPos.Seat[0].Left - Width / 2 + I * Card.SelfCard.CardIntervalHorizontal;
        const int Y = Card.HandCardPos.Seat[0].Top + (I == 3 || I == 4 ? 0 : Card.SelfCard.SelectedInterval);
        P.drawImage(X, Y, Self[Slot]);
    }
    return Table;
}
