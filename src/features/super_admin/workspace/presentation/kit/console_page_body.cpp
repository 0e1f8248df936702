#include "features/super_admin/workspace/presentation/kit/console_page_body.h"

#include <QVBoxLayout>
#include <utility>

namespace velmora {

ConsolePageBody::ConsolePageBody(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void ConsolePageBody::setBody(QWidget* body)
{
    if (body == m_body)
        return;
    // The new one first: it may take over parts of the old one (the detail page's media section).
    layout()->addWidget(body);
    // At once, not a turn later as a layout shows what it is given: the old one leaves now.
    body->show();
    retire(std::exchange(m_body, body));
}

void ConsolePageBody::retire(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace velmora

#include "moc_console_page_body.cpp"
