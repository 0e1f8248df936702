/*
 * Holds the tables that pair the service's report values with Turkish labels, and builds the texts
 * made from a job or an order: labels, file name, size and idempotency key. The label lookups
 * share the wire_labels helpers, so a new value needs only a row in its table.
 */
#include "features/tenant/reports/domain/report_labels.h"

#include "core/files/save_file_name.h"
#include "features/tenant/reports/data/report_job_model.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr std::array kReportKinds{
    WireLabel{kFinanceSummaryReport, u"Finans özeti"},
    WireLabel{kUnitBalancesReport, u"Bağımsız bölüm borç durumu"},
    WireLabel{kUnitStatementReport, u"Bağımsız bölüm ekstresi"},
    WireLabel{u"EMPLOYEES", u"Personel listesi"},
    WireLabel{u"OFFICE_EXPENSES", u"Ofis giderleri"},
    WireLabel{u"PAYROLL", u"Bordro dönemleri"},
};

constexpr std::array kReportFormats{
    WireLabel{kPdfFormat, u"PDF"},
    WireLabel{kExcelFormat, u"Excel"},
};

// A label with a tone beside it; `wire` and `label` let the shared lookups work on this table too.
struct StatusLabel {
    QStringView wire;
    QStringView label;
    StatusTone tone;
};

constexpr std::array kReportStatuses{
    StatusLabel{u"PENDING", u"Sırada", StatusTone::warning},
    StatusLabel{u"PROCESSING", u"Hazırlanıyor", StatusTone::warning},
    StatusLabel{u"READY", u"Hazır", StatusTone::positive},
    StatusLabel{u"FAILED", u"Başarısız", StatusTone::danger},
};

} // namespace

std::span<const WireLabel> reportKindLabels()
{
    return kReportKinds;
}

std::span<const WireLabel> reportFormatLabels()
{
    return kReportFormats;
}

QString reportKindLabel(QStringView kind)
{
    return wire_labels::labelOrValue(kReportKinds, kind);
}

QString reportFormatLabel(QStringView format)
{
    return wire_labels::labelOrValue(kReportFormats, format);
}

QString reportStatusLabel(QStringView status)
{
    return wire_labels::labelOrValue(kReportStatuses, status);
}

StatusTone reportStatusTone(QStringView status)
{
    const auto* entry = wire_labels::entryFor(kReportStatuses, status);
    return entry ? entry->tone : StatusTone::warning;
}

QString reportFileName(const ReportJobModel& job)
{
    // Only PDF is asked for, so any other format falls to the xlsx name.
    const QString fallback = job.isPdf() ? u"rapor.pdf"_s : u"rapor.xlsx"_s;
    if (!job.originalFilename)
        return fallback;
    // The service's name is offered only when it shows what it is: a name of the job's format
    // that hides nothing and names no device.
    return save_file_name::safeOr(job.originalFilename->trimmed(), job.isPdf() ? u"pdf" : u"xlsx",
                                  fallback);
}

QString reportFileSizeText(qint64 bytes)
{
    constexpr qint64 kMegabyte = 1'048'576;
    if (bytes >= kMegabyte) {
        // Whole tenths of a megabyte, so no floating point is needed; adding half a megabyte
        // rounds half up. 1,150,000 bytes give 11 tenths, shown as "1.1 MB".
        const qint64 tenths = (bytes * 10 + kMegabyte / 2) / kMegabyte;
        return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10) + u" MB"_s;
    }
    // Adding 512 before the division rounds half up: 511 bytes give "0 KB", 512 give "1 KB".
    return QString::number((bytes + 512) / 1024) + u" KB"_s;
}

QString reportIdempotencyKey(const QDateTime& now)
{
    // Milliseconds scaled to microseconds, so the last three digits are 0. The same `now` gives
    // the same key.
    return u"report-"_s + QString::number(now.toMSecsSinceEpoch() * 1000);
}

} // namespace velmora
