/*
 * Translates the console's operations on companies into HTTP requests and their answers into
 * models. Each method builds a path from escaped ids, adds a JSON or multipart body where one is
 * needed, and returns a future without waiting for it. Requests answered by a company record share
 * one decoding step, tenantOf; the others decode in their own continuation or through the shared
 * list reader. Those continuations capture copies and not the repository, so they do not depend on
 * its lifetime.
 */
#include "features/super_admin/tenants/data/tenant_admin_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Only the id is escaped. `rest` is appended as it stands, so it must start with a slash and
// already be fit for a path; left empty, the path is the company itself.
QString tenantPath(const QString& tenantId, QStringView rest = {})
{
    return u"/tenants/"_s + pathSegment(tenantId) + rest;
}

// For plain ids t1 and m1 and the rest "/file" this gives /tenants/t1/white-label/media/m1/file.
QString mediaPath(const QString& tenantId, const QString& mediaId, QStringView rest = {})
{
    return tenantPath(tenantId, u"/white-label/media/") + pathSegment(mediaId) + rest;
}

QJsonObject creationBody(const TenantCreationInput& input)
{
    // Optional texts go through trimmedOrNull, while the other typed texts are sent trimmed even
    // when that leaves them empty. The subscription plan is the same for each new company; the
    // chosen cycle travels in billing_cycle.
    QJsonObject body{
        {u"name"_s, input.name.trimmed()},
        {u"tenant_type"_s, input.tenantType.wireValue()},
        {u"tax_number"_s, json::trimmedOrNull(input.taxNumber)},
        {u"address"_s, json::trimmedOrNull(input.address)},
        {u"first_name"_s, input.firstName.trimmed()},
        {u"middle_name"_s, json::trimmedOrNull(input.middleName)},
        {u"last_name"_s, input.lastName.trimmed()},
        {u"owner_email"_s, input.ownerEmail.trimmed()},
        {u"owner_phone_number"_s, input.ownerPhoneNumber.trimmed()},
        {u"service_type"_s, input.serviceType.wireValue()},
        {u"billing_cycle"_s, input.billingCycle.wireValue()},
        {u"subscription_plan"_s, u"MONTHLY"_s},
        {u"unit_quota"_s, input.unitQuota},
        {u"unit_price_tl"_s, input.unitPrice.toWireNumber()},
        {u"unit_price_currency"_s, input.unitPriceCurrency.wireValue()},
        {u"discount_percent"_s, input.discountPercent},
    };
    // A blank password leaves the key out altogether instead of sending an empty text. Spaces
    // around a typed one are removed, so the password sent may differ from the one typed.
    if (const QString password = input.initialPassword.trimmed(); !password.isEmpty())
        body.insert(u"initial_password"_s, password);
    if (input.whiteLabelConfig)
        body.insert(u"white_label_config"_s, input.whiteLabelConfig->toJson());
    return body;
}

// Goes by the file name's extension alone and never opens a file, since the draft holds its bytes
// in memory. An unknown extension gives application/octet-stream. The database is static so that
// it is set up once and not for each file.
QString uploadContentType(const QString& fileName)
{
    static const QMimeDatabase mimeTypes;
    return mimeTypes.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
}

} // namespace

// The client is kept as a plain pointer and not owned, so it must outlive the repository.
TenantAdminRepository::TenantAdminRepository(ApiClient& client, Clock clock)
    : m_client(&client)
    , m_clock(std::move(clock))
{
}

QDateTime TenantAdminRepository::now() const
{
    return nowOf(m_clock);
}

// `now` is taken when the request is made, not when the answer arrives, so a missing creation time
// reads as the moment of the call.
QFuture<TenantAdminModel> TenantAdminRepository::tenantOf(QFuture<ApiResponse> answer) const
{
    // A company's record carries its whole payment history: read where a long list is read.
    return response_decoding::objectOrEmptyOf<TenantAdminModel>(std::move(answer), now());
}

// All records of one answer share a single `now`, so those without a creation time get the same
// one.
QFuture<QList<TenantAdminModel>> TenantAdminRepository::listTenants() const
{
    // Read where every list is read: a long one on a worker, whose leftovers go back to the system.
    return response_decoding::listOrEmpty<TenantAdminModel>(m_client->get(u"/tenants"_s), now());
}

