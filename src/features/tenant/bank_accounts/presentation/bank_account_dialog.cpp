/*
 * Fills the account form from an optional account and turns its fields back into a create or
 * update request. showBankAccountDialog() makes the form and hands it to AppModal together with
 * the actions of its FormSubmission. A submit leads to request(), which validates the fields,
 * builds a BankAccountDraft and returns the repository's answer as a future. Whether m_account is
 * set decides between create and update, and also whether the visibility switch exists.
 */
#include "features/tenant/bank_accounts/presentation/bank_account_dialog.h"

#include "features/tenant/bank_accounts/domain/bank_account_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"

#include <memory>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// A missing or blank stored name falls back to a general label, so the entry is more than a bare
// suffix: "A Blok" gives "A Blok (listede yok)", while "  " gives "Kayıtlı yapı (listede yok)".
QString bankAccountUnlistedPropertyLabel(const BankAccountModel& account)
{
    const QString name = account.propertyName.value_or(QString()).trimmed();
    return (name.isEmpty() ? u"Kayıtlı yapı"_s : name) + u" (listede yok)"_s;
}

BankAccountForm::BankAccountForm(OperationsRepository operations,
                                 const QList<ManagedPropertyModel>& properties,
                                 std::optional<BankAccountModel> account, QWidget* parent)
    : QWidget(parent)
    , m_operations(std::move(operations))
    , m_account(std::move(account))
{
    setObjectName(u"bankAccountForm"_s);
    // request() reads the fields made further down, so it must not run before this constructor has
    // finished; here it is only handed over as a callback.
    m_submission = new FormSubmission(this, {}, [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_bankName = makeFormField(
        {.name = u"bankNameField"_s,
         .config = {.label = u"Banka adı"_s, .validator = &BankAccountRules::validateBankName},
         .text = m_account ? m_account->bankName : QString()},
        this);
    m_holder = makeFormField({.name = u"holderField"_s,
                              .config = {.label = u"Hesap sahibi"_s,
                                         .hint = u"Örn: Papatya Apartmanı Yönetimi"_s,
                                         .validator = &BankAccountRules::validateHolder},
                              .text = m_account ? m_account->accountHolder : QString()},
                             this);
    m_iban = makeFormField({.name = u"ibanField"_s,
                            .config = {.label = u"IBAN"_s,
                                       .hint = u"TR00 0000 0000 0000 0000 0000 00"_s,
                                       .validator = &BankAccountRules::validateIban},
                            .text = m_account ? m_account->formattedIban() : QString()},
                           this);
    m_property = new AppDropdownFormField(u"Hangi yapı için?"_s, this);
    m_property->setObjectName(u"propertyField"_s);
    m_property->addOption(kAllProperties.toString(), QString());
    for (const ManagedPropertyModel& property : properties)
        m_property->addOption(property.name, property.id);
    // A new account and one without a property both give the empty id, which is the value the
    // first option carries, so both select "Tüm yapılar".
    const QString stored = m_account ? m_account->propertyId.value_or(QString()) : QString();
    m_property->setValue(std::optional(stored));
    // With no account the stored id is empty and the first option matches it, so the dereference
    // of m_account in this branch relies on that option being added above.
    if (m_property->currentIndex() < 0) {
        // A property the page no longer lists stays the account's until the user picks another:
        // it is offered under its stored name, so saving other changes does not widen the
        // account to every property.
        m_property->addOption(bankAccountUnlistedPropertyLabel(*m_account), stored);
        // The first setValue() found no option with this id, so the choice is made again now that
        // one exists.
        m_property->setValue(std::optional(stored));
    }
    m_description =
        makeFormField({.name = u"descriptionField"_s,
                       .config = {.label = u"Açıklama (opsiyonel)"_s,
                                  .hint = u"Örn: Açıklamaya daire numaranızı yazın"_s,
                                  .maxLines = 2},
                       .text = m_account ? m_account->description.value_or(QString()) : QString()},
                      this);
    for (QWidget* widget : {static_cast<QWidget*>(m_bankName), static_cast<QWidget*>(m_holder),
                            static_cast<QWidget*>(m_iban), static_cast<QWidget*>(m_property),
                            static_cast<QWidget*>(m_description)})
        column->addWidget(widget);
    // A new account gets no switch and m_isActive stays null. request() reads the switch only in
    // its update branch, which depends on the same m_account test; the two conditions have to
    // change together.
    if (m_account) {
        auto* active = new SwitchRow(u"Sakin panelinde göster"_s, {}, this);
        active->setObjectName(u"activeField"_s);
        active->setOn(m_account->isActive);
        m_isActive = active;
        column->addWidget(active);
    }
    column->addWidget(m_submission->errorLine());
}

TextButton* BankAccountForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* BankAccountForm::saveButton() const
{
    return m_submission->appButton();
}

void BankAccountForm::save()
{
    m_submission->submit();
}

std::optional<QFuture<QVariant>> BankAccountForm::request()
{
    bool valid = true;
    // validate() stands to the left of && on purpose: with the operands swapped, the first wrong
    // field would short-circuit the calls for those after it. The description has no validator and
    // is left out.
    for (AppTextField* input : {m_bankName, m_holder, m_iban})
        valid = !input->validate() && valid; // every field shows its own message
    if (!valid)
        return std::nullopt;

    // No selection and the empty id of "Tüm yapılar" both become nullopt in the draft, which
    // stands for every property; a real id such as "p1" is passed on as it is.
    const std::optional<QString> property = m_property->value<QString>();
    BankAccountDraft draft{
        .accountHolder = m_holder->text(),
        .bankName = m_bankName->text(),
        .description = m_description->text(),
        // Residents pay to this text: it is stored in one canonical form.
        .iban = BankAccountRules::normalizedIban(m_iban->text().trimmed()),
        .propertyId = property && !property->isEmpty() ? property : std::nullopt,
    };
    // An update carries the account's own displayOrder back unchanged, since the form has no field
    // for it. Only one branch of the conditional runs, so moving the draft in the first does not
    // touch the second.
    const QFuture<BankAccountModel> saved =
        m_account ? m_operations.updateBankAccount(m_account->id,
                                                   {.account = std::move(draft),
                                                    .displayOrder = m_account->displayOrder,
                                                    .isActive = m_isActive->isOn()})
                  : m_operations.createBankAccount(draft);
    // The saved model is reduced to true, the value the dialog closes with; the opener loads the
    // list again instead of using the model.
    return closingWith(saved, [](const BankAccountModel&) { return true; });
}

QFuture<bool> showBankAccountDialog(QWidget* context, OperationsRepository operations,
                                    const QList<ManagedPropertyModel>& properties,
                                    std::optional<BankAccountModel> account)
{
    // Taken before the account is moved into the form, so the title below does not depend on a
    // moved-from object.
    const bool isNew = !account;
    auto* form = new BankAccountForm(std::move(operations), properties, std::move(account));
    // Shared between the two lambdas because both run after this function has returned, when a
    // local bool would be gone. It is set on a failure and not reset by a later try.
    auto saveFailed = std::make_shared<bool>(false);
    QObject::connect(form->submission(), &FormSubmission::failed, form,
                     [saveFailed] { *saveFailed = true; });
    // A dialog left without a result gives nullopt, and then the flag answers: a cancel after a
    // failed save yields true, a cancel with no failure yields false. A result of its own takes
    // precedence over the flag.
    return AppModal::show<bool>(
               context,
               {.icon = u"account_balance"_s,
                .title = isNew ? u"IBAN ekle"_s : u"IBAN düzenle"_s,
                .subtitle = u"Bu bilgiler sakin panelinde ödeme talimatı olarak gösterilir."_s,
                .body = form,
                .actions = form->submission()->actions(),
                .maxWidth = 620,
                .closeButton = false})
        .then([saveFailed](std::optional<bool> saved) { return saved.value_or(*saveFailed); });
}

} // namespace velmora

#include "moc_bank_account_dialog.cpp"
