/*
 * Draws and drives one list row built on a button. The kind given at construction settles whether
 * the row takes focus, shows a highlight and answers Enter. Callers fill the row's layout from
 * left to right, and the add functions append their button at the end, so the order of calls is
 * the order on screen.
 */
#include "features/tenant/record_centre/presentation/record_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

RecordRow::RecordRow(const QString& accessibleName, Kind kind, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    // The text is never painted, since paintEvent draws only the highlight; it names the button.
    setText(accessibleName);
    setAccessibleName(accessibleName);
    // Hover makes Qt repaint the row when the mouse enters or leaves; without it the highlight
    // would appear or linger until some other repaint.
    setAttribute(Qt::WA_Hover, kind == Kind::Opens);
    setFocusPolicy(kind == Kind::Opens ? Qt::StrongFocus : Qt::NoFocus);
    if (kind == Kind::Opens)
        setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(10, 8, 10, 8);
    m_row->setSpacing(12);
}

TextButton* RecordRow::addIconAction(const QString& name, const QString& icon,
                                     const QString& tooltip, TextButton::Tone tone)
{
    auto* button = new TextButton(QString(), tone, this);
    button->setObjectName(name);
    button->setIconName(icon);
    button->setToolTip(tooltip);
    // An icon button has no text, so the tooltip is the only wording a screen reader can get.
    button->setAccessibleName(tooltip);
    m_row->addWidget(button, 0, Qt::AlignVCenter);
    return button;
}

TextButton* RecordRow::addTextAction(const QString& name, const QString& label,
                                     TextButton::Tone tone)
{
    auto* button = new TextButton(label, tone, this);
    button->setObjectName(name);
    m_row->addWidget(button, 0, Qt::AlignVCenter);
    return button;
}

void RecordRow::paintEvent(QPaintEvent*)
{
    if (m_kind != Kind::Opens || !(underMouse() || hasFocus()))
        return;
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Moving the edges in by half a pixel keeps the one pixel focus line wholly inside the widget,
    // where it is not clipped.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(shape, withOpacity(tokens.accent, 0.06));
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.5), 1));
        painter.drawPath(shape);
    }
}

void RecordRow::keyPressEvent(QKeyEvent* event)
{
    // A key that did not click the row goes on to the base class, which handles the others, such
    // as Space.
    if (m_kind != Kind::Opens || !clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_record_row.cpp"