QFuture<TenantAdminModel> TenantAdminRepository::getTenantDetail(const QString& tenantId) const
{
    return tenantOf(m_client->get(tenantPath(tenantId)));
}

QFuture<TenantCreationResult>
TenantAdminRepository::createTenant(const TenantCreationInput& input) const
{
    // The continuation runs after this method has returned, when `input` may be gone, so the
    // address is copied into it together with `now`. It is the address as typed, whereas the
    // request body carries it trimmed.
    return m_client->post(u"/tenants"_s, creationBody(input))
        .then([now = now(), email = input.ownerEmail](const ApiResponse& response) {
            return TenantCreationResult::fromJson(response.objectOrEmpty(), email, now);
        });
}

QFuture<TenantAdminModel>
TenantAdminRepository::updateTenant(const QString& tenantId,
                                    const WhiteLabelConfigModel& config) const
{
    // The service type is fixed to white label whatever the company had before; apart from it only
    // the configuration is sent.
    const QJsonObject body{{u"service_type"_s, ServiceType(ServiceType::WhiteLabel).wireValue()},
                           {u"white_label_config"_s, config.toJson()}};
    return tenantOf(m_client->put(tenantPath(tenantId), body));
}

// The empty continuation drops the answer's body. It is skipped when the request's future holds an
// exception, which then passes on to the returned future.
QFuture<void> TenantAdminRepository::deleteTenant(const QString& tenantId) const
{
    return m_client->deleteResource(tenantPath(tenantId)).then([](const ApiResponse&) {});
}

// The request names no wanted state, so the caller learns the outcome from the record that comes
// back.
QFuture<TenantAdminModel> TenantAdminRepository::toggleLockTenant(const QString& tenantId) const
{
    return tenantOf(m_client->patch(tenantPath(tenantId, u"/toggle-lock")));
}

QFuture<TenantAdminModel> TenantAdminRepository::dismissQuotaWarning(const QString& tenantId) const
{
    return tenantOf(m_client->post(tenantPath(tenantId, u"/dismiss-quota-warning")));
}

// Answers with a result of its own, not a company record, so it does not go through tenantOf.
QFuture<OwnerPasswordResetResult>
TenantAdminRepository::reissueOwnerTemporaryPassword(const QString& tenantId) const
{
    return m_client->post(tenantPath(tenantId, u"/owner/reissue-temporary-password"))
        .then([](const ApiResponse& response) {
            return OwnerPasswordResetResult::fromJson(response.objectOrEmpty());
        });
}

QFuture<TenantAdminModel>
TenantAdminRepository::recordPayment(const ManualPaymentInput& input) const
{
    // The amount is in the currency named beside it, although its key ends in "tl". The payment
    // type is the one text here that is not trimmed.
    QJsonObject body{
        {u"amount_tl"_s, input.amount.toWireNumber()},
        {u"period"_s, input.period.trimmed()},
        {u"payment_type"_s, input.paymentType},
        {u"currency"_s, input.currency.wireValue()},
        {u"payment_method"_s, input.paymentMethod.trimmed()},
        {u"description"_s, input.description.trimmed()},
    };
    // Without an installment the key is absent, not null.
    if (input.installmentId)
        body.insert(u"installment_id"_s, *input.installmentId);
    return tenantOf(m_client->post(tenantPath(input.tenantId, u"/record-payment"), body));
}

QFuture<TenantAdminModel>
TenantAdminRepository::createInstallmentPlan(const InstallmentPlanInput& input) const
{
    // Only the terms are sent, with no computed interest or schedule. The answer is the whole
    // company record, not just the new plan.
    const QJsonObject body{
        {u"fee_item_code"_s, input.feeItemCode},
        {u"currency"_s, input.currency.wireValue()},
        {u"principal_amount"_s, input.principal.toWireNumber()},
        {u"installment_count"_s, input.installmentCount},
        {u"interest_method"_s, input.interestMethod.wireValue()},
        {u"interest_rate_percent"_s, input.interestRatePercent},
        {u"first_due_date"_s, json::instantText(input.firstDueDate)},
        {u"interval"_s, input.interval.wireValue()},
    };
    return tenantOf(m_client->post(tenantPath(input.tenantId, u"/installment-plans"), body));
}

