#pragma once

#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/site_operations/data/cash_account_model.h"

#include <optional>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TextButton;

// The unit a collection is recorded for, as the opener names it.
struct CollectionTarget {
    QString unitId;
    QString subtitle; // the unit's label
    // The unit's debt, which the amount starts with; none (or nothing above 0) leaves it empty.
    std::optional<Money> initialAmount;
    // The company's cash accounts a collection may be booked to.
    QList<CashAccountModel> cashAccounts;
};

// The form of the collection dialog: amount, method, day, reference, the cash account it is
// booked to and a note. Saving records the collection and closes the dialog with true.
//
// The form makes one idempotency key when it opens and sends it with every attempt, so a save
// retried after a lost answer (a time-out) is booked once. The save goes through FormSubmission:
// while it runs the dialog cannot be dismissed.
class CollectionForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CollectionForm)

public:
    static constexpr QStringView kNoCashAccount = u"Kasaya işleme";

    // `now` is the moment the collection day starts at and the latest day it may be set to.
    CollectionForm(DuesRepository dues, CollectionTarget target, QDateTime now,
                   QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* saveButton() const;
    const QString& idempotencyKey() const { return m_idempotencyKey; }
    const CollectionTarget& target() const { return m_target; }

    void save();

private:
    // The request of a press of "Kaydet", or nothing when the amount is wrong.
    std::optional<QFuture<QVariant>> request();

    DuesRepository m_dues;
    CollectionTarget m_target;
    QString m_idempotencyKey;
    AppTextField* m_amount;
    AppDropdownFormField* m_method;
    AppDateField* m_date;
    AppTextField* m_reference;
    AppDropdownFormField* m_cashAccount = nullptr;
    AppTextField* m_note;
    FormSubmission* m_submission;
};

// Opens the collection dialog over `context`; true once the collection was saved, false when the
// dialog was left.
QFuture<bool> showCollectionDialog(QWidget* context, DuesRepository dues, CollectionTarget target,
                                   QDateTime now);

// Records a collection for the unit of a balance row: "Gül Sitesi · A Blok · Daire 5", its debt
// as the amount to start with. True once the collection was saved.
QFuture<bool> showUnitCollectionForm(QWidget* context, const QList<CashAccountModel>& cashAccounts,
                                     DuesRepository dues, const UnitBalanceModel& balance,
                                     QDateTime now);

} // namespace velmora
