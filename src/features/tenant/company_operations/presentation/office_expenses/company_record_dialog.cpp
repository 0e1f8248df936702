/*
 * Builds one form for eleven kinds of company record and saves it through the repository. The
 * constructor lays out the fields of the chosen kind, fills them from the record handed in and
 * calls `refresh()`, which pushes the form's state into the widgets. Most pickers write that state
 * back through setters, while texts stay in their fields until they are saved. The submission is
 * given `request()`, which validates what is shown, builds a body with `company_record_rules` and
 * starts the repository call. Kinds share widget members, so what a member such as `m_net` holds
 * depends on the kind.
 */
#include "features/tenant/company_operations/presentation/office_expenses/company_record_dialog.h"

#include "features/tenant/company_operations/domain/company_operations_labels.h"
#include "features/tenant/company_operations/domain/company_record_rules.h"
#include "features/tenant/company_operations/domain/turkey_provider_catalog.h"
#include "features/tenant/company_operations/presentation/office_expenses/record_info_panel.h"
#include "shared/forms/basic_input_formatters.h"
#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/form_submission.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace recordRules = company_record_rules;

constexpr int kRecordFieldSpacing = 12;
// The first twelve entries of `kExpenseCategoryLabels` become choices, so the order of that table
// decides what the form offers. An edited expense in another category keeps it until a new one is
// picked, because `m_category` is sent and not the picker's value.
constexpr std::size_t kOfferedExpenseCategories = 12;

struct RecordHeader {
    QString title;
    QString subtitle;
    QString icon;
};

const QString kRecordLaterLinked = u"Kayıt daha sonra diğer operasyonlarla ilişkilendirilebilir."_s;

// Picks the texts by kind and by whether a record came along. Office and expense read as an edit
// when theirs is present; bill, fuel, maintenance and contract put the name or plate of their
// parent record in front, and leave that part empty without one.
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
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. Without a case such a kind gets an empty header.
    return {};
}

// Makes an empty, named container with its own column. It has no margins, so its fields keep the
// left edge of the form's, and hiding it hides the fields inside at once.
QWidget* recordPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRecordFieldSpacing);
    return panel;
}

} // namespace

// The steps need this order: the dates first, because the field builders read `m_today`,
// `m_mainDate` and the other days; then the column and the kind's fields; then the initial values,
// which write into those fields; and last `refresh()`, which shows the state they left.
CompanyRecordForm::CompanyRecordForm(RecordDialogInput input, QWidget* parent)
    : QWidget(parent)
    , m_input(std::move(input))
{
    setObjectName(u"companyRecordForm"_s);
    // The clock is read once, so the opening values share one moment even when the form opens
    // around midnight. The exact time is kept in `m_opened`, since a fuel purchase sends it when
    // no day is picked.
    const QDateTime opened = m_input.now();
    m_opened = opened;
    m_today = opened.date();
    m_mainDate = m_today;
    // Ten days ahead is the first proposal for the due day of a bill and for the next service day:
    // opened on 25 March, it is 4 April.
    m_secondDate = opened.addDays(10).date();
    m_paymentDate = m_today;

    // The callback is only handed over here; it reads the fields as they stand when the submission
    // calls it.
    m_submission = new FormSubmission(this, {}, [this] { return request(); });
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kRecordFieldSpacing);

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
        // A payment without its expense falls back to a default one instead of reading an empty
        // optional.
        const CompanyExpenseModel expense = m_input.expense.value_or(CompanyExpenseModel());
        auto* line = new TokenLabel(expense.title + u" · "_s + expense.totalAmount.toDisplayText(),
                                    TokenLabel::Role::Primary, 14, QFont::DemiBold, this);
        line->setObjectName(u"recordPaymentLine"_s);
        line->setWordWrap(true);
        m_column->addWidget(line);
        // Without the switch the date and method stay visible, and `paymentApplies()` is true for
        // this kind whatever `m_paid` holds.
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
    m_column->addWidget(m_submission->errorLine());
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

void CompanyRecordForm::save()
{
    m_submission->submit();
}

// Takes over widgets built with another parent and shares the width equally among them. The new
// parent means that hiding the row hides its fields. Top alignment keeps neighbours level when one
// of them grows taller. The caller still has to add the row to a layout.
QWidget* CompanyRecordForm::row(std::initializer_list<QWidget*> widgets)
{
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRecordFieldSpacing);
    for (QWidget* widget : widgets) {
        widget->setParent(line);
        layout->addWidget(widget, 1, Qt::AlignTop);
    }
    return line;
}

// `validateShown()` checks the fields listed in `m_fields`, so a builder has to append what it
// makes. With `required`, the text needs two characters after trimming; without it the field gets
// no validator here.
AppTextField* CompanyRecordForm::textField(const QString& name, const QString& label, bool required,
                                           QWidget* parent)
{
    AppTextFieldConfig config{.label = label};
    if (required)
        config.validator = [](const QString& text) { return recordRules::requiredMessage(text); };
    auto* field = makeFormField({.name = name, .config = config}, parent);
    m_fields.append(field);
    return field;
}

// Amounts made here are required. An optional one, such as the deposit, is built by hand.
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

// Offers days from 1 January 2000 up to the last day `latestPickableDay()` gives, so `m_today` has
// to be set before. The callers pass a setter as `picked`: the day must end up in a member,
// because `refresh()` writes the members back into the date fields. A null `day` starts the field
// empty.
AppDateField* CompanyRecordForm::dateField(const QString& name, const QString& label, QDate day,
                                           std::function<void(QDate)> picked)
{
    auto* field = new AppDateField(label, day, QDate(2000, 1, 1),
                                   recordRules::latestPickableDay(m_today), this);
    field->setObjectName(name);
    connect(field, &AppDateField::dateChosen, this,
            [picked = std::move(picked)](QDate chosen) { picked(chosen); });
    return field;
}

