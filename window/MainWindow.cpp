/*
 * Builds the game window's widgets at fixed twip positions, routes each click through run into the
 * matching Form1 handler, and keeps the widgets in step with Form1 through mirror. Form1 holds the
 * control state. mirror reads it after every handler, after Form_Load, on QtRuntime's callback and
 * after the brick-number toggle, and writes only what differs. The palette buttons take their
 * pictures from brickPicture, and every other image copies the picture of the palette brick it
 * names, so mirror must set the palette first. The constructor runs in order: palette, menu,
 * controls, keys, fixed layout, placement, Form_Load, first mirror, then PlayKeys.
 */
#include "MainWindow.h"

#include "Accessibility.h"
#include "AppIcon.h"
#include "BrickButton.h"
#include "BrickPictures.h"
#include "BrickView.h"
#include "ClickLabel.h"
#include "Descriptions.h"
#include "Frame.h"
#include "HelpKeys.h"
#include "LightFace.h"
#include "Placement.h"
#include "PlayKeys.h"
#include "Twips.h"
#include "WrapButton.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace tessaro {
namespace {

// The window's contents, in twips from the top-left of their container.
constexpr QRect kClientArea = twips(0, 0, 3525, 6645);
// Frame1 holds the board and its result labels, Frame2 the selected brick, Frame3 the try count
// and hidden row; a child's rectangle counts from the top-left of its frame.
constexpr QRect kFrame1 = twips(840, 600, 2655, 6015);
constexpr QRect kFrame2 = twips(60, 0, 615, 615);
constexpr QRect kFrame3 = twips(840, 0, 2655, 615);
constexpr QRect kImgValgt = twips(180, 240, 255, 255);
constexpr QRect kLblAntal = twips(1860, 180, 735, 375);
constexpr QRect kCmdOK = twips(60, 4920, 675, 735);
constexpr QRect kCmdNy = twips(60, 5760, 675, 735);
// Cells are 255 twips square on a 360-twip pitch; row 2, cell 1 starts at twips (120 + 360, 240 +
// 720) = (480, 960).
constexpr QRect boardCell(int row, int cell)
{
    return twips(120 + 360 * cell, 240 + 360 * row, 255, 255);
}
constexpr QRect resultLabel(int row)
{
    // A result label is as tall as a cell and on the same row pitch, so it lines up with its row
    // of cells.
    return twips(1920, 240 + 360 * row, 615, 255);
}
constexpr QRect hiddenBrick(int position)
{
    // The hidden bricks share the board cells' horizontal pitch, in the one row of Frame3.
    return twips(120 + 360 * position, 240, 255, 255);
}
constexpr QRect paletteBrick(int brick)
{
    // The palette is one column on the client area; brick 7 starts at 1320 + 2520 = 3840 twips
    // down.
    return twips(240, 1320 + 360 * brick, 255, 255);
}

void setName(QWidget* widget, const QString& name)
{
    // Compared first, so a mirror that finds the same name sets nothing.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// What a brick image tells: its accessible name, and the brick's name on
// hover, since some colours are hard to tell apart.
void describe(QWidget* widget, const QString& name, const QString& toolTip)
{
    setName(widget, name);
    if (widget->toolTip() != toolTip)
        widget->setToolTip(toolTip);
}

// Returns whether the visibility changed.
bool showVisibility(QWidget* widget, bool visible)
{
    // isHidden differs from visible exactly when the widget already is as asked: hidden and wanted
    // hidden, or shown and wanted shown.
    if (widget->isHidden() != visible)
        return false;
    widget->setVisible(visible);
    return true;
}

// A text label or a result label.
template <typename LabelWidget>
void showLabel(LabelWidget* widget, const Label& label)
{
    // fromStdString reads the caption as UTF-8.
    const QString caption = QString::fromStdString(label.caption);
    if (widget->text() != caption)
        widget->setText(caption);
    // Only a colour that the label sets is applied; without one, the widget keeps the text colour
    // it already had.
    if (label.foreColor) {
        const QColor colour(label.foreColor->r, label.foreColor->g, label.foreColor->b);
        if (widget->palette().color(QPalette::WindowText) != colour) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, colour);
            widget->setPalette(palette);
        }
    }
    // A font size given is applied only when it differs from the widget's current point size.
    if (label.fontSize && widget->font().pointSize() != *label.fontSize) {
        QFont font = widget->font();
        font.setPointSize(*label.fontSize);
        widget->setFont(font);
    }
    setName(widget, caption);
}

} // namespace

// CustomizeWindowHint shows only the hints listed, so the title bar has a system menu, minimise
// and close, and no maximise button. runtime_ is declared before form_, so it exists when form_ is
// given it.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      runtime_(this, [this] { mirror(); }),
      form_(runtime_)
{
    installAccessibility();
    // Set before the controls exist, so that they take it from the start.
    setPalette(lightFacePalette());
    setWindowTitle(QStringLiteral("Tessaro"));
    setAccessibleName(QStringLiteral("Tessaro"));
    setWindowIcon(appIcon());
    buildMenu();
    buildControls();
    buildKeyboard();
    // The layout is fixed: the client area is exactly its design size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Activated now, so that frameGeometry has the fixed size when placeOnScreen reads it.
    layout()->activate();
    placeOnScreen();

    // Load runs before the window is first shown; the window then shows its outcome.
    form_.Form_Load();
    mirror();
    // Created after the first mirror; until then keys_ is null and mirror skips its sync.
    keys_ = new PlayKeys(this, c_, form_, [this] { mirror(); });
}

