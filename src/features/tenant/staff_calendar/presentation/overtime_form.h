#pragma once

#include "features/tenant/staff_calendar/data/employee_calendar_event.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"

#include <functional>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TextButton;

// Follows one overtime through its workflow: planned, actual hours recorded, approved with an
// amount, paid. Each step is one action with an explanation; the service moves the state, and a
// saved action closes the dialog with true. A planned overtime also leads to the event form
// (`editPlan`), whose saved change closes this dialog too.
class OvertimeForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OvertimeForm)

public:
    using EditPlan = std::function<QFuture<bool>()>;

    // `today`, the opener's, is the payment day's default and its latest choice.
    OvertimeForm(EmployeeCalendarRepository repository, EmployeeCalendarEvent event,
                 EditPlan editPlan, QDate today, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    // The footer: "Kapat", and the save button unless the overtime is paid.
    QList<QWidget*> actions() const;
    QString state() const { return m_state; }
    QString action() const { return m_action; }
    void save();

    QDateTime actualStart() const { return m_start; }
    QDateTime actualEnd() const { return m_end; }
    QDate paidOn() const { return m_paidOn; }
    void setActualStart(const QDateTime& start);
    void setActualEnd(const QDateTime& end);
    void setPaidOn(const QDate& day);

private:
    std::optional<QFuture<QVariant>> request();
    void chooseAction(const QString& action);
    void showValues();
    void pickActual(bool start);
    void pickPaidOn();
    void editPlan();

    EmployeeCalendarRepository m_repository;
    EmployeeCalendarEvent m_event;
    EditPlan m_editPlan;
    QDate m_today;
    QString m_state;
    QString m_action;
    QDateTime m_start;
    QDateTime m_end;
    QDate m_paidOn;
    AppDropdownFormField* m_actionField = nullptr;
    QWidget* m_actualFields = nullptr;
    QWidget* m_approveFields = nullptr;
    QWidget* m_payFields = nullptr;
    TextButton* m_startButton = nullptr;
    TextButton* m_endButton = nullptr;
    TextButton* m_paidOnButton = nullptr;
    TextButton* m_editPlanButton = nullptr;
    AppTextField* m_break = nullptr;
    AppTextField* m_amount = nullptr;
    AppTextField* m_note = nullptr;
    FormSubmission* m_submission;
};

// Opens the overtime of `event` over `context`; true once an action (or the plan's change) was
// saved, false when it was left. `today` is the payment day's default and latest choice.
QFuture<bool> showOvertimeDialog(QWidget* context, EmployeeCalendarRepository repository,
                                 const EmployeeCalendarEvent& event,
                                 OvertimeForm::EditPlan editPlan, QDate today);

} // namespace velmora
