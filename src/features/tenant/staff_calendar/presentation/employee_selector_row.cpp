/*
 * Turns a left press and a left release inside the row into one `tapped`, with `m_pressed`
 * carrying the state between the two handlers.
 */
#include "features/tenant/staff_calendar/presentation/employee_selector_row.h"

#include <QMouseEvent>

namespace velmora {

EmployeeSelectorRow::EmployeeSelectorRow(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void EmployeeSelectorRow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->setAccepted(m_pressed);
}

void EmployeeSelectorRow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton
                     && rect().contains(event->position().toPoint());
    // Cleared before the emit, so even a drag released outside leaves no press behind.
    m_pressed = false;
    event->accept();
    if (tap)
        emit tapped();
}

} // namespace velmora

#include "moc_employee_selector_row.cpp"
