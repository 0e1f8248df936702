#include "features/notifications/presentation/steady_height_box.h"

#include <QEvent>

namespace velmora {

SteadyHeightBox::SteadyHeightBox(QWidget* content, int steadyHeight, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_steadyHeight(steadyHeight)
{
    // No layout of its own: a layout would answer for this box's height in its place.
    m_content->setParent(this);
}

int SteadyHeightBox::contentHeight(int width) const
{
    return m_content->hasHeightForWidth() ? m_content->heightForWidth(width)
                                          : m_content->sizeHint().height();
}

int SteadyHeightBox::heightForWidth(int width) const
{
    return qMax(m_steadyHeight, contentHeight(width));
}

QSize SteadyHeightBox::sizeHint() const
{
    const QSize content = m_content->sizeHint();
    return {content.width(), heightForWidth(content.width())};
}

QSize SteadyHeightBox::minimumSizeHint() const
{
    return {m_content->minimumSizeHint().width(), 0};
}

bool SteadyHeightBox::event(QEvent* event)
{
    // The content's wish for another size arrives here, as this box has no layout.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        placeContent();
    }
    return QWidget::event(event);
}

void SteadyHeightBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void SteadyHeightBox::placeContent()
{
    m_content->setGeometry(0, 0, width(), qMax(height(), contentHeight(width())));
}

} // namespace velmora

#include "moc_steady_height_box.cpp"
