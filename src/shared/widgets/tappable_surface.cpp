#include "shared/widgets/tappable_surface.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Read as a button while the panel can be tapped, as a group otherwise. The role follows the
// panel instead of a new interface being made: a screen reader may hold the one it has.
class TappableSurfaceAccessible final : public QAccessibleWidget {
public:
    explicit TappableSurfaceAccessible(TappableSurface* surface)
        : QAccessibleWidget(surface, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        return surface()->isTappable() ? QAccessible::Button : QAccessible::Grouping;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        // Without a name of its own the panel is named after the texts it shows.
        QStringList shown;
        const QList<QLabel*> labels = surface()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->isVisibleTo(surface()) && !label->text().isEmpty())
                shown << label->text();
        }
        return shown.join(u", "_s);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (surface()->isTappable() && surface()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            surface()->tap();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TappableSurface* surface() const { return static_cast<TappableSurface*>(widget()); }
};

QAccessibleInterface* tappableSurfaceAccessible(const QString& className, QObject* object)
{
    if (className == u"velmora::TappableSurface" && object && object->isWidgetType())
        return new TappableSurfaceAccessible(static_cast<TappableSurface*>(object));
    return nullptr;
}

// The tint's corners, as the console's chosen figures have always had them.
constexpr qreal kTintRadius = 18;

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

TappableSurface::TappableSurface(int padding, qreal radius, QWidget* parent)
    : GlassSurface(padding, radius, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(tappableSurfaceAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TappableSurface::setTappable(bool tappable)
{
    if (m_tappable == tappable)
        return;
    m_tappable = tappable;
    m_pressed = false;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
}

void TappableSurface::tap()
{
    if (m_tappable && isEnabled())
        emit tapped();
}

void TappableSurface::setTint(const QColor& fill, const QColor& border, qreal borderWidth)
{
    m_fill = fill;
    m_border = border;
    m_borderWidth = borderWidth;
    update();
}

void TappableSurface::mousePressEvent(QMouseEvent* event)
{
    m_pressed = m_tappable && event->button() == Qt::LeftButton;
    GlassSurface::mousePressEvent(event);
}

void TappableSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    GlassSurface::mouseReleaseEvent(event);
    if (click)
        tap();
}

void TappableSurface::keyPressEvent(QKeyEvent* event)
{
    if (m_tappable && isActivationKey(event->key())) {
        tap();
        return;
    }
    GlassSurface::keyPressEvent(event);
}

void TappableSurface::paintEvent(QPaintEvent* event)
{
    GlassSurface::paintEvent(event);
    if (!m_fill.isValid() && !m_border.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2,
                                                -m_borderWidth / 2, -m_borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(area, kTintRadius, kTintRadius);
    if (m_fill.isValid())
        painter.fillPath(path, m_fill);
    if (m_border.isValid() && m_borderWidth > 0) {
        painter.setPen(QPen(m_border, m_borderWidth));
        painter.drawPath(path);
    }
}

} // namespace velmora

#include "moc_tappable_surface.cpp"
