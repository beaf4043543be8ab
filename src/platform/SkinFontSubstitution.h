// The skin names one font family for its texts, "宋体"; it is drawn with WenQuanYi Micro Hei (Debian package
// fonts-wqy-microhei). The mapping is Qt's font substitution inside this process: nothing on the machine
// changes, and another program's fonts are not touched.
#pragma once

// Registers the substitution; a second call changes nothing. Call it before the first text of the skin's
// family is laid out, as Qt keeps the fonts it has already resolved.
void InstallSkinFontSubstitution();
