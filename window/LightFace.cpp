/*
 * Builds a fixed light palette from a table of role colours, and picks Fusion for push buttons
 * when the application's own style is dark. The palette gives the Active and Inactive groups one
 * colour per role and the Disabled group its own. Darkness is judged from the lightness of the
 * style's standard Button colour.
 */
#include "LightFace.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace tessaro {

QPalette lightFacePalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb colour;
        QRgb disabled;
    };
    // Each role's normal colour and its disabled colour, as ARGB; PlaceholderText alone is
    // half-transparent.
    static constexpr Role kRoles[] = {
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    };
    QPalette palette;
    for (const Role& r : kRoles) {
        const QColor colour = QColor::fromRgba(r.colour);
        palette.setColor(QPalette::Active, r.role, colour);
        palette.setColor(QPalette::Inactive, r.role, colour);
        // Active and Inactive share one colour, so the window looks the same whether or not it has
        // the focus.
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

QStyle* buttonStyleForLightFace(QWidget* owner)
{
    const QColor ownButton = QApplication::style()->standardPalette().color(QPalette::Button);
    // Lightness runs 0 to 255; a face at 128 or more counts as light (0xefefef gives 239), and the
    // desktop style stays.
    if (ownButton.lightness() >= 128)
        return nullptr;
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // QStyleFactory returns null for a style it cannot create, and null then comes back. With the
    // owner as parent, the style is deleted along with it.
    if (fusion)
        fusion->setParent(owner);
    return fusion;
}

} // namespace tessaro
