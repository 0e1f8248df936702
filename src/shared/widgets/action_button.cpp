#include "shared/widgets/action_button.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/filled_look.h"
#include "shared/widgets/kit_animation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/outlined_look.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QtMath>

namespace velmora {

namespace {
constexpr int kIconButtonSize = 42;
constexpr int kIconButtonGlyph = 24;
// A disabled tinted button: faded, its colours kept.
constexpr qreal kDisabledTintOpacity = 0.45;

// The measures of a button with a label, at the regular size or compact.
struct Measures {
    int paddingH;
    int paddingV;
    int minHeight;
    int iconSize;
    int spinnerSize;
    int iconGap;
    qreal radius;
    qreal labelPixels;
    // Room below the painted button for its elevation shadow; none: no shadow.
    int shadowRoom;
};

constexpr Measures kRegular{18, 12, 48, 18, 20, 8, 14, 14, 2};
constexpr Measures kCompact{16, 8, 36, 17, 17, 7, 12, 13.5, 0};

const Measures& measuresOf(bool compact)
{
    return compact ? kCompact : kRegular;
}

QFont labelFont(const QWidget* widget, const Measures& measures)
{
    return fontWithPixelSize(widget->font(), measures.labelPixels, QFont::Bold);
}

// What a button paints under its icon and label: each part optional.
struct BodyLook {
    std::optional<QColor> shadow;
    std::optional<QColor> fill;
    std::optional<QColor> border;
    qreal borderWidth = 0;
    qreal radius = kRegular.radius;
};

void paintBody(QPainter& painter, const QRectF& body, const BodyLook& look)
{
    QPainterPath shape;
    shape.addRoundedRect(body, look.radius, look.radius);
    if (look.shadow) {
        QPainterPath shadow;
        shadow.addRoundedRect(body.translated(0, 1.5), look.radius, look.radius);
        painter.fillPath(shadow, *look.shadow);
    }
    if (look.fill)
        painter.fillPath(shape, *look.fill);
    if (look.border) {
        // Drawn inside the body, as the kit's other outlined buttons draw theirs: a stroke
        // centred on the body's whole-pixel edge would spread over two rows, paler in each.
        const qreal half = look.borderWidth / 2;
        QPainterPath outline;
        outline.addRoundedRect(body.adjusted(half, half, -half, -half), look.radius - half,
                               look.radius - half);
        painter.setPen(QPen(*look.border, look.borderWidth));
        painter.drawPath(outline);
    }
}

// The body of a button of `size` painted once into a picture of that size, kept in Qt's pixmap
// cache for every button alike; none when the cache cannot keep it.
std::optional<QPixmap> bodyPicture(QSize size, qreal scale, const QRectF& body,
                                   const BodyLook& look)
{
    // An absent part paints what a transparent one does: nothing.
    const auto colour = [](const std::optional<QColor>& color) -> qulonglong {
        return color ? qulonglong(color->rgba64()) : 0;
    };
    // One pass over one format: a key is made at every paint of every button.
    const QString key = QString::asprintf(
        "velmora.actionButtonBody:%dx%d@%g:%g,%g,%g,%g:%llx:%llx:%llx:%g:%g", size.width(),
        size.height(), scale, body.x(), body.y(), body.width(), body.height(), colour(look.shadow),
        colour(look.fill), colour(look.border), look.borderWidth, look.radius);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBody(painter, body, look);
    }
    if (!QPixmapCache::insert(key, picture))
        return std::nullopt;
    return picture;
}

} // namespace

ActionButton::ActionButton(const QString& label, Action onPressed, QWidget* parent)
    : QAbstractButton(parent)
    , m_onPressed(std::move(onPressed))
    , m_scaleAnimation(new KitAnimation(this))
    , m_spinner(new KitAnimation(this))
{
    setText(label);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    m_scaleAnimation->setDuration(kHoverAnimationMs);
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setHoverScale(value.toReal()); });
    m_spinner->setStartValue(0.0);
    m_spinner->setEndValue(1.0);
    m_spinner->setDuration(1400);
    m_spinner->setLoopCount(-1);
    connect(m_spinner, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onPressed && !m_loading)
            m_onPressed();
    });
    updateInteractivity();
}

ActionButton::~ActionButton() = default;

void ActionButton::setOnPressed(Action onPressed)
{
    m_onPressed = std::move(onPressed);
    updateInteractivity();
}

void ActionButton::setLook(Look look)
{
    m_look = look;
    update();
}

void ActionButton::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

void ActionButton::setTone(std::optional<QColor> tone)
{
    m_tone = std::move(tone);
    update();
}

void ActionButton::setOutlineColor(const QColor& color)
{
    m_outlineColor = color;
    update();
}

void ActionButton::setCompact(bool compact)
{
    m_compact = compact;
    updateGeometry();
    update();
}

void ActionButton::setIconName(const QString& name)
{
    m_iconName = name;
    updateGeometry();
    update();
}

void ActionButton::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    updateSpinner();
    updateInteractivity();
    updateGeometry(); // the spinner takes other room than the icon
    update();
}