void MainWindow::placeOnScreen()
{
    // The design position with the whole frame's size, title bar included; a point on no screen
    // falls back to the window's own screen.
    const QRect design(twips(2895, 1710, 0, 0).topLeft(), frameGeometry().size());
    const QScreen* screen = QGuiApplication::screenAt(design.topLeft());
    if (!screen)
        screen = this->screen();
    // fittedPosition moves the frame into the screen's available area when it would not fit at the
    // design position.
    move(fittedPosition(design, screen->availableGeometry()));
}

void MainWindow::buildMenu()
{
    c_.mnuInds = menuBar()->addMenu(QStringLiteral("&Settings"));
    c_.mnuNytSpil = c_.mnuInds->addAction(QStringLiteral("&New Game"));
    c_.mnuSv = c_.mnuInds->addMenu(QStringLiteral("&Difficulty"));
    c_.mnuLevel[0] = c_.mnuSv->addAction(QStringLiteral("&Easy (All bricks have different colors)"));
    c_.mnuLevel[1] = c_.mnuSv->addAction(QStringLiteral("&Hard (Bricks can have same color)"));
    c_.mnuAbout = c_.mnuInds->addAction(QStringLiteral("About  Tessaro ..."));

    // Every action goes through run, so the window shows the handler's changes at once.
    connect(c_.mnuNytSpil, &QAction::triggered, this, [this] { run([this] { form_.mnuNytSpil_Click(); }); });
    for (int k = 0; k < kLevels; ++k) {
        // Clicking a checkable action flips its tick at once, and the mirror after the handler
        // sets it back to what Form1's mnuLevel says.
        c_.mnuLevel[k]->setCheckable(true);
        connect(c_.mnuLevel[k], &QAction::triggered, this,
                [this, k] { run([this, k] { form_.mnuLevel_Click(k); }); });
    }
    connect(c_.mnuAbout, &QAction::triggered, this, [this] { run([this] { form_.mnuAbout_Click(); }); });
}

void MainWindow::buildControls()
{
    // With SetFixedSize, this fixed client size fixes the window's size too.
    c_.client = new QWidget(this);
    c_.client->setFixedSize(kClientArea.size());
    setCentralWidget(c_.client);

    c_.Frame2 = new Frame(c_.client);
    c_.Frame2->setGeometry(kFrame2);
    c_.imgValgt = new BrickView(c_.Frame2);
    c_.imgValgt->setGeometry(kImgValgt);
    c_.imgValgt->setAccessibleDescription(QStringLiteral("selected brick"));

    c_.Frame3 = new Frame(c_.client);
    c_.Frame3->setGeometry(kFrame3);
    c_.lblAntal = new QLabel(c_.Frame3);
    c_.lblAntal->setGeometry(kLblAntal);
    c_.lblAntal->setAlignment(Qt::AlignCenter);
    c_.lblAntal->setTextFormat(Qt::PlainText);
    c_.lblAntal->setAccessibleDescription(QStringLiteral("number of the try"));
    for (int p = 0; p < kCodeLength; ++p) {
        c_.imgFind[p] = new BrickView(c_.Frame3);
        c_.imgFind[p]->setGeometry(hiddenBrick(p));
    }

    c_.Frame1 = new Frame(QStringLiteral("Zorvik"), c_.client);
    c_.Frame1->setGeometry(kFrame1);
    for (int i = 0; i < kBoardCells; ++i) {
        // Board index i is placed by rowOf and cellOf; its click passes the same index to
        // imgBrix_Click.
        c_.imgBrix[i] = new BrickButton(c_.Frame1);
        c_.imgBrix[i]->setGeometry(boardCell(rowOf(i), cellOf(i)));
        connect(c_.imgBrix[i], &BrickButton::clicked, this,
                [this, i] { run([this, i] { form_.imgBrix_Click(i); }); });
    }
    for (int r = 0; r < kRows; ++r) {
        c_.lblBr[r] = new ClickLabel(c_.Frame1);
        c_.lblBr[r]->setGeometry(resultLabel(r));
        connect(c_.lblBr[r], &ClickLabel::clicked, this,
                [this, r] { run([this, r] { form_.lblBr_Click(r); }); });
    }

    for (int k = 0; k < kBrickKinds; ++k) {
        // The palette sits on the client area itself, outside every frame.
        c_.ImgBriker[k] = new BrickButton(c_.client);
        c_.ImgBriker[k]->setGeometry(paletteBrick(k));
        c_.ImgBriker[k]->setAccessibleDescription(QStringLiteral("palette"));
        connect(c_.ImgBriker[k], &BrickButton::clicked, this,
                [this, k] { run([this, k] { form_.ImgBriker_Click(k); }); });
    }

    c_.cmdOK = new WrapButton(QStringLiteral("O.K."), c_.client);
    c_.cmdOK->setGeometry(kCmdOK);
    connect(c_.cmdOK, &QPushButton::clicked, this, [this] { run([this] { form_.cmdOK_Click(); }); });
    c_.cmdNy = new WrapButton(QStringLiteral("&New Game"), c_.client);
    c_.cmdNy->setGeometry(kCmdNy);
    connect(c_.cmdNy, &QPushButton::clicked, this, [this] { run([this] { form_.cmdNy_Click(); }); });
    // On the light face, in a style that draws them light too.
    QStyle* buttonStyle = buttonStyleForLightFace(this);
    for (WrapButton* button : {c_.cmdOK, c_.cmdNy}) {
        // Neither button is a default button, so neither takes Return, which keyboard play uses;
        // StrongFocus lets both Tab and clicks focus them.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        if (buttonStyle)
            button->setStyle(buttonStyle);
    }
    // Tab goes from O.K. to New Game.
    setTabOrder(c_.cmdOK, c_.cmdNy);
}