void CompanyRecordForm::addOfficeFields()
{
    m_name = textField(u"recordOfficeName"_s, u"Ofis adı"_s, true, this);
    m_address = textField(u"recordOfficeAddress"_s, u"Açık adres"_s, true, this);
    m_city = textField(u"recordOfficeCity"_s, u"Şehir"_s, true, this);
    m_district = textField(u"recordOfficeDistrict"_s, u"İlçe"_s, false, this);
    m_column->addWidget(m_name);
    m_column->addWidget(m_address);
    m_column->addWidget(row({m_city, m_district}));
    m_column->addWidget(headingLabel(u"Ofisin kullanım şekli"_s, 15, this));
    m_occupancy = new SegmentedControl({u"Şirkete ait"_s, u"Kiralık"_s}, this);
    m_occupancy->setObjectName(u"recordOfficeOccupancy"_s);
    connect(m_occupancy, &SegmentedControl::chosen, this,
            [this](int index) { setRented(index == 1); });
    m_column->addWidget(m_occupancy, 0, Qt::AlignLeft);
    m_occupancyNote = new TokenLabel({}, TokenLabel::Role::Muted, 13, QFont::Normal, this);
    m_occupancyNote->setObjectName(u"recordOfficeOccupancyNote"_s);
    m_occupancyNote->setWordWrap(true);
    m_column->addWidget(m_occupancyNote);

    // The rent fields sit in a panel of their own so that `refresh()` can hide them together for
    // an owned office. `validateShown()` skips hidden fields, so the required rent does not block
    // saving then, and `officeBody()` sends null for them.
    m_rentPanel = recordPanel(u"recordOfficeRent"_s, this);
    m_rent = moneyField(u"recordOfficeRentAmount"_s, u"Aylık kira"_s, m_rentPanel);
    m_landlord = textField(u"recordOfficeLandlord"_s, u"Mülk sahibi"_s, false, m_rentPanel);
    // Built without `moneyField()`, which would make it required.
    m_deposit = makeFormField({.name = u"recordOfficeDeposit"_s,
                               .config = {.kind = AppInputKind::Currency, .label = u"Depozito"_s}},
                              m_rentPanel);
    m_fields.append(m_deposit);
    m_rentDay = makeFormField({.name = u"recordOfficeRentDay"_s,
                               .config = {.label = u"Aylık ödeme günü (1-28)"_s,
                                          .keyboard = Qt::ImhDigitsOnly,
                                          .validator =
                                              [](const QString& text) {
                                                  return recordRules::rentPaymentDayMessage(text);
                                              }}},
                              m_rentPanel);
    m_fields.append(m_rentDay);
    // Adding the row to the panel's layout makes it a child of the panel, so it follows the
    // panel's visibility.
    m_rentPanel->layout()->addWidget(row({m_rent, m_landlord}));
    m_rentPanel->layout()->addWidget(row({m_deposit, m_rentDay}));
    m_column->addWidget(m_rentPanel);

    m_headquartersSwitch =
        new SwitchRow(u"Bu ofis şirketin merkez ofisi"_s,
                      u"Şirketin ana yönetim adresiyse bu seçeneği etkinleştirin."_s, this);
    m_headquartersSwitch->setObjectName(u"recordOfficeHeadquarters"_s);
    connect(m_headquartersSwitch, &SwitchRow::toggled, this, [this](bool on) {
        m_headquarters = on;
        refresh();
    });
    m_column->addWidget(m_headquartersSwitch);
}

void CompanyRecordForm::addSubscriptionFields()
{
    m_typePicker = new AppDropdownFormField(u"Abonelik türü"_s, this);
    m_typePicker->setObjectName(u"recordSubscriptionType"_s);
    // The wire code travels as the option's value and the label is only shown, so
    // `m_subscriptionType` receives the code.
    for (const WireLabel& entry : kSubscriptionTypeLabels)
        m_typePicker->addOption(entry.label.toString(), entry.wire.toString());
    connect(m_typePicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& type) { setSubscriptionType(type.toString()); });
    m_column->addWidget(m_typePicker);
    m_name = textField(u"recordSubscriptionName"_s, u"Kayıt adı (ör. Merkez ofis elektrik)"_s, true,
                       this);
    m_column->addWidget(m_name);

    // The text and the choice are kept apart: `m_provider` holds the entry taken from the list,
    // and the validator passes only while the trimmed text still equals it. Choosing an entry and
    // then adding a letter clears the choice, and deleting the letter does not bring it back; the
    // entry has to be chosen anew.
    m_providerField = makeFormField(
        {.name = u"recordSubscriptionProvider"_s,
         .config = {.label = u"Hizmet sağlayıcı"_s,
                    .prefixIcon = u"search"_s,
                    .validator = [this](const QString& text) -> std::optional<QString> {
                        if (!m_provider.isEmpty() && text.trimmed() == m_provider)
                            return std::nullopt;
                        return recordRules::kProviderRequired.toString();
                    }}},
        this);
    m_fields.append(m_providerField);
    // The list model is owned by the field and reached again through the completer in
    // `fillProviders()`, which expects a `QStringListModel` there. Matching ignores case and finds
    // the typed part anywhere in a name.
    auto* completer = new QCompleter(new QStringListModel(m_providerField), m_providerField);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->popup()->setObjectName(u"recordProviderList"_s);
    if (auto* line = qobject_cast<QLineEdit*>(m_providerField->editor()))
        line->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { chooseProvider(name); });
    // Typing alone chooses nothing: only an entry of the list counts.
    connect(m_providerField, &AppTextField::changed, this, [this](const QString& text) {
        if (text.trimmed() != m_provider)
            m_provider.clear();
    });
    auto* openList = new QToolButton(m_providerField);
    openList->setObjectName(u"recordProviderOpen"_s);
    openList->setText(u"▾"_s);
    openList->setAutoRaise(true);
    openList->setAccessibleName(u"Hizmet sağlayıcı listesi"_s);
    // An empty prefix matches each entry, so the arrow opens the whole list even when the field
    // already holds text. It has to be set before `complete()`, which shows the matches of the
    // current prefix.
    connect(openList, &QToolButton::clicked, this, [this, completer] {
        m_providerField->setFocusToEditor();
        completer->setCompletionPrefix(QString());
        completer->complete();
    });
    m_providerField->setSuffixWidget(openList);

    addOfficePicker(true);
    m_column->addWidget(row({m_providerField, m_officePicker}));
    m_column->addWidget(m_officeError);
    m_contractNumber =
        textField(u"recordSubscriptionContract"_s, u"Sözleşme / hesap numarası"_s, false, this);
    m_installationNumber =
        textField(u"recordSubscriptionInstallation"_s, u"Abone / tesisat numarası"_s, false, this);
    m_meterNumber =
        textField(u"recordSubscriptionMeter"_s, u"Sayaç / hizmet numarası"_s, false, this);
    m_column->addWidget(m_contractNumber);
    m_column->addWidget(row({m_installationNumber, m_meterNumber}));
    // Runs last, since it needs the field and its completer to be in place.
    fillProviders();
}

