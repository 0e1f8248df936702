/*
 * Measures contrast between colours and derives inks, tints and fill shades from it. The ink
 * functions first reduce their colours to opaque 8-bit values, so the contrast they test is that
 * of the colours as painted. A control's hover and press shades depend on the ink chosen for its
 * resting fill.
 */
#include "shared/theme/readable_ink.h"

#include <cmath>

namespace velmora {

namespace {

// A hair above the minimum asked, so that the painter's rounding of the tint never takes a text
// under it.
constexpr qreal kInkMargin = 0.1;
constexpr int kInkSteps = 100;

qreal linearChannel(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share)
        .toRgb();
}

// The colour as it is painted: opaque and in 8 bits a channel.
QColor opaque8(const QColor& color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

qreal relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
           + 0.0722 * linearChannel(rgb.blueF());
}

qreal contrastRatio(const QColor& a, const QColor& b)
{
    const qreal la = relativeLuminance(a);
    const qreal lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor paintedTint(const QColor& color, qreal opacity, const QColor& page)
{
    const QColor rgb = color.toRgb();
    const QColor base = page.toRgb();
    // The colour's own alpha counts too: half-transparent black at opacity 0.5 gives a = 0.25,
    // which leaves a white page at about 191 a channel.
    const qreal a = rgb.alphaF() * opacity;
    return opaque8(QColor::fromRgbF(base.redF() * (1 - a) + rgb.redF() * a,
                                    base.greenF() * (1 - a) + rgb.greenF() * a,
                                    base.blueF() * (1 - a) + rgb.blueF() * a));
}

QColor readableInk(const QColor& tone, const QColor& background, qreal least)
{
    const qreal target = least + kInkMargin;
    const QColor start = opaque8(tone.toRgb());
    const QColor behind = opaque8(background.toRgb());
    if (contrastRatio(start, behind) >= target)
        return start;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor extreme =
        contrastRatio(black, behind) >= contrastRatio(white, behind) ? black : white;
    // The smallest step that reaches the target wins, which keeps the most of the tone. Each
    // candidate is rounded before it is measured, since rounding can shift the ratio.
    for (int step = 1; step < kInkSteps; ++step) {
        const QColor ink = opaque8(mixed(start, extreme, qreal(step) / kInkSteps));
        if (contrastRatio(ink, behind) >= target)
            return ink;
    }
    // The black and white ratios on one background multiply to 21, so the better one is at least
    // about 4.58: enough for 4.5 even where the margin's 4.6 is missed. A higher `least` may stay
    // unmet.
    return extreme;
}

QColor filledInk(const QColor& fill)
{
    const QColor white(Qt::white);
    const QColor behind = opaque8(fill.toRgb());
    return contrastRatio(white, behind) >= kReadableContrast ? white : QColor(Qt::black);
}

QColor filledStateFill(const QColor& fill, FillState state)
{
    if (state == FillState::Rest)
        return fill;
    // Away from the ink: darker under a white label, lighter under a black one.
    const bool whiteInk = filledInk(fill) == QColor(Qt::white);
    // Under a white label, a grey of 100 a channel goes to 90 when lit and 82 when pressed.
    const qreal share = state == FillState::Pressed ? 0.18 : 0.10;
    return mixed(fill, whiteInk ? QColor(Qt::black) : QColor(Qt::white), share);
}

} // namespace velmora
