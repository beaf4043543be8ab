// The end-of-game panel and its pieces (titles, multiple labels, win and lose flags, the recent results)
// and the top list's background, drawn to the places of the layout's "ImageGameScore" and "TopListDialog".
#pragma once

#include "resources/TemplatePicConfigST.h"
#include "skin-builder/SkinScheme.h"

#include <QImage>
#include <QString>

class TResultArt {
public:
    TResultArt(const TSkinScheme& Scheme, const TTemplatePicConfig& Layout)
        : FScheme(Scheme), FLayout(Layout) {}

    QImage ScoreBack() const;
    QImage Title(bool Won) const;
    QImage MultiLabel(const QString& Text) const;
    // The win or lose flag of a player's row; the local player's is brighter.
    QImage Flag(bool Won, bool Self) const;
    QImage RecentBack() const;
    QImage RecentFlag(bool Won) const;
    QImage TopListBack() const;

private:
    const TSkinScheme& FScheme;
    const TTemplatePicConfig& FLayout;
};
