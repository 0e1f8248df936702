/*
 * Builds the two forms of shift planning and the question asked before a shift record changes
 * state. Each form is a column of fields plus a submission whose callback runs on submit: it reads
 * the fields at that moment and returns either a request to the repository or nothing. The form
 * and its submission then go together to the shared personnel dialog, whose future is handed
 * straight back to the opener. Nothing here reloads or redraws a list; that is left to whoever
 * receives the true.
 */
#include "features/tenant/personnel/presentation/shift_dialogs.h"

#include "features/tenant/personnel/domain/shift_rules.h"
#include "features/tenant/personnel/presentation/personnel_dialogs.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/app_time_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <memory>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Puts two fields side by side at equal width. The row is returned without a parent, so the caller
// has to add it to a layout, which then owns it.
QHBoxLayout* shiftDialogPair(QWidget* first, QWidget* second)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(first, 1);
    row->addWidget(second, 1);
    return row;
}

} // namespace

// The repository is taken by value because the submit callback keeps its own copy, which has to
// outlive this call: the function returns while the dialog is still open.
QFuture<bool> showShiftDialog(QWidget* context, CompanyOperationsRepository repository)
{
    // A default entry supplies the opening times, break, grace and ticked days, so the defaults
    // live in the shift rules and not in the form. The name alone starts without a text from it.
    const shift_rules::ShiftEntry initial;
    auto* form = new QWidget;
    form->setObjectName(u"shiftForm"_s);
    QVBoxLayout* column = personnelFormColumn(form);
    AppTextField* name =
        makeFormField({.name = u"shiftName"_s, .config = {.label = u"Vardiya adı"_s}}, form);
    column->addWidget(name);

    auto* start = new AppTimeField(u"Başlangıç"_s, initial.start, form);
    start->setObjectName(u"shiftStart"_s);
    auto* end = new AppTimeField(u"Bitiş"_s, initial.end, form);
    end->setObjectName(u"shiftEnd"_s);
    column->addLayout(shiftDialogPair(start, end));

    // Digits-only is a hint to input methods and doesn't filter what a keyboard types. Break and
    // grace therefore stay text here and go through the entry check on submit.
    const AppTextFieldConfig number{.keyboard = Qt::ImhDigitsOnly};
    AppTextFieldConfig breakConfig = number;
    breakConfig.label = u"Mola (dakika)"_s;
    AppTextFieldConfig graceConfig = number;
    graceConfig.label = u"Geç kalma toleransı (dakika)"_s;
    AppTextField* breakField = makeFormField(
        {.name = u"shiftBreak"_s, .config = breakConfig, .text = initial.breakText}, form);
    AppTextField* graceField = makeFormField(
        {.name = u"shiftGrace"_s, .config = graceConfig, .text = initial.graceText}, form);
    column->addLayout(shiftDialogPair(breakField, graceField));

    auto* daysLabel =
        new TokenLabel(u"Çalışma günleri"_s, TokenLabel::Role::Primary, 14, QFont::DemiBold, form);
    column->addWidget(daysLabel);
    // The days in the order they were ticked; the body sends them ascending.
    auto days = std::make_shared<QList<int>>(initial.days);
    auto* dayChips = new QWidget(form);
    dayChips->setObjectName(u"shiftDays"_s);
    auto* dayRow = new WrapLayout(8, Qt::AlignLeft, dayChips);
    dayRow->setContentsMargins(0, 0, 0, 0);
    // Days are numbered from 1, not 0, and the same number is used for the label, the object name
    // and the stored value.
    for (int day = 1; day <= int(shift_rules::kDayLabels.size()); ++day) {
        auto* chip =
            new ChoicePill(shift_rules::dayLabel(day), ChoicePill::Kind::Filter, {}, dayChips);
        chip->setObjectName(u"shiftDay-"_s + QString::number(day));
        chip->setCheckable(true);
        chip->setChecked(days->contains(day));
        // The list decides and the chip follows it. With {1, 2, 3}, a click on 2 removes one
        // element, so nothing is appended and the chip is unchecked; the next click removes none,
        // appends 2 to give {1, 3, 2} and checks the chip again.
        QObject::connect(chip, &ChoicePill::clicked, chip, [chip, days, day] {
            if (days->removeAll(day) == 0)
                days->append(day);
            chip->setChecked(days->contains(day));
        });
        dayRow->addWidget(chip);
    }
    column->addWidget(dayChips);

    // The callback captures by copy, which for the fields means pointers and for the days the
    // shared pointer. It therefore sees the ticks made after this line, whereas a copy of the list
    // itself would stay at the opening days.
    auto* submission = new FormSubmission(
        form, {.submitText = u"Vardiyayı kaydet"_s}, [=]() mutable -> FormSubmission::Request {
            const shift_rules::ShiftEntry entry{.name = name->text(),
                                                .start = start->time(),
                                                .end = end->time(),
                                                .breakText = breakField->text(),
                                                .graceText = graceField->text(),
                                                .days = *days};
            if (const auto error = shift_rules::shiftError(entry)) {
                // The submission is looked up through the form because its own variable is still
                // being initialised when the callback captures its values. This relies on the
                // submission being a descendant of the form.
                form->findChild<FormSubmission*>()->showError(*error);
                // No request is sent for an entry that fails the check; the message stays on the
                // form and the user can correct it.
                return std::nullopt;
            }
            // The created record is reduced to true, the dialog's result. The draft is made only
            // after the check has passed, so keep this order.
            return closingWith(repository.createShift(shift_rules::shiftDraft(entry)),
                               [](const EmployeeShiftModel&) { return true; });
        });
    column->addWidget(submission->errorLine());
    return showPersonnelFormDialog(
        context, u"schedule"_s, u"Vardiya tanımla"_s,
        u"Çalışma saatleri, mola, günler ve geç kalma toleransını bir kez tanımlayın."_s, form,
        submission);
}

