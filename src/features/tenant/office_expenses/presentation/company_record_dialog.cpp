/*
 * Builds one form that serves eleven kinds of company record and shows it in a modal. The
 * constructor creates the fields of the given kind, fills them from the input and then calls
 * refresh, an order that must hold because filling needs the widgets and refresh needs the values.
 * Choices such as dates, category or paid state live in members; most setters change a member and
 * call refresh, which copies the state to the widgets and shows or hides dependent fields. Typed
 * text stays in the fields themselves. Saving goes through FormSubmission, which is given
 * request(), and the modal's result ends as a plain bool.
 */
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"

#include "features/tenant/office_expenses/domain/company_record_drafts.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"
#include "features/tenant/office_expenses/presentation/company_record_layout.h"
#include "features/tenant/office_expenses/presentation/record_info_panel.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

struct RecordHeader {
    QString title;
    QString subtitle;
    QString icon;
};

const QString kRecordLaterLinked = u"Kayıt daha sonra diğer operasyonlarla ilişkilendirilebilir."_s;

// Derives the texts from the input alone, so they do not follow what is typed later. When the
// subscription, vehicle or vendor is absent, an empty name is used instead of reading an empty
// optional. There is no default case, which lets a compiler warn about an enumerator without a
// header.
RecordHeader recordHeader(const RecordDialogInput& input)
{
    switch (input.kind) {
    case CompanyRecordKind::Office:
        return {input.office ? u"Ofisi düzenle"_s : u"Yeni ofis"_s,
                u"Ofisin adresini, kullanım şeklini ve şirket içindeki görevini tanımlayın."_s,
                u"business"_s};
    case CompanyRecordKind::Subscription:
        return {u"Yeni abonelik"_s,
                u"Sabit abonelik bilgilerini bir kez kaydedin; aylık faturayı bu kayıttan "
                u"girin."_s,
                u"receipt_long"_s};
    case CompanyRecordKind::Bill:
        return {(input.subscription ? input.subscription->name : QString()) + u" faturası"_s,
                u"Abone bilgileri hazır; yalnız bu dönemin tutar, tarih ve tüketimini girin."_s,
                u"receipt_long"_s};
    case CompanyRecordKind::Vehicle:
        return {u"Yeni araç"_s, kRecordLaterLinked, u"directions_car"_s};
    case CompanyRecordKind::Fuel:
        return {(input.vehicle ? input.vehicle->plate : QString()) + u" yakıt alımı"_s,
                u"Litre, birim fiyat, istasyon ve güncel kilometreyi kaydedin."_s,
                u"directions_car"_s};
    case CompanyRecordKind::Maintenance:
        return {(input.vehicle ? input.vehicle->plate : QString()) + u" bakım kaydı"_s,
                u"Bakım geçmişi ve bir sonraki takip bilgisini kaydedin."_s, u"directions_car"_s};
    // Only an existing expense makes this an edit. An office given to prefill a rent expense still
    // counts as a new record.
    case CompanyRecordKind::Expense:
        return {input.expense ? u"Gideri düzenle"_s : u"Yeni şirket gideri"_s,
                u"Bu alan yalnız şirketin kendi giderleri içindir; gelir içermez."_s,
                u"payments"_s};
    case CompanyRecordKind::Payment:
        return {u"Gider ödemesini kaydet"_s, kRecordLaterLinked, u"storefront"_s};
    case CompanyRecordKind::Vendor:
        return {u"Yeni tedarikçi"_s, kRecordLaterLinked, u"storefront"_s};
    case CompanyRecordKind::VendorContract:
        return {(input.vendor ? input.vendor->name : QString()) + u" sözleşmesi"_s,
                kRecordLaterLinked, u"storefront"_s};
    case CompanyRecordKind::Asset:
        return {u"Yeni demirbaş"_s, kRecordLaterLinked, u"inventory_2"_s};
    }
    // Reached only by a value that none of the cases names.
    return {};
}

} // namespace

