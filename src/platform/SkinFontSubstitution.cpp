/*
 * Maps the skin's font family to an installed font through Qt.
 */
#include "platform/SkinFontSubstitution.h"

#include <QFont>

void InstallSkinFontSubstitution() {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei"));
}