QFuture<QList<WhiteLabelMediaItemModel>>
TenantAdminRepository::listWhiteLabelMedia(const QString& tenantId) const
{
    return response_decoding::listOrEmpty<WhiteLabelMediaItemModel>(
        m_client->get(tenantPath(tenantId, u"/white-label/media")));
}

QFuture<QList<WhiteLabelMediaItemModel>>
TenantAdminRepository::uploadWhiteLabelMediaBatch(const QList<WhiteLabelUploadDraft>& drafts,
                                                  const QString& tenantId) const
{
    // Files, categories and titles are tied together by position alone, so each draft must add
    // exactly one entry to all three, in the same pass.
    MultipartBody form;
    QJsonArray categories;
    QJsonArray titles;
    for (const auto& draft : drafts) {
        form.append({.name = u"files"_s,
                     .data = draft.bytes,
                     .fileName = draft.fileName,
                     .contentType = uploadContentType(draft.fileName)});
        categories.append(draft.category.wireValue());
        titles.append(draft.title.trimmed());
    }
    // The lists can only be written once the loop has filled them. Drafts titled "Logo " and
    // "Icon" give the titles ["Logo","Icon"]; with no drafts both lists are sent as [].
    form.append({.name = u"categories_json"_s,
                 .data = QJsonDocument(categories).toJson(QJsonDocument::Compact),
                 .fileName = {},
                 .contentType = {}});
    form.append({.name = u"titles_json"_s,
                 .data = QJsonDocument(titles).toJson(QJsonDocument::Compact),
                 .fileName = {},
                 .contentType = {}});
    // The items are read from the answer's "uploaded" array; an answer without one gives an empty
    // list.
    return m_client->sendMultipart("POST", tenantPath(tenantId, u"/white-label/media"), form)
        .then([](const ApiResponse& response) {
            return json::listOf<WhiteLabelMediaItemModel>(
                json::arrayOrEmpty(response.objectOrEmpty(), u"uploaded"));
        });
}

QFuture<WhiteLabelMediaItemModel>
TenantAdminRepository::updateWhiteLabelMedia(const QString& tenantId, const QString& mediaId,
                                             WhiteLabelMediaCategory category, const QString& title,
                                             const QString& description) const
{
    // All three fields are sent each time. A caller changing only the title must pass the current
    // category and description too, as a blank text is sent as an empty one.
    const QJsonObject body{{u"category"_s, category.wireValue()},
                           {u"title"_s, title.trimmed()},
                           {u"description"_s, description.trimmed()}};
    return m_client->patch(mediaPath(tenantId, mediaId), body)
        .then([](const ApiResponse& response) {
            return WhiteLabelMediaItemModel::fromJson(response.objectOrEmpty());
        });
}

// The media id comes first here but second in mediaPath and updateWhiteLabelMedia. Both are
// QString, so the compiler does not notice a swap.
QFuture<void> TenantAdminRepository::deleteWhiteLabelMedia(const QString& mediaId,
                                                           const QString& tenantId) const
{
    return m_client->deleteResource(mediaPath(tenantId, mediaId)).then([](const ApiResponse&) {});
}

QFuture<QByteArray> TenantAdminRepository::fetchWhiteLabelMediaBytes(const QString& mediaId,
                                                                     const QString& tenantId,
                                                                     bool download) const
{
    // The body is handed on undecoded, as the answer is a file and not JSON.
    return m_client
        ->getFile(mediaPath(tenantId, mediaId, u"/file"), {{u"download"_s, queryFlag(download)}})
        .then([](const ApiResponse& response) { return response.body; });
}

// Answers with the company's record and not the media item, so the caller can replace the company
// it holds.
QFuture<TenantAdminModel> TenantAdminRepository::bindWhiteLabelMedia(const QString& mediaId,
                                                                     const QString& tenantId) const
{
    return tenantOf(m_client->post(mediaPath(tenantId, mediaId, u"/bind")));
}

QFuture<TenantAdminModel>
TenantAdminRepository::unbindWhiteLabelMedia(const QString& mediaId, const QString& tenantId) const
{
    return tenantOf(m_client->post(mediaPath(tenantId, mediaId, u"/unbind")));
}

} // namespace velmora