// Sets the dates first, then the submission and the column, then the fields, since the date fields
// read m_today and the fields go into m_column. The input has been moved into m_input, so the body
// must read that member and not the parameter.
CompanyRecordForm::CompanyRecordForm(RecordDialogInput input, QWidget* parent)
    : QWidget(parent)
    , m_input(std::move(input))
{
    setObjectName(u"companyRecordForm"_s);
    // All starting days come from this one moment handed in by the caller, not from the clock, so
    // a form opened around midnight cannot mix two days.
    const QDateTime opened = m_input.now;
    m_opened = opened;
    m_today = opened.date();
    m_mainDate = m_today;
    // Ten days after opening, across month ends: 25 January gives 4 February.
    m_secondDate = opened.addDays(10).date();
    m_paymentDate = m_today;

    // The lambda delays request() until the submission asks for it, so it reads the values of that
    // moment and not those of construction.
    m_submission = new FormSubmission(this, {}, [this] { return request(); });
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kRecordFieldSpacing);

    // Only the widgets of this kind are created. Code that serves several kinds must therefore
    // test a widget pointer or the kind before using it.
    switch (m_input.kind) {
    case CompanyRecordKind::Office:
        addOfficeFields();
        break;
    case CompanyRecordKind::Subscription:
        addSubscriptionFields();
        break;
    case CompanyRecordKind::Bill:
        addBillFields();
        break;
    case CompanyRecordKind::Expense:
        addExpenseFields();
        break;
    case CompanyRecordKind::Payment: {
        // Without an expense the line is built from a default one instead of reading an empty
        // optional.
        const CompanyExpenseModel expense = m_input.expense.value_or(CompanyExpenseModel());
        auto* line = new TokenLabel(expense.title + u" · "_s + expense.totalAmount.toDisplayText(),
                                    TokenLabel::Role::Primary, 14, QFont::DemiBold, this);
        line->setObjectName(u"recordPaymentLine"_s);
        line->setWordWrap(true);
        m_column->addWidget(line);
        addPaymentFields(false);
        break;
    }
    case CompanyRecordKind::Vehicle:
        addVehicleFields();
        break;
    case CompanyRecordKind::Fuel:
        addFuelFields();
        break;
    case CompanyRecordKind::Maintenance:
        addMaintenanceFields();
        break;
    case CompanyRecordKind::Vendor:
        addVendorFields();
        break;
    case CompanyRecordKind::VendorContract:
        addVendorContractFields();
        break;
    case CompanyRecordKind::Asset:
        addAssetFields();
        break;
    }
    // Added after the fields so that the submission's error line stands below them.
    m_column->addWidget(m_submission->errorLine());
    // Values go in before refresh, which decides from them what is visible, for example the rent
    // panel of an office that is edited.
    applyInitialValues();
    refresh();
}

QString CompanyRecordForm::title() const
{
    return recordHeader(m_input).title;
}

QString CompanyRecordForm::subtitle() const
{
    return recordHeader(m_input).subtitle;
}

QString CompanyRecordForm::icon() const
{
    return recordHeader(m_input).icon;
}

// Takes the route through the submission and does not call request() directly.
void CompanyRecordForm::save()
{
    m_submission->submit();
}

// Puts the widgets side by side with equal widths. They become children of the returned line and
// are destroyed with it; the caller still has to add that line to a layout.
QWidget* CompanyRecordForm::row(std::initializer_list<QWidget*> widgets)
{
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRecordFieldSpacing);
    for (QWidget* widget : widgets) {
        widget->setParent(line);
        // Aligned to the top so that the boxes stay level when one field grows by a message
        // beneath it.
        layout->addWidget(widget, 1, Qt::AlignTop);
    }
    return line;
}

// Creates a field and registers it in m_fields, the list validateShown goes through; a text field
// made without this registration would not be checked there. An optional field gets no validator
// here. The caller places the field in a layout.
AppTextField* CompanyRecordForm::textField(const QString& name, const QString& label, bool required,
                                           QWidget* parent)
{
    AppTextFieldConfig config{.label = label};
    if (required)
        config.validator = [](const QString& text) {
            return company_record_rules::requiredMessage(text);
        };
    auto* field = makeFormField({.name = name, .config = config}, parent);
    m_fields.append(field);
    return field;
}

