#pragma once

#include "features/resident/portal/data/resident_payment_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_page_arguments.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QWidget>
#include <variant>

class QVBoxLayout;

namespace velmora {

class AppButton;
class AppDateField;
class AppDropdownFormField;
class AppTextField;
class AppTimeField;
class FormSubmission;
class TokenLabel;

// An edit request reached the management.
struct EditRequestSent {
    bool operator==(const EditRequestSent&) const = default;
};
// How the dialog closed: with the declaration's record, with an edit request sent, or with
// nothing.
using DeclarePaymentOutcome =
    std::variant<std::monostate, DeclaredPaymentRedirect, EditRequestSent>;

struct DeclarePaymentInputs {
    ResidentRepository repository;
    QList<ResidentUnitModel> units; // never empty
    QString tenantId;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    // The payment to change; none declares a new one.
    std::optional<ResidentPaymentModel> payment;
};
// A new declaration's inputs: the page's repository and what the portal knows of the resident.
DeclarePaymentInputs declarePaymentInputs(const ResidentPaymentArguments& arguments,
                                          const ResidentRepository& repository);

// A receipt picked in the dialog, held in memory until it is sent.
struct NewReceipt {
    QByteArray bytes;
    QString fileName;
};

// The form of a payment declaration or of an edit request for a declared one: unit, payer's
// names, amount, day and time, reference, note, and the receipts kept and added. Sending declares
// once (the key is made once per opening, so a resend is the same declaration) and uploads the
// files not yet uploaded; an edit request is made once too, and a resend uploads the rest to it.
class DeclarePaymentForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeclarePaymentForm)

public:
    DeclarePaymentForm(const PageContext& context, DeclarePaymentInputs inputs,
                       QWidget* parent = nullptr);

    bool isEditMode() const { return m_inputs.payment.has_value(); }
    const QString& idempotencyKey() const { return m_idempotencyKey; }
    const QString& selectedUnit() const { return m_selectedUnit; }
    void chooseUnit(const QString& unitId);
    void addReceipts(const QList<NewReceipt>& receipts);
    void removeKeptReceipt(const QString& receiptId);
    void removeNewReceipt(int index);
    int mediaCount() const { return int(m_kept.size() + m_new.size()); }
    // The payment's day and time as one local instant.
    QDateTime combinedPaidAt() const;

    FormSubmission* submission() const { return m_submission; }
    AppDropdownFormField* unitPicker() const { return m_unit; }
    AppTextField* firstNameField() const { return m_firstName; }
    AppTextField* lastNameField() const { return m_lastName; }
    AppTextField* amountField() const { return m_amount; }
    AppTextField* referenceField() const { return m_reference; }
    AppTextField* noteField() const { return m_note; }
    AppDateField* dateField() const { return m_date; }
    AppTimeField* timeField() const { return m_time; }
    AppButton* addMediaButton() const { return m_addMedia; }

private:
    std::optional<QFuture<QVariant>> request();
    QFuture<QVariant> declare(Money amount, QString first, QString last);
    QFuture<QVariant> requestEdit(Money amount, QString first, QString last);
    // Uploads the files from `m_uploaded` on, one at a time, through `upload`.
    QFuture<void> uploadRest(std::function<QFuture<void>(const NewReceipt&)> upload);
    void pickReceipts();
    void showMedia();
    void preview(const QString& title, std::function<QFuture<SecureDocumentData>()> loader);
    const ResidentUnitModel* unit(const QString& unitId) const;

    PageContext m_context;
    DeclarePaymentInputs m_inputs;
    QString m_idempotencyKey;
    QString m_selectedUnit;
    QList<PaymentMediaModel> m_kept;
    QList<NewReceipt> m_new;
    // What this opening has made on the service already, kept across failed sends.
    std::optional<QString> m_createdPayment;
    std::optional<PaymentEditRequestModel> m_editRequest;
    int m_uploaded = 0;

    FormSubmission* m_submission;
    AppDropdownFormField* m_unit = nullptr;
    AppTextField* m_firstName;
    AppTextField* m_lastName;
    AppTextField* m_amount;
    AppDateField* m_date;
    AppTimeField* m_time;
    AppTextField* m_reference;
    AppTextField* m_note = nullptr;
    TokenLabel* m_mediaHeading;
    AppButton* m_addMedia;
    QWidget* m_media;
};

QFuture<DeclarePaymentOutcome> showDeclarePaymentDialog(QWidget* parent, const PageContext& context,
                                                        DeclarePaymentInputs inputs);

} // namespace velmora