void CompanyRecordForm::addBillFields()
{
    m_monthPicker = new AppDropdownFormField(u"Fatura ayı"_s, this);
    m_monthPicker->setObjectName(u"recordBillMonth"_s);
    // Month and year have no member of their own: `request()` reads them from the pickers as
    // integers, so the option values have to remain `int`.
    for (int month = 1; month <= 12; ++month)
        m_monthPicker->addOption(recordRules::monthName(month), month);
    m_monthPicker->setValue(std::optional(m_today.month()));
    m_yearPicker = new AppDropdownFormField(u"Fatura yılı"_s, this);
    m_yearPicker->setObjectName(u"recordBillYear"_s);
    for (int year : recordRules::billYears(m_today.year()))
        m_yearPicker->addOption(QString::number(year), year);
    m_yearPicker->setValue(std::optional(m_today.year()));
    m_column->addWidget(row({m_monthPicker, m_yearPicker}));
    m_mainDateField = dateField(u"recordMainDate"_s, u"Fatura tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_secondDateField = dateField(u"recordSecondDate"_s, u"Son ödeme tarihi"_s, m_secondDate,
                                  [this](QDate day) { setSecondDate(day); });
    m_column->addWidget(row({m_mainDateField, m_secondDateField}));
    m_net = moneyField(u"recordNet"_s, u"Net tutar"_s, this);
    m_tax = moneyField(u"recordTax"_s, u"Vergi"_s, this);
    // Read-only and not added to `m_fields`, so validation skips it; its text comes from net and
    // tax.
    m_total = makeFormField(
        {.name = u"recordTotal"_s, .config = {.label = u"Toplam (otomatik)"_s, .readOnly = true}},
        this);
    m_column->addWidget(row({m_net, m_tax, m_total}));
    m_consumption = textField(u"recordConsumption"_s, u"Tüketim miktarı"_s, false, this);
    m_unit = textField(u"recordUnit"_s, u"Birim (kWh, m³, GB...)"_s, false, this);
    m_column->addWidget(row({m_consumption, m_unit}));
    addPaymentFields(true);
    watchTotal();
}

void CompanyRecordForm::addExpenseFields()
{
    m_categoryPicker = new AppDropdownFormField(u"Gider kategorisi"_s, this);
    m_categoryPicker->setObjectName(u"recordExpenseCategory"_s);
    for (std::size_t i = 0; i < kOfferedExpenseCategories; ++i)
        m_categoryPicker->addOption(kExpenseCategoryLabels[i].label.toString(),
                                    kExpenseCategoryLabels[i].wire.toString());
    connect(m_categoryPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& category) { setExpenseCategory(category.toString()); });
    m_column->addWidget(m_categoryPicker);
    // Required, yet shown only for the category OTHER; while hidden it is not validated.
    m_customCategory =
        textField(u"recordExpenseCustomCategory"_s, u"Gider türü (ör. kargo)"_s, true, this);
    m_column->addWidget(m_customCategory);
    m_name = textField(u"recordExpenseTitle"_s, u"Gider başlığı"_s, true, this);
    m_column->addWidget(m_name);
    m_counterparty = textField(u"recordExpenseCounterparty"_s, u"Firma / muhatap"_s, false, this);
    addOfficePicker(false);
    m_column->addWidget(row({m_counterparty, m_officePicker}));
    m_net = moneyField(u"recordNet"_s, u"Net tutar"_s, this);
    m_tax = moneyField(u"recordTax"_s, u"Vergi"_s, this);
    m_total = makeFormField(
        {.name = u"recordTotal"_s, .config = {.label = u"Toplam (otomatik)"_s, .readOnly = true}},
        this);
    m_column->addWidget(row({m_net, m_tax, m_total}));
    m_mainDateField = dateField(u"recordMainDate"_s, u"Gider tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_column->addWidget(m_mainDateField);
    m_invoiceNumber = textField(u"recordExpenseInvoice"_s, u"Fatura numarası"_s, false, this);
    m_ettn = textField(u"recordExpenseEttn"_s, u"ETTN"_s, false, this);
    m_column->addWidget(row({m_invoiceNumber, m_ettn}));
    addPaymentFields(true);
    m_notes = makeFormField({.name = u"recordExpenseNotes"_s,
                             .config = {.label = u"Açıklama (isteğe bağlı)"_s, .maxLines = 2}},
                            this);
    m_fields.append(m_notes);
    m_column->addWidget(m_notes);
    watchTotal();
}

// Bill and expense get the switch, which hides date and method while the payment is pending. The
// payment form does without it and leaves them in sight.
void CompanyRecordForm::addPaymentFields(bool withSwitch)
{
    if (withSwitch) {
        m_paidSwitch = new SwitchRow(u"Ödeme yapıldı"_s, {}, this);
        m_paidSwitch->setObjectName(u"recordPaidSwitch"_s);
        connect(m_paidSwitch, &SwitchRow::toggled, this, [this](bool on) { setPaid(on); });
        m_column->addWidget(m_paidSwitch);
    }
    m_paymentDateField = dateField(u"recordPaymentDate"_s, u"Ödeme tarihi"_s, m_paymentDate,
                                   [this](QDate day) { setPaymentDate(day); });
    m_methodPicker = new AppDropdownFormField(u"Ödeme yöntemi"_s, this);
    m_methodPicker->setObjectName(u"recordPaymentMethod"_s);
    // These three codes are the ones `offeredPaymentMethod()` lets through. A code added to one
    // list has to be added to the other, or a stored method would fall back to a bank transfer.
    m_methodPicker->addOption(u"Havale / FAST"_s, u"BANK_TRANSFER"_s);
    m_methodPicker->addOption(u"Kart"_s, u"CARD"_s);
    m_methodPicker->addOption(u"Nakit"_s, u"CASH"_s);
    connect(m_methodPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& method) { m_paymentMethod = method.toString(); });
    m_paymentPanel = row({m_paymentDateField, m_methodPicker});
    m_paymentPanel->setObjectName(u"recordPaymentFields"_s);
    m_column->addWidget(m_paymentPanel);
}

// `minimum` is a function and not a number because the bound may depend on another field: it is
// asked at each validation and sees that field's text of the moment. An empty function means no
// lower bound. The digits hint only affects input methods such as on-screen keyboards, so a
// formatter is given as well.
AppTextField* CompanyRecordForm::kilometreField(const QString& name, const QString& label,
                                                bool required,
                                                std::function<std::optional<qint64>()> minimum)
{
    auto* field = makeFormField(
        {.name = name,
         .config = {.label = label,
                    .keyboard = Qt::ImhDigitsOnly,
                    .validator =
                        [required, minimum = std::move(minimum)](const QString& text) {
                            return recordRules::kilometreMessage(
                                text, required, minimum ? minimum() : std::nullopt);
                        },
                    .inputFormatters = {std::make_shared<DigitsOnlyFormatter>()}}},
        this);
    m_fields.append(field);
    return field;
}

// An empty id stands for nobody, because the picker holds strings. The handler turns it back into
// no value, so an empty text does not reach `m_employee` from here.
void CompanyRecordForm::addEmployeePicker()
{
    m_employeePicker = new AppDropdownFormField(u"Sorumlu personel"_s, this);
    m_employeePicker->setObjectName(u"recordEmployeePicker"_s);
    m_employeePicker->addOption(u"Atanmamış"_s, QString());
    for (const EmployeeOptionModel& employee : m_input.employees)
        m_employeePicker->addOption(employee.fullName, employee.id);
    m_employeePicker->setValue(std::optional(QString()));
    connect(m_employeePicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& id) {
        const QString chosen = id.toString();
        m_employee = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    });
}

