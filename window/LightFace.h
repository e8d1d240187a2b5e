#pragma once

// The colours the window was designed in: a light grey face with black text.
// The window keeps them whatever the desktop's colour scheme, so that the
// black "Next" and the light red results stay legible on a dark desktop too.
// Message boxes, menus and tooltips follow the desktop.

#include <QPalette>

class QStyle;
class QWidget;

namespace tessaro {

// The palette of Qt's default light look: the face RGB 239, 239, 239.
QPalette lightFacePalette();

// Most styles draw push buttons in the colours of the palette they are given.
// A dark style (one whose own palette is dark, such as Adwaita-Dark) paints
// them dark whatever the palette says, and black captions on them cannot be
// read; for such a style this returns Qt's Fusion, which follows the palette,
// owned by `owner`. For any other style, nullptr: the desktop's look stays.
QStyle* buttonStyleForLightFace(QWidget* owner);

} // namespace tessaro
