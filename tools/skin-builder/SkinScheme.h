// A colour scheme of the default skin. The two packs share every shape and place and differ in these
// colours only: "GameImageRed.dat" in crimson and gold, "GameImageBlue.dat" in navy and silver.
#pragma once

#include <QColor>

#include <cstdint>
#include <string>
#include <vector>

// One table cloth: the felt's colour in the middle and at the edges, and the colour of its ornament.
struct TClothStyle {
    QColor Centre, Edge, Ornament;
};

struct TSkinScheme {
    std::string PackName; // "GameImageRed.dat" or "GameImageBlue.dat"
    std::uint8_t PackKey; // fixed, so that builds are reproducible
    double CreateTime;    // days since 30 December 1899

    QColor FrameDark, FrameMid, FrameLight; // window frame and panel chrome
    QColor Trim;                            // gold or silver edging
    QColor PanelBack, PanelText;            // inside of lists, chat and dialogs
    QColor TitleText;                       // captions on the chrome
    QColor PaperBack, PaperText;            // dialogs and the top list: dark text on a light ground
    QColor ButtonTop, ButtonBottom;         // the table's main buttons
    QColor QuietTop, QuietBottom;           // the buttons that decline ("不出", "不叫", ...)
    QColor BackPattern;                     // card backs before the landlord is known
    std::vector<TClothStyle> Cloths;

    static TSkinScheme Red();
    static TSkinScheme Blue();
};
