#pragma once

// The window's controls by their names in the game: what the window builds
// and shows, and what the code around it (the keyboard and the focus) reads.

#include "Controls.h"

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace tessaro {

class BrickButton;
class BrickView;
class ClickLabel;
class Frame;
class WrapButton;

struct WindowControls {
    QWidget* client = nullptr;
    Frame* Frame1 = nullptr;
    Frame* Frame2 = nullptr;
    Frame* Frame3 = nullptr;
    IndexedArray<BrickButton*, kBoardCells> imgBrix{};
    IndexedArray<BrickView*, kCodeLength> imgFind{};
    IndexedArray<BrickButton*, kBrickKinds> ImgBriker{};
    BrickView* imgValgt = nullptr;
    IndexedArray<ClickLabel*, kRows> lblBr{};
    QLabel* lblAntal = nullptr;
    WrapButton* cmdOK = nullptr;
    WrapButton* cmdNy = nullptr;
    QMenu* mnuInds = nullptr;
    QAction* mnuNytSpil = nullptr;
    QMenu* mnuSv = nullptr;
    IndexedArray<QAction*, kLevels> mnuLevel{};
    QAction* mnuAbout = nullptr;
};

} // namespace tessaro
