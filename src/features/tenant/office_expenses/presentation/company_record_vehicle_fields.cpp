/*
 * Builds the inputs for vehicles, fuel purchases and maintenance, and keeps dependent values up to
 * date while the user types. The builders fill member pointers that request() later reads, so the
 * one for the current kind has to run first. Members change meaning between kinds: m_net and m_tax
 * are litres and unit price for fuel, but parts and labour for maintenance. Edits either rewrite a
 * derived field at once or go to refresh().
 */
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"
#include "features/tenant/office_expenses/domain/maintenance_kind_labels.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/office_expenses/presentation/record_info_panel.h"
#include "shared/forms/basic_input_formatters.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The lower bound is a function rather than a number, so it is worked out anew at each validation
// and can follow another field as that changes. Leaving it out means the validator passes on no
// bound.
AppTextField* CompanyRecordForm::kilometreField(const QString& name, const QString& label,
                                                bool required,
                                                std::function<std::optional<qint64>()> minimum)
{
    // The keyboard setting is just a hint to input methods, so the formatter is there to deal with
    // non-digits from a physical keyboard.
    auto* field = makeFormField(
        {.name = name,
         .config = {.label = label,
                    .keyboard = Qt::ImhDigitsOnly,
                    .validator =
                        [required, minimum = std::move(minimum)](const QString& text) {
                            // An empty std::function throws when called, hence the test before it
                            // is used.
                            return company_record_rules::kilometreMessage(
                                text, required, minimum ? minimum() : std::nullopt);
                        },
                    .inputFormatters = {std::make_shared<DigitsOnlyFormatter>()}}},
        this);
    m_fields.append(field);
    return field;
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
    // The bound is read from m_currentKm when the check runs, not when the field is built. If
    // 45000 there is changed to 50000, the next check of this field works from 50000.
    m_nextOilKm =
        kilometreField(u"recordVehicleNextOil"_s, u"Bir sonraki yağ değişimi"_s, true,
                       [this] { return company_record_rules::kilometre(m_currentKm->text()); });
    for (AppTextField* field : {m_currentKm, m_nextOilKm})
        connect(field, &AppTextField::changed, this, [this] { refresh(); });
    m_column->addWidget(row({m_currentKm, m_nextOilKm}));
    m_intervalPicker = new AppDropdownFormField(u"Düzenli değişim aralığı"_s, this);
    m_intervalPicker->setObjectName(u"recordVehicleInterval"_s);
    for (int interval : company_record_rules::oilChangeIntervals())
        m_intervalPicker->addOption(company_record_rules::kilometres(interval) + u" km"_s,
                                    interval);
    // The new interval is stored before refresh() so that the refresh sees it. Options carry the
    // plain number as their value, so the formatted label with its unit never has to be parsed
    // back.
    connect(m_intervalPicker, &AppDropdownFormField::valueChosen, this, [this](const QVariant& v) {
        m_interval = v.toInt();
        refresh();
    });
    m_column->addWidget(m_intervalPicker);
    m_infoPanel = new RecordInfoPanel(this);
    m_infoPanel->setObjectName(u"recordInfoPanel"_s);
    m_column->addWidget(m_infoPanel);
    // These two calls set m_officeField and m_employeePicker, so they must come before the row
    // that places them.
    addOfficePicker(false);
    addEmployeePicker();
    m_column->addWidget(row({m_officeField, m_employeePicker}));
}

void CompanyRecordForm::addFuelFields()
{
    m_station = textField(u"recordFuelStation"_s, u"Akaryakıt istasyonu"_s, true, this);
    m_fuelType = textField(u"recordFuelType"_s, u"Yakıt türü"_s, true, this);
    m_column->addWidget(row({m_station, m_fuelType}));
    m_net = moneyField(u"recordFuelLitres"_s, u"Litre"_s, this);
    m_tax = moneyField(u"recordFuelPrice"_s, u"Litre fiyatı"_s, this);
    m_column->addWidget(row({m_net, m_tax}));
    // Read-only because it is derived from the two fields above, yet its text is still what
    // request() sends as the total.
    m_total = makeFormField(
        {.name = u"recordTotal"_s, .config = {.label = u"Toplam (otomatik)"_s, .readOnly = true}},
        this);
    // A plain optional text field rather than a kilometreField(), so this method attaches no digit
    // filter or minimum to it.
    m_currentKm = textField(u"recordFuelKilometre"_s, u"Güncel kilometre"_s, false, this);
    m_column->addWidget(row({m_total, m_currentKm}));
    // The text is built once from the stored vehicle, so typing a new reading does not alter it.
    auto* current =
        new TokenLabel(u"Mevcut kilometre: "_s + QString::number(vehicleKilometre()) + u" km"_s,
                       TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
    current->setObjectName(u"recordFuelCurrentKilometre"_s);
    m_column->addWidget(current);
    m_mainDateField = dateField(u"recordMainDate"_s, u"Yakıt alım tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_column->addWidget(m_mainDateField);
    // Runs on a change to either factor. When fuelTotal() gives no value the total is cleared, so
    // an outdated sum does not stay beside edited inputs and get submitted.
    for (AppTextField* field : {m_net, m_tax})
        connect(field, &AppTextField::changed, this, [this] {
            const std::optional<Money> total =
                company_record_rules::fuelTotal(m_net->text(), m_tax->text());
            m_total->setText(total ? company_record_rules::inputMoney(*total) : QString());
        });
}

void CompanyRecordForm::addMaintenanceFields()
{
    m_mainDateField = dateField(u"recordMainDate"_s, u"Bakım tarihi"_s, m_mainDate,
                                [this](QDate day) { setMainDate(day); });
    m_column->addWidget(m_mainDateField);
    m_kindPicker = new AppDropdownFormField(u"Bakım işlemi"_s, this);
    m_kindPicker->setObjectName(u"recordMaintenanceKind"_s);
    // The option's value is the raw kind and the label is for display, so the wording can change
    // without altering what is sent.
    for (const QString& kind : company_record_rules::maintenanceKinds())
        m_kindPicker->addOption(company_record_rules::maintenanceKindLabel(kind), kind);
    connect(m_kindPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& kind) { setMaintenanceKind(kind.toString()); });
    m_column->addWidget(m_kindPicker);
    // Built whatever kind is chosen, because request() reads its text for every maintenance
    // record.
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

// Gives 0 when the form has no vehicle, so the label in addFuelFields() and the fuel draft both
// get a number without testing for one.
qint64 CompanyRecordForm::vehicleKilometre() const
{
    return m_input.vehicle ? m_input.vehicle->currentKilometer : 0;
}

} // namespace velmora
