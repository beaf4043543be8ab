// The skins of the room panels: list headers, the frames behind the popped user list, chat and history,
// the chat panel and its input button, the menu, and the dialog, settings and action panels. Panel skins
// that the table cuts to shape hold magenta outside their rounded corners, exactly.
#pragma once

#include "skin-builder/SkinScheme.h"

#include <QImage>
#include <QString>

class TPanelArt {
public:
    explicit TPanelArt(const TSkinScheme& Scheme) : FScheme(Scheme) {}

    QImage HeaderBack() const;
    QImage HeaderSplitter() const;
    // The frame behind a popped panel: a title tab over a panel of the given inner size.
    QImage PopBack(QSize Size, const QString& Title) const;
    QImage ChatBack(QSize Size) const;
    QImage ComboButton() const;
    QImage MenuBack() const;
    // A dialog skin: a title band over a light body.
    QImage DialogBack(QSize Size) const;

private:
    const TSkinScheme& FScheme;
};
