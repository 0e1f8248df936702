#pragma once

#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "core/time/clock.h"
#include "features/resident/portal/data/resident_inputs.h"
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_payment_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/payments/data/payment_edit_request_model.h"
#include "features/tenant/payments/data/payment_media_model.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "shared/documents/secure_document_data.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QString>

namespace velmora {

// The resident's own resources below /resident and the files of their payments below
// /finance/payments/, built from the portal's `CompanyScope`: its company is the previewed one,
// named in the query (`tenant_id`) only when not empty; with none the service takes the caller's
// own. The statement, the declaration and every call below /finance/payments/ send no query.
// Records that come without a time (a payment's, a request's) read the time `clock` gives as the
// call is made: a page hands its context's.
class ResidentRepository final {
public:
    explicit ResidentRepository(const CompanyScope& scope, Clock clock = {});

    QFuture<ResidentOverviewModel> overview();
    // The announcements for the resident, of one property where given.
    QFuture<QList<AnnouncementModel>>
    announcements(const std::optional<QString>& propertyId = std::nullopt);
    QFuture<UnitStatementModel> statement(const QString& unitId);

    QFuture<QList<ResidentPaymentModel>> payments();
    // The new payment's id.
    QFuture<QString> declarePayment(const PaymentDeclaration& declaration);
    QFuture<void> uploadReceipt(const QString& paymentId, const FileUpload& file);
    QFuture<SecureDocumentData> receiptById(const QString& paymentId, const QString& receiptId);
    QFuture<SecureDocumentData> archiveMedia(const QString& paymentId, const QString& archiveId,
                                             const QString& mediaId);
    QFuture<SecureDocumentData> editRequestMedia(const QString& paymentId,
                                                 const QString& editRequestId,
                                                 const QString& mediaId);
    QFuture<PaymentEditRequestModel> createEditRequest(const QString& paymentId,
                                                       const EditRequestDraft& draft);
    QFuture<PaymentMediaModel> uploadEditRequestMedia(const QString& paymentId,
                                                      const QString& editRequestId,
                                                      const FileUpload& file);

    QFuture<QList<ServiceRequestModel>> requests();
    QFuture<ServiceRequestModel> request(const QString& requestId);
    QFuture<ServiceRequestModel> createRequest(const ResidentRequestDraft& draft);
    QFuture<void> addRequestMessage(const QString& requestId, const QString& text);

private:
    QueryParams scope(QueryParams more = {}) const;
    // One multipart part named "receipt"; a content type that is no media type fails unsent.
    QFuture<ApiResponse> sendFile(const QString& path, const FileUpload& file);

    CompanyScope m_scope;
    Clock m_clock;
};

} // namespace velmora