void ActionButton::updateSpinner()
{
    // A hidden button paints nothing; its spinner would only keep the event loop awake.
    if (m_loading && isVisible()) {
        if (m_spinner->state() != QAbstractAnimation::Running)
            m_spinner->start();
    } else {
        m_spinner->stop();
    }
}

bool ActionButton::isAnimating() const
{
    return m_scaleAnimation->state() == QAbstractAnimation::Running
           || m_spinner->state() == QAbstractAnimation::Running;
}

void ActionButton::setExpand(bool expand)
{
    m_expand = expand;
    setSizePolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

void ActionButton::setGrowsOnHover(bool grows)
{
    m_growsOnHover = grows;
    updateGeometry();
    animateScale();
}

void ActionButton::setHoverScale(qreal scale)
{
    m_hoverScale = scale;
    update();
}

void ActionButton::updateInteractivity()
{
    setEnabled(hasAction() && !m_loading);
    // The click cursor follows the action, so a loading button still shows it.
    setCursor(hasAction() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    animateScale();
}

void ActionButton::animateScale()
{
    const qreal target = (m_growsOnHover && m_hovered && hasAction()) ? kHoverScale : 1.0;
    if (qFuzzyCompare(m_scaleAnimation->endValue().toReal(), target)
        && m_scaleAnimation->state() == QAbstractAnimation::Running)
        return;
    m_scaleAnimation->stop();
    if (qFuzzyCompare(m_hoverScale, target))
        return;
    m_scaleAnimation->setStartValue(m_hoverScale);
    m_scaleAnimation->setEndValue(target);
    m_scaleAnimation->start();
}

QSize ActionButton::sizeHint() const
{
    if (isIconOnly())
        return {kIconButtonSize + 2, kIconButtonSize + kRegular.shadowRoom + 2};
    const Measures& measures = measuresOf(m_compact);
    const OneLineTextMetrics::Extent label =
        m_labelMetrics.measure(labelFont(this, measures), text());
    // The label's exact advance, rounded up: a rounded-down width would cut its last letter.
    const int body = qCeil(2 * measures.paddingH + label.exactAdvance + leadingWidth());
    const int height = qMax(measures.minHeight, 2 * measures.paddingV + label.height);
    // Growth room: the button may be drawn 1.5 % larger while hovered. The painted body is what
    // is left of the width once the room for that width is taken, so the room is found for the
    // whole width, not for the body alone.
    int width = body + 2 * growthRoom(body);
    while (width - 2 * growthRoom(width) < body)
        ++width;
    return {width, height + measures.shadowRoom + 2};
}

QSize ActionButton::minimumSizeHint() const
{
    return sizeHint();
}

int ActionButton::growthRoom(int width) const
{
    return m_growsOnHover ? qCeil(width * (kHoverScale - 1) / 2) + 1 : 1;
}

QRectF ActionButton::bodyRect() const
{
    const int growth = growthRoom(width());
    const int shadowRoom = isIconOnly() ? kRegular.shadowRoom : measuresOf(m_compact).shadowRoom;
    return QRectF(rect()).adjusted(growth, 1, -growth, -1 - shadowRoom);
}

qreal ActionButton::leadingWidth() const
{
    const Measures& measures = measuresOf(m_compact);
    if (m_loading)
        return measures.spinnerSize + measures.iconGap;
    return m_iconName.isEmpty() ? 0 : measures.iconSize + measures.iconGap;
}

qreal ActionButton::shownLeadingWidth() const
{
    const qreal leading = leadingWidth();
    if (m_loading || leading == 0)
        return leading;
    // Narrower than its label and icon, the button gives up the icon before cutting the label:
    // the words say what it does, the icon only repeats it.
    const Measures& measures = measuresOf(m_compact);
    const qreal room = bodyRect().width() - 2 * measures.paddingH;
    const qreal label = m_labelMetrics.measure(labelFont(this, measures), text()).exactAdvance;
    return label + leading <= room + 1 ? leading : 0;
}

qreal ActionButton::labelWidth() const
{
    const Measures& measures = measuresOf(m_compact);
    return qMin(m_labelMetrics.measure(labelFont(this, measures), text()).exactAdvance,
                bodyRect().width() - 2 * measures.paddingH - shownLeadingWidth());
}

QString ActionButton::shownText() const
{
    if (isIconOnly())
        return {};
    const QFont font = labelFont(this, measuresOf(m_compact));
    const qreal room = labelWidth() + 1;
    // A label that fits is drawn whole; only one that does not is measured again to be cut.
    if (m_labelMetrics.measure(font, text()).exactAdvance <= room)
        return text();
    return QFontMetricsF(font).elidedText(text(), Qt::ElideRight, room);
}

QColor ActionButton::filledInk() const
{
    return velmora::filledInk(m_fillColor.isValid() ? m_fillColor : velmoraTokens(this).accent);
}

void ActionButton::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const Measures& measures = measuresOf(m_compact);
    QRectF body = bodyRect();
    if (isIconOnly()) {
        body = QRectF(0, 0, kIconButtonSize, kIconButtonSize);
        body.moveCenter(QRectF(rect()).adjusted(0, 0, 0, -kRegular.shadowRoom).center());
    }
    const QPointF centre = body.center();
    const bool enabled = isEnabled();
    const bool lit = m_hovered || hasFocus();
    BodyLook look;
    look.radius = measures.radius;
    QColor foreground;
    if (m_look == Look::Filled) {
        const FilledLook filled = filledLook(
            this, m_fillColor.isValid() ? m_fillColor : tokens.accent, enabled, isDown(), lit);
        // Elevation 1: a faint shadow just below the button, where it has room for one.
        if (enabled && (isIconOnly() || measures.shadowRoom > 0))
            look.shadow = QColor::fromRgbF(0, 0, 0, 0.16);
        look.fill = filled.fill;
        look.border = filled.border;
        look.borderWidth = 1;
        foreground = filled.ink;
    } else if (m_look == Look::Tinted) {
        // A pale fill of the action's own, lit and pressed as a filled one is; the hue's shade
        // that reads on it for the label and icon. Disabled, the whole button fades instead.
        look.fill = filledLook(this, m_fillColor.isValid() ? m_fillColor : tokens.accentFaint, true,
                               enabled && isDown(), enabled && lit)
                        .fill;
        if (m_outlineColor.isValid()) {
            look.border = m_outlineColor;
            look.borderWidth = 1;
        }
        foreground =
            readableInk(m_tone.value_or(tokens.accent), blend(shownGround(this), *look.fill));
        if (!enabled)
            painter.setOpacity(kDisabledTintOpacity);
    } else {
        // No fill of its own: the surface it sits on shows, tinted while pressed or hovered. A
        // text button is the outlined look without its outline.
        const OutlinedLook outlined = outlinedLook(this, enabled, isDown(), lit, m_tone);
        look.fill = outlined.fill;
        if (m_look == Look::Outlined) {
            look.border = outlined.border;
            look.borderWidth = OutlinedLook::kBorderWidth;
        }
        foreground = outlined.ink;
    }
    if (qFuzzyCompare(m_hoverScale, 1.0)) {
        // At rest the body is a picture shared by every button of its size and look: a row of
        // tiles shows many alike, and rasterising their outlines was most of their painting.
        if (const auto picture = bodyPicture(size(), devicePixelRatioF(), body, look))
            painter.drawPixmap(QPointF(0, 0), *picture);
        else
            paintBody(painter, body, look);
    } else {
        painter.translate(centre);
        painter.scale(m_hoverScale, m_hoverScale);
        painter.translate(-centre);
        paintBody(painter, body, look);
    }

    if (isIconOnly()) {
        const QRectF glyph(centre.x() - kIconButtonGlyph / 2.0, centre.y() - kIconButtonGlyph / 2.0,
                           kIconButtonGlyph, kIconButtonGlyph);
        if (m_loading)
            ProgressSpinner::paintArc(painter, glyph.adjusted(2, 2, -2, -2),
                                      m_spinner->currentValue().toReal(), foreground, 2);
        else
            paintMaterialIcon(painter, glyph, m_iconName, foreground, kIconButtonGlyph);
        return;
    }

    const bool hasLeading = shownLeadingWidth() > 0;
    const qreal leadingSize = m_loading ? measures.spinnerSize : measures.iconSize;
    const qreal textWidth = labelWidth();
    const qreal contentWidth = textWidth + shownLeadingWidth();
    qreal x = centre.x() - contentWidth / 2;
    if (hasLeading) {
        const QRectF leading(x, centre.y() - leadingSize / 2, leadingSize, leadingSize);
        if (m_loading)
            ProgressSpinner::paintArc(painter, leading, m_spinner->currentValue().toReal(),
                                      foreground, 2);
        else
            paintMaterialIcon(painter, leading, m_iconName, foreground, measures.iconSize);
        x += leadingSize + measures.iconGap;
    }
    painter.setFont(labelFont(this, measures));
    painter.setPen(foreground);
    painter.drawText(QRectF(x, body.top(), textWidth + 1, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

void ActionButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    animateScale();
    update();
    QAbstractButton::enterEvent(event);
}

void ActionButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    animateScale();
    update();
    QAbstractButton::leaveEvent(event);
}

void ActionButton::showEvent(QShowEvent* event)
{
    updateSpinner();
    QAbstractButton::showEvent(event);
}

void ActionButton::hideEvent(QHideEvent* event)
{
    updateSpinner();
    // A button hidden under the mouse (its dialog closed, its page left) hears no leave; shown
    // again it starts at rest, not grown and lit for a pointer that is long gone.
    m_hovered = false;
    m_scaleAnimation->stop();
    m_hoverScale = 1.0;
    QAbstractButton::hideEvent(event);
}

void ActionButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QAbstractButton::changeEvent(event);
}

void ActionButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_action_button.cpp"
