/*
 * Shows one form for four contract actions: adding a contact, a receivable, a payment or a staff
 * assignment. The constructor builds only the fields of its action, and the same members serve
 * different fields from one action to the next, so each build method and its case in send() must
 * agree. Saving runs from the submission through request() to send(), which checks the input and
 * calls the repository; the changed contract then becomes the dialog's result. The chosen day,
 * range and service are kept in members, not read back from the widgets.
 */
#include "features/tenant/service_contracts/presentation/contract_action_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/date_range_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = service_contract_rules;
namespace labels = service_contract_labels;

// The earliest day of every picker here; the last day below bounds only the period and due date
// pickers, as payments and assignments end at contractActionLastDay().
const QDate kContractActionFirstDay(2020, 1, 1);
const QDate kContractActionLastDay(2100, 1, 1);

std::optional<QString> contractActionRequired(const QString& text)
{
    // A single character counts as missing: " A " has a trimmed length of 1 and gets the message,
    // "Al" passes.
    if (InputRules::trimmedLength(text) < 2)
        return u"Bu alan zorunludur."_s;
    return std::nullopt;
}

// 31 December of the year ten years on: the last day a payment or an assignment may carry.
QDate contractActionLastDay(QDate today)
{
    // Only the year of `today` matters: any day of 2026 gives 31 December 2036.
    return QDate(today.year() + 10, 12, 31);
}

} // namespace

QString ContractActionForm::title(ContractAction action)
{
    // All actions are named and there is no default, so a compiler that checks switches can point
    // here when an action is added. Staff leaves the switch and takes the return below, which also
    // gives the function a value on every path.
    switch (action) {
    case ContractAction::Contacts:
        return u"Muhatap ekle"_s;
    case ContractAction::Receivables:
        return u"Aylık alacak oluştur"_s;
    case ContractAction::Payments:
        return u"Tahsilat kaydet"_s;
    case ContractAction::Staff:
        break;
    }
    return u"Personel görevlendir"_s;
}

QString ContractActionForm::icon(ContractAction action)
{
    switch (action) {
    case ContractAction::Contacts:
        return u"person_add"_s;
    case ContractAction::Receivables:
        return u"receipt"_s;
    case ContractAction::Payments:
        return u"payments"_s;
    case ContractAction::Staff:
        break;
    }
    return u"group"_s;
}

// `contract` is moved into m_contract, so the service type is worked out from m_contract and not
// from the emptied parameter. This needs m_contract to be declared before m_serviceType in the
// class, because members are initialised in declaration order. The day and the year start from
// `today`.
ContractActionForm::ContractActionForm(ServiceContractRepository contracts,
                                       ServiceContractModel contract,
                                       QList<EmployeeModel> employees, const QString& serviceType,
                                       ContractAction action, QDate today, QWidget* parent)
    : QWidget(parent)
    , m_contracts(std::move(contracts))
    , m_contract(std::move(contract))
    , m_employees(std::move(employees))
    , m_serviceType(rules::actionServiceType(m_contract, serviceType))
    , m_action(action)
    , m_today(today)
    , m_date(today)
    , m_year(today.year())
{
    setObjectName(u"contractActionForm"_s);
    // The submission gets request() as the callable that starts a send; it has to exist before its
    // error line is added at the end of the layout.
    m_submission = new FormSubmission(this, {}, [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Only one set of fields is built. The widgets of the other actions must stay null, because
    // send(), setRange() and setDate() test some of these pointers to learn what exists.
    switch (action) {
    case ContractAction::Contacts:
        buildContact(column);
        break;
    case ContractAction::Receivables:
        buildReceivable(column);
        break;
    case ContractAction::Payments:
        buildPayment(column);
        break;
    case ContractAction::Staff:
        buildStaff(column);
        break;
    }
    column->addWidget(m_submission->errorLine());
}

// For a contact, m_first, m_second and m_third are first name, last name and e-mail, and send()
// reads them in those roles. Only the first name is given the required check here.
void ContractActionForm::buildContact(QLayout* column)
{
    m_first = makeFormField({.name = u"contactFirstName"_s,
                             .config = {.label = u"Ad"_s, .validator = &contractActionRequired}},
                            this);
    m_second = makeFormField({.name = u"contactLastName"_s, .config = {.label = u"Soyad"_s}}, this);
    m_third = makeFormField(
        {.name = u"contactEmail"_s, .config = {.kind = AppInputKind::Email, .label = u"E-posta"_s}},
        this);
    m_primary = new SwitchRow(u"Birincil muhatap"_s, {}, this);
    m_primary->setObjectName(u"contactPrimary"_s);
    // The casts give the list one element type; pointers to different widget classes could not be
    // deduced together.
    for (QWidget* widget : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_second),
                            static_cast<QWidget*>(m_third), static_cast<QWidget*>(m_primary)})
        column->addWidget(widget);
}

