/*
 * Shows an error text on a rounded tinted panel that stays hidden until there is a message.
 * Setting a message fills and colours the label, shows the panel and raises an accessibility
 * alert; clearing it empties the label and hides the panel again.
 */
#include "features/auth/presentation/error_panel.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velmora {

ErrorPanel::ErrorPanel(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("errorPanel"));
    m_label->setObjectName(QStringLiteral("errorMessage"));
    // The message may be the service's own text: never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(m_label);
    hide();
}

void ErrorPanel::setMessage(const QString& message)
{
    m_label->setText(message);
    setAccessibleName(message);
    QPalette palette = m_label->palette();
    // The colour goes into the label's own palette, so a later theme change does not reach it by
    // itself; changeEvent() writes it again.
    palette.setColor(QPalette::WindowText, brandTheme(this).error);
    m_label->setPalette(palette);
    // Shown before the alert goes out, so assistive technology is pointed at a visible object that
    // already has its name.
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ErrorPanel::clear()
{
    m_label->clear();
    hide();
}

QString ErrorPanel::message() const
{
    // isHidden() looks at this panel's own hide flag, so the message is still returned while a
    // parent is off screen.
    return isHidden() ? QString() : m_label->text();
}

void ErrorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(shape, withOpacity(brandTheme(this).error, 0.08));
}

void ErrorPanel::changeEvent(QEvent* event)
{
    // Repaints only a label in use, since setMessage() picks a fresh colour anyway. The label's
    // new palette raises its event on the label, not here, so this does not loop.
    if (event->type() == QEvent::PaletteChange && !m_label->text().isEmpty()) {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, brandTheme(this).error);
        m_label->setPalette(palette);
    }
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_error_panel.cpp"
