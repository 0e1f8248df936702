#pragma once

#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "features/tenant/reports/data/report_branding_model.h"
#include "features/tenant/reports/data/report_file_data.h"
#include "features/tenant/reports/data/report_job_model.h"
#include "features/tenant/reports/data/reporting_inputs.h"

#include <functional>
#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

namespace velmora {

// The report jobs and the report identity of one company. Every call names the company as the
// first query key, `tenant_id` (the client adds the `X-Tenant-ID` header the service checks it
// against); failures reach the caller as they come.
class ReportingRepository final {
public:
    explicit ReportingRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    // The active jobs, or the archived ones (`trash`), in the order received.
    QFuture<QList<ReportJobModel>> reports(bool trash);
    QFuture<ReportJobModel> createReport(const ReportOrder& order);
    using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

    // The job's file, under its own name when that is a safe file name of its format, else
    // "rapor.pdf" or "rapor.xlsx". It streams into a temporary file (the download path: its
    // announced length is held, there is no deadline on a long but live answer) and is read
    // back on a worker thread; a file above file_size_limits::kReportBytes is cancelled.
    // `onProgress` receives the bytes received and the announced total (-1 when unknown).
    QFuture<ReportFileData> download(const ReportJobModel& job, DownloadProgress onProgress = {});
    QFuture<void> archive(const QString& id, const QString& reason);
    QFuture<void> restore(const QString& id);
    QFuture<void> retry(const QString& id);

    QFuture<ReportBrandingModel> branding();
    QFuture<ReportBrandingModel> saveBranding(const ReportBrandingDraft& draft);
    // The logo as a multipart part `logo`: "image/png" for a ".png" name, else "image/jpeg".
    QFuture<ReportBrandingModel> uploadLogo(const QByteArray& bytes, const QString& fileName);

private:
    CompanyScope m_scope;
};

} // namespace velmora
