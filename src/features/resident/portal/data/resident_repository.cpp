/*
 * Turns each call for the resident's data into one HTTP request and its answer into a model, all
 * delivered through futures. Reads pass the answer to a decoder together with the current time
 * where the model needs one; writes first build a JSON body, and files go out as multipart through
 * one shared helper. The company is added to the query only by the calls that use scope(). Files
 * come after the record they belong to, since their paths carry the id of the payment or edit
 * request.
 */
#include "features/resident/portal/data/resident_repository.h"

#include "core/async/futures.h"
#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

// Each path serves both the listing (GET) and the creation (POST) of its records.
const QString kResidentPayments = u"/resident/payments"_s;
const QString kResidentRequests = u"/resident/requests"_s;

// Base of the calls on a single payment. The id goes through pathSegment, like each id put into a
// path here, because a raw slash or question mark in it would change which resource the URL names.
QString residentPaymentPath(const QString& paymentId)
{
    return u"/finance/payments/"_s + pathSegment(paymentId);
}

// Puts `key` with the trimmed text, unless that is empty.
void insertWhenNotEmpty(QJsonObject& body, const QString& key, const QString& text)
{
    // The emptiness test looks at the trimmed text, so "  " leaves the key out of the body, while
    // " 42 " is sent as "42".
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        body.insert(key, trimmed);
}

// Shared end of the three file downloads. The continuation runs only on a successful answer; a
// failed request skips it and reaches the caller as the same failure.
QFuture<SecureDocumentData> residentDocument(QFuture<ApiResponse> answer)
{
    return answer.then(
        [](const ApiResponse& response) { return SecureDocumentData::fromResponse(response); });
}

} // namespace

// The scope is copied, so a later change to the caller's object is not seen here. It must carry a
// client, as requests are sent through it.
ResidentRepository::ResidentRepository(const CompanyScope& scope, Clock clock)
    : m_scope(scope)
    , m_clock(std::move(clock))
{
}

QueryParams ResidentRepository::scope(QueryParams more) const
{
    // Just one branch is evaluated, so `more` is moved from only when a company is set; otherwise
    // it is returned unchanged.
    return m_scope.company.isEmpty() ? more : m_scope.query(std::move(more));
}

QFuture<ApiResponse> ResidentRepository::sendFile(const QString& path, const FileUpload& file)
{
    // Checked before anything is sent: "image/png" passes, while "png" or an empty type fails. The
    // error comes back as a failed future, so callers handle it the same way as a failed request.
    if (!file.hasMediaType()) {
        return failedFuture<ApiResponse>(
            HttpError(HttpErrorKind::Unknown, u"Geçersiz dosya türü: "_s + file.contentType));
    }
    // The part is named "receipt" for edit request media too, since both uploads go through here.
    return m_scope.client->sendMultipart("POST", path,
                                         {{.name = u"receipt"_s,
                                           .data = file.bytes,
                                           .fileName = file.fileName,
                                           .contentType = file.contentType}});
}

QFuture<ResidentOverviewModel> ResidentRepository::overview()
{
    return decode::objectOf<ResidentOverviewModel>(
        m_scope.client->get(u"/resident/overview"_s, scope()), nowOf(m_clock));
}

QFuture<QList<AnnouncementModel>>
ResidentRepository::announcements(const std::optional<QString>& propertyId)
{
    QueryParams own;
    // The test is for presence, not content: a given but empty id is still sent as `property_id`.
    if (propertyId)
        own.append({u"property_id"_s, *propertyId});
    return decode::listOf<AnnouncementModel>(
        m_scope.client->get(u"/resident/announcements"_s, scope(own)), nowOf(m_clock));
}

QFuture<UnitStatementModel> ResidentRepository::statement(const QString& unitId)
{
    return decode::objectOf<UnitStatementModel>(
        m_scope.client->get(u"/resident/units/"_s + pathSegment(unitId) + u"/statement"),
        nowOf(m_clock));
}

QFuture<QList<ResidentPaymentModel>> ResidentRepository::payments()
{
    return decode::listOf<ResidentPaymentModel>(m_scope.client->get(kResidentPayments, scope()),
                                                nowOf(m_clock));
}

QFuture<QString> ResidentRepository::declarePayment(const PaymentDeclaration& declaration)
{
    // These four keys are sent even when their text is blank, and untrimmed; only the three below
    // are optional. The idempotency key is the caller's: a repeat of the same declaration has to
    // bring the same key, or it counts as a new one.
    QJsonObject body{
        {u"unit_id"_s, declaration.unitId},
        {u"amount"_s, declaration.amount.toWireText()},
        {u"paid_at"_s, json::instantText(declaration.paidAt)},
        {u"idempotency_key"_s, declaration.idempotencyKey},
    };
    insertWhenNotEmpty(body, u"bank_reference"_s, declaration.bankReference);
    insertWhenNotEmpty(body, u"payer_first_name"_s, declaration.payerFirstName);
    insertWhenNotEmpty(body, u"payer_last_name"_s, declaration.payerLastName);
    // Only the id is taken from the answer. uploadReceipt needs it, so a receipt can be sent only
    // after this future has finished.
    return m_scope.client->post(kResidentPayments, body).then([](const ApiResponse& response) {
        return json::requireString(response.object(), u"payment_id");
    });
}