void CompanyRecordForm::addVehicleFields()
{
    m_name = textField(u"recordVehiclePlate"_s, u"Plaka"_s, true, this);
    m_brand = textField(u"recordVehicleBrand"_s, u"Marka"_s, true, this);
    m_model = textField(u"recordVehicleModel"_s, u"Model"_s, true, this);
    m_column->addWidget(row({m_name, m_brand, m_model}));
    m_modelYear = textField(u"recordVehicleYear"_s, u"Model yılı"_s, false, this);
    m_vin = textField(u"recordVehicleVin"_s, u"Şasi / VIN"_s, false, this);
    m_fuelType = textField(u"recordFuelType"_s, u"Yakıt türü"_s, false, this);
    m_column->addWidget(row({m_modelYear, m_vin, m_fuelType}));
    m_currentKm = kilometreField(u"recordVehicleKilometre"_s, u"Güncel kilometre"_s, true);
    // The next oil change is checked against the current kilometres typed beside it: with 50000
    // there, the bound handed to the check is 50000. It is looked up through `this` at validation,
    // so a later change of the current value counts too.
    m_nextOilKm = kilometreField(u"recordVehicleNextOil"_s, u"Bir sonraki yağ değişimi"_s, true,
                                 [this] { return recordRules::kilometre(m_currentKm->text()); });
    // Both texts feed the preview that `refresh()` writes into the info panel, so a change of
    // either has to run it.
    for (AppTextField* field : {m_currentKm, m_nextOilKm})
        connect(field, &AppTextField::changed, this, [this] { refresh(); });
    m_column->addWidget(row({m_currentKm, m_nextOilKm}));
    m_intervalPicker = new AppDropdownFormField(u"Düzenli değişim aralığı"_s, this);
    m_intervalPicker->setObjectName(u"recordVehicleInterval"_s);
    for (int interval : recordRules::oilChangeIntervals())
        m_intervalPicker->addOption(recordRules::kilometres(interval) + u" km"_s, interval);
    connect(m_intervalPicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& v) {
        m_interval = v.toInt();
        refresh();
    });
    m_column->addWidget(m_intervalPicker);
    m_infoPanel = new RecordInfoPanel(this);
    m_infoPanel->setObjectName(u"recordInfoPanel"_s);
    m_column->addWidget(m_infoPanel);
    addOfficePicker(false);
    addEmployeePicker();
    m_column->addWidget(row({m_officePicker, m_employeePicker}));
}

