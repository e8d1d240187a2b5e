#pragma once

// The colours the window was designed in: a light grey face with black text.
// The window keeps them whatever the desktop's colour scheme, so that the
// black "Next" and the light red results stay legible on a dark desktop too.
// Message boxes, menus and tooltips follow the desktop.

#include <QPalette>

namespace tessaro {

// The palette of Qt's default light look: the face RGB 239, 239, 239.
QPalette lightFacePalette();

} // namespace tessaro
