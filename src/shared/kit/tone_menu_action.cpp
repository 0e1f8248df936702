#include "shared/kit/tone_menu_action.h"

#include "shared/theme/brand_theme.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/status_tone_color.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// The entry as the menu shows it. It takes no focus and passes clicks on to the menu, so the
// menu keeps choosing and triggering the action itself.
class ToneMenuEntry final : public QWidget {
public:
    ToneMenuEntry(ToneMenuAction* action, QMenu* menu)
        : QWidget(menu)
        , m_action(action)
        , m_menu(menu)
    {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        setAccessibleName(action->text());
        // The menu repaints its own entries when the highlight moves; this one follows.
        QObject::connect(menu, &QMenu::hovered, this, [this] { update(); });
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(m_action->text()) + 2 * kMenuItemPaddingX,
                metrics.height() + 2 * kMenuItemPaddingY};
    }

protected:
    // The menu does not see the pointer over an entry widget: the entry highlights itself there,
    // and the press and release go on to the menu, which triggers its highlighted entry.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_menu->activeAction() != m_action)
            m_menu->setActiveAction(m_action);
        event->ignore();
    }

    bool event(QEvent* event) override
    {
        // The menu drops its highlight after the pointer has left this entry.
        if (event->type() == QEvent::Leave)
            QMetaObject::invokeMethod(
                this, [this] { update(); }, Qt::QueuedConnection);
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        const bool highlighted = m_menu->activeAction() == m_action;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (highlighted) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()), kMenuItemRadius, kMenuItemRadius);
            painter.fillPath(shape, velmoraTokens(this).accentSoft);
        }
        painter.setPen(ToneMenuAction::ink(this, m_action->tone(), highlighted));
        painter.drawText(rect().adjusted(kMenuItemPaddingX, 0, -kMenuItemPaddingX, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_action->text());
    }

private:
    ToneMenuAction* m_action;
    QMenu* m_menu;
};

} // namespace

ToneMenuAction::ToneMenuAction(const QString& text, StatusTone tone, QObject* parent)
    : QWidgetAction(parent)
    , m_tone(tone)
{
    setText(text);
}

QColor ToneMenuAction::ink(const QWidget* context, StatusTone tone, bool highlighted)
{
    const QColor surface = context->palette().color(QPalette::Base);
    const QColor behind = highlighted ? blend(surface, velmoraTokens(context).accentSoft) : surface;
    return readableInk(statusToneColor(context, tone), behind);
}

QWidget* ToneMenuAction::createWidget(QWidget* parent)
{
    auto* menu = qobject_cast<QMenu*>(parent);
    if (!menu)
        return nullptr;
    return new ToneMenuEntry(this, menu);
}

} // namespace velmora

#include "moc_tone_menu_action.cpp"