void ContractActionForm::buildReceivable(QLayout* column)
{
    const QString cycle = m_contract.billingCycle;
    // A custom cycle asks for a range of days, and then m_month and m_second stay null. The other
    // cycles ask for month and year, and then m_range gets no value from this form.
    if (cycle == u"CUSTOM") {
        m_rangeButton = new ActionButton(u"Hizmetin tarih aralığını seç"_s, [this] {
            whenDone(
                showDateRangePicker(this, m_range, kContractActionFirstDay, kContractActionLastDay),
                this,
                [this](std::optional<DateRange> chosen) {
                    // A picker that returns no range leaves the earlier choice in place, and a
                    // failed one changes nothing either.
                    if (chosen)
                        setRange(chosen);
                },
                [](std::exception_ptr) {});
        });
        m_rangeButton->setObjectName(u"receivableRange"_s);
        m_rangeButton->setIconName(u"date_range"_s);
        m_rangeButton->setLook(ActionButton::Look::Outlined);
        column->addWidget(m_rangeButton);
    } else {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        m_month = new AppDropdownFormField(u"Ay"_s, row);
        m_month->setObjectName(u"receivableMonth"_s);
        // The options carry the month as an int from 1 to 12, which send() reads back with
        // value<int>(); the label is for display only.
        for (int month = 1; month <= 12; ++month)
            m_month->addOption(labels::monthLabel(month), month);
        m_month->setValue(std::optional<int>(m_today.month()));
        line->addWidget(m_month, 1);
        // m_second is the year here. Its text is read only in send(), so typing does not change
        // m_year at once.
        m_second = makeFormField({.name = u"receivableYear"_s,
                                  .config = {.label = u"Yıl"_s},
                                  .text = QString::number(m_year)},
                                 row);
        line->addWidget(m_second, 1);
        column->addWidget(row);
    }
    // Only a note: the twelve months are not worked out here, and send() passes the chosen month
    // and year just as it does for a monthly contract.
    if (cycle == u"YEARLY") {
        auto* note = new TokenLabel(u"Seçilen aydan itibaren 12 aylık hizmet dönemi oluşturulur."_s,
                                    TokenLabel::Role::Muted, 13, QFont::Normal, this);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    // Made without a text, which the setDate() call at the end of this method writes. The picker
    // takes m_date at the moment of the press, so it opens on the day chosen last.
    m_dueButton = new ActionButton(QString(), [this] {
        whenDone(
            showDatePicker(this, {.title = u"Ödeme vadesi"_s,
                                  .firstDate = kContractActionFirstDay,
                                  .lastDate = kContractActionLastDay,
                                  .selected = m_date}),
            this,
            [this](std::optional<QDate> chosen) {
                if (chosen)
                    setDate(*chosen);
            },
            [](std::exception_ptr) {});
    });
    m_dueButton->setObjectName(u"receivableDue"_s);
    m_dueButton->setIconName(u"event"_s);
    m_dueButton->setLook(ActionButton::Look::Outlined);
    column->addWidget(m_dueButton);
    // Prefills the fee of a whole billing period for the action's service, not the monthly fee.
    // Without an item of that service the field starts empty and the amount has to be typed.
    const std::optional<Money> fee = rules::periodFeeOf(m_contract, m_serviceType);
    m_first = makeFormField(
        {.name = u"receivableAmount"_s,
         .config = {.kind = AppInputKind::Currency, .label = u"Alacak tutarı"_s, .required = true},
         .text = fee ? InputRules::formatCurrencyForEditing(*fee) : QString()},
        this);
    column->addWidget(m_first);
    m_third =
        makeFormField({.name = u"receivableDescription"_s,
                       .config = {.label = u"Açıklama"_s, .hint = u"Eylül 2026 hizmet bedeli"_s}},
                      this);
    column->addWidget(m_third);
    // Must come after m_dueButton is set: setDate() skips a null button, which would then stay
    // without a text.
    setDate(m_date);
}

void ContractActionForm::buildPayment(QLayout* column)
{
    m_receivable = new AppDropdownFormField(u"İlgili dönem alacağı"_s, this);
    m_receivable->setObjectName(u"paymentReceivable"_s);
    // The empty id stands for a payment not tied to a receivable; send() turns it into a missing
    // receivableId.
    m_receivable->addOption(u"Genel ödeme / avans"_s, QString());
    const QList<ServiceReceivable> open = rules::openReceivables(m_contract);
    for (const ServiceReceivable& receivable : open)
        m_receivable->addOption(rules::openReceivableLabel(receivable), receivable.id);
    // Preselects the first open receivable in the contract's order, or the general payment when
    // none is open.
    m_receivable->setValue(std::optional(open.isEmpty() ? QString() : open.first().id));
    column->addWidget(m_receivable);
    m_dateField = new AppDateField(u"Ödeme tarihi"_s, m_date, kContractActionFirstDay,
                                   contractActionLastDay(m_today), this);
    m_dateField->setObjectName(u"paymentDate"_s);
    // The chosen day goes through setDate() into m_date, which is what send() reads; without this
    // connection the payment would carry the day the form opened with.
    connect(m_dateField, &AppDateField::dateChosen, this, &ContractActionForm::setDate);
    column->addWidget(m_dateField);
    // The amount starts empty even with a receivable preselected; what is still open on it can be
    // read in the option's label.
    m_first = makeFormField({.name = u"paymentAmount"_s,
                             .config = {.kind = AppInputKind::Currency,
                                        .label = u"Tahsil edilen tutar"_s,
                                        .required = true}},
                            this);
    column->addWidget(m_first);
    m_method = new AppDropdownFormField(u"Ödeme yöntemi"_s, this);
    m_method->setObjectName(u"paymentMethod"_s);
    // The second argument is the value sent to the service, the first its label. The preselected
    // bank transfer is also what send() falls back to when the dropdown gives no value.
    m_method->addOption(u"Havale / FAST"_s, u"BANK_TRANSFER"_s);
    m_method->addOption(u"Nakit"_s, u"CASH"_s);
    m_method->addOption(u"Diğer"_s, u"OTHER"_s);
    m_method->setValue(std::optional(u"BANK_TRANSFER"_s));
    column->addWidget(m_method);
    m_second = makeFormField(
        {.name = u"paymentReference"_s, .config = {.label = u"Dekont / referans no (opsiyonel)"_s}},
        this);
    column->addWidget(m_second);
    m_third =
        makeFormField({.name = u"paymentNote"_s, .config = {.label = u"Not (opsiyonel)"_s}}, this);
    column->addWidget(m_third);
}

void ContractActionForm::buildStaff(QLayout* column)
{
    // Without employees m_employee stays null and a notice takes its place. The other fields are
    // still built, and send() refuses the assignment.
    if (m_employees.isEmpty()) {
        auto* empty = new TenantEmptyState(
            u"person_off"_s, u"Atanabilecek personel yok"_s,
            u"Önce Personel & Özlük sayfasından çalışan kaydı oluşturun."_s, this);
        empty->setObjectName(u"staffEmpty"_s);
        column->addWidget(empty);
    } else {
        m_employee = new AppDropdownFormField(u"Personel"_s, this);
        m_employee->setObjectName(u"staffEmployee"_s);
        for (const EmployeeModel& employee : m_employees)
            m_employee->addOption(employee.fullName + u" · "_s + employee.jobTitle, employee.id);
        m_employee->setValue(std::optional(m_employees.first().id));
        column->addWidget(m_employee);
    }
    m_dateField = new AppDateField(u"Görev başlangıcı"_s, m_date, kContractActionFirstDay,
                                   contractActionLastDay(m_today), this);
    m_dateField->setObjectName(u"staffStart"_s);
    connect(m_dateField, &AppDateField::dateChosen, this, &ContractActionForm::setDate);
    column->addWidget(m_dateField);
    m_service = new AppDropdownFormField(u"Hizmet görevi"_s, this);
    m_service->setObjectName(u"staffService"_s);
    for (const ServiceContractItem& item : m_contract.services) {
        // Each service type is offered once: items of SECURITY, SECURITY and CLEANING give two
        // options.
        if (m_service->findData(item.serviceType) < 0)
            m_service->addOption(labels::serviceTypeLabel(item.serviceType), item.serviceType);
    }
    // m_serviceType is one of the types just added, since actionServiceType() took it from the
    // contract's own items. For a contract without items it is empty and so is the list.
    m_service->setValue(std::optional(m_serviceType));
    // send() reads m_serviceType and not the dropdown, so each choice has to be copied over.
    connect(m_service, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { m_serviceType = value.toString(); });
    column->addWidget(m_service);
    m_third = makeFormField(
        {.name = u"staffNote"_s, .config = {.label = u"Görev notu (opsiyonel)"_s}}, this);
    column->addWidget(m_third);
}

void ContractActionForm::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    // The button exists only for a custom cycle. Without a range its text goes back to the prompt
    // it was made with.
    if (m_rangeButton)
        m_rangeButton->setText(range ? formatDay(range->start) + u" – "_s + formatDay(range->end)
                                     : u"Hizmetin tarih aralığını seç"_s);
}