QFuture<void> ResidentRepository::uploadReceipt(const QString& paymentId, const FileUpload& file)
{
    // The answer's content is dropped; the caller learns only whether the upload succeeded.
    return decode::nothing(sendFile(residentPaymentPath(paymentId) + u"/receipt", file));
}

QFuture<SecureDocumentData> ResidentRepository::receiptById(const QString& paymentId,
                                                            const QString& receiptId)
{
    return residentDocument(m_scope.client->getFile(residentPaymentPath(paymentId) + u"/receipts/"
                                                    + pathSegment(receiptId) + u"/file"));
}

QFuture<SecureDocumentData> ResidentRepository::archiveMedia(const QString& paymentId,
                                                             const QString& archiveId,
                                                             const QString& mediaId)
{
    return residentDocument(m_scope.client->getFile(residentPaymentPath(paymentId) + u"/archives/"
                                                    + pathSegment(archiveId) + u"/media/"
                                                    + pathSegment(mediaId) + u"/file"));
}

QFuture<SecureDocumentData> ResidentRepository::editRequestMedia(const QString& paymentId,
                                                                 const QString& editRequestId,
                                                                 const QString& mediaId)
{
    return residentDocument(m_scope.client->getFile(
        residentPaymentPath(paymentId) + u"/edit-requests/" + pathSegment(editRequestId)
        + u"/media/" + pathSegment(mediaId) + u"/file"));
}

QFuture<PaymentEditRequestModel>
ResidentRepository::createEditRequest(const QString& paymentId, const EditRequestDraft& draft)
{
    // `kept_receipt_ids` is sent even when empty: an empty array says that no current receipt
    // stays, which a left-out key would not say. The optional texts below are left out when blank,
    // so clearing the bank reference sends no key for it.
    QJsonObject body{
        {u"proposed_unit_id"_s, draft.proposedUnitId},
        {u"proposed_amount"_s, draft.proposedAmount.toWireText()},
        {u"proposed_paid_at"_s, json::instantText(draft.proposedPaidAt)},
        {u"kept_receipt_ids"_s, QJsonArray::fromStringList(draft.keptReceiptIds)},
    };
    insertWhenNotEmpty(body, u"proposed_bank_reference"_s, draft.proposedBankReference);
    insertWhenNotEmpty(body, u"proposed_payer_first_name"_s, draft.proposedPayerFirstName);
    insertWhenNotEmpty(body, u"proposed_payer_last_name"_s, draft.proposedPayerLastName);
    insertWhenNotEmpty(body, u"note"_s, draft.note);
    return decode::objectOf<PaymentEditRequestModel>(
        m_scope.client->post(residentPaymentPath(paymentId) + u"/edit-requests", body),
        nowOf(m_clock));
}

QFuture<PaymentMediaModel> ResidentRepository::uploadEditRequestMedia(const QString& paymentId,
                                                                      const QString& editRequestId,
                                                                      const FileUpload& file)
{
    // Media is decoded without a time, unlike the edit request it belongs to.
    return decode::objectOf<PaymentMediaModel>(
        sendFile(residentPaymentPath(paymentId) + u"/edit-requests/" + pathSegment(editRequestId)
                     + u"/media",
                 file));
}

QFuture<QList<ServiceRequestModel>> ResidentRepository::requests()
{
    return decode::listOf<ServiceRequestModel>(m_scope.client->get(kResidentRequests, scope()),
                                               nowOf(m_clock));
}

QFuture<ServiceRequestModel> ResidentRepository::request(const QString& requestId)
{
    // The single request is scoped by company just like the list, so a previewed company applies
    // to both.
    return decode::objectOf<ServiceRequestModel>(
        m_scope.client->get(kResidentRequests + u'/' + pathSegment(requestId), scope()),
        nowOf(m_clock));
}

QFuture<ServiceRequestModel> ResidentRepository::createRequest(const ResidentRequestDraft& draft)
{
    // Title and description are trimmed but stay in the body even when nothing is left, unlike the
    // optional texts of a payment.
    const QJsonObject body{
        {u"unit_id"_s, draft.unitId},
        {u"title"_s, draft.title.trimmed()},
        {u"description"_s, draft.description.trimmed()},
        {u"category"_s, draft.category},
        {u"priority"_s, draft.priority},
    };
    return decode::objectOf<ServiceRequestModel>(
        m_scope.client->post(kResidentRequests, body, scope()), nowOf(m_clock));
}

QFuture<void> ResidentRepository::addRequestMessage(const QString& requestId, const QString& text)
{
    // `is_internal` is fixed to false, so no message sent from here is marked internal.
    const QJsonObject body{{u"body"_s, text.trimmed()}, {u"is_internal"_s, false}};
    return decode::nothing(m_scope.client->post(
        kResidentRequests + u'/' + pathSegment(requestId) + u"/messages", body, scope()));
}

} // namespace velmora
