#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// The one look of a filled control, whatever its class (the brand's filled button, the frame's
// icon buttons, a review's decision, a chosen segment): its fill (the accent or the action's own
// colour), moved away from its ink while lit (hovered or focused) and further while pressed, and
// one ink for its label and icon alike, white or black by the readable rule (filledInk).
// Disabled, it gives up its colour for a muted grey tint, its label and icon in the muted grey
// that reads on it.
struct FilledLook {
    QColor fill;
    QColor border;
    QColor ink;
};

// The look of `control` filled with `base` in its state: enabled, pressed, lit.
FilledLook filledLook(const QWidget* control, const QColor& base, bool enabled, bool pressed,
                      bool lit);

} // namespace velmora
