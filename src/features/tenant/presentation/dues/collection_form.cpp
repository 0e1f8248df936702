/*
 * Records a payment collected for a unit, in a modal whose future tells the opener whether it was
 * booked. The target supplies the unit, the starting amount and the cash accounts on offer, and
 * the form adds method, date, reference and note. Saving checks the amount, locks the form and
 * sends everything with a key made once per form; success closes the modal with true, while
 * failure shows the message and leaves the entries ready for another attempt.
 */
#include "features/tenant/presentation/dues/collection_form.h"

#include "core/async/guarded.h"
#include "core/widgets/app_button.h"
#include "core/widgets/text_button.h"
#include "features/tenant/domain/collection_rules.h"
#include "features/tenant/domain/dues_amount_rules.h"
#include "features/tenant/presentation/dues/form_rows.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The key is built from m_target, not from target, which has been moved from by then. Members are
// initialized in the order the class declares them, so m_target has to stay declared before
// m_idempotencyKey.
CollectionForm::CollectionForm(DuesRepository dues, CollectionTarget target, QDateTime now,
                               QWidget* parent)
    : QWidget(parent)
    , m_dues(std::move(dues))
    , m_target(std::move(target))
    , m_idempotencyKey(collectionIdempotencyKey(m_target.unitId))
{
    setObjectName(u"collectionForm"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_amount = new AppTextField({.kind = AppInputKind::Currency,
                                 .label = u"Tahsil edilen tutar (₺)"_s,
                                 .required = true,
                                 .validator = &validatePositiveAmount},
                                this);
    m_amount->setObjectName(u"collectionAmountField"_s);
    // Only a suggestion: the user can change the amount, and save() reads the field rather than
    // the target.
    m_amount->setText(collection_rules::initialAmountText(m_target.initialAmount));
    m_method = new AppDropdownFormField(u"Yöntem"_s, this);
    m_method->setObjectName(u"collectionMethodField"_s);
    const QList<WireLabel> methods = collection_rules::collectionMethods();
    // The label is what the user sees; the wire text is the option's value and is what save()
    // sends.
    for (const WireLabel& method : methods)
        m_method->addOption(method.label.toString(), method.wire.toString());
    // A method is chosen from the start, so the user can save without touching this field.
    m_method->setCurrentIndex(0);
    column->addLayout(sideBySide(m_amount, m_method));

    // The starting date and its bounds both come from the caller's now and not from the clock, so
    // they cannot disagree around midnight.
    const QDate today = now.date();
    const DateRange bounds = collection_rules::collectionDateBounds(today);
    m_date = new AppDateField(u"Tahsilat tarihi"_s, today, bounds.start, bounds.end, this);
    m_date->setObjectName(u"collectionDateField"_s);
    m_reference = new AppTextField({.label = u"Dekont / referans no"_s}, this);
    m_reference->setObjectName(u"collectionReferenceField"_s);
    column->addLayout(sideBySide(m_date, m_reference));

    // Without cash accounts there is nothing to choose, so the field is not made, and save() has
    // to check m_cashAccount before using it.
    if (!m_target.cashAccounts.isEmpty()) {
        m_cashAccount = new AppDropdownFormField(u"Kasaya işlensin mi? (opsiyonel)"_s, this);
        m_cashAccount->setObjectName(u"collectionCashAccountField"_s);
        m_cashAccount->addOption(kNoCashAccount.toString(), QString());
        // as_const keeps the loop from detaching the shared list, which would copy it.
        for (const CashAccountModel& account : std::as_const(m_target.cashAccounts))
            m_cashAccount->addOption(account.name, account.id);
        m_cashAccount->setCurrentIndex(0);
        column->addWidget(m_cashAccount);
    }
    m_note = new AppTextField({.label = u"Not (opsiyonel)"_s, .maxLines = 2}, this);
    m_note->setObjectName(u"collectionNoteField"_s);
    column->addWidget(m_note);
    m_error = new TenantErrorText(std::nullopt, this);
    m_error->setObjectName(u"collectionError"_s);
    column->addWidget(m_error);

    // The buttons have no parent here, as the modal takes them as its actions.
    m_cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    m_cancel->setObjectName(u"cancelButton"_s);
    connect(m_cancel, &TextButton::clicked, this, [this] { AppModal::dismiss(m_cancel); });
    m_save = new AppButton(
        u"Kaydet"_s, [this] { save(); }, u"check"_s);
    m_save->setObjectName(u"saveButton"_s);
}

// Locks or unlocks the form as a whole. save() reads the loading state as its guard against a
// second request, so a failure must pass false again.
void CollectionForm::setSaving(bool saving)
{
    m_save->setLoading(saving);
    m_cancel->setEnabled(!saving);
    // A collection that is booked must reach the opener: no dismissal until the answer is in.
    AppModal::setDismissible(this, !saving);
}

void CollectionForm::save()
{
    // The loading check comes first, so that a trigger during a running request does nothing at
    // all. Only the amount is validated, being the one field here with a validator.
    if (m_save->isLoading() || m_amount->validate())
        return;
    setSaving(true);
    m_error->clear();
    // No field and the "no cash account" option, whose value is empty, both end as a missing
    // cashAccountId below.
    const std::optional<QString> account =
        m_cashAccount ? m_cashAccount->value<QString>() : std::nullopt;
    // Both value_or calls are fallbacks for an empty optional: the amount has just passed its
    // validator, and a method is preselected.
    const CollectionInput collection{
        .unitId = m_target.unitId,
        .amount = InputRules::tryParseCurrency(m_amount->text()).value_or(Money()),
        .method = m_method->value<QString>().value_or(u"MANUAL_BANK"_s),
        .occurredOn = m_date->date(),
        .bankReference = m_reference->text(),
        .note = m_note->text(),
        .cashAccountId = account && !account->isEmpty() ? account : std::nullopt,
        // The same key on every attempt: a retry after a lost answer is booked once.
        .idempotencyKey = m_idempotencyKey,
    };
    // On success the modal is closed while the form is still locked. On failure the message is set
    // and the form unlocked, and the next save() reads the fields afresh, so corrections are
    // included.
    whenDone(
        m_dues.recordCollection(collection), this,
        [this](const CollectionResultModel&) { AppModal::close(m_save, true); },
        [this](const std::exception_ptr& error) {
            m_error->setMessage(tenantApiMessage(error));
            setSaving(false);
        });
}

QFuture<bool> showCollectionDialog(QWidget* context, DuesRepository dues, CollectionTarget target,
                                   QDateTime now)
{
    // Copied first, because target is moved into the form before the modal's settings are put
    // together.
    const QString subtitle = target.subtitle;
    auto* form = new CollectionForm(std::move(dues), std::move(target), now);
    // A modal that ends without a value is reported as false, the same as nothing booked.
    return AppModal::show<bool>(context, {.icon = u"payments"_s,
                                          .title = u"Tahsilat kaydet"_s,
                                          .subtitle = subtitle,
                                          .body = form,
                                          .actions = {form->cancelButton(), form->saveButton()},
                                          .maxWidth = 620,
                                          .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

// Opens the dialog for one row of unit balances: the whole balance is the starting amount, so a
// balance of 750 suggests collecting 750, and a partial payment is entered by changing it.
QFuture<bool> showUnitCollectionForm(QWidget* context, const QList<CashAccountModel>& cashAccounts,
                                     DuesRepository dues, const UnitBalanceModel& balance,
                                     QDateTime now)
{
    return showCollectionDialog(context, std::move(dues),
                                {.unitId = balance.unitId,
                                 .subtitle = collection_rules::balanceSubtitle(balance),
                                 .initialAmount = balance.balance,
                                 .cashAccounts = cashAccounts},
                                now);
}

} // namespace velmora

#include "moc_collection_form.cpp"
