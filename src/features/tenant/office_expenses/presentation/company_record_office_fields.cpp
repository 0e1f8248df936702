/*
 * Builds the office, subscription and bill fields of the record form. Each add method fills
 * m_column from top to bottom and keeps its widgets in members that other kinds share, such as
 * m_name, m_net and m_officeField; members a kind does not build stay null. For a subscription,
 * the provider names flow from the vendors and the catalog into the completer's model, a pick goes
 * through chooseProvider, and the field's validator accepts only text that matches m_provider. The
 * closing calls, fillProviders and watchTotal, need the fields built before them.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/turkey_provider_catalog.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/office_expenses/presentation/company_record_layout.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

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
    // Segment 0 is the company's own office and segment 1 a rented one, so a change in the order
    // of the labels has to change this test too.
    connect(m_occupancy, &SegmentedControl::chosen, this,
            [this](int index) { setRented(index == 1); });
    m_column->addWidget(m_occupancy, 0, Qt::AlignLeft);
    m_occupancyNote = new TokenLabel({}, TokenLabel::Role::Muted, 13, QFont::Normal, this);
    m_occupancyNote->setObjectName(u"recordOfficeOccupancyNote"_s);
    m_occupancyNote->setWordWrap(true);
    m_column->addWidget(m_occupancyNote);

    m_rentPanel = recordPanel(u"recordOfficeRent"_s, this);
    m_rent = moneyField(u"recordOfficeRentAmount"_s, u"Aylık kira"_s, m_rentPanel);
    m_landlord = textField(u"recordOfficeLandlord"_s, u"Mülk sahibi"_s, false, m_rentPanel);
    // Created without moneyField and with no validator of its own, unlike the payment day below;
    // both are added to m_fields by hand.
    m_deposit = makeFormField({.name = u"recordOfficeDeposit"_s,
                               .config = {.kind = AppInputKind::Currency, .label = u"Depozito"_s}},
                              m_rentPanel);
    m_fields.append(m_deposit);
    m_rentDay =
        makeFormField({.name = u"recordOfficeRentDay"_s,
                       .config = {.label = u"Aylık ödeme günü (1-28)"_s,
                                  .keyboard = Qt::ImhDigitsOnly,
                                  .validator =
                                      [](const QString& text) {
                                          // The digits-only setting is an input hint and does not
                                          // stop other characters from a hardware keyboard, so the
                                          // rule has to cope with any text, not just numbers
                                          // outside 1 to 28.
                                          return company_record_rules::rentPaymentDayMessage(text);
                                      }}},
                      m_rentPanel);
    m_fields.append(m_rentDay);
    // layout() is the column that recordPanel installed. Adding the rows to it makes them children
    // of the panel, so hiding the panel hides all four rent fields at once.
    m_rentPanel->layout()->addWidget(row({m_rent, m_landlord}));
    m_rentPanel->layout()->addWidget(row({m_deposit, m_rentDay}));
    m_column->addWidget(m_rentPanel);

    m_headquartersSwitch =
        new SwitchRow(u"Bu ofis şirketin merkez ofisi"_s,
                      u"Şirketin ana yönetim adresiyse bu seçeneği etkinleştirin."_s, this);
    m_headquartersSwitch->setObjectName(u"recordOfficeHeadquarters"_s);
    // The member is set before refresh so that the refresh already sees the new choice.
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
    for (const WireLabel& entry : kSubscriptionTypeLabels)
        m_typePicker->addOption(entry.label.toString(), entry.wire.toString());
    connect(m_typePicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& type) { setSubscriptionType(type.toString()); });
    m_column->addWidget(m_typePicker);
    m_name = textField(u"recordSubscriptionName"_s, u"Kayıt adı (ör. Merkez ofis elektrik)"_s, true,
                       this);
    m_column->addWidget(m_name);

    m_providerField = makeFormField(
        {.name = u"recordSubscriptionProvider"_s,
         .config = {.label = u"Hizmet sağlayıcı"_s,
                    .prefixIcon = u"search"_s,
                    .validator = [this](const QString& text) -> std::optional<QString> {
                        // The text has to equal the chosen name apart from spaces at either end,
                        // and case counts. With m_provider "Abc", the text "Abc " passes and "abc"
                        // is refused; with nothing chosen, any text is refused.
                        if (!m_provider.isEmpty() && text.trimmed() == m_provider)
                            return std::nullopt;
                        return company_record_rules::kProviderRequired.toString();
                    }}},
        this);
    m_fields.append(m_providerField);
    // The completer and its model belong to the provider field and go with it. Matching ignores
    // case and looks anywhere in the name, so typing "elek" also finds "Merkez Elektrik".
    auto* completer = new QCompleter(new QStringListModel(m_providerField), m_providerField);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->popup()->setObjectName(u"recordProviderList"_s);
    // Without a QLineEdit as editor no completer is attached, and fillProviders then skips the
    // list for the same reason.
    if (auto* line = qobject_cast<QLineEdit*>(m_providerField->editor()))
        line->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { chooseProvider(name); });
    // Typing alone chooses nothing: only an entry of the list counts.
    connect(m_providerField, &AppTextField::changed, this, [this](const QString& text) {
        // This handler only clears. Cutting "Abc" to "Ab" drops the choice, and typing the "c"
        // again does not bring it back; the name has to be chosen from the list once more.
        if (text.trimmed() != m_provider)
            m_provider.clear();
    });
    auto* openList = new QToolButton(m_providerField);
    openList->setObjectName(u"recordProviderOpen"_s);
    openList->setText(u"▾"_s);
    openList->setAutoRaise(true);
    openList->setAccessibleName(u"Hizmet sağlayıcı listesi"_s);
    // The completer still holds the prefix of the last typing, so it is emptied first; otherwise
    // the button would open only the names matching that text instead of the whole list. The
    // captured completer lives as long as the button, since both are children of the provider
    // field.
    connect(openList, &QToolButton::clicked, this, [this, completer] {
        m_providerField->setFocusToEditor();
        completer->setCompletionPrefix(QString());
        completer->complete();
    });
    m_providerField->setSuffixWidget(openList);

    // Required here, while an expense may go without an office. It also has to precede the row
    // below, which takes m_officeField.
    addOfficePicker(true);
    m_column->addWidget(row({m_providerField, m_officeField}));
    m_contractNumber =
        textField(u"recordSubscriptionContract"_s, u"Sözleşme / hesap numarası"_s, false, this);
    m_installationNumber =
        textField(u"recordSubscriptionInstallation"_s, u"Abone / tesisat numarası"_s, false, this);
    m_meterNumber =
        textField(u"recordSubscriptionMeter"_s, u"Sayaç / hizmet numarası"_s, false, this);
    m_column->addWidget(m_contractNumber);
    m_column->addWidget(row({m_installationNumber, m_meterNumber}));
    // Needs the provider field and its attached completer, so it cannot move above them.
    fillProviders();
}

void CompanyRecordForm::addBillFields()
{
    m_monthPicker = new AppDropdownFormField(u"Fatura ayı"_s, this);
    m_monthPicker->setObjectName(u"recordBillMonth"_s);
    for (int month = 1; month <= 12; ++month)
        m_monthPicker->addOption(monthName(month), month);
    // The form starts on the month and year of m_today: opened in January it shows month 1 and the
    // current year, so a bill for the December before needs both pickers changed. No handler is
    // connected, so the chosen values are held by the pickers themselves.
    m_monthPicker->setValue(std::optional(m_today.month()));
    m_yearPicker = new AppDropdownFormField(u"Fatura yılı"_s, this);
    m_yearPicker->setObjectName(u"recordBillYear"_s);
    for (int year : company_record_rules::billYears(m_today.year()))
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
    // Read-only and not added to m_fields; its text comes from watchTotal, connected at the end
    // once the net and tax fields exist.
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

// Rebuilds the choices for the current m_subscriptionType from the catalog and the names of the
// given vendors, then hands them to the completer. m_provider is not touched, so whoever changes
// the type also decides what becomes of an earlier choice.
void CompanyRecordForm::fillProviders()
{
    QStringList vendorNames;
    for (const VendorModel& vendor : m_input.vendors)
        vendorNames.append(vendor.name);
    m_providerChoices = TurkeyProviderCatalog::forSubscription(m_subscriptionType, vendorNames);
    auto* line = qobject_cast<QLineEdit*>(m_providerField->editor());
    // The cast relies on addSubscriptionFields having built the completer on a QStringListModel;
    // another model type there needs a change here as well.
    if (line && line->completer())
        qobject_cast<QStringListModel*>(line->completer()->model())
            ->setStringList(m_providerChoices);
    // An empty list leaves nothing to choose, so the help text sends the user to add a company
    // first.
    m_providerField->setHelpText(
        m_providerChoices.isEmpty()
            ? u"Önce Tedarikçiler sekmesinden firma ekleyin."_s
            : u"Listede arayın; yoksa Tedarikçiler sekmesinden tanımlayın."_s);
}

} // namespace velmora
