// What a graphic button does first when it is pressed: it cannot take the focus itself, so it gives it to
// its parent when the parent can take it.
#pragma once

class QWidget;

void GiveParentFocus(QWidget& Button);
