#pragma once

#include <optional>
#include <QColor>

class QWidget;

namespace velmora {

// The one look of a secondary action beside the screen's primary one (the brand's outlined
// button): an accent outline, the label and icon in the accent at 4.5:1 on what lies behind the
// button, a faint accent tint while hovered or focused and a stronger one while pressed; faded
// when disabled. Shared by every outlined button of the kit, whatever its class.
struct OutlinedLook {
    static constexpr qreal kBorderWidth = 1.2;

    std::optional<QColor> fill;
    QColor border;
    QColor ink;
};

// The look of an outlined `button` in its state: enabled, pressed, lit (hovered or focused).
// `tone` draws it in that hue instead of the accent (an action whose colour says what it does):
// tinted as the accent is, its label at 4.5:1 and its outline at 3:1 on what lies behind it.
OutlinedLook outlinedLook(const QWidget* button, bool enabled, bool pressed, bool lit,
                          const std::optional<QColor>& tone = std::nullopt);

} // namespace velmora
