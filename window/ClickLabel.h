#pragma once

// A result label: its caption, left-aligned and centred in height, drawn as
// a plain text label draws it, in the label's text colour. It is clicked as
// any button is, by the mouse, by Space while it has the focus, and by
// assistive technology; only a screen reader's focus reaches it, and the
// focus changes nothing drawn.

#include <QAbstractButton>

namespace tessaro {

class ClickLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    // Where the caption sits.
    static constexpr Qt::Alignment alignment() { return Qt::AlignLeft | Qt::AlignVCenter; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessaro
