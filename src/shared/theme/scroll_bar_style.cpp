/*
 * Lays out, hit-tests and paints scroll bars, and passes other controls on to the base style. The
 * geometry comes from one place, subControlRect(): hit testing and painting both ask it for their
 * rectangles, so the handle that is drawn is also the one that takes the pointer. Painting then
 * fills that handle strip by strip, in a colour looked up from the widget each time.
 */
#include "shared/theme/scroll_bar_style.h"

#include "shared/theme/strip_painting.h"
#include "shared/theme/velmora_tokens.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace velmora {

ScrollBarStyle::ScrollBarStyle(QObject* parent)
{
    // QProxyStyle's constructor takes a base style, not a parent object, so the owner is set here.
    setParent(parent);
}

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return kExtent;
    case PM_ScrollBarSliderMin:
        return kHandleMinimum;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl part, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);
    // The margin comes off all four sides: an extent of 10 leaves a track 6 across, and the handle
    // stops 2 short of either end.
    const QRect track = bar->rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = qMax(0, horizontal ? track.width() : track.height());
    // The handle stands for the shown page within the whole, never shorter than its minimum.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    // With a length of 300, a page of 200 and a range of 800, the handle is 200 * 300 / 1000 = 60.
    // With nothing to scroll it fills the track. The 64-bit product cannot overflow on a very long
    // document.
    int handle = range > 0 ? int(qint64(bar->pageStep) * length / (range + bar->pageStep)) : length;
    // In a track shorter than the minimum, the inner qMin lowers the lower bound to the length, so
    // the bounds never cross.
    handle = qBound(qMin(kHandleMinimum, length), handle, length);
    // The handle's start moves within the length it leaves free: 300 - 60 = 240 here, so halfway
    // through the range it starts at 120.
    const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                              length - handle, bar->upsideDown);
    const auto along = [&](int from, int size) {
        return horizontal ? QRect(track.left() + from, track.top(), size, track.height())
                          : QRect(track.left(), track.top() + from, track.width(), size);
    };
    switch (part) {
    case SC_ScrollBarGroove:
        return track;
    case SC_ScrollBarSlider:
        return along(start, handle);
    case SC_ScrollBarSubPage:
        return along(0, start);
    case SC_ScrollBarAddPage:
        return along(start + handle, length - start - handle);
    default: // no arrow buttons, nothing else
        return {};
    }
}

QStyle::SubControl ScrollBarStyle::hitTestComplexControl(ComplexControl control,
                                                         const QStyleOptionComplex* option,
                                                         const QPoint& position,
                                                         const QWidget* widget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::hitTestComplexControl(control, option, position, widget);
    // These three parts cover the track end to end, so the groove needs no test of its own. A
    // point in the margin around the track hits none of them.
    for (const SubControl part : {SC_ScrollBarSlider, SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
        if (subControlRect(control, option, part, widget).contains(position))
            return part;
    }
    return SC_None;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    const QColor colour = withOpacity(velmoraTokens(widget).textMuted, 0.45);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    // Only the handle's ends are round: a strip between them is a plain rectangle, filled as one.
    // (Rasterising the whole rounded outline again for every strip of a long handle made the bar
    // a twentieth of a long record's first frame.)
    const QRectF shape(handle);
    // Shortened at top and bottom only, which suits a vertical handle. A horizontal one, 6 high,
    // is left with no height here, so its strips take the rounded path.
    const QRectF straight = shape.adjusted(0, kHandleRadius, 0, -kHandleRadius);
    paintInStrips(*painter, handle, [&] {
        // The clip is the current strip, so filling the whole shape paints just that strip's rows.
        if (straight.contains(painter->clipBoundingRect()))
            painter->fillRect(shape, colour);
        else
            painter->drawRoundedRect(shape, kHandleRadius, kHandleRadius);
    });
    painter->restore();
}

} // namespace velmora

#include "moc_scroll_bar_style.cpp"