// Registered like a text field, but an amount made here is always required.
AppTextField* CompanyRecordForm::moneyField(const QString& name, const QString& label,
                                            QWidget* parent)
{
    auto* field = makeFormField(
        {.name = name,
         .config = {.kind = AppInputKind::Currency, .label = label, .required = true}},
        parent);
    m_fields.append(field);
    return field;
}

// Days before 2000 cannot be picked, and the upper bound follows from m_today, which must be set
// before the first call. The callback must hold a function, since calling an empty std::function
// throws. Date fields are not added to m_fields, so validateShown does not look at them.
AppDateField* CompanyRecordForm::dateField(const QString& name, const QString& label, QDate day,
                                           std::function<void(QDate)> picked)
{
    auto* field = new AppDateField(label, day, QDate(2000, 1, 1),
                                   company_record_rules::latestPickableDay(m_today), this);
    field->setObjectName(name);
    field->setOpeningDay(m_today);
    connect(field, &AppDateField::dateChosen, this,
            [picked = std::move(picked)](QDate chosen) { picked(chosen); });
    return field;
}

void CompanyRecordForm::addEmployeePicker()
{
    m_employeePicker = new AppDropdownFormField(u"Sorumlu personel"_s, this);
    m_employeePicker->setObjectName(u"recordEmployeePicker"_s);
    // The empty string stands for nobody in the picker, while m_employee holds an empty optional
    // for the same choice; the handler below translates between the two.
    m_employeePicker->addOption(u"Atanmamış"_s, QString());
    for (const EmployeeOptionModel& employee : m_input.employees)
        m_employeePicker->addOption(employee.fullName, employee.id);
    m_employeePicker->setValue(std::optional(QString()));
    connect(m_employeePicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& id) {
        const QString chosen = id.toString();
        m_employee = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    });
}

// The flag is stored before the picker is filled, because fillOfficePicker reads it to decide
// whether "Şirket geneli" is offered. The picker and its message share the container
// m_officeField, which the caller places in the form.
void CompanyRecordForm::addOfficePicker(bool required)
{
    m_officeRequired = required;
    m_officeField = new QWidget(this);
    auto* column = new QVBoxLayout(m_officeField);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_officePicker = new AppDropdownFormField(u"Ofis"_s, m_officeField);
    m_officePicker->setObjectName(u"recordOfficePicker"_s);
    column->addWidget(m_officePicker);
    // Under the picker as a text field's message stands under its box.
    m_officeError = new TokenLabel(company_record_rules::kOfficeRequired.toString(),
                                   TokenLabel::Role::Error, 12, QFont::Normal, m_officeField);
    m_officeError->setObjectName(u"recordOfficeError"_s);
    m_officeError->setContentsMargins(14, 0, 14, 0);
    m_officeError->hide();
    column->addWidget(m_officeError);
    connect(m_officePicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& id) {
        const QString chosen = id.toString();
        m_office = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
        // Any choice takes back an earlier refusal at once, without waiting for the next save.
        showOfficeRefused(false);
    });
    fillOfficePicker();
}

// Switches the message and the picker's own error state together so they cannot disagree. Needs
// addOfficePicker to have run, since both widgets are used without a check.
void CompanyRecordForm::showOfficeRefused(bool refused)
{
    m_officeError->setVisible(refused);
    m_officePicker->setError(refused ? std::optional(m_officeError->text()) : std::nullopt);
}

// "Şirket geneli" only while an office is optional; an office that is not listed (archived
// since) keeps its identity under "Arşivlenmiş ofis".
void CompanyRecordForm::fillOfficePicker()
{
    // applyInitialValues calls this for every kind, also for those without an office picker.
    if (!m_officePicker)
        return;
    // The options are rebuilt from the start, as both the company-wide entry and the archived one
    // depend on the current state.
    m_officePicker->clear();
    if (!m_officeRequired)
        m_officePicker->addOption(u"Şirket geneli"_s, QString());
    bool listed = false;
    for (const CompanyOfficeModel& office : m_input.offices) {
        m_officePicker->addOption(office.name, office.id);
        listed = listed || (m_office && *m_office == office.id);
    }
    // With offices o1 and o2 listed and o9 chosen, o9 is added as a third option. Without it the
    // picker would have no entry for the value set below, though m_office still holds o9.
    if (m_office && !listed)
        m_officePicker->addOption(u"Arşivlenmiş ofis"_s, *m_office);
    // No office is the empty string, which matches "Şirket geneli". While an office is required
    // that option is missing, so nothing matches until one is chosen.
    m_officePicker->setValue(std::optional(m_office.value_or(QString())));
}

