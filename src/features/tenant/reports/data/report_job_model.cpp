/*
 * Turns one JSON object of the service into a report job; a missing required key or a bad size
 * makes the decoding fail instead of giving a half-filled job.
 */
#include "features/tenant/reports/data/report_job_model.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <cmath>

namespace velmora {

ReportJobModel ReportJobModel::fromJson(const QJsonObject& json)
{
    ReportJobModel job;
    job.id = json::requireString(json, u"id");
    job.reportKind = json::requireString(json, u"report_kind");
    job.fileFormat = json::requireString(json, u"file_format");
    job.status = json::requireString(json, u"status");
    job.startsOn = json::requireDay(json, u"starts_on");
    job.endsOn = json::requireDay(json, u"ends_on");
    job.title = json::requireString(json, u"title");
    job.rowCount = json::intOr(json, u"row_count", 0, json::kCountRange);
    // Unlike the row count, which falls back to 0, an unknown number of attempts stays empty.
    job.attempts = json::optionalInt(json, u"attempts", json::kCountRange);
    job.createdAt = json::requireInstant(json, u"created_at");
    job.originalFilename = json::optionalString(json, u"original_filename");
    // Read as a double, which holds whole numbers exactly up to 2^53, about 9.007e15; the limit of
    // 9.0e15 stays below that, so the cast to qint64 loses nothing. 2048 passes, -1 and 10.5
    // throw.
    if (const std::optional<double> size = json::optionalNumber(json, u"size_bytes")) {
        // A byte count is a whole number that fits; anything else is not this record.
        if (*size < 0 || *size > 9.0e15 || std::floor(*size) != *size)
            throw DecodeError(QStringLiteral("Key \"size_bytes\" is not a byte count"));
        job.sizeBytes = qint64(*size);
    }
    job.errorCode = json::optionalString(json, u"error_code");
    job.completedAt = json::optionalInstant(json, u"completed_at");
    return job;
}

} // namespace velmora