void ContractActionForm::setDate(QDate date)
{
    // The one day of the form: due date, payment day or first day of an assignment, depending on
    // the action. At most one of the two widgets below exists, and it is brought in line with
    // m_date.
    m_date = date;
    if (m_dueButton)
        m_dueButton->setText(u"Ödeme vadesi: "_s + formatDay(date));
    if (m_dateField)
        m_dateField->setDate(date);
}

void ContractActionForm::save()
{
    // Goes through the submission and so through request(); calling send() directly would skip the
    // step that turns the answer into the dialog's result.
    m_submission->submit();
}

std::optional<QFuture<QVariant>> ContractActionForm::request()
{
    const std::optional<QFuture<ServiceContractModel>> sent = send();
    // Nothing was sent: a field or the error line holds the input back, or the input gave no
    // usable value.
    if (!sent)
        return std::nullopt;
    // Passes the changed contract on untouched, as the ServiceContractModel that
    // showContractActionDialog() names as its result type.
    return closingWith(*sent, [](const ServiceContractModel& changed) { return changed; });
}

std::optional<QFuture<ServiceContractModel>> ContractActionForm::send()
{
    // validate() returns a message when the field is wrong. In the loop it stands left of `&&`, so
    // it still runs after an earlier field has failed. Null fields are skipped, such as the year
    // of a custom cycle.
    bool valid = true;
    for (AppTextField* field : {m_first, m_second, m_third}) {
        if (field)
            valid = !field->validate() && valid; // every field shows its own message
    }
    if (!valid)
        return std::nullopt;
    switch (m_action) {
    case ContractAction::Contacts:
        return m_contracts.addContact(m_contract.id, {.firstName = m_first->text(),
                                                      .lastName = m_second->text(),
                                                      .email = m_third->text(),
                                                      .primary = m_primary->isOn()});
    case ContractAction::Receivables: {
        // The range is not a text field, so the loop above cannot check it; its absence is
        // reported on the form's error line.
        if (m_contract.billingCycle == u"CUSTOM" && !m_range) {
            m_submission->showError(u"Önce hizmet tarih aralığını seçin."_s);
            return std::nullopt;
        }
        // A text that is not a whole number keeps the year used last: after a try with 2027, "abc"
        // is sent as 2027. A custom cycle has no year field and keeps the year of `today`.
        if (m_second)
            m_year = rules::yearOf(m_second->text(), m_year);
        const std::optional<Money> amount = InputRules::tryParseCurrency(m_first->text());
        // The amount is dereferenced below, so a text that gives none ends the attempt here.
        if (!amount)
            return std::nullopt;
        // For a custom cycle, year and month are those of `today` and the period carries the
        // chosen range. For the other cycles the month comes from the dropdown.
        return m_contracts.addReceivable(
            m_contract.id,
            {.year = m_year,
             .month = m_month ? m_month->value<int>().value_or(m_today.month()) : m_today.month(),
             .amount = *amount,
             .dueDate = m_date,
             .period = m_range,
             .description = m_third->text()});
    }
    case ContractAction::Payments: {
        const std::optional<Money> amount = InputRules::tryParseCurrency(m_first->text());
        if (!amount)
            return std::nullopt;
        // No value and the empty id of the general payment both become "", which is then passed as
        // no receivable at all.
        const QString receivable = m_receivable->value<QString>().value_or(QString());
        return m_contracts.recordPayment(
            m_contract.id,
            {.receivableId = receivable.isEmpty() ? std::nullopt : std::optional(receivable),
             .amount = *amount,
             .paidOn = m_date,
             .method = m_method->value<QString>().value_or(u"BANK_TRANSFER"_s),
             .referenceNo = m_second->text(),
             .note = m_third->text()});
    }
    case ContractAction::Staff: {
        const std::optional<QString> employee =
            m_employee ? m_employee->value<QString>() : std::nullopt;
        // True when the list of employees was empty, as there is no dropdown then, and also when
        // the dropdown holds no value.
        if (!employee) {
            m_submission->showError(u"Önce Personel & Özlük sayfasından çalışan ekleyin."_s);
            return std::nullopt;
        }
        return m_contracts.assignStaff(m_contract.id, {.employeeId = *employee,
                                                       .serviceType = m_serviceType,
                                                       .startsOn = m_date,
                                                       .note = m_third->text()});
    }
    }
    // Each of the four cases returns by itself; this covers a value outside the enum, for which
    // nothing is sent.
    return std::nullopt;
}

QFuture<std::optional<ServiceContractModel>>
showContractActionDialog(QWidget* context, ServiceContractRepository contracts,
                         const ServiceContractModel& contract,
                         const QList<EmployeeModel>& employees, const QString& serviceType,
                         ContractAction action, QDate today)
{
    // The form is made first, without a parent, because the dialog takes its buttons from the
    // form's submission as well as the form itself as body. It keeps its own copy of the contract,
    // so `contract` can still be read for the subtitle.
    auto* form = new ContractActionForm(std::move(contracts), contract, employees, serviceType,
                                        action, today);
    return AppModal::show<ServiceContractModel>(context,
                                                {.icon = ContractActionForm::icon(action),
                                                 .title = ContractActionForm::title(action),
                                                 .subtitle = contract.locationName,
                                                 .body = form,
                                                 .actions = form->submission()->actions(),
                                                 .maxWidth = 620,
                                                 .closeButton = false});
}

} // namespace velmora

#include "moc_contract_action_dialog.cpp"
