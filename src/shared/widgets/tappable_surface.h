#pragma once

#include "shared/widgets/glass_surface.h"

#include <functional>

namespace velmora {

// A glass panel that is one button as a whole (a card that opens its record, a tile, a figure
// that filters, one of a set of option cards): a left click pressed and released on it, or Enter
// or Space while it has the focus, emits `tapped`. Under the pointer it lays a faint accent ink
// over the glass, pressed a stronger one, and with the focus from the keyboard it is outlined in
// the accent just inside its edge. Screen readers read it as a button named after its accessible
// name (or its visible texts), whose press action taps it. A panel that is not tappable (an
// archived card, a figure without an action) takes no focus and no press, shows no ink and is read
// as a plain group.
//
// A checkable surface is one of a set of choices, the checkable surfaces of its parent: a tap
// checks it and unchecks the one checked before, the arrow keys move the focus to the neighbouring
// choice (and check it when this one was checked), and screen readers read a radio button with
// its checked state.
class TappableSurface : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TappableSurface)

public:
    // A colour read when the panel is painted, so that it follows a theme switch.
    using Ink = std::function<QColor(const QWidget*)>;

    explicit TappableSurface(int padding = 16, qreal radius = 18, QWidget* parent = nullptr);

    void setTappable(bool tappable);
    bool isTappable() const { return m_tappable; }
    // Emits `tapped` as a click does, when the panel is tappable and enabled; a checkable one is
    // checked first.
    void tap();

    void setCheckable(bool checkable);
    bool isCheckable() const { return m_checkable; }
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

    // Under the pointer, or holding the focus: what a card's own highlight (a glow) shows.
    bool isHighlighted() const { return m_highlighted; }
    bool isPressed() const { return m_pressed; }

    // The corners of the ink, the tint and the focus outline; the panel's own by default.
    void setWellRadius(qreal radius);

    // A tint over the panel and an outline on its edge (a chosen card, a tile in a tone); an
    // empty ink paints nothing of that part. None by default.
    void setTint(Ink fill, Ink border, qreal borderWidth = 1.5);
    // The same in fixed colours; an invalid colour paints nothing of that part.
    void setTint(const QColor& fill, const QColor& border, qreal borderWidth = 1.5);

signals:
    void tapped();
    void toggled(bool checked);
    void highlightChanged(bool highlighted);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setPressed(bool pressed);
    void updateHighlight();
    bool acts() const { return m_tappable && isEnabled(); }
    // The checkable surface beside this one among its parent's, in `forward` order or back.
    TappableSurface* neighbouringChoice(bool forward) const;

    bool m_tappable = true;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_highlighted = false;
    // The focus came from the keyboard: the outline shows it (a click's focus shows none).
    bool m_keyboardFocus = false;
    qreal m_wellRadius = -1;
    Ink m_fill;
    Ink m_border;
    qreal m_borderWidth = 0;
};

} // namespace velmora
