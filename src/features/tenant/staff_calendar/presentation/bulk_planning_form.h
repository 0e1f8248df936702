#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/staff_calendar/data/bulk_planning_answer.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"

#include <QDate>
#include <QFuture>
#include <QPointer>
#include <QTime>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TextButton;
class TokenLabel;

// Plans one day state (or one overtime block) for several employees on several days, in two
// steps: a preview the service counts and checks for clashes, then the save of the same entries,
// clashing ones skipped when asked. A change of the kind, the skip box or a text drops the
// preview; a new time only asks for a new one. The dialog closes with true once the service says
// the entries were saved.
class BulkPlanningForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BulkPlanningForm)

public:
    BulkPlanningForm(EmployeeCalendarRepository repository, QList<EmployeeModel> employees,
                     QList<QDate> days, bool overtime, QWidget* snackAnchor,
                     QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    void submit();
    bool isReady() const { return m_ready; }

    QTime start() const { return m_start; }
    QTime end() const { return m_end; }
    void setStart(const QTime& start);
    void setEnd(const QTime& end);

private:
    std::optional<QFuture<QVariant>> request();
    std::optional<QVariant> answered(const BulkPlanningAnswer& answer);
    void invalidate();
    void showKind();
    void showTimes();
    void showOutcome();
    void pick(bool start);

    EmployeeCalendarRepository m_repository;
    QList<EmployeeModel> m_employees;
    QList<QDate> m_days;
    bool m_overtime;
    QPointer<QWidget> m_snackAnchor;
    QString m_kind;
    QTime m_start;
    QTime m_end;
    bool m_ready = false;
    int m_count = 0;
    QList<BulkPlanningConflict> m_conflicts;

    AppDropdownFormField* m_kindField = nullptr;
    QWidget* m_timed;
    TextButton* m_startButton;
    TextButton* m_endButton;
    TokenLabel* m_nextDay;
    AppTextField* m_break;
    AppTextField* m_location;
    AppTextField* m_notes;
    QCheckBox* m_skip;
    TokenLabel* m_readyLine;
    QWidget* m_conflictList;
    QVBoxLayout* m_conflictRows;
    FormSubmission* m_submission;
};

// Opens the dialog over `context` for the employees and days (both at least one, the days in
// order); true once the entries were saved (a snack bar over `context` counts them), false when
// it was left.
QFuture<bool> showBulkPlanningDialog(QWidget* context, EmployeeCalendarRepository repository,
                                     const QList<EmployeeModel>& employees,
                                     const QList<QDate>& days, bool overtime);

} // namespace velmora
