#pragma once

namespace tessaro {

// Makes the image controls known to assistive technology, the clickable ones
// as buttons that can be pressed and the others as pictures, and the result
// labels as buttons too. While a message box is open, presses do
// nothing, as clicks do.
void installAccessibility();

} // namespace tessaro