// The choices are only read while the fields are filled. The submit callback works from the
// widgets, so the caller's lists needn't outlive this call.
QFuture<bool> showAssignmentDialog(QWidget* context, CompanyOperationsRepository repository,
                                   const AssignmentChoices& choices)
{
    auto* form = new QWidget;
    form->setObjectName(u"assignmentForm"_s);
    QVBoxLayout* column = personnelFormColumn(form);

    auto* employee = new AppDropdownFormField(u"Personel"_s, form);
    employee->setObjectName(u"assignmentEmployee"_s);
    for (const EmployeeModel& option : choices.employees)
        employee->addOption(option.fullName, option.id);
    // The first employee is preselected; an index of -1 leaves the field without a selection when
    // there are none. The shift field below follows the same rule.
    employee->setCurrentIndex(choices.employees.isEmpty() ? -1 : 0);
    column->addWidget(employee);

    auto* shift = new AppDropdownFormField(u"Vardiya"_s, form);
    shift->setObjectName(u"assignmentShift"_s);
    for (const EmployeeShiftModel& option : choices.shifts)
        shift->addOption(shift_rules::shiftChoiceLabel(option), option.id);
    shift->setCurrentIndex(choices.shifts.isEmpty() ? -1 : 0);
    column->addWidget(shift);

    // The company-wide entry holds no office.
    auto* office = new AppDropdownFormField(u"Çalışma ofisi"_s, form);
    office->setObjectName(u"assignmentOffice"_s);
    // The company-wide entry is added before the offices so that index 0, selected below, is
    // always this one, even for a company without offices.
    office->addOption(shift_rules::kCompanyWide.toString(), QString());
    for (const CompanyOfficeModel& option : choices.offices)
        office->addOption(option.name, option.id);
    office->setCurrentIndex(0);
    column->addWidget(office);

    // Both date fields share the same bounds, so a start and an end can be picked from the same
    // range.
    const QDate first = shift_rules::assignmentFirstDay();
    const QDate last = shift_rules::assignmentLastDay();
    auto* startsOn = new AppDateField(u"Başlangıç"_s, choices.today, first, last, form);
    startsOn->setObjectName(u"assignmentStart"_s);
    // The invalid date leaves the end empty, which stands for an assignment without end and is
    // shown with its own text. Today is passed separately as the opening day, so it doesn't become
    // the field's value.
    auto* endsOn = new AppDateField(u"Bitiş (opsiyonel)"_s, QDate(), first, last, form);
    endsOn->setObjectName(u"assignmentEnd"_s);
    endsOn->setEmptyText(shift_rules::kOpenEnded.toString());
    endsOn->setOpeningDay(choices.today);
    column->addLayout(shiftDialogPair(startsOn, endsOn));

    auto* submission = new FormSubmission(
        form, {.submitText = u"Planı kaydet"_s}, [=]() mutable -> FormSubmission::Request {
            // An empty id has two sources, the company-wide entry and a field without a value.
            // Both turn into a missing office in the draft, so an empty string is never sent as an
            // office id.
            const QString officeId = office->value<QString>().value_or(QString());
            const ShiftAssignmentDraft assignment{
                .employeeId = employee->value<QString>().value_or(QString()),
                .shiftId = shift->value<QString>().value_or(QString()),
                .officeId = officeId.isEmpty() ? std::nullopt : std::optional(officeId),
                .startsOn = startsOn->date(),
                .endsOn = endsOn->date().isValid() ? std::optional(endsOn->date()) : std::nullopt};
            return closingWith(repository.createShiftAssignment(assignment),
                               [](const ShiftAssignmentModel&) { return true; });
        });
    column->addWidget(submission->errorLine());
    return showPersonnelFormDialog(
        context, u"view_week"_s, u"Vardiya ata"_s,
        u"Personelin hangi tarih aralığında ve hangi ofiste çalışacağını planlayın."_s, form,
        submission);
}

// Only describes the question; asking it and acting on the answer is the caller's part. Archiving
// uses the danger tone and restoring the accent tone, while the object names are the same in both
// directions, so code that finds the widgets by name needn't know which one is asked.
Question shiftRecordChangeQuestion(bool restore)
{
    return {.icon = restore ? u"restore"_s : u"archive"_s,
            .title = restore ? u"Kaydı geri yükle"_s : u"Kaydı arşivle"_s,
            .text = restore ? u"Çakışma kontrolünden sonra kayıt yeniden etkinleşir."_s
                            : u"Kayıt geçmişi korunur. Atama arşivlenirse bu atamadan gelen "
                              u"günler takvimden kalkar. Arşivden geri yükleyebilirsiniz."_s,
            .confirmText = restore ? u"Geri yükle"_s : u"Arşivle"_s,
            .tone = restore ? Question::Tone::Accent : Question::Tone::Danger,
            .textName = u"shiftRecordChangeText"_s,
            .cancelName = u"cancelShiftRecordChange"_s,
            .confirmName = u"confirmShiftRecordChange"_s};
}

} // namespace velmora
