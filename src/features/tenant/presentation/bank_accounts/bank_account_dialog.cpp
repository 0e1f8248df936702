/*
 * Builds the form that adds or edits a bank account and shows it in a modal whose future tells the
 * opener whether an account was saved. The optional account picks the mode: with one, the fields
 * start from it and saving updates it; without one, they start empty and saving creates an
 * account. The form makes its own cancel and save buttons, which the modal shows as its actions,
 * and the modal is ended through those buttons. A save validates, locks both buttons and sends the
 * draft, then either closes with true or shows the error and unlocks them.
 */
#include "features/tenant/presentation/bank_accounts/bank_account_dialog.h"

#include "core/async/guarded.h"
#include "core/widgets/app_button.h"
#include "core/widgets/text_button.h"
#include "features/tenant/domain/bank_account_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The field is a child of the parent but in no layout yet; the constructor adds it to the column
// later. The name is the object name under which the field can be found.
AppTextField* accountField(AppTextFieldConfig config, const QString& text, const QString& name,
                           QWidget* parent)
{
    auto* input = new AppTextField(std::move(config), parent);
    input->setObjectName(name);
    input->setText(text);
    return input;
}

} // namespace

// The account parameter is moved into m_account before the body runs, so the body must read
// m_account only.
BankAccountForm::BankAccountForm(OperationsRepository operations,
                                 const QList<ManagedPropertyModel>& properties,
                                 std::optional<BankAccountModel> account, QWidget* parent)
    : QWidget(parent)
    , m_operations(std::move(operations))
    , m_account(std::move(account))
{
    setObjectName(u"bankAccountForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_bankName =
        accountField({.label = u"Banka adı"_s, .validator = &BankAccountRules::validateBankName},
                     m_account ? m_account->bankName : QString(), u"bankNameField"_s, this);
    m_holder =
        accountField({.label = u"Hesap sahibi"_s,
                      .hint = u"Örn: Papatya Apartmanı Yönetimi"_s,
                      .validator = &BankAccountRules::validateHolder},
                     m_account ? m_account->accountHolder : QString(), u"holderField"_s, this);
    // An existing IBAN is shown in its formatted form; save() normalizes the text again, so the
    // display form is not what is sent.
    m_iban = accountField({.label = u"IBAN"_s,
                           .hint = u"TR00 0000 0000 0000 0000 0000 00"_s,
                           .validator = &BankAccountRules::validateIban},
                          m_account ? m_account->formattedIban() : QString(), u"ibanField"_s, this);
    m_property = new AppDropdownFormField(u"Hangi yapı için?"_s, this);
    m_property->setObjectName(u"propertyField"_s);
    // The empty id stands for "all properties"; save() turns it back into a missing propertyId.
    m_property->addOption(kAllProperties.toString(), QString());
    for (const ManagedPropertyModel& property : properties)
        m_property->addOption(property.name, property.id);
    // An account bound to no property has no propertyId, which becomes the empty string and so
    // matches the first option.
    m_property->setValue(
        std::optional(m_account ? m_account->propertyId.value_or(QString()) : QString()));
    if (m_property->currentIndex() < 0) // a property no longer listed: offer every property
        m_property->setCurrentIndex(0);
    m_description = accountField({.label = u"Açıklama (opsiyonel)"_s,
                                  .hint = u"Örn: Açıklamaya daire numaranızı yazın"_s,
                                  .maxLines = 2},
                                 m_account ? m_account->description.value_or(QString()) : QString(),
                                 u"descriptionField"_s, this);
    // This order is the order on screen. The casts give the braced list one element type, without
    // which it would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(m_bankName), static_cast<QWidget*>(m_holder),
                            static_cast<QWidget*>(m_iban), static_cast<QWidget*>(m_property),
                            static_cast<QWidget*>(m_description)})
        column->addWidget(widget);
    // Only an existing account has a visibility choice. When adding, m_isActive gets no box, so it
    // may be read only where m_account is set, as save() does.
    if (m_account) {
        auto* active = new CheckRow(u"Sakin panelinde göster"_s, this);
        active->setObjectName(u"activeField"_s);
        m_isActive = active->box();
        m_isActive->setChecked(m_account->isActive);
        column->addWidget(active);
    }
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"dialogErrorText"_s);
    column->addWidget(m_error);

    // Both buttons are made without a parent and stay out of this column, because
    // showBankAccountDialog() hands them to the modal as its actions.
    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelButton"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    m_save = new AppButton(
        u"Kaydet"_s, [this] { save(); }, u"check"_s);
    m_save->setObjectName(u"saveButton"_s);
}

