#pragma once

namespace tessaro {

// Makes the image controls known to assistive technology, the clickable ones
// as buttons that can be pressed and the others as pictures, and lets it
// press the result labels too. While a message box is open, presses do
// nothing, as clicks do.
void installAccessibility();

} // namespace tessaro
