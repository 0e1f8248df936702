/*
 * Cuts a label's text to its width at each resize, through an event filter on the label that also
 * owns this object.
 */
#include "features/tenant/communication/presentation/one_line_elision.h"

#include <QEvent>
#include <QLabel>

namespace velmora {

OneLineElision::OneLineElision(QLabel* label, const QString& text)
    : QObject(label)
    , m_label(label)
    , m_full(QString(text).replace(u'\n', u' '))
{
    label->setTextFormat(Qt::PlainText);
    // Ignoring the width hint lets a layout make the label narrower than its text.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setAccessibleName(text);
    label->setToolTip(text);
    label->installEventFilter(this);
}

bool OneLineElision::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::Resize) {
        m_label->setText(
            m_label->fontMetrics().elidedText(m_full, Qt::ElideRight, qMax(0, m_label->width())));
    }
    return false;
}

} // namespace velmora

#include "moc_one_line_elision.cpp"
