#pragma once

#include "shared/widgets/one_line_text_metrics.h"

#include <functional>
#include <optional>
#include <QAbstractButton>
#include <QColor>

namespace velmora {

class KitAnimation;

// The one action-button look of the brand, painted: the accent fill in the kit's filled look
// (FilledLook: moved away from its ink while hovered or focused and further while pressed, a muted
// grey when disabled), an optional leading icon or a spinner while loading, and the label in bold,
// icon and label in the fill's one ink. Filled, tinted, outlined and text buttons all use it, at
// the regular size or compact.
//
// The button is enabled while it has an action and is not loading; the action runs on click (the
// `clicked` signal is emitted as well). Without a label it is a square icon button of 42 × 42.
class ActionButton : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionButton)
    Q_PROPERTY(qreal hoverScale READ hoverScale WRITE setHoverScale)

public:
    using Action = std::function<void()>;
    // Filled: the accent fill with the label on it. Tinted: a pale fill of the action's own
    // (setFillColor) with the label and icon in its hue (setTone), for a decision beside a filled
    // one ("Ödemeyi Reddet" red on a light red); faded while disabled. Outlined: an accent outline
    // with the label in the accent, for an action beside the screen's primary one. Text: the
    // label in the accent alone, for the least of a row's actions. The last two may take a tone
    // instead (setTone).
    enum class Look { Filled, Tinted, Outlined, Text };

    explicit ActionButton(const QString& label = {}, Action onPressed = {},
                          QWidget* parent = nullptr);
    ~ActionButton() override;

    void setOnPressed(Action onPressed);
    bool hasAction() const { return static_cast<bool>(m_onPressed); }

    // A Material icon name; empty for none.
    void setIconName(const QString& name);
    QString iconName() const { return m_iconName; }

    void setLook(Look look);
    Look look() const { return m_look; }
    // The colour a filled button is in instead of the accent (a red or green confirmation), or a
    // tinted button's pale fill; invalid for the accent (the faint accent for a tinted one).
    void setFillColor(const QColor& color);
    QColor fillColor() const { return m_fillColor; }
    // The hue a tinted, outlined or text button (an icon-only one too) draws its label, icon and
    // outline in instead of the accent, for an action whose colour says what it does (a green
    // "link", a red "remove"): at each paint, its nearest shade that reads on what lies behind its
    // label in the current theme. None for the accent; a filled button takes its colour from
    // setFillColor.
    void setTone(std::optional<QColor> tone);
    std::optional<QColor> tone() const { return m_tone; }
    // The outline a tinted button draws round its fill (a light red round white); invalid for
    // none.
    void setOutlineColor(const QColor& color);
    // Compact: 38 high, with a 13.5-pixel label, a 17-pixel icon and no shadow, for a decision
    // inside a card or a dialog's footer beside the kit's small text buttons.
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    // The ink of an enabled filled button's label and icon: white where it reads at 4.5:1 on the
    // fill (the accent or the caller's colour), else black (filledInk).
    QColor filledInk() const;

    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }

    // Stretches the button over the full available width.
    void setExpand(bool expand);
    bool expands() const { return m_expand; }

    // Whether the button grows slightly while the mouse is over it (only with an action).
    void setGrowsOnHover(bool grows);
    bool isHovered() const { return m_hovered; }
    qreal hoverScale() const { return m_hoverScale; }
    // Whether the hover growth or the loading spinner is animating (neither runs while hidden).
    bool isAnimating() const;

    // The label as it is drawn at the current width: a button narrower than its size hint drops
    // its icon first, then cuts the label with "…".
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr qreal kHoverScale = 1.015;
    static constexpr int kHoverAnimationMs = 160;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHoverScale(qreal scale);
    void updateInteractivity();
    void animateScale();
    // Runs the spinner only while loading and on screen.
    void updateSpinner();
    bool isIconOnly() const { return text().isEmpty() && !m_iconName.isEmpty(); }
    // Room on each side for the hover growth, for a button of `width`.
    int growthRoom(int width) const;
    // The painted button (without its growth and shadow room) at the current size.
    QRectF bodyRect() const;
    // The width of the icon or spinner before the label and the gap after it; 0 without one.
    qreal leadingWidth() const;
    // The leading icon's room as drawn: none when the label would otherwise be cut.
    qreal shownLeadingWidth() const;
    // The width the label is drawn in at the current size.
    qreal labelWidth() const;

    Action m_onPressed;
    QString m_iconName;
    Look m_look = Look::Filled;
    QColor m_fillColor;
    std::optional<QColor> m_tone;
    QColor m_outlineColor;
    bool m_compact = false;
    bool m_loading = false;
    bool m_expand = false;
    bool m_growsOnHover = false;
    bool m_hovered = false;
    qreal m_hoverScale = 1.0;
    KitAnimation* m_scaleAnimation;
    KitAnimation* m_spinner;
    mutable OneLineTextMetrics m_labelMetrics;
};

} // namespace velmora
