/*
 * Sends the report and branding calls of one company and decodes the answers into models. Each
 * request goes through the scope's client with the scope's query, and the response_decoding
 * helpers turn the answer into a list, an object or nothing. Only the download takes a longer way:
 * to a temporary file, then into memory, with the size limit applied at both steps.
 */
#include "features/tenant/reports/data/reporting_repository.h"

#include "core/async/futures.h"
#include "core/files/file_size_limits.h"
#include "core/files/picked_file.h"
#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/http_error.h"
#include "core/network/response_decoding.h"
#include "features/tenant/reports/domain/report_labels.h"

#include <QTemporaryDir>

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
    // The service answers null for a company without jobs.
    return response_decoding::listOrEmptyOnNull<ReportJobModel>(m_scope.client->get(
        u"/reports"_s, m_scope.query({{u"trash"_s, trash ? u"true"_s : u"false"_s}})));
}

QFuture<ReportJobModel> ReportingRepository::createReport(const ReportOrder& order)
{
    // scope_id is always sent, as null when the order has none. The idempotency key is taken from
    // the order, not made here, so sending the same order again repeats the same key.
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

QFuture<ReportFileData> ReportingRepository::download(const ReportJobModel& job,
                                                      DownloadProgress onProgress)
{
    // QTemporaryDir deletes its folder when destroyed, and the file is read after this function
    // has returned, so the last `then` shares the pointer and keeps the folder until the bytes are
    // in memory.
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid())
        return failedFuture<ReportFileData>(
            HttpError(HttpErrorKind::Unknown, QStringLiteral("No folder for the report file")));
    const QString path = folder->filePath(u"report"_s);
    // Shared by the progress callback, which sets it, and the cancel handler, which uses it to
    // tell an oversized file from a download that was stopped for another reason.
    auto tooLarge = std::make_shared<bool>(false);
    // Made before the download starts so that the progress callback can hold the future it has to
    // cancel.
    auto download = std::make_shared<QFuture<void>>();
    *download = m_scope.client->download(
        {"GET", jobPath(job.id, u"file"), m_scope.query(), {}, {}}, path,
        [tooLarge, download, onProgress = std::move(onProgress)](qint64 received, qint64 total) {
            if (*tooLarge)
                return;
            // More than any report holds is not taken, announced or not.
            if (received > file_size_limits::kReportBytes
                || total > file_size_limits::kReportBytes) {
                *tooLarge = true;
                download->cancel();
                return;
            }
            if (onProgress)
                onProgress(received, total);
        });
    // readAsBytes gives a future of its own, hence the unwrap() before the bytes are used. A
    // failure skips the `then` steps and reaches the caller; a cancel skips them too and ends in
    // onCanceled. The file name is worked out now, as `job` is a reference that may be gone when
    // the bytes arrive.
    return download
        ->then([path] {
            return PickedFile::fromPath(path).readAsBytes(file_size_limits::kReportBytes);
        })
        .unwrap()
        .then([folder, fileName = reportFileName(job)](const QByteArray& bytes) {
            return ReportFileData{bytes, fileName};
        })
        // A cancelled download carries no failure of its own: it gets the one that fits.
        .onCanceled([tooLarge]() -> ReportFileData {
            if (*tooLarge)
                throw HttpError(HttpErrorKind::Unknown,
                                QStringLiteral("The report file is larger than any report"));
            throw HttpError::cancelled(QStringLiteral("Download cancelled"));
        });
}

QFuture<void> ReportingRepository::archive(const QString& id, const QString& reason)
{
    return response_decoding::nothing(m_scope.client->post(
        jobPath(id, u"archive"), QJsonObject{{u"reason"_s, reason}}, m_scope.query()));
}

// Unlike archive(), this has nothing to tell the service but the job, so an undefined value takes
// the place of the body.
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
    // All four keys go out on each save, so clearing a field sends null instead of leaving the key
    // out.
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
    // The name alone decides, in any letter case: "Logo.PNG" goes out as image/png.
    const QString contentType =
        fileName.toLower().endsWith(u".png"_s) ? u"image/png"_s : u"image/jpeg"_s;
    return response_decoding::objectOf<ReportBrandingModel>(m_scope.client->sendMultipart(
        "POST", u"/reports/branding/logo"_s,
        {{.name = u"logo"_s, .data = bytes, .fileName = fileName, .contentType = contentType}},
        m_scope.query()));
}

} // namespace velmora
