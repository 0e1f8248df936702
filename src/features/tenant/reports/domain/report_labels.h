#pragma once

#include "shared/format/status_tone.h"
#include "shared/format/wire_labels.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <span>

namespace velmora {

struct ReportJobModel;

// The wire values of the reports that the order form and the history treat apart.
inline constexpr QStringView kFinanceSummaryReport = u"FINANCE_SUMMARY";
inline constexpr QStringView kUnitBalancesReport = u"UNIT_BALANCES";
inline constexpr QStringView kUnitStatementReport = u"UNIT_STATEMENT";
inline constexpr QStringView kPdfFormat = u"PDF";
inline constexpr QStringView kExcelFormat = u"XLSX";

// The report kinds in the order the order form offers them, and the two file formats.
std::span<const WireLabel> reportKindLabels();
std::span<const WireLabel> reportFormatLabels();

// Each label, or the value as it came when the table does not hold it.
QString reportKindLabel(QStringView kind);
QString reportFormatLabel(QStringView format);
QString reportStatusLabel(QStringView status);
// A status outside the table takes the warning tone.
StatusTone reportStatusTone(QStringView status);

// The name a downloaded report is offered under: the service's name when it is a valid file
// name (no folder part, no reserved character), else "rapor.pdf" for a PDF and "rapor.xlsx"
// otherwise.
QString reportFileName(const ReportJobModel& job);

// A file size as the history shows it: from 1,048,576 bytes in MB with one decimal, below in
// KB without decimals, rounded half up, "." as the separator ("1024 KB", "1.0 MB").
QString reportFileSizeText(qint64 bytes);

// The idempotency key of one order: "report-" and the microseconds since the epoch.
QString reportIdempotencyKey(const QDateTime& now);

} // namespace velmora