// Writes the starting values of the kind at hand; each block touches widgets that only its kind
// has. The two expense blocks run in this order on purpose: if both an office and an expense are
// given, the values of the expense replace the rent suggestion.
void CompanyRecordForm::applyInitialValues()
{
    if (m_input.kind == CompanyRecordKind::Fuel || m_input.kind == CompanyRecordKind::Maintenance)
        m_currentKm->setText(QString::number(vehicleKilometre()));
    if (m_input.kind == CompanyRecordKind::Office && m_input.office) {
        const CompanyOfficeModel& office = *m_input.office;
        m_name->setText(office.name);
        m_address->setText(office.addressLine);
        m_city->setText(office.city);
        m_district->setText(office.district.value_or(QString()));
        m_rent->setText(
            company_record_rules::inputMoney(office.monthlyRent ? *office.monthlyRent : Money()));
        m_landlord->setText(office.landlordName.value_or(QString()));
        m_deposit->setText(
            company_record_rules::inputMoney(office.depositAmount.value_or(Money())));
        m_rentDay->setText(office.rentPaymentDay.value_or(QString()));
        m_headquarters = office.isHeadquarters;
        // Any other occupancy is treated as owned, as in the read-only detail.
        m_rented = office.occupancyType == u"RENTED";
    }
    if (m_input.kind == CompanyRecordKind::Expense && m_input.office) {
        const CompanyOfficeModel& office = *m_input.office;
        m_office = office.id;
        // The title is made from the opening day, which m_mainDate still holds here.
        m_name->setText(company_record_rules::rentTitle(office.name, m_mainDate));
        m_counterparty->setText(office.landlordName.value_or(QString()));
        m_net->setText(
            company_record_rules::inputMoney(office.monthlyRent ? *office.monthlyRent : Money()));
        m_tax->setText(u"0,00"_s);
        // With the tax set to zero, net and total are the same, so the text is copied.
        m_total->setText(m_net->text());
    }
    if (m_input.kind == CompanyRecordKind::Expense && m_input.expense) {
        const CompanyExpenseModel& expense = *m_input.expense;
        m_name->setText(expense.title);
        m_counterparty->setText(expense.counterparty.value_or(QString()));
        m_net->setText(company_record_rules::inputMoney(expense.netAmount));
        m_tax->setText(company_record_rules::inputMoney(expense.taxAmount));
        m_total->setText(company_record_rules::inputMoney(expense.totalAmount));
        m_invoiceNumber->setText(expense.invoiceNumber.value_or(QString()));
        m_ettn->setText(expense.ettn.value_or(QString()));
        m_customCategory->setText(expense.customCategory.value_or(QString()));
        m_notes->setText(expense.notes.value_or(QString()));
        m_office = expense.officeId;
        m_category = expense.category;
        // An expense without a valid date keeps the opening day set by the constructor.
        if (expense.expenseDate.isValid())
            m_mainDate = expense.expenseDate;
        m_paid = expense.paymentStatus == u"PAID";
        // An unpaid expense brings no payment day, so today stays as the suggestion should it be
        // marked paid.
        if (expense.paidOn)
            m_paymentDate = *expense.paidOn;
        m_paymentMethod = company_record_rules::offeredPaymentMethod(expense.paymentMethod);
    }
    if (m_input.kind == CompanyRecordKind::Bill)
        m_tax->setText(u"0,00"_s);
    // Only an empty tax is filled, so the amount of an edited expense is not overwritten.
    if (m_input.kind == CompanyRecordKind::Expense && m_tax->text().isEmpty())
        m_tax->setText(u"0,00"_s);
    // The blocks above may have set m_office after the picker was first filled, so it is filled
    // again to show that office.
    fillOfficePicker();
}

