/*
 * Opens three dialogs that record a cost, a leave or a termination for one employee. Each builds a
 * form widget, places its fields in a column and attaches a FormSubmission whose callback runs on
 * submit. The callback copies the fields into an entry, has employee_file_rules check it, and then
 * either shows the error and sends nothing or returns the repository call. closingWith ties that
 * call to the dialog's answer, true. The callbacks outlive the functions that create them, so they
 * hold the repository and the employee's id by value.
 */
#include "features/tenant/personnel/presentation/employee_event_dialogs.h"

#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "features/tenant/personnel/presentation/personnel_dialogs.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace employee_event_dialog_rules = employee_file_rules;

// Works for a label table of any length N: the label is what a person reads, the wire text is what
// value() later returns for the entry. The first row of the table is preselected, so the table's
// order decides the default type.
template <std::size_t N>
AppDropdownFormField* employeeEventTypes(QWidget* form, const QString& name, const QString& label,
                                         const std::array<WireLabel, N>& types)
{
    auto* field = new AppDropdownFormField(label, form);
    field->setObjectName(name);
    for (const WireLabel& type : types)
        field->addOption(type.label.toString(), type.wire.toString());
    field->setCurrentIndex(0);
    return field;
}

// Takes the starting day and the limits separately, as they come from different rules. The object
// name is set here, so every day field of the three dialogs can be found by name.
AppDateField* employeeEventDay(QWidget* form, const QString& name, const QString& label, QDate day,
                               const employee_event_dialog_rules::DayRange& range)
{
    auto* field = new AppDateField(label, day, range.first, range.last, form);
    field->setObjectName(name);
    return field;
}

} // namespace

QFuture<bool> showEmployeeCostDialog(QWidget* context, CompanyOperationsRepository repository,
                                     const EmployeeModel& employee, QDate today)
{
    auto* form = new QWidget;
    form->setObjectName(u"employeeCostForm"_s);
    QVBoxLayout* column = personnelFormColumn(form);
    // The payment day starts at today, and costPaymentDays(today) sets how far the picker reaches.
    AppDateField* paidOn = employeeEventDay(form, u"employeeCostDay"_s, u"Ödeme tarihi"_s, today,
                                            employee_event_dialog_rules::costPaymentDays(today));
    column->addWidget(paidOn);
    auto* note = new TokenLabel(u"Geçmiş bir ödeme için gerçek işlem tarihini seçin."_s,
                                TokenLabel::Role::Secondary, 12, QFont::Normal, form);
    note->setWordWrap(true);
    column->addWidget(note);
    AppDropdownFormField* type = employeeEventTypes(form, u"employeeCostType"_s, u"Maliyet türü"_s,
                                                    employee_event_dialog_rules::kCostTypes);
    column->addWidget(type);
    AppTextField* amount = makeFormField(
        {.name = u"employeeCostAmount"_s,
         .config = {.kind = AppInputKind::Currency, .label = u"Tutar"_s, .required = true}},
        form);
    column->addWidget(amount);
    AppTextField* description = makeFormField(
        {.name = u"employeeCostDescription"_s, .config = {.label = u"Açıklama (opsiyonel)"_s}},
        form);
    column->addWidget(description);

    // The callback captures by value: the field pointers, a copy of the repository and the id,
    // taken out of employee because that reference need not live until the form is submitted. The
    // submission itself cannot be captured, since its pointer is still being initialised by this
    // very statement.
    auto* submission = new FormSubmission(
        form, {.submitText = u"Maliyeti kaydet"_s},
        [=, id = employee.id]() mutable -> FormSubmission::Request {
            // The entry is read afresh at each submit, so corrections made after an error are
            // taken up. SALARY is used only if the dropdown yields no value. The amount goes in as
            // typed text; costError and costDraft work from the same entry.
            const employee_event_dialog_rules::CostEntry entry{
                .costType = type->value<QString>().value_or(u"SALARY"_s),
                .paidOn = paidOn->date(),
                .amountText = amount->text(),
                .description = description->text()};
            if (const auto error = employee_event_dialog_rules::costError(entry)) {
                // The submission is looked up among the form's children, which works because it
                // was created with the form as parent. No other FormSubmission should be put
                // inside the form, or findChild could return the wrong one.
                form->findChild<FormSubmission*>()->showError(*error);
                return std::nullopt;
            }
            // Reached only when costError found nothing, so costDraft gets a checked entry. The
            // small lambda supplies the value the dialog answers with once the request succeeds.
            return closingWith(
                repository.createEmployeeCost(id, employee_event_dialog_rules::costDraft(entry)),
                [] { return true; });
        });
    // Added last, so a message from showError appears below the fields. It can only be added now,
    // because the submission that owns the line is created after them.
    column->addWidget(submission->errorLine());
    return showPersonnelFormDialog(context, u"payments"_s, u"Personel maliyeti"_s,
                                   employee.fullName
                                       + u" için ücret, SGK, prim, avans veya yan hak kaydedin."_s,
                                   form, submission);
}

