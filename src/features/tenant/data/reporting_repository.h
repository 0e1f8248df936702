#pragma once

#include "core/network/api_request.h"
#include "features/tenant/data/report_branding_model.h"
#include "features/tenant/data/report_file_data.h"
#include "features/tenant/data/report_job_model.h"
#include "features/tenant/data/reporting_inputs.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

namespace velmora {

class ApiClient;

// The report jobs and the report identity of one company. Every call names the company twice,
// as the query key `tenant_id` and as the `X-Tenant-ID` header; failures reach the caller as
// they come.
class ReportingRepository final {
public:
    ReportingRepository(ApiClient& client, QString tenantId);

    const QString& tenantId() const { return m_tenantId; }

    // The active jobs, or the archived ones (`trash`), in the order received.
    QFuture<QList<ReportJobModel>> reports(bool trash);
    QFuture<ReportJobModel> createReport(const ReportOrder& order);
    // The job's file, under its own name when that is a valid file name, else "rapor.pdf" or
    // "rapor.xlsx" by its format.
    QFuture<ReportFileData> download(const ReportJobModel& job);
    QFuture<void> archive(const QString& id, const QString& reason);
    QFuture<void> restore(const QString& id);
    QFuture<void> retry(const QString& id);

    QFuture<ReportBrandingModel> branding();
    QFuture<ReportBrandingModel> saveBranding(const ReportBrandingDraft& draft);
    // The logo as a multipart part `logo`: "image/png" for a ".png" name, else "image/jpeg".
    QFuture<ReportBrandingModel> uploadLogo(const QByteArray& bytes, const QString& fileName);

private:
    // The company's query key first, then `more`; and its header.
    QueryParams query(QueryParams more = {}) const;
    HeaderList headers() const;

    ApiClient& m_client;
    QString m_tenantId;
};

} // namespace velmora
