/*
 * Builds the two fixed colour schemes. Each factory assigns every field of TSkinScheme. Both share
 * one creation time, so the packs differ only in name, key and colours.
 */
#include "skin-builder/SkinScheme.h"

namespace {

// 1 June 2026, noon.
constexpr double SCreateTime = 46174.5;

} // namespace

TSkinScheme TSkinScheme::Red() {
    TSkinScheme S;
    S.PackName = "GameImageRed.dat";
    S.PackKey = 0x5A;
    S.CreateTime = SCreateTime;
    S.FrameDark = QColor(92, 14, 18);
    S.FrameMid = QColor(158, 28, 32);
    S.FrameLight = QColor(212, 70, 58);
    S.Trim = QColor(236, 190, 92);
    S.PanelBack = QColor(58, 20, 22);
    S.PanelText = QColor(250, 236, 210);
    S.TitleText = QColor(255, 232, 170);
    S.PaperBack = QColor(255, 246, 228);
    S.PaperText = QColor(74, 32, 20);
    S.ButtonTop = QColor(255, 196, 72);
    S.ButtonBottom = QColor(226, 110, 20);
    // The decline buttons take the hue opposite the main ones: blue against orange here, orange
    // against blue in Blue().
    S.QuietTop = QColor(120, 196, 255);
    S.QuietBottom = QColor(36, 104, 196);
    S.BackPattern = QColor(176, 34, 40);
    // Three cloth styles, each given as centre, edge and ornament colour.
    S.Cloths = {{QColor(38, 132, 74), QColor(10, 62, 34), QColor(120, 200, 140)},
                {QColor(170, 40, 44), QColor(84, 12, 18), QColor(236, 150, 120)},
                {QColor(168, 110, 62), QColor(86, 48, 22), QColor(226, 182, 122)}};
    return S;
}

TSkinScheme TSkinScheme::Blue() {
    TSkinScheme S;
    S.PackName = "GameImageBlue.dat";
    S.PackKey = 0xA5;
    S.CreateTime = SCreateTime;
    S.FrameDark = QColor(12, 34, 78);
    S.FrameMid = QColor(30, 76, 150);
    S.FrameLight = QColor(78, 138, 210);
    S.Trim = QColor(206, 222, 240);
    S.PanelBack = QColor(16, 30, 58);
    S.PanelText = QColor(226, 238, 252);
    S.TitleText = QColor(236, 246, 255);
    S.PaperBack = QColor(236, 244, 255);
    S.PaperText = QColor(18, 38, 78);
    S.ButtonTop = QColor(120, 220, 255);
    S.ButtonBottom = QColor(24, 120, 210);
    S.QuietTop = QColor(255, 200, 120);
    S.QuietBottom = QColor(214, 120, 32);
    S.BackPattern = QColor(30, 90, 170);
    S.Cloths = {{QColor(40, 100, 170), QColor(10, 36, 84), QColor(130, 180, 240)},
                {QColor(34, 124, 96), QColor(8, 56, 46), QColor(120, 206, 170)},
                {QColor(92, 60, 150), QColor(36, 18, 72), QColor(186, 160, 236)}};
    return S;
}
