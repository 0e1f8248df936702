#pragma once

#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "core/time/clock.h"
#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/charge_run_details.h"
#include "features/tenant/dues/data/charge_run_preview_model.h"
#include "features/tenant/dues/data/collection_result_model.h"
#include "features/tenant/dues/data/dues_inputs.h"
#include "features/tenant/dues/data/dues_summary_model.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/data/payment_edit_request_model.h"
#include "features/tenant/payments/data/payment_review_detail_model.h"
#include "features/tenant/payments/data/payment_review_inputs.h"
#include "features/tenant/payments/data/payment_review_model.h"
#include "shared/documents/secure_document_data.h"

#include <functional>
#include <QFuture>
#include <QList>

namespace velmora {

// The service's dues and payment-review resources of one company: the dues figures and unit
// balances, charge runs, unit statements, collections, the payments residents declare, their
// review and their files. Every request below /dues/ names the company as the first query
// key, `tenant_id`; the payment-review calls below /finance/payments/ carry no query and rely
// on the client's company header. A page that shows another company builds a new repository.
class DuesRepository final {
public:
    // Records that leave an instant out read it as the time of `clock` (the page's).
    explicit DuesRepository(CompanyScope scope, Clock clock = {});

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    QFuture<DuesSummaryModel> summary();
    // A caller's check or ordering of the balances, run where they are read (see listBalances).
    using BalancesStep = std::function<void(QList<UnitBalanceModel>&)>;
    // Every unit's balance, or only the units in debt. `prepare`, when given, runs on the list
    // before it is handed over, on the worker that reads a large answer; what it throws fails
    // the call.
    QFuture<QList<UnitBalanceModel>> listBalances(bool onlyDebtors, BalancesStep prepare = {});

    // The latest 200 runs, of a property or block and posted within a range where given.
    QFuture<QList<ChargeBatchModel>> listChargeRuns(const ChargeRunFilter& filter = {});
    // What the run would charge each unit, written nowhere.
    QFuture<ChargeRunPreviewModel> previewChargeRun(const ChargeRunDraft& draft);
    QFuture<ChargeBatchModel> applyChargeRun(const ChargeRunDraft& draft);
    // The run's details: a line per unit (of one block when given).
    QFuture<ChargeRunDetails>
    chargeRunDetails(const QString& runId, const std::optional<QString>& blockId = std::nullopt);
    // Takes the run's charges back; the reason is sent trimmed.
    QFuture<ChargeBatchModel> reverseChargeRun(const QString& runId, const QString& reason);

    QFuture<UnitStatementModel> unitStatement(const QString& unitId);
    QFuture<CollectionResultModel> recordCollection(const CollectionInput& collection);

    // Declared payments only, at most 100.
    QFuture<QList<PaymentReviewModel>> listPayments(const PaymentListFilter& filter = {});
    QFuture<PaymentDeclarationSummaryModel> paymentDeclarationsSummary();
    QFuture<PaymentReviewDetailModel> getPaymentDetail(const QString& paymentId);
    QFuture<void> reviewPayment(const QString& paymentId, const ReviewDecision& decision);
    QFuture<PaymentEditRequestModel> reviewEditRequest(const QString& paymentId,
                                                       const QString& requestId,
                                                       const ReviewDecision& decision);

    // Files of a payment, held in memory; the content type is the answer's, without its
    // parameters.
    QFuture<SecureDocumentData> receipt(const QString& paymentId);
    QFuture<SecureDocumentData> receiptById(const QString& paymentId, const QString& receiptId);
    QFuture<SecureDocumentData> archiveMedia(const QString& paymentId, const QString& archiveId,
                                             const QString& mediaId);
    QFuture<SecureDocumentData> editRequestMedia(const QString& paymentId, const QString& requestId,
                                                 const QString& mediaId);

private:
    CompanyScope m_scope;
    Clock m_clock;
};

} // namespace velmora