// Shows the current values and the fields the current choices call for.
void CompanyRecordForm::refresh()
{
    // Each block tests a widget that not every kind creates, which lets one function serve all
    // forms. Here segment 1 means rented and segment 0 owned.
    if (m_occupancy) {
        m_occupancy->setCurrentIndex(m_rented ? 1 : 0);
        m_occupancyNote->setText(
            m_rented ? u"Ofis kiralanmıştır. Aylık kira ve mülk sahibi bilgileri aşağıda "
                       u"tutulur."_s
                     : u"Ofis mülkü şirkete aittir; kira bilgisi girilmez."_s);
        m_rentPanel->setVisible(m_rented);
        m_headquartersSwitch->setOn(m_headquarters);
    }
    if (m_typePicker)
        m_typePicker->setValue(std::optional(m_subscriptionType));
    // The preview reads the kilometre fields as they are typed now, so it is only as fresh as the
    // last refresh.
    if (m_intervalPicker) {
        m_intervalPicker->setValue(std::optional(m_interval));
        const company_record_rules::InfoPanelText plan = company_record_rules::oilPlanPreview(
            m_currentKm->text(), m_nextOilKm->text(), m_interval);
        m_infoPanel->setTexts(u"oil_barrel"_s, plan.title, plan.text);
    }
    if (m_kindPicker) {
        // For an oil change the panel shows a target computed from the vehicle's plan, so the
        // fields for a next kilometre and a next date are hidden; validateShown then skips the
        // hidden kilometre field too.
        const bool oilChange = m_maintenanceKind == u"OIL_CHANGE";
        m_kindPicker->setValue(std::optional(m_maintenanceKind));
        m_customCategory->setVisible(m_maintenanceKind == u"OTHER");
        m_nextOilKm->setVisible(!oilChange);
        m_secondDateField->setVisible(!oilChange);
        m_infoPanel->setVisible(oilChange);
        const auto& vehicle = m_input.vehicle;
        const auto known = [](std::optional<int> value) {
            return value ? std::optional<qint64>(*value) : std::nullopt;
        };
        // The typed kilometre counts when it can be read; an empty one, or one above kMaxKilometre
        // such as 12000000, falls back to the vehicle's own reading so the panel still has a
        // basis.
        const company_record_rules::OilTargetPanel panel = company_record_rules::automaticOilTarget(
            vehicle ? known(vehicle->oilChangeDueKm) : std::nullopt,
            vehicle ? known(vehicle->oilChangeIntervalKm) : std::nullopt,
            company_record_rules::kilometre(m_currentKm->text()).value_or(vehicleKilometre()));
        m_infoPanel->setTexts(panel.hasPlan ? u"auto_awesome"_s : u"warning"_s, panel.text.title,
                              panel.text.text);
    }
    // No end date is passed on as an invalid QDate, the form in which the field receives "none".
    if (m_endDateField)
        m_endDateField->setDate(m_endDate.value_or(QDate()));
    if (m_categoryPicker) {
        m_categoryPicker->setValue(std::optional(m_category));
        // m_customCategory is also used by the maintenance form, where its visibility follows the
        // maintenance kind instead.
        m_customCategory->setVisible(m_category == u"OTHER");
    }
    // While no method is set, the picker is left as it is.
    if (m_paymentMethod.size() && m_methodPicker)
        m_methodPicker->setValue(std::optional(m_paymentMethod));
    if (m_mainDateField)
        m_mainDateField->setDate(m_mainDate);
    if (m_secondDateField)
        m_secondDateField->setDate(m_secondDate);
    if (m_paymentDateField)
        m_paymentDateField->setDate(m_paymentDate);
    if (m_paidSwitch) {
        m_paidSwitch->setOn(m_paid);
        m_paidSwitch->setSubtitle(m_paid ? u"Gider ödendi olarak kaydedilecek"_s
                                         : u"Ödeme bekliyor"_s);
        // Hiding the panel also takes any registered text field inside it out of validateShown.
        m_paymentPanel->setVisible(m_paid);
    }
}

// Besides the day it records that one was picked. applyInitialValues sets m_mainDate directly and
// leaves that mark alone, so a suggested day can be told from a chosen one.
void CompanyRecordForm::setMainDate(QDate day)
{
    m_mainDate = day;
    m_mainPicked = true;
    refresh();
}

