#include "shared/theme/velmora_tokens.h"

#include <algorithm>
#include <QApplication>
#include <QWidget>

namespace velmora {

namespace {
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}
} // namespace

bool VelmoraTokens::isDark() const
{
    return this == &dark();
}

QColor VelmoraTokens::inputOutline() const
{
    return withOpacity(textMuted, isDark() ? 0.55 : 0.85);
}

QColor VelmoraTokens::pageGround() const
{
    const auto byLightness = [](const QColor& a, const QColor& b) {
        return a.lightnessF() < b.lightnessF();
    };
    const QColor worst =
        isDark()
            ? *std::max_element(backgroundColors.cbegin(), backgroundColors.cend(), byLightness)
            : *std::min_element(backgroundColors.cbegin(), backgroundColors.cend(), byLightness);
    // The neutral circle (the last) lies over the content, greying the light page and lighting the
    // dark one; the red ones lie at the window's corners, behind the frame.
    return blobColors.isEmpty() ? worst : blend(worst, blobColors.constLast());
}

QColor VelmoraTokens::glassLayer() const
{
    if (glassGradient.isEmpty())
        return Qt::transparent;
    const auto byOpacity = [](const QColor& a, const QColor& b) { return a.alphaF() < b.alphaF(); };
    return isDark() ? *std::max_element(glassGradient.cbegin(), glassGradient.cend(), byOpacity)
                    : *std::min_element(glassGradient.cbegin(), glassGradient.cend(), byOpacity);
}

QColor VelmoraTokens::glassGround() const
{
    return blend(pageGround(), glassLayer());
}

const VelmoraTokens& VelmoraTokens::light()
{
    static const VelmoraTokens tokens{
        {argb(0xFFFFFFFF), argb(0xFFF8F8F8), argb(0xFFFFECEC)},
        {argb(0x4DFF1F1F), argb(0x26D90000), argb(0x1A000000)},
        {argb(0xD9FFFFFF), argb(0x8FFFFFFF), argb(0x4DFFFFFF)},
        argb(0xCCFFFFFF),
        argb(0xFF090909),
        argb(0xFF303030),
        argb(0xFF6B6B6B),
        argb(0xFFE50914),
        argb(0x1FE50914),
        argb(0x14E50914),
        {BoxShadow{argb(0x18000000), QPointF(0, 18), 42, 0}},
    };
    return tokens;
}

const VelmoraTokens& VelmoraTokens::dark()
{
    static const VelmoraTokens tokens{
        {argb(0xFF111111), argb(0xFF070707), argb(0xFF000000)},
        {argb(0x4DE50914), argb(0x26FF3434), argb(0x1AFFFFFF)},
        {argb(0x24FFFFFF), argb(0x12FFFFFF), argb(0x08FFFFFF)},
        argb(0x33FFFFFF),
        argb(0xFFFFFFFF),
        argb(0xFFE8E8E8),
        argb(0xFFAAAAAA),
        argb(0xFFFF202B),
        argb(0x33FF202B),
        argb(0x1FFFFFFF),
        {BoxShadow{argb(0xB3000000), QPointF(0, 18), 52, 0}},
    };
    return tokens;
}

QColor shownOnWindow(const QWidget* widget)
{
    if (!widget)
        return QApplication::palette().color(QPalette::Window);
    // A style sheet's translucent background (a tinted box) lands in the window role too, and is
    // handed down to what the box holds; it says nothing of the page under it. Above it, a widget
    // that set no window colour of its own shows the application's: asked directly, since during a
    // theme change its own palette may not have heard of the new one yet.
    QColor window = widget->palette().color(QPalette::Window);
    for (const QWidget* above = widget->parentWidget(); window.alpha() != 255 && above;
         above = above->parentWidget()) {
        window = above->palette().isBrushSet(QPalette::Active, QPalette::Window)
                     ? above->palette().color(QPalette::Window)
                     : QApplication::palette(above).color(QPalette::Window);
    }
    return window.alpha() == 255 ? window : QApplication::palette(widget).color(QPalette::Window);
}

const VelmoraTokens& velmoraTokens(const QWidget* widget)
{
    // The brand theme's window colour is near-black in the dark theme and near-white in the light
    // one, so the palette a widget inherits tells which tokens apply.
    if (widget && shownOnWindow(widget).lightness() < 128)
        return VelmoraTokens::dark();
    return VelmoraTokens::light();
}

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QColor blend(const QColor& base, const QColor& overlay)
{
    const qreal a = overlay.alphaF();
    return QColor::fromRgbF(base.redF() * (1 - a) + overlay.redF() * a,
                            base.greenF() * (1 - a) + overlay.greenF() * a,
                            base.blueF() * (1 - a) + overlay.blueF() * a, base.alphaF());
}

} // namespace velmora
