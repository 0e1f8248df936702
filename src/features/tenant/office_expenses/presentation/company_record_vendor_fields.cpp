/*
 * Builds the inputs for vendors, vendor contracts and assets. Many of the members set here are
 * shared with other record kinds and keep the name they have there, so the label given to a field
 * tells its meaning, not the member. The request() method maps them back by kind, and moving a
 * member to another input needs the same move there.
 */
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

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
    // Email and phone need their own input kinds, so they are built directly with makeFormField
    // and then added to m_fields by hand.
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

void CompanyRecordForm::addVendorContractFields()
{
    m_name = textField(u"recordContractTitle"_s, u"Sözleşme başlığı"_s, true, this);
    m_column->addWidget(m_name);
    m_description = textField(u"recordContractService"_s, u"Hizmet türü"_s, true, this);
    m_column->addWidget(m_description);
    m_net = moneyField(u"recordContractFee"_s, u"Dönemsel ücret"_s, this);
    // Sets m_officeField, which the next line places; in the other order the row would be handed a
    // picker not yet created.
    addOfficePicker(false);
    m_column->addWidget(row({m_net, m_officeField}));
    addEmployeePicker();
    m_column->addWidget(m_employeePicker);
    // In a contract m_modelYear is the payment day, while for a vendor it is the tax number and
    // for a vehicle the model year.
    m_modelYear = textField(u"recordContractPaymentDay"_s, u"Ödeme günü (1-28)"_s, false, this);
    // Starts from a null QDate instead of a preset day, so no end date is suggested. The empty
    // text set below asks the user to pick one, and a pick goes to setEndDate().
    m_endDateField = dateField(u"recordEndDate"_s, u"Sözleşme bitişi"_s, QDate(),
                               [this](QDate day) { setEndDate(day); });
    m_endDateField->setEmptyText(u"Tarih seçin"_s);
    m_column->addWidget(row({m_modelYear, m_endDateField}));
}

void CompanyRecordForm::addAssetFields()
{
    // The station input of the fuel fields serves here as the asset code, which request() reads
    // back from m_station.
    m_station = textField(u"recordAssetCode"_s, u"Demirbaş kodu"_s, true, this);
    m_name = textField(u"recordAssetName"_s, u"Demirbaş adı"_s, true, this);
    m_column->addWidget(row({m_station, m_name}));
    m_description = textField(u"recordAssetCategory"_s, u"Kategori"_s, true, this);
    addOfficePicker(false);
    m_column->addWidget(row({m_description, m_officeField}));
    m_net = moneyField(u"recordAssetAmount"_s, u"Alış tutarı"_s, this);
    addEmployeePicker();
    m_column->addWidget(row({m_net, m_employeePicker}));
    m_brand = textField(u"recordAssetBrand"_s, u"Marka"_s, false, this);
    m_model = textField(u"recordAssetModel"_s, u"Model"_s, false, this);
    m_vin = textField(u"recordAssetSerial"_s, u"Seri numarası"_s, false, this);
    m_column->addWidget(row({m_brand, m_model, m_vin}));
    // Uses the same setEndDate() path as contracts, here for the warranty end.
    m_endDateField = dateField(u"recordEndDate"_s, u"Garanti bitişi"_s, QDate(),
                               [this](QDate day) { setEndDate(day); });
    m_endDateField->setEmptyText(u"Tarih seçin"_s);
    m_column->addWidget(m_endDateField);
}

} // namespace velmora