QFuture<bool> showEmployeeLeaveDialog(QWidget* context, CompanyOperationsRepository repository,
                                      const EmployeeModel& employee, QDate today)
{
    auto* form = new QWidget;
    form->setObjectName(u"employeeLeaveForm"_s);
    QVBoxLayout* column = personnelFormColumn(form);
    AppDropdownFormField* type = employeeEventTypes(form, u"employeeLeaveType"_s, u"İzin türü"_s,
                                                    employee_event_dialog_rules::kLeaveTypes);
    column->addWidget(type);
    auto* days = new QHBoxLayout;
    days->setSpacing(14);
    // One range serves both pickers, and both days start at today, so an untouched form describes
    // a leave that starts and ends on the same day.
    const employee_event_dialog_rules::DayRange range =
        employee_event_dialog_rules::leaveDays(today);
    AppDateField* start =
        employeeEventDay(form, u"employeeLeaveStart"_s, u"Başlangıç"_s, today, range);
    AppDateField* end = employeeEventDay(form, u"employeeLeaveEnd"_s, u"Bitiş"_s, today, range);
    days->addWidget(start, 1);
    days->addWidget(end, 1);
    column->addLayout(days);
    AppTextField* notes = makeFormField(
        {.name = u"employeeLeaveNotes"_s, .config = {.label = u"Not (opsiyonel)"_s}}, form);
    column->addWidget(notes);

    auto* submission = new FormSubmission(
        form, {.submitText = u"İzni kaydet"_s},
        [=, id = employee.id]() mutable -> FormSubmission::Request {
            // The two pickers do not limit each other: choosing a start day leaves the range of
            // the end day as it was. The pair is therefore judged here as one entry by leaveError,
            // with ANNUAL as the type if the dropdown yields none.
            const employee_event_dialog_rules::LeaveEntry entry{
                .leaveType = type->value<QString>().value_or(u"ANNUAL"_s),
                .startsOn = start->date(),
                .endsOn = end->date(),
                .notes = notes->text()};
            if (const auto error = employee_event_dialog_rules::leaveError(entry)) {
                form->findChild<FormSubmission*>()->showError(*error);
                return std::nullopt;
            }
            return closingWith(
                repository.createEmployeeLeave(id, employee_event_dialog_rules::leaveDraft(entry)),
                [] { return true; });
        });
    column->addWidget(submission->errorLine());
    return showPersonnelFormDialog(
        context, u"event_busy"_s, u"Personel izni"_s,
        employee.fullName + u" için tarihçeli izin/rapor kaydı oluşturun."_s, form, submission);
}

QFuture<bool> showTerminationDialog(QWidget* context, CompanyOperationsRepository repository,
                                    const EmployeeModel& employee, QDate today)
{
    auto* form = new QWidget;
    form->setObjectName(u"terminationForm"_s);
    QVBoxLayout* column = personnelFormColumn(form);
    // The starting day is worked out from today and the hire date. The limits need a real date to
    // count from, so a record without a valid hire date uses today instead: hired on 1 March 2024
    // counts from that day, no hire date counts from today.
    AppDateField* day =
        employeeEventDay(form, u"terminationDay"_s, u"İşten çıkış tarihi"_s,
                         employee_event_dialog_rules::terminationStartDay(today, employee.hireDate),
                         employee_event_dialog_rules::terminationDays(
                             employee.hireDate.isValid() ? employee.hireDate : today));
    column->addWidget(day);
    AppTextField* reason = makeFormField(
        {.name = u"terminationReason"_s, .config = {.label = u"Çıkış gerekçesi"_s, .maxLines = 3}},
        form);
    column->addWidget(reason);

    auto* submission = new FormSubmission(
        form, {.submitText = u"Çıkışı kaydet"_s},
        [=, id = employee.id]() mutable -> FormSubmission::Request {
            const employee_event_dialog_rules::TerminationEntry entry{.day = day->date(),
                                                                      .reason = reason->text()};
            // A failed check ends the attempt before any request is made; the dialog stays open
            // with the typed reason and the chosen day still in the fields.
            if (const auto error = employee_event_dialog_rules::terminationError(entry)) {
                form->findChild<FormSubmission*>()->showError(*error);
                return std::nullopt;
            }
            // This request answers with an employee, unlike the other two, whose lambdas take no
            // argument. The record is dropped and only true is passed on, so the opener has to
            // load the changed employee itself.
            return closingWith(
                repository.terminateEmployee(id, employee_event_dialog_rules::termination(entry)),
                [](const EmployeeModel&) { return true; });
        });
    column->addWidget(submission->errorLine());
    return showPersonnelFormDialog(
        context, u"logout"_s, u"İşten çıkış kaydı"_s,
        employee.fullName
            + u" için çıkış tarihi ve gerekçesi tarihçeye işlenir; özlük dosyası silinmez."_s,
        form, submission);
}

} // namespace velmora