// The refresh is what swaps the next-service fields and the oil panel, so the member must be set
// before it.
void CompanyRecordForm::setMaintenanceKind(const QString& kind)
{
    m_maintenanceKind = kind;
    refresh();
}

void CompanyRecordForm::setEndDate(QDate day)
{
    m_endDate = day;
    refresh();
}

void CompanyRecordForm::setSecondDate(QDate day)
{
    m_secondDate = day;
    refresh();
}

void CompanyRecordForm::setPaymentDate(QDate day)
{
    m_paymentDate = day;
    refresh();
}

void CompanyRecordForm::setPaid(bool paid)
{
    m_paid = paid;
    refresh();
}

void CompanyRecordForm::setRented(bool rented)
{
    m_rented = rented;
    refresh();
}

// Changes the type and all that depends on it: the provider, whether an office is required, and
// the list of providers. Needs the office picker to exist, because the refusal is cleared without
// a check.
void CompanyRecordForm::setSubscriptionType(const QString& type)
{
    m_subscriptionType = type;
    // The provider was chosen for the old type, so both the stored name and the visible text are
    // dropped.
    m_provider.clear();
    if (m_providerField)
        m_providerField->setText(QString());
    const bool required = company_record_rules::subscriptionNeedsOffice(type);
    // The picker is refilled only when the rule changes. If an office becomes required while none
    // is chosen, m_office stays empty and validateShown refuses the form.
    if (required != m_officeRequired) {
        m_officeRequired = required;
        fillOfficePicker();
    }
    // A message shown under the old type may no longer apply; the next validation decides again.
    showOfficeRefused(false);
    fillProviders();
    refresh();
}

void CompanyRecordForm::setExpenseCategory(const QString& category)
{
    m_category = category;
    refresh();
}

void CompanyRecordForm::setOffice(const std::optional<QString>& officeId)
{
    m_office = officeId;
    // The picker is filled directly, since refresh does not touch it.
    fillOfficePicker();
}

bool CompanyRecordForm::chooseProvider(const QString& name)
{
    // A name outside the current choices changes nothing, neither the stored provider nor the
    // text, and the caller learns it from false.
    if (!m_providerChoices.contains(name))
        return false;
    m_provider = name;
    m_providerField->setText(name);
    // Runs the field's check again so that a message from before the choice does not stay behind.
    m_providerField->validate();
    return true;
}

// A payment record always carries payment data, a bill or an expense only while it is marked paid,
// and the other kinds never do.
bool CompanyRecordForm::paymentApplies() const
{
    switch (m_input.kind) {
    case CompanyRecordKind::Payment:
        return true;
    case CompanyRecordKind::Bill:
    case CompanyRecordKind::Expense:
        return m_paid;
    default:
        return false;
    }
}

// Checks everything without stopping at the first failure, so that all messages appear at once.
bool CompanyRecordForm::validateShown()
{
    bool valid = true;
    for (AppTextField* field : std::as_const(m_fields)) {
        // validate() answers with a message when the text is refused, so a value here means
        // failure. isVisibleTo asks whether the field would show if the form did, which works
        // before the dialog is open and is false inside a hidden panel; a hidden required field
        // thus cannot block saving without a visible message.
        if (field->isVisibleTo(this) && field->validate())
            valid = false;
    }
    // The office picker is no text field and is not in m_fields, so its rule is checked apart.
    if (m_officePicker && m_officeRequired && !m_office) {
        showOfficeRefused(true);
        valid = false;
    }
    return valid;
}

// Opens the form in a modal and reports whether something was saved.
QFuture<bool> showCompanyRecordDialog(QWidget* context, RecordDialogInput input)
{
    // The input is moved into the form, so the header texts below are read from the form and not
    // from the parameter. The form starts without a parent and is handed to the modal as its body.
    auto* form = new CompanyRecordForm(std::move(input));
    // An empty optional means the modal ended without a result, and that counts as not saved.
    return AppModal::show<bool>(context, {.icon = form->icon(),
                                          .title = form->title(),
                                          .subtitle = form->subtitle(),
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 720})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_company_record_dialog.cpp"
