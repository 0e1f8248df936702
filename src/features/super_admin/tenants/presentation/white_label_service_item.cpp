/*
 * Lays out one priced item as a row and reports changes to it through a single signal. The row
 * keeps the config it was given, and the currency inside that config follows the drop-down, while
 * the amount is read from its field on request. The three controls are filled first and connected
 * last, so building a row does not emit edited().
 */
#include "features/super_admin/tenants/presentation/white_label_service_item.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"

#include <QBoxLayout>
#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace velmora {

WhiteLabelServiceItem::WhiteLabelServiceItem(WhiteLabelServiceItemConfig config, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(m_config.amountName + u"Row"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);

    // The box level with the title's first line, the description under the title.
    auto* choice = new CheckRow(
        m_config.title, {.size = 13, .weight = QFont::Bold, .detail = m_config.description});
    choice->setObjectName(m_config.amountName + u"Choice"_s);
    m_box = choice->box();
    m_box->setObjectName(m_config.amountName + u"Included"_s);
    // Mandatory wins over the flag: an item given as mandatory with checked = false still starts
    // ticked, and the disabled box then keeps the user from clearing it.
    m_box->setChecked(m_config.mandatory || m_config.checked);
    m_box->setEnabled(!m_config.mandatory);
    row->addWidget(choice, 3, Qt::AlignTop);

    // The label comes with the field: one set after the text would not float above it.
    m_amount = new AppTextField(
        {.kind = AppInputKind::Currency, .label = u"Hizmet Bedeli (₺)"_s, .required = true});
    m_amount->setObjectName(m_config.amountName);
    m_amount->setText(m_config.fee.amount);
    row->addWidget(m_amount, 2, Qt::AlignTop);

    m_currency = new AppDropdownFormField(u"Para Birimi"_s);
    m_currency->setObjectName(m_config.currencyKey);
    for (const SaleCurrency& currency : SaleCurrency::values())
        m_currency->addOption(console_labels::label(currency), currency.wireValue());
    m_currency->setValue(std::optional(m_config.fee.currency.wireValue()));
    m_currency->setMinimumWidth(120);
    row->addWidget(m_currency, 1, Qt::AlignTop);
    // Replaces the label the field was created with by the one for this item's own currency and
    // kind of fee.
    updateAmountLabel();

    connect(m_box, &QCheckBox::toggled, this, [this] { emit edited(); });
    connect(m_amount, &AppTextField::changed, this, [this] { emit edited(); });
    connect(m_currency, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        // A choice of no value leaves the currency as it was.
        const auto currency = SaleCurrency::known(value.toString());
        if (!currency)
            return;
        // Stored before the label is rebuilt and the signal sent, because both the label and a
        // listener calling fee() read the currency from here.
        m_config.fee.currency = *currency;
        updateAmountLabel();
        emit edited();
    });
}

bool WhiteLabelServiceItem::isChecked() const
{
    return m_box->isChecked();
}

WhiteLabelSaleFee WhiteLabelServiceItem::fee() const
{
    // The amount is the field's text as it stands, neither parsed nor checked here.
    return {m_amount->text(), m_config.fee.currency};
}

void WhiteLabelServiceItem::updateAmountLabel()
{
    // An override beats the recurring name: with "Aylık Ücret" set and a currency whose sign is ₺,
    // the label is "Aylık Ücret (₺)" even if isRecurring is true.
    const QString name = m_config.labelOverride ? *m_config.labelOverride
                         : m_config.isRecurring ? u"Yıllık Tutar"_s
                                                : u"Hizmet Bedeli"_s;
    m_amount->setLabel(name + u" ("_s + m_config.fee.currency.sign() + u')');
}

} // namespace velmora

#include "moc_white_label_service_item.cpp"
