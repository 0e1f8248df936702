/*
 * Builds the expense fields of the record form, plus the payment block and the running total,
 * which the bill fields use as well. Each add method creates its widgets, stores them in the
 * form's members and appends them to m_column in the order they are shown; the category, date and
 * paid choices go back through the form's setters. A date field takes its starting day from
 * m_mainDate or m_paymentDate while it is built, so those have to be set first. watchTotal runs
 * last because it connects to fields that must already exist.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Counts from the start of kExpenseCategoryLabels, so the order of that table decides which
// categories are offered, and it must hold at least twelve.
constexpr std::size_t kOfferedExpenseCategories = 12;

} // namespace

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
    m_customCategory =
        textField(u"recordExpenseCustomCategory"_s, u"Gider türü (ör. kargo)"_s, true, this);
    m_column->addWidget(m_customCategory);
    m_name = textField(u"recordExpenseTitle"_s, u"Gider başlığı"_s, true, this);
    m_column->addWidget(m_name);
    m_counterparty = textField(u"recordExpenseCounterparty"_s, u"Firma / muhatap"_s, false, this);
    // m_officeField is null until the picker is built, so this has to come before the row that
    // places it.
    addOfficePicker(false);
    m_column->addWidget(row({m_counterparty, m_officeField}));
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
    // Built directly with makeFormField, so it is added to m_fields by hand below; the read-only
    // total is left out of that list.
    m_notes = makeFormField({.name = u"recordExpenseNotes"_s,
                             .config = {.label = u"Açıklama (isteğe bağlı)"_s, .maxLines = 2}},
                            this);
    m_fields.append(m_notes);
    m_column->addWidget(m_notes);
    watchTotal();
}

// With withSwitch false, m_paidSwitch stays null, while the date and method fields are built
// either way.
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
    m_methodPicker->addOption(u"Havale / FAST"_s, u"BANK_TRANSFER"_s);
    m_methodPicker->addOption(u"Kart"_s, u"CARD"_s);
    m_methodPicker->addOption(u"Nakit"_s, u"CASH"_s);
    // Goes straight to the member without a refresh; m_paymentMethod starts as BANK_TRANSFER, so
    // it names a method before the first pick.
    connect(m_methodPicker, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& method) { m_paymentMethod = method.toString(); });
    m_paymentPanel = row({m_paymentDateField, m_methodPicker});
    m_paymentPanel->setObjectName(u"recordPaymentFields"_s);
    m_column->addWidget(m_paymentPanel);
}

// Recomputes the total from both texts when either field changes, so an edit to the tax reads the
// net again too. Call it after m_net and m_tax are created: the loop takes their pointers as they
// are at that moment.
void CompanyRecordForm::watchTotal()
{
    for (AppTextField* field : {m_net, m_tax})
        connect(field, &AppTextField::changed, this, [this] {
            m_total->setText(company_record_rules::totalText(m_net->text(), m_tax->text()));
        });
}

} // namespace velmora