void CompanyRecordForm::addFuelFields()
{
    m_station = textField(u"recordFuelStation"_s, u"Akaryakıt istasyonu"_s, true, this);
    m_fuelType = textField(u"recordFuelType"_s, u"Yakıt türü"_s, true, this);
    m_column->addWidget(row({m_station, m_fuelType}));
    // Litres and unit price borrow `m_net`, `m_tax` and the currency input, so both are required.
    // `watchTotal()` does not fit, because it would add the two; this form connects its own
    // handler that asks `fuelTotal()`.
    m_net = moneyField(u"recordFuelLitres"_s, u"Litre"_s, this);
    m_tax = moneyField(u"recordFuelPrice"_s, u"Litre fiyatı"_s, this);
    m_column->addWidget(row({m_net, m_tax}));
    m_total = makeFormField(
        {.name = u"recordTotal"_s, .config = {.label = u"Toplam (otomatik)"_s, .readOnly = true}},
        this);
    // Made with `textField()` and not `kilometreField()`, so it may stay blank and gets no
    // kilometre check.
    m_currentKm = textField(u"recordFuelKilometre"_s, u"Güncel kilometre"_s, false, this);
    m_column->addWidget(row({m_total, m_currentKm}));
    auto* current =
        new TokenLabel(u"Mevcut kilometre: "_s + QString::number(vehicleKilometre()) + u" km"_s,
                       TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    current->setObjectName(u"recordFuelCurrentKilometre"_s);
    m_column->addWidget(current);
    m_mainDateField = dateField(u"recordMainDate"_s, u"Yakıt alım tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_column->addWidget(m_mainDateField);
    for (AppTextField* field : {m_net, m_tax})
        connect(field, &AppTextField::changed, this, [this] {
            const std::optional<Money> total = recordRules::fuelTotal(m_net->text(), m_tax->text());
            // Without a computable total the field is emptied, so no old sum stays beside changed
            // amounts.
            m_total->setText(total ? recordRules::inputMoney(*total) : QString());
        });
}

// Shares its members with other kinds: `m_customCategory` is the free kind of work,
// `m_counterparty` the service firm, `m_net` the parts and `m_tax` the labour. `refresh()` decides
// by the kind of work whether the next-service fields or the info panel are shown.
void CompanyRecordForm::addMaintenanceFields()
{
    m_mainDateField = dateField(u"recordMainDate"_s, u"Bakım tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_column->addWidget(m_mainDateField);
    m_kindPicker = new AppDropdownFormField(u"Bakım işlemi"_s, this);
    m_kindPicker->setObjectName(u"recordMaintenanceKind"_s);
    for (const QString& kind : recordRules::maintenanceKinds())
        m_kindPicker->addOption(recordRules::maintenanceKindLabel(kind), kind);
    connect(m_kindPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& kind) { setMaintenanceKind(kind.toString()); });
    m_column->addWidget(m_kindPicker);
    m_customCategory =
        textField(u"recordMaintenanceCustomKind"_s, u"Bakım türünü yazın"_s, true, this);
    m_column->addWidget(m_customCategory);
    m_counterparty = textField(u"recordMaintenanceVendor"_s, u"Servis / tedarikçi"_s, false, this);
    m_column->addWidget(m_counterparty);
    m_description = textField(u"recordMaintenanceDescription"_s, u"Yapılan işlemler"_s, true, this);
    m_column->addWidget(m_description);
    m_net = moneyField(u"recordMaintenanceParts"_s, u"Parça tutarı"_s, this);
    m_tax = moneyField(u"recordMaintenanceLabour"_s, u"İşçilik tutarı"_s, this);
    m_column->addWidget(row({m_net, m_tax}));
    m_currentKm = kilometreField(u"recordMaintenanceKilometre"_s, u"Bakım kilometresi"_s, true);
    connect(m_currentKm, &AppTextField::changed, this, [this] { refresh(); });
    // Optional and without a lower bound, unlike the next oil change of a new vehicle.
    m_nextOilKm =
        kilometreField(u"recordMaintenanceNextKilometre"_s, u"Sonraki bakım (km)"_s, false);
    m_column->addWidget(row({m_currentKm, m_nextOilKm}));
    m_secondDateField = dateField(u"recordSecondDate"_s, u"Sonraki bakım tarihi"_s, m_secondDate,
                                  [this](QDate day) { setSecondDate(day); });
    m_column->addWidget(m_secondDateField);
    m_infoPanel = new RecordInfoPanel(this);
    m_infoPanel->setObjectName(u"recordInfoPanel"_s);
    m_column->addWidget(m_infoPanel);
}

// Here `m_brand` is the category, `m_model` the contact, `m_modelYear` the tax number, `m_vin` the
// tax office and `m_description` the address. `request()` repeats this pairing, so a swap has to
// be made in both places.
void CompanyRecordForm::addVendorFields()
{
    m_name = textField(u"recordVendorName"_s, u"Firma / kişi adı"_s, true, this);
    m_column->addWidget(m_name);
    m_brand = textField(u"recordVendorCategory"_s, u"Kategori"_s, false, this);
    m_model = textField(u"recordVendorContact"_s, u"Yetkili kişi"_s, false, this);
    m_column->addWidget(row({m_brand, m_model}));
    m_modelYear = textField(u"recordVendorTaxNumber"_s, u"Vergi numarası"_s, false, this);
    m_vin = textField(u"recordVendorTaxOffice"_s, u"Vergi dairesi"_s, false, this);
    m_column->addWidget(row({m_modelYear, m_vin}));
    // `makeFormField()` is called directly for the special input kinds, so both fields are added
    // to `m_fields` by hand; otherwise `validateShown()` would miss them.
    m_email = makeFormField({.name = u"recordVendorEmail"_s,
                             .config = {.kind = AppInputKind::Email, .label = u"E-posta"_s}},
                            this);
    m_phone = makeFormField({.name = u"recordVendorPhone"_s,
                             .config = {.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s}},
                            this);
    m_fields.append(m_email);
    m_fields.append(m_phone);
    m_column->addWidget(row({m_email, m_phone}));
    m_description = textField(u"recordVendorAddress"_s, u"Adres"_s, false, this);
    m_column->addWidget(m_description);
}

// `m_description` is the service and `m_modelYear` the payment day. The start is not asked for:
// `request()` sends `m_today`.
void CompanyRecordForm::addVendorContractFields()
{
    m_name = textField(u"recordContractTitle"_s, u"Sözleşme başlığı"_s, true, this);
    m_column->addWidget(m_name);
    m_description = textField(u"recordContractService"_s, u"Hizmet türü"_s, true, this);
    m_column->addWidget(m_description);
    m_net = moneyField(u"recordContractFee"_s, u"Dönemsel ücret"_s, this);
    addOfficePicker(false);
    m_column->addWidget(row({m_net, m_officePicker}));
    addEmployeePicker();
    m_column->addWidget(m_employeePicker);
    m_modelYear = textField(u"recordContractPaymentDay"_s, u"Ödeme günü (1-28)"_s, false, this);
    // Starts with a null day, so the field shows its empty text until `setEndDate()` stores one.
    m_endDateField = dateField(u"recordEndDate"_s, u"Sözleşme bitişi"_s, QDate(),
                               [this](QDate day) { setEndDate(day); });
    m_endDateField->setEmptyText(u"Tarih seçin"_s);
    m_column->addWidget(row({m_modelYear, m_endDateField}));
}

// `m_station` is the asset's code, `m_description` its category and `m_vin` its serial number. The
// purchase day is not asked for and goes out as `m_today`.
void CompanyRecordForm::addAssetFields()
{
    m_station = textField(u"recordAssetCode"_s, u"Demirbaş kodu"_s, true, this);
    m_name = textField(u"recordAssetName"_s, u"Demirbaş adı"_s, true, this);
    m_column->addWidget(row({m_station, m_name}));
    m_description = textField(u"recordAssetCategory"_s, u"Kategori"_s, true, this);
    addOfficePicker(false);
    m_column->addWidget(row({m_description, m_officePicker}));
    m_net = moneyField(u"recordAssetAmount"_s, u"Alış tutarı"_s, this);
    addEmployeePicker();
    m_column->addWidget(row({m_net, m_employeePicker}));
    m_brand = textField(u"recordAssetBrand"_s, u"Marka"_s, false, this);
    m_model = textField(u"recordAssetModel"_s, u"Model"_s, false, this);
    m_vin = textField(u"recordAssetSerial"_s, u"Seri numarası"_s, false, this);
    m_column->addWidget(row({m_brand, m_model, m_vin}));
    m_endDateField = dateField(u"recordEndDate"_s, u"Garanti bitişi"_s, QDate(),
                               [this](QDate day) { setEndDate(day); });
    m_endDateField->setEmptyText(u"Tarih seçin"_s);
    m_column->addWidget(m_endDateField);
}

// `m_officeRequired` is set before the list is filled, because it decides whether the option for
// the whole company appears. The error label is made for optional pickers too, since the handler
// below hides it on each choice.
void CompanyRecordForm::addOfficePicker(bool required)
{
    m_officeRequired = required;
    m_officePicker = new AppDropdownFormField(u"Ofis"_s, this);
    m_officePicker->setObjectName(u"recordOfficePicker"_s);
    // An empty id means the whole company and becomes no office. A new choice also takes back the
    // error of a failed save.
    connect(m_officePicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& id) {
        const QString chosen = id.toString();
        m_office = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
        m_officeError->hide();
    });
    m_officeError = new TokenLabel(recordRules::kOfficeRequired.toString(), TokenLabel::Role::Error,
                                   12, QFont::Normal, this);
    m_officeError->setObjectName(u"recordOfficeError"_s);
    m_officeError->hide();
    fillOfficePicker();
}

// "Şirket geneli" only while an office is optional; an office that is not listed (archived
// since) keeps its identity under "Arşivlenmiş ofis".
void CompanyRecordForm::fillOfficePicker()
{
    // Office, bill, payment, fuel, maintenance and vendor forms have no picker, yet
    // `applyInitialValues()` calls this for each kind.
    if (!m_officePicker)
        return;
    m_officePicker->clear();
    if (!m_officeRequired)
        m_officePicker->addOption(u"Şirket geneli"_s, QString());
    bool listed = false;
    for (const CompanyOfficeModel& office : m_input.offices) {
        m_officePicker->addOption(office.name, office.id);
        listed = listed || (m_office && *m_office == office.id);
    }
    // Without this option the picker could not show the record's office, although `m_office` would
    // still be sent.
    if (m_office && !listed)
        m_officePicker->addOption(u"Arşivlenmiş ofis"_s, *m_office);
    m_officePicker->setValue(std::optional(m_office.value_or(QString())));
}

// Rebuilds the choices for the current subscription type from the catalog and the vendors handed
// in. `m_providerChoices` and the completer's model get the same list, so what can be clicked is
// what `chooseProvider()` accepts.
void CompanyRecordForm::fillProviders()
{
    QStringList vendorNames;
    for (const VendorModel& vendor : m_input.vendors)
        vendorNames.append(vendor.name);
    m_providerChoices = TurkeyProviderCatalog::forSubscription(m_subscriptionType, vendorNames);
    auto* line = qobject_cast<QLineEdit*>(m_providerField->editor());
    if (line && line->completer())
        qobject_cast<QStringListModel*>(line->completer()->model())
            ->setStringList(m_providerChoices);
    m_providerField->setHelpText(
        m_providerChoices.isEmpty()
            ? u"Önce Tedarikçiler sekmesinden firma ekleyin."_s
            : u"Listede arayın; yoksa Tedarikçiler sekmesinden tanımlayın."_s);
}

// Needs `m_net` and `m_tax` to exist already. An amount that cannot be read counts as 0: "1000,00"
// and "200,00" give "1200,00", and a blank tax leaves "1000,00".
void CompanyRecordForm::watchTotal()
{
    for (AppTextField* field : {m_net, m_tax})
        connect(field, &AppTextField::changed, this,
                [this] { m_total->setText(recordRules::totalText(m_net->text(), m_tax->text())); });
}

// Loads the starting values into fields and members without going through the setters, so
// `m_mainPicked` is not touched. The pickers and switches for the loaded members follow in
// `refresh()`, except the office picker, which is filled again at the end.
void CompanyRecordForm::applyInitialValues()
{
    if (m_input.kind == CompanyRecordKind::Fuel || m_input.kind == CompanyRecordKind::Maintenance)
        m_currentKm->setText(QString::number(vehicleKilometre()));
    if (m_input.kind == CompanyRecordKind::Office && m_input.office) {
        const CompanyOfficeModel& office = *m_input.office;
        // District, landlord and deposit come from the received object; a district or landlord
        // that is no text leaves its field empty.
        const QJsonObject& raw = office.raw;
        m_name->setText(office.name);
        m_address->setText(office.addressLine);
        m_city->setText(office.city);
        m_district->setText(raw.value(u"district").toString());
        m_rent->setText(
            recordRules::inputMoney(office.monthlyRent ? *office.monthlyRent : Money()));
        m_landlord->setText(raw.value(u"landlord_name").toString());
        m_deposit->setText(recordRules::inputMoney(raw.value(u"deposit_amount")));
        const QJsonValue day = raw.value(u"rent_payment_day");
        // The day may arrive as a number or as text: 5 and "5" both show 5, and null leaves the
        // field empty.
        m_rentDay->setText(day.isDouble() ? QString::number(day.toInteger()) : day.toString());
        m_headquarters = office.isHeadquarters;
        m_rented = office.occupancyType == u"RENTED";
    }
    // An office handed to the expense form means a rent expense: title, landlord and rent are
    // proposed from it. The title takes its month from the opening day and is not rewritten when
    // the date changes. This comes before the block for an existing expense, whose values replace
    // these if both are present.
    if (m_input.kind == CompanyRecordKind::Expense && m_input.office) {
        const CompanyOfficeModel& office = *m_input.office;
        m_office = office.id;
        m_name->setText(recordRules::rentTitle(office.name, m_mainDate));
        m_counterparty->setText(office.raw.value(u"landlord_name").toString());
        m_net->setText(recordRules::inputMoney(office.monthlyRent ? *office.monthlyRent : Money()));
        m_tax->setText(u"0,00"_s);
        m_total->setText(m_net->text());
    }
    if (m_input.kind == CompanyRecordKind::Expense && m_input.expense) {
        const CompanyExpenseModel& expense = *m_input.expense;
        const QJsonObject& raw = expense.raw;
        m_name->setText(expense.title);
        m_counterparty->setText(expense.counterparty.value_or(QString()));
        m_net->setText(recordRules::inputMoney(raw.value(u"net_amount")));
        m_tax->setText(recordRules::inputMoney(raw.value(u"tax_amount")));
        // Written after net and tax, so the recorded total stands in the field even if it is not
        // their sum. The next change of either amount recomputes it.
        m_total->setText(recordRules::inputMoney(expense.totalAmount));
        m_invoiceNumber->setText(raw.value(u"invoice_number").toString());
        m_ettn->setText(raw.value(u"ettn").toString());
        m_customCategory->setText(raw.value(u"custom_category").toString());
        m_notes->setText(raw.value(u"notes").toString());
        const QJsonValue officeId = raw.value(u"office_id");
        // Null or another type means the expense belongs to the whole company.
        m_office = officeId.isString() ? std::optional(officeId.toString()) : std::nullopt;
        m_category = expense.category;
        if (expense.expenseDate.isValid())
            m_mainDate = expense.expenseDate;
        m_paid = expense.paymentStatus == u"PAID";
        const QString paidOn = raw.value(u"paid_on").toString();
        // Only the first ten characters are read, so a full timestamp works too:
        // "2026-03-14T09:00:00Z" gives 14 March 2026.
        QDate paidDay = QDate::fromString(paidOn.left(10), Qt::ISODate);
        if (paidDay.isValid())
            m_paymentDate = paidDay;
        // A method the picker does not offer turns into a bank transfer, and a paid expense is
        // then saved with that.
        m_paymentMethod = recordRules::offeredPaymentMethod(raw.value(u"payment_method"));
    }
    // A tax of 0 is proposed, so the required field does not hold up a bill without tax.
    if (m_input.kind == CompanyRecordKind::Bill)
        m_tax->setText(u"0,00"_s);
    // Applies to a new expense without an office; both blocks above have already filled the tax.
    if (m_input.kind == CompanyRecordKind::Expense && m_tax->text().isEmpty())
        m_tax->setText(u"0,00"_s);
    // `m_office` may have changed since the picker was first filled.
    fillOfficePicker();
}

// Shows the current values and the fields the current choices call for.
void CompanyRecordForm::refresh()
{
    // One function serves all kinds: a widget the kind does not have is a null pointer and its
    // part is skipped. A new choice therefore needs a member, a setter that calls this function,
    // and a guarded block here.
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
    if (m_intervalPicker) {
        m_intervalPicker->setValue(std::optional(m_interval));
        // The preview is worked out from the raw texts at each pass, so it follows the typing
        // before anything is validated.
        const recordRules::InfoPanelText plan =
            recordRules::oilPlanPreview(m_currentKm->text(), m_nextOilKm->text(), m_interval);
        m_infoPanel->setTexts(u"oil_barrel"_s, plan.title, plan.text);
    }
    if (m_kindPicker) {
        // For an oil change the panel with the target from `automaticOilTarget()` takes the place
        // of the next-service fields, which are then not validated either.
        const bool oilChange = m_maintenanceKind == u"OIL_CHANGE";
        m_kindPicker->setValue(std::optional(m_maintenanceKind));
        m_customCategory->setVisible(m_maintenanceKind == u"OTHER");
        m_nextOilKm->setVisible(!oilChange);
        m_secondDateField->setVisible(!oilChange);
        m_infoPanel->setVisible(oilChange);
        const auto& vehicle = m_input.vehicle;
        // Widens the vehicle's `int` values to `qint64` and keeps a missing one missing.
        const auto known = [](std::optional<int> value) {
            return value ? std::optional<qint64>(*value) : std::nullopt;
        };
        // Without a vehicle, or without its due or interval value, the rule gets none for it;
        // `hasPlan` then chooses the icon. Kilometres that cannot be read are replaced by the
        // vehicle's own.
        const recordRules::OilTargetPanel panel = recordRules::automaticOilTarget(
            vehicle ? known(vehicle->oilChangeDueKm) : std::nullopt,
            vehicle ? known(vehicle->oilChangeIntervalKm) : std::nullopt,
            recordRules::kilometre(m_currentKm->text()).value_or(vehicleKilometre()));
        m_infoPanel->setTexts(panel.hasPlan ? u"auto_awesome"_s : u"warning"_s, panel.text.title,
                              panel.text.text);
    }
    if (m_endDateField)
        m_endDateField->setDate(m_endDate.value_or(QDate()));
    if (m_categoryPicker) {
        m_categoryPicker->setValue(std::optional(m_category));
        // The text typed for OTHER stays in the hidden field and is there again when OTHER is
        // chosen once more.
        m_customCategory->setVisible(m_category == u"OTHER");
    }
    // An empty method has no option to select, so the picker is left as it is.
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
        m_paymentPanel->setVisible(m_paid);
    }
}

