#include "Frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

namespace tessaro {
namespace {

// The gap in the top edge is this much wider than the caption on each side.
constexpr int kCaptionGapMargin = 2;
// How far below the frame's top a style may set the caption. Further down
// (Plasma's Breeze sets it 6 pixels down), the board's first row, 16 pixels
// down, would cover it: there it goes up into the top edge.
constexpr int kCaptionDropAllowed = 1;

} // namespace

void Frame::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);

    QRect border = rect();
    QRect caption;
    int raised = 0; // how far the caption goes up from where the style sets it
    if (!title().isEmpty()) {
        caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        if (caption.top() > kCaptionDropAllowed) {
            raised = caption.top();
            caption.moveTop(0);
        }
        border.setTop(caption.center().y());
    }
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    if (!caption.isNull()) {
        // The caption sits in a gap of the top edge.
        painter.fillRect(caption.adjusted(-kCaptionGapMargin, 0, kCaptionGapMargin, 0), palette().window());
        option.subControls = QStyle::SC_GroupBoxLabel;
        painter.translate(0, -raised);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
}

} // namespace tessaro
