/*
 * Records a payment collected from one unit, through a form shown in a modal. The constructor
 * fills the fields from the target and the current date; pressing save runs request() through
 * FormSubmission, which checks the amount and hands a CollectionInput to the repository. A
 * successful answer becomes the dialog's true, and leaving it gives false. The idempotency key
 * belongs to the form and is shared by its attempts, so it must not be renewed between them.
 */
#include "features/tenant/dues/presentation/collection_form.h"

#include "features/tenant/dues/domain/collection_rules.h"
#include "features/tenant/dues/domain/dues_amount_rules.h"
#include "features/tenant/dues/presentation/form_rows.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The key is built from m_target rather than the parameter, because target has already been moved
// from at that point. This needs m_target to be declared before m_idempotencyKey, since members
// are initialised in declaration order.
CollectionForm::CollectionForm(DuesRepository dues, CollectionTarget target, QDateTime now,
                               QWidget* parent)
    : QWidget(parent)
    , m_dues(std::move(dues))
    , m_target(std::move(target))
    , m_idempotencyKey(collectionIdempotencyKey(m_target.unitId))
{
    setObjectName(u"collectionForm"_s);
    m_submission =
        new FormSubmission(this, {.errorName = u"collectionError"_s}, [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_amount = makeFormField({.name = u"collectionAmountField"_s,
                              .config = {.kind = AppInputKind::Currency,
                                         .label = u"Tahsil edilen tutar (₺)"_s,
                                         .required = true,
                                         .validator = &validatePositiveAmount},
                              .text = collection_rules::initialAmountText(m_target.initialAmount)},
                             this);
    m_method = new AppDropdownFormField(u"Yöntem"_s, this);
    m_method->setObjectName(u"collectionMethodField"_s);
    const QList<WireLabel> methods = collection_rules::collectionMethods();
    for (const WireLabel& method : methods)
        m_method->addOption(method.label.toString(), method.wire.toString());
    // Preselects the first method, so the field has a value without the user touching it.
    m_method->setCurrentIndex(0);
    column->addLayout(sideBySide(m_amount, m_method));

    // Only the date part of now is used: it is both the preselected collection date and the day
    // the allowed range is worked out from.
    const QDate today = now.date();
    const DateRange bounds = collection_rules::collectionDateBounds(today);
    m_date = new AppDateField(u"Tahsilat tarihi"_s, today, bounds.start, bounds.end, this);
    m_date->setObjectName(u"collectionDateField"_s);
    m_reference = makeFormField(
        {.name = u"collectionReferenceField"_s, .config = {.label = u"Dekont / referans no"_s}},
        this);
    column->addLayout(sideBySide(m_date, m_reference));

    // With no cash accounts the field is not created and m_cashAccount stays null, which request()
    // has to allow for.
    if (!m_target.cashAccounts.isEmpty()) {
        m_cashAccount = new AppDropdownFormField(u"Kasaya işlensin mi? (opsiyonel)"_s, this);
        m_cashAccount->setObjectName(u"collectionCashAccountField"_s);
        // The choice of no account carries a null QString as its value. It is added first so that
        // index 0 selects it, and a collection reaches an account only when the user picks one.
        m_cashAccount->addOption(kNoCashAccount.toString(), QString());
        for (const CashAccountModel& account : std::as_const(m_target.cashAccounts))
            m_cashAccount->addOption(account.name, account.id);
        m_cashAccount->setCurrentIndex(0);
        column->addWidget(m_cashAccount);
    }
    m_note = makeFormField({.name = u"collectionNoteField"_s,
                            .config = {.label = u"Not (opsiyonel)"_s, .maxLines = 2}},
                           this);
    column->addWidget(m_note);
    column->addWidget(m_submission->errorLine());
}

TextButton* CollectionForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* CollectionForm::saveButton() const
{
    return m_submission->appButton();
}

void CollectionForm::save()
{
    m_submission->submit();
}

std::optional<QFuture<QVariant>> CollectionForm::request()
{
    // A message from the amount field means it was rejected, so nothing is sent and the dialog
    // stays open. The amount is the one field checked here.
    if (m_amount->validate())
        return std::nullopt;
    // Two cases end up as no account: the field does not exist, or its empty option is chosen.
    // Both are sent as nullopt, so an empty id is not passed on as if it named an account.
    const std::optional<QString> account =
        m_cashAccount ? m_cashAccount->value<QString>() : std::nullopt;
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
    // The result's content is not needed by the dialog; a successful answer is turned into true.
    return closingWith(m_dues.recordCollection(collection),
                       [](const CollectionResultModel&) { return true; });
}

QFuture<bool> showCollectionDialog(QWidget* context, DuesRepository dues, CollectionTarget target,
                                   QDateTime now)
{
    // Copied before the target is moved into the form, since the subtitle is still needed for the
    // modal afterwards.
    const QString subtitle = target.subtitle;
    auto* form = new CollectionForm(std::move(dues), std::move(target), now);
    return AppModal::show<bool>(context, {.icon = u"payments"_s,
                                          .title = u"Tahsilat kaydet"_s,
                                          .subtitle = subtitle,
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 620,
                                          .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

// Opens the same dialog for a row of the balance list, with the unit's current balance as the
// suggested amount. The user can change it, for example to record 400 against a balance of 1.000.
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