// Also records that a day was picked. `request()` then sends a fuel purchase as the start of that
// day instead of the moment the form was opened, even when the picked day is today.
void CompanyRecordForm::setMainDate(QDate day)
{
    m_mainDate = day;
    m_mainPicked = true;
    refresh();
}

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

// Stands in where the typed kilometres are missing or unreadable; 0 when no vehicle came along.
qint64 CompanyRecordForm::vehicleKilometre() const
{
    return m_input.vehicle ? m_input.vehicle->currentKilometer : 0;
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

// Turning it off only hides day and method; their members keep the values for when it is turned on
// again, and the body sends null in between.
void CompanyRecordForm::setPaid(bool paid)
{
    m_paid = paid;
    refresh();
}

// Amounts and names typed for a rented office survive a switch to owned and back, as only the
// panel is hidden.
void CompanyRecordForm::setRented(bool rented)
{
    m_rented = rented;
    refresh();
}

// The provider list depends on the type, so the choice and its text are dropped before the list is
// rebuilt. The office stays chosen, but the picker is filled again when the requirement changes,
// for example on a move to PHONE from a type that needs an office, because the whole-company
// option then appears.
void CompanyRecordForm::setSubscriptionType(const QString& type)
{
    m_subscriptionType = type;
    m_provider.clear();
    if (m_providerField)
        m_providerField->setText(QString());
    const bool required = recordRules::subscriptionNeedsOffice(type);
    if (required != m_officeRequired) {
        m_officeRequired = required;
        fillOfficePicker();
    }
    m_officeError->hide();
    fillProviders();
    refresh();
}

void CompanyRecordForm::setExpenseCategory(const QString& category)
{
    m_category = category;
    refresh();
}

// Fills the list again, because an office that is not listed needs its extra option before it can
// be shown.
void CompanyRecordForm::setOffice(const std::optional<QString>& officeId)
{
    m_office = officeId;
    fillOfficePicker();
}

// Refuses a name outside the current choices and leaves everything as it was. Otherwise
// `m_provider` is set before the text, so the change handler finds the two equal and keeps the
// choice; `validate()` then runs the field's check again with the new state.
bool CompanyRecordForm::chooseProvider(const QString& name)
{
    if (!m_providerChoices.contains(name))
        return false;
    m_provider = name;
    m_providerField->setText(name);
    m_providerField->validate();
    return true;
}

// Tells whether the payment day counts and has to be checked. A pending bill or expense keeps a
// day in the form, but that day is not sent, so it may lie in the future.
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

// Does not stop at the first failure, so each shown field gets to report its own. A true result of
// `validate()` means that the text failed. Hidden fields are skipped: the rent of an owned office
// may stay blank. `isVisibleTo(this)` asks about hiding within the form, so it also works while
// the form itself is not on screen.
bool CompanyRecordForm::validateShown()
{
    bool valid = true;
    for (AppTextField* field : std::as_const(m_fields)) {
        if (field->isVisibleTo(this) && field->validate())
            valid = false;
    }
    // The picker is no text field and not in `m_fields`, so a required office is checked apart.
    if (m_officePicker && m_officeRequired && !m_office) {
        m_officeError->show();
        valid = false;
    }
    return valid;
}

// Returns nothing when no call was started, either because a field failed or because the payment
// day lies ahead; otherwise it returns the future of the started call. The checks change nothing
// but the messages, so a refused save can be tried again.
std::optional<QFuture<QVariant>> CompanyRecordForm::request()
{
    if (!validateShown())
        return std::nullopt;
    // The clock is read again here instead of using `m_today`: with the form opened before
    // midnight and saved after it, the new day already counts as today.
    if (paymentApplies() && recordRules::paymentIsInFuture(m_paymentDate, m_input.now().date())) {
        m_submission->showError(recordRules::kPaymentInFuture.toString());
        return std::nullopt;
    }
    // Built for all kinds but used by bill and expense only; the payment form sends its own small
    // body.
    const recordRules::PaymentChoice payment{
        .paid = m_paid, .paidOn = m_paymentDate, .method = m_paymentMethod};
    CompanyOperationsRepository& repository = m_input.repository;
    // Two adapters for two sorts of answer: the first takes no value, the second takes a record
    // and ignores it. Both give true, so the dialog gets the same result for each kind.
    const auto saved = [] { return true; };
    const auto savedRecord = [](const auto&) { return true; };
    switch (m_input.kind) {
    case CompanyRecordKind::Office: {
        // An edit starts from the object received, a new office from an empty one. Texts are read
        // from the fields, occupancy and headquarters from the members.
        const QJsonObject body =
            recordRules::officeBody(m_input.office ? m_input.office->raw : QJsonObject(),
                                    {.name = m_name->text(),
                                     .addressLine = m_address->text(),
                                     .district = m_district->text(),
                                     .city = m_city->text(),
                                     .headquarters = m_headquarters,
                                     .rented = m_rented,
                                     .monthlyRent = m_rent->text(),
                                     .landlord = m_landlord->text(),
                                     .deposit = m_deposit->text(),
                                     .paymentDay = m_rentDay->text()});
        if (m_input.office)
            return closingWith(repository.updateOffice(m_input.office->id, body), saved);
        return closingWith(repository.createOffice(body), savedRecord);
    }
    case CompanyRecordKind::Subscription:
        // `m_provider` is sent and not the field's text, so only an entry of the list gets
        // through. The form has no date field, so the start is `m_mainDate`, the opening day
        // unless `setMainDate()` was called.
        return closingWith(repository.createSubscription(recordRules::subscriptionBody(
                               {.type = m_subscriptionType,
                                .name = m_name->text(),
                                .provider = m_provider,
                                .officeId = m_office,
                                .contractNumber = m_contractNumber->text(),
                                .installationNumber = m_installationNumber->text(),
                                .meterNumber = m_meterNumber->text(),
                                .startsOn = m_mainDate})),
                           savedRecord);
    case CompanyRecordKind::Bill:
        // A picker without a value falls back to the opening month or year. Consumption is passed
        // as typed; `billBody()` turns it into a decimal text or null.
        return closingWith(repository.createBill(
                               m_input.subscription ? m_input.subscription->id : QString(),
                               recordRules::billBody(
                                   {.year = m_yearPicker->value<int>().value_or(m_today.year()),
                                    .month = m_monthPicker->value<int>().value_or(m_today.month()),
                                    .invoiceDate = m_mainDate,
                                    .dueDate = m_secondDate,
                                    .net = m_net->text(),
                                    .tax = m_tax->text(),
                                    .total = m_total->text(),
                                    .consumption = m_consumption->text(),
                                    .unit = m_unit->text(),
                                    .payment = payment})),
                           saved);
    case CompanyRecordKind::Expense: {
        const QJsonObject body =
            recordRules::expenseBody(m_input.expense ? m_input.expense->raw : QJsonObject(),
                                     {.officeId = m_office,
                                      .category = m_category,
                                      .customCategory = m_customCategory->text(),
                                      .title = m_name->text(),
                                      .counterparty = m_counterparty->text(),
                                      .expenseDate = m_mainDate,
                                      .net = m_net->text(),
                                      .tax = m_tax->text(),
                                      .total = m_total->text(),
                                      .payment = payment,
                                      .invoiceNumber = m_invoiceNumber->text(),
                                      .ettn = m_ettn->text(),
                                      .notes = m_notes->text()});
        // Whether this is an edit depends on the expense alone; an office that came along for a
        // rent expense does not make it one.
        if (m_input.expense)
            return closingWith(repository.updateExpense(m_input.expense->id, body), saved);
        return closingWith(repository.createExpense(body), savedRecord);
    }
    case CompanyRecordKind::Payment:
        return closingWith(
            repository.payExpense(m_input.expense ? m_input.expense->id : QString(),
                                  recordRules::paymentBody(m_paymentDate, m_paymentMethod)),
            saved);
    case CompanyRecordKind::Vehicle:
        return closingWith(repository.createVehicle(
                               recordRules::vehicleBody({.officeId = m_office,
                                                         .employeeId = m_employee,
                                                         .plate = m_name->text(),
                                                         .brand = m_brand->text(),
                                                         .model = m_model->text(),
                                                         .fuelType = m_fuelType->text(),
                                                         .modelYear = m_modelYear->text(),
                                                         .vin = m_vin->text(),
                                                         .nextOilChange = m_nextOilKm->text(),
                                                         .interval = m_interval,
                                                         .currentKilometre = m_currentKm->text()})),
                           savedRecord);
    case CompanyRecordKind::Fuel:
        // An untouched date sends the opening moment with its time, a picked one the start of that
        // day: a form opened on 14 March at 09:30 sends 09:30 unless a day was picked. The
        // vehicle's own kilometres go along beside the typed ones.
        return closingWith(
            repository.createFuel(
                m_input.vehicle ? m_input.vehicle->id : QString(),
                recordRules::fuelBody(
                    {.purchasedAt = m_mainPicked ? m_mainDate.startOfDay() : m_opened,
                     .station = m_station->text(),
                     .fuelType = m_fuelType->text(),
                     .litres = m_net->text(),
                     .unitPrice = m_tax->text(),
                     .total = m_total->text(),
                     .kilometre = m_currentKm->text(),
                     .vehicleKilometre = vehicleKilometre()})),
            saved);
    case CompanyRecordKind::Maintenance:
        // The next kilometres and `m_secondDate` are passed even when their fields are hidden for
        // an oil change, so `maintenanceBody()` gets the kind together with both.
        return closingWith(repository.createMaintenance(
                               m_input.vehicle ? m_input.vehicle->id : QString(),
                               recordRules::maintenanceBody({.kind = m_maintenanceKind,
                                                             .customKind = m_customCategory->text(),
                                                             .servicedOn = m_mainDate,
                                                             .vendor = m_counterparty->text(),
                                                             .description = m_description->text(),
                                                             .parts = m_net->text(),
                                                             .labour = m_tax->text(),
                                                             .kilometre = m_currentKm->text(),
                                                             .nextKilometre = m_nextOilKm->text(),
                                                             .nextDate = m_secondDate})),
                           saved);
    case CompanyRecordKind::Vendor:
        return closingWith(
            repository.createVendor(recordRules::vendorBody({.name = m_name->text(),
                                                             .category = m_brand->text(),
                                                             .contact = m_model->text(),
                                                             .taxNumber = m_modelYear->text(),
                                                             .taxOffice = m_vin->text(),
                                                             .email = m_email->text(),
                                                             .phone = m_phone->text(),
                                                             .address = m_description->text()})),
            savedRecord);
    case CompanyRecordKind::VendorContract:
        // Without a vendor the id is an empty text; an end day that was not picked goes along as
        // no value.
        return closingWith(repository.createVendorContract(recordRules::vendorContractBody(
                               {.vendorId = m_input.vendor ? m_input.vendor->id : QString(),
                                .officeId = m_office,
                                .employeeId = m_employee,
                                .title = m_name->text(),
                                .serviceType = m_description->text(),
                                .fee = m_net->text(),
                                .paymentDay = m_modelYear->text(),
                                .startsOn = m_today,
                                .endsOn = m_endDate})),
                           saved);
    case CompanyRecordKind::Asset:
        return closingWith(
            repository.createAsset(recordRules::assetBody({.officeId = m_office,
                                                           .employeeId = m_employee,
                                                           .code = m_station->text(),
                                                           .name = m_name->text(),
                                                           .category = m_description->text(),
                                                           .amount = m_net->text(),
                                                           .purchasedOn = m_today,
                                                           .brand = m_brand->text(),
                                                           .model = m_model->text(),
                                                           .serialNumber = m_vin->text(),
                                                           .warrantyEnd = m_endDate})),
            savedRecord);
    }
    // Reached only by a kind outside the switch; nothing is sent then.
    return std::nullopt;
}

// Icon, title, body and buttons come from the form, so it is built first, without a parent, and
// handed to the modal as its body. A dialog that ends without a result counts as not saved, so
// callers get a plain true or false.
QFuture<bool> showCompanyRecordDialog(QWidget* context, RecordDialogInput input)
{
    auto* form = new CompanyRecordForm(std::move(input));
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
