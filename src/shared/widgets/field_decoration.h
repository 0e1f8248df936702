#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;
class QWidget;

namespace velmora {

// The state an input decoration is drawn in.
struct FieldDecorationState {
    QString label;
    bool focused = false;
    bool hasError = false;
    bool enabled = true;
    // 0 while the label rests where the text goes, 1 once it has floated onto the outline.
    qreal floatProgress = 0;
    // Where the resting label starts and the vertical centre of the first text line.
    qreal restingLabelX = 16;
    qreal restingLabelCentreY = 28;
};

// The input decoration of the brand theme shared by text and drop-down fields: a fill of the
// glass border colour at 22 %, an outline of radius 14 (muted grey at rest, the accent, 1.5 wide,
// while focused; the error colour with an error) and the label, which floats onto the outline with
// a gap cut for it.
class FieldDecoration final {
public:
    static constexpr qreal kRadius = 14;
    static constexpr qreal kFloatingLabelX = 14;
    static constexpr qreal kRestingLabelSize = 16;
    static constexpr qreal kFloatingLabelSize = 12;
    // A field's value (typed, chosen from a list or picked as a date) in one type for every
    // field: `base` at 16 pixels, regular weight.
    static constexpr int kValuePixelSize = 16;
    static QFont valueFont(const QFont& base);

    FieldDecoration() = delete;
    static void paint(QPainter& painter, const QWidget* widget, const QRectF& box,
                      const FieldDecorationState& state);
};

} // namespace velmora
