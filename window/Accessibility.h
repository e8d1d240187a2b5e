#pragma once

namespace tessaro {

// Makes the image controls known to assistive technology: the board's cells
// and the palette as buttons that can be pressed, the hidden row and the
// selected brick as pictures, and the result labels as buttons too. A press
// is the control's own click; while a message box is open over the window,
// presses do nothing, as clicks do.
void installAccessibility();

} // namespace tessaro
