/*
 * Works out the colour behind a widget and fits text colours to it. Widgets register their fill as
 * a dynamic property; shownGround() blends those fills and the glass panels from the window
 * inward, and the two readable functions pass the result to readableInk().
 */
#include "shared/widgets/shown_ground.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/glass_surface.h"

#include <QVariant>
#include <QWidget>

namespace velmora::shown_ground_detail {

// The fill, as a property: any widget may paint one, whatever its class.
struct PaintedFillHolder {
    PaintedFill fill;
};

} // namespace velmora::shown_ground_detail

Q_DECLARE_METATYPE(velmora::shown_ground_detail::PaintedFillHolder)

namespace velmora {

namespace {
constexpr char kPaintedFillProperty[] = "velmoraPaintedFill";
using shown_ground_detail::PaintedFillHolder;
} // namespace

void setPaintedFill(QWidget* widget, PaintedFill fill)
{
    // An invalid QVariant removes the property, so shownGround() never calls an empty function.
    widget->setProperty(kPaintedFillProperty,
                        fill ? QVariant::fromValue(PaintedFillHolder{std::move(fill)})
                             : QVariant());
}

QColor shownGround(const QWidget* widget)
{
    const VelmoraTokens& tokens = velmoraTokens(widget);
    // Outermost first, since each layer is blended over the one before; the walk ends at the
    // window, leaving out whatever a dialog's parent paints.
    QList<const QWidget*> holders;
    for (const QWidget* holder = widget; holder;
         holder = holder->isWindow() ? nullptr : holder->parentWidget())
        holders.prepend(holder);
    QColor ground = tokens.pageGround();
    for (const QWidget* holder : std::as_const(holders)) {
        // A panel's glass comes before its own registered fill, which lies on top of it.
        if (const auto* glass = qobject_cast<const GlassSurface*>(holder))
            ground = glass->isSolid() ? GlassSurface::solidBase(glass)
                                      : blend(ground, tokens.glassLayer());
        const QVariant fill = holder->property(kPaintedFillProperty);
        if (fill.isValid())
            ground = blend(ground, fill.value<PaintedFillHolder>().fill(tokens));
    }
    return ground;
}

QColor readableOn(const QColor& tone, const QWidget* widget, qreal least)
{
    return readableInk(tone, shownGround(widget), least);
}

QColor readableOnFill(const QColor& tone, const QColor& fill, const QWidget* widget, qreal least)
{
    return readableInk(tone, blend(shownGround(widget), fill), least);
}

} // namespace velmora
