#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"

#include <optional>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TextButton;

// The form that changes one calendar record of one employee: kind, title, start and end (a day,
// then a time), place, break, note and status. It creates and deletes nothing: a record is
// called off with "İptal edildi". Saving sends every key with the record's revision and closes
// the dialog with true.
class CalendarEventForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarEventForm)

public:
    CalendarEventForm(EmployeeCalendarRepository repository, EmployeeModel employee,
                      EmployeeCalendarEvent event, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    void save();

    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    // What the pickers set: a day at a time of day, in the calendar's zone.
    void setStart(const QDateTime& start);
    void setEnd(const QDateTime& end);

private:
    std::optional<QFuture<QVariant>> request();
    void pick(bool start);
    void showStatuses();
    void showTimes();

    EmployeeCalendarRepository m_repository;
    EmployeeModel m_employee;
    EmployeeCalendarEvent m_event;
    QString m_kind;
    QString m_status;
    QDateTime m_start;
    QDateTime m_end;
    AppDropdownFormField* m_kindField;
    AppTextField* m_title;
    TextButton* m_startButton;
    TextButton* m_endButton;
    AppTextField* m_location;
    AppTextField* m_break;
    AppTextField* m_notes;
    AppDropdownFormField* m_statusField;
    FormSubmission* m_submission;
};

// Opens the form over `context`; true once the change was saved, false when it was left.
QFuture<bool> showCalendarEventForm(QWidget* context, EmployeeCalendarRepository repository,
                                    const EmployeeModel& employee,
                                    const EmployeeCalendarEvent& event);

} // namespace velmora
