#pragma once

// An image control that is never clicked (the hidden row, the selected
// brick): it shows its picture and nothing else.

#include "PictureControl.h"

namespace tessaro {

class BrickView : public PictureControl<QWidget> {
    Q_OBJECT
public:
    using PictureControl::PictureControl;
};

} // namespace tessaro
