#pragma once

#include "features/super_admin/tenants/data/tenant_admin_inputs.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/domain/installment_preview.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QWidget>

class QAbstractButton;

namespace velmora {

class ActionButton;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class TenantsListState;
class TokenLabel;

// How the payment dialog was left: the payment it confirmed, or the plan it saved.
struct RecordPaymentChoice {
    std::optional<ManualPaymentInput> payment = {};
    bool planSaved = false;
};

// What came of the payment dialog once its write has finished.
enum class RecordPaymentOutcome { Left, Recorded, PlanSaved };

// A manual collection from a company: the fee item, the installment, the amount (bound by what
// is owed) with its fixed currency, period, method and receipt note; for a one-time white-label
// item also the installment planner with its live preview. Confirming closes the dialog with the
// payment; saving a plan keeps the dialog until the service answered and then closes it without
// a payment.
class RecordPaymentForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordPaymentForm)

public:
    RecordPaymentForm(const PageContext& context, TenantAdminModel tenant,
                      const ManualPaymentPreset& preset, QDateTime openedAt,
                      QWidget* parent = nullptr);
    ~RecordPaymentForm() override;

    FormSubmission* submission() const { return m_submission; }
    const QString& paymentType() const { return m_type; }
    const QDate& firstDueDate() const { return m_firstDue; }

private:
    QWidget* buildPlanner();
    void setPaymentType(const QString& type);
    void chooseInstallment(const std::optional<QString>& id);
    void fillInstallments();
    void rewriteAmountAndPeriod();
    void update();
    void updateLedgerSummary();
    void updatePreview();
    void pickFirstDueDate();
    std::optional<QFuture<QVariant>> savePlan();
    std::optional<QFuture<QVariant>> confirm();
    ManualPaymentLimit limit() const;
    InstallmentPreviewInput previewInput() const;

    PageContext m_context;
    TenantAdminModel m_tenant;
    QDateTime m_openedAt;
    QString m_type;
    std::optional<QString> m_installment;
    // The ledger a fee row named, while its payment type stays chosen.
    std::optional<SaleCurrency> m_ledgerCurrency;
    SaleCurrency m_currency;
    bool m_plannerOpen = false;
    bool m_withInterest = false;
    QDate m_firstDue;
    FormSubmission* m_submission;

    AppDropdownFormField* m_typeField = nullptr;
    QWidget* m_ledgerHost = nullptr;
    std::optional<QString> m_ledgerShownFor; // the payment type the summary shows
    AppDropdownFormField* m_installmentField = nullptr;
    AppTextField* m_amount = nullptr;
    AppDropdownFormField* m_currencyField = nullptr;
    QWidget* m_banner = nullptr;
    TokenLabel* m_bannerText = nullptr;
    AppTextField* m_period = nullptr;
    AppDropdownFormField* m_method = nullptr;
    AppTextField* m_note = nullptr;
    QWidget* m_installmentSection = nullptr;
    ActionButton* m_toggle = nullptr;
    QWidget* m_planner = nullptr;
    AppDropdownFormField* m_count = nullptr;
    AppDropdownFormField* m_interestChoice = nullptr;
    QWidget* m_interestRow = nullptr;
    AppDropdownFormField* m_interestMethod = nullptr;
    AppTextField* m_rate = nullptr;
    ActionButton* m_firstDueButton = nullptr;
    AppDropdownFormField* m_interval = nullptr;
    QWidget* m_preview = nullptr;
    TokenLabel* m_previewText = nullptr;
    ActionButton* m_savePlan = nullptr;
};

// Opens the payment dialog of `tenant` over `context` and performs what it was left with: the
// payment through the shared list (which reloads), or nothing more for a saved plan. Fails with
// the payment's failure. Its proposals count from `openedAt`, by default the page's now.
QFuture<RecordPaymentOutcome>
showRecordPaymentDialog(QWidget* context, const PageContext& pages, TenantsListState* tenants,
                        const TenantAdminModel& tenant, const ManualPaymentPreset& preset = {},
                        const std::optional<QDateTime>& openedAt = std::nullopt);

} // namespace velmora
