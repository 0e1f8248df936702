#pragma once

#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class SwitchRow;

class AppButton;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TextButton;

// The form of the account dialog: bank, holder, IBAN, the property it is for, a description and,
// for an existing account, whether residents see it. Saving sends the account and closes the
// dialog with true; a failure stays in the dialog with its message.
class BankAccountForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BankAccountForm)

public:
    static constexpr QStringView kAllProperties = u"Tüm yapılar";

    BankAccountForm(OperationsRepository operations, const QList<ManagedPropertyModel>& properties,
                    std::optional<BankAccountModel> account, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* saveButton() const;
    void save();

private:
    // The request of a press of "Kaydet", or nothing when a field is wrong.
    std::optional<QFuture<QVariant>> request();

    OperationsRepository m_operations;
    std::optional<BankAccountModel> m_account;
    AppTextField* m_bankName;
    AppTextField* m_holder;
    AppTextField* m_iban;
    AppDropdownFormField* m_property;
    AppTextField* m_description;
    SwitchRow* m_isActive = nullptr;
    FormSubmission* m_submission;
};

// The drop-down entry of an account's property that the page's list no longer holds.
QString bankAccountUnlistedPropertyLabel(const BankAccountModel& account);

// Opens the account dialog over `context` for a new account (no `account`) or a change; true
// once the account was saved, and also when the dialog is left after a save failed: an answer
// lost on the way may hide an account the service made, which its next try then meets as "Bu
// IBAN zaten kayıtlı.", so the opener reads the list again. False when it was left otherwise.
QFuture<bool> showBankAccountDialog(QWidget* context, OperationsRepository operations,
                                    const QList<ManagedPropertyModel>& properties,
                                    std::optional<BankAccountModel> account);

} // namespace velmora