void MainWindow::buildKeyboard()
{
    // Play from the keyboard (digits, Backspace, Return) is PlayKeys'; these
    // are the keys that help a player along.
    addHelpKeys(
        this, [this] { run([this] { hint_.show(); }); },
        [this] {
            // Not through run: no Form1 handler is involved; mirror alone swaps the palette
            // pictures, and the other images follow them.
            brickNumbers_ = !brickNumbers_;
            mirror();
        });
}

void MainWindow::run(const std::function<void()>& handler)
{
    // The handler first, then mirror, so any Form1 change it makes reaches the widgets before
    // control returns to Qt.
    handler();
    mirror();
}

void MainWindow::mirror()
{
    const Form1& f = form_;
    // The palette carries the pictures; every other image takes its picture from there.
    auto pictureOf = [this](const Image& image) {
        // Copies the palette button's current picture, numbered or not; a shared picture keeps its
        // cacheKey, so setPicture skips repainting it.
        return image.picture ? c_.ImgBriker[*image.picture]->picture() : QImage();
    };
    // Returns whether the view changed; only then is its accessible name worked out anew.
    auto showImage = [](auto* view, const Image& image, const QImage& picture) {
        // Computed first, so setPicture runs whatever the visibility does; the || below would
        // otherwise skip it.
        const bool pictureChanged = view->setPicture(picture);
        return showVisibility(view, image.visible) || pictureChanged;
    };
    auto nameOf = [](const Image& image) { return image.picture ? brickName(*image.picture) : QString(); };

    // Palette first: the loops below copy their pictures from these buttons.
    for (int k = 0; k < kBrickKinds; ++k) {
        const Image& image = f.ImgBriker[k];
        if (showImage(c_.ImgBriker[k], image,
                      image.picture ? brickPicture(*image.picture, brickNumbers_) : QImage()))
            describe(c_.ImgBriker[k], nameOf(image), nameOf(image));
    }
    // A board cell's name gives its position and brick; its tooltip gives the brick alone.
    for (int i = 0; i < kBoardCells; ++i)
        if (showImage(c_.imgBrix[i], f.imgBrix[i], pictureOf(f.imgBrix[i])))
            describe(c_.imgBrix[i], boardCellName(i, f.imgBrix[i].picture), nameOf(f.imgBrix[i]));
    for (int p = 0; p < kCodeLength; ++p) {
        const Image& image = f.imgFind[p];
        // The code stays a secret to assistive technology and on hover as
        // well until it is shown.
        if (showImage(c_.imgFind[p], image, pictureOf(image))) {
            // A hidden brick is told only while it is visible and has a picture.
            const bool shown = image.visible && image.picture;
            describe(c_.imgFind[p],
                     shown ? QStringLiteral("hidden brick %1: %2").arg(p + 1).arg(nameOf(image))
                           : QStringLiteral("hidden brick %1").arg(p + 1),
                     shown ? nameOf(image) : QString());
        }
    }
    if (showImage(c_.imgValgt, f.imgValgt, pictureOf(f.imgValgt)))
        describe(c_.imgValgt, nameOf(f.imgValgt), nameOf(f.imgValgt));

    // Every label every time; showLabel sets only what differs.
    for (int r = 0; r < kRows; ++r)
        showLabel(c_.lblBr[r], f.lblBr[r]);
    showLabel(c_.lblAntal, f.lblAntal);

    // keys_ is still null during the constructor's first mirror.
    if (keys_)
        keys_->sync();
    // Enabled state and menu ticks are set only where they differ from Form1.
    if (c_.cmdOK->isEnabled() != f.cmdOK.enabled)
        c_.cmdOK->setEnabled(f.cmdOK.enabled);
    if (c_.cmdNy->isEnabled() != f.cmdNy.enabled)
        c_.cmdNy->setEnabled(f.cmdNy.enabled);
    for (int k = 0; k < kLevels; ++k)
        if (c_.mnuLevel[k]->isChecked() != f.mnuLevel[k].checked)
            c_.mnuLevel[k]->setChecked(f.mnuLevel[k].checked);
}

} // namespace tessaro