// The loading state is also the lock that save() checks, so a failed save has to call this with
// false before the user can try again.
void BankAccountForm::setSaving(bool saving)
{
    m_save->setLoading(saving);
    m_cancel->setEnabled(!saving);
}

void BankAccountForm::save()
{
    // A second trigger while a request is running would send the account twice.
    if (m_save->isLoading())
        return;
    bool valid = true;
    // validate() gives a message when the text is wrong, hence the negation. It stands left of &&
    // so that it still runs once valid is false: with a bad bank name and a good holder, the
    // second step is true && false, and the holder has been checked all the same.
    for (AppTextField* input : {m_bankName, m_holder, m_iban})
        valid = !input->validate() && valid; // every accountField shows its own message
    if (!valid)
        return;
    setSaving(true);
    // The message of an earlier failed attempt goes before the new one starts.
    m_error->clear();

    const std::optional<QString> property = m_property->value<QString>();
    // The dropdown's empty id becomes nullopt here: "" is sent as no property, while an id such as
    // "p1" is sent as it is.
    BankAccountDraft draft{
        .accountHolder = m_holder->text(),
        .bankName = m_bankName->text(),
        .description = m_description->text(),
        // Residents pay to this text: it is stored in one canonical form.
        .iban = BankAccountRules::normalizedIban(m_iban->text().trimmed()),
        .propertyId = property && !property->isEmpty() ? property : std::nullopt,
    };
    // The display order cannot be edited in this form, so an update sends back the value the
    // account came with. A create passes neither an order nor a visibility flag.
    const QFuture<BankAccountModel> saved =
        m_account ? m_operations.updateBankAccount(m_account->id,
                                                   {.account = std::move(draft),
                                                    .displayOrder = m_account->displayOrder,
                                                    .isActive = m_isActive->isChecked()})
                  : m_operations.createBankAccount(draft);
    // Success leaves the buttons locked, since the modal closes with them. Failure keeps the form
    // open with its entries, so it has to unlock.
    whenDone(
        saved, this, [this](const BankAccountModel&) { AppModal::close(m_save, true); },
        [this](std::exception_ptr error) {
            m_error->setMessage(tenantApiMessage(error));
            setSaving(false);
        });
}

QFuture<bool> showBankAccountDialog(QWidget* context, OperationsRepository operations,
                                    const QList<ManagedPropertyModel>& properties,
                                    std::optional<BankAccountModel> account)
{
    // Read before account is moved into the form, so that the title does not depend on a
    // moved-from object.
    const bool isNew = !account;
    auto* form = new BankAccountForm(std::move(operations), properties, std::move(account));
    // A modal that ends without a value counts as not saved, so the opener can reload on true
    // alone.
    return AppModal::show<bool>(
               context,
               {.icon = u"account_balance"_s,
                .title = isNew ? u"IBAN ekle"_s : u"IBAN düzenle"_s,
                .subtitle = u"Bu bilgiler sakin panelinde ödeme talimatı olarak gösterilir."_s,
                .body = form,
                .actions = {form->cancelButton(), form->saveButton()},
                .maxWidth = 620,
                .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_bank_account_dialog.cpp"
