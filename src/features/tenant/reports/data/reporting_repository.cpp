#include "features/tenant/reports/data/reporting_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"
#include "features/tenant/reports/domain/report_labels.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

QString jobPath(const QString& id, QStringView action)
{
    return u"/reports/"_s + pathSegment(id) + u'/' + action;
}

} // namespace

ReportingRepository::ReportingRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

QFuture<QList<ReportJobModel>> ReportingRepository::reports(bool trash)
{
    return m_scope.client
        ->get(u"/reports"_s, m_scope.query({{u"trash"_s, trash ? u"true"_s : u"false"_s}}))
        .then([](const ApiResponse& response) {
            // The service answers null for a company without jobs.
            if (response.body.trimmed() == "null")
                return QList<ReportJobModel>();
            return json::listOf<ReportJobModel>(response.array());
        });
}

QFuture<ReportJobModel> ReportingRepository::createReport(const ReportOrder& order)
{
    const QJsonObject body{
        {u"report_kind"_s, order.reportKind},
        {u"file_format"_s, order.fileFormat},
        {u"starts_on"_s, json::dayText(order.startsOn)},
        {u"ends_on"_s, json::dayText(order.endsOn)},
        {u"scope_id"_s, order.scopeId ? QJsonValue(*order.scopeId) : QJsonValue(QJsonValue::Null)},
        {u"idempotency_key"_s, order.idempotencyKey},
    };
    return response_decoding::objectOf<ReportJobModel>(
        m_scope.client->post(u"/reports"_s, body, m_scope.query()));
}

QFuture<ReportFileData> ReportingRepository::download(const ReportJobModel& job)
{
    return m_scope.client->get(jobPath(job.id, u"file"), m_scope.query())
        .then([fileName = reportFileName(job)](const ApiResponse& response) {
            return ReportFileData{response.body, fileName};
        });
}

QFuture<void> ReportingRepository::archive(const QString& id, const QString& reason)
{
    return response_decoding::nothing(m_scope.client->post(
        jobPath(id, u"archive"), QJsonObject{{u"reason"_s, reason}}, m_scope.query()));
}

QFuture<void> ReportingRepository::restore(const QString& id)
{
    return response_decoding::nothing(
        m_scope.client->post(jobPath(id, u"restore"), QJsonValue::Undefined, m_scope.query()));
}

QFuture<void> ReportingRepository::retry(const QString& id)
{
    return response_decoding::nothing(
        m_scope.client->post(jobPath(id, u"retry"), QJsonValue::Undefined, m_scope.query()));
}

QFuture<ReportBrandingModel> ReportingRepository::branding()
{
    return response_decoding::objectOf<ReportBrandingModel>(
        m_scope.client->get(u"/reports/branding"_s, m_scope.query()));
}

QFuture<ReportBrandingModel> ReportingRepository::saveBranding(const ReportBrandingDraft& draft)
{
    const QJsonObject body{
        {u"legal_name"_s, json::trimmedOrNull(draft.legalName)},
        {u"email"_s, json::trimmedOrNull(draft.email)},
        {u"phone"_s, json::trimmedOrNull(draft.phone)},
        {u"address"_s, json::trimmedOrNull(draft.address)},
    };
    return response_decoding::objectOf<ReportBrandingModel>(
        m_scope.client->put(u"/reports/branding"_s, body, m_scope.query()));
}

QFuture<ReportBrandingModel> ReportingRepository::uploadLogo(const QByteArray& bytes,
                                                             const QString& fileName)
{
    const QString contentType =
        fileName.toLower().endsWith(u".png"_s) ? u"image/png"_s : u"image/jpeg"_s;
    return response_decoding::objectOf<ReportBrandingModel>(m_scope.client->sendMultipart(
        "POST", u"/reports/branding/logo"_s,
        {{.name = u"logo"_s, .data = bytes, .fileName = fileName, .contentType = contentType}},
        m_scope.query()));
}

} // namespace velmora
