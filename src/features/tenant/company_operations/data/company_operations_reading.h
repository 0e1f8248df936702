#pragma once

#include "core/json/json_reader.h"

#include <optional>
#include <QDate>
#include <QJsonObject>

// The two lenient readers every back-office record shares, beside the strict ones of json::.
namespace velmora::company_operations_reading {

// A day from "yyyy-MM-dd" or an ISO-8601 date-time (a time without a zone is local); none when
// the text reads as neither.
std::optional<QDate> dayFromText(const QString& text);

// A required day: missing, not a text or unreadable fails the record.
QDate strictDay(const QJsonObject& object, QStringView key);
// A day that never fails: missing, null or unreadable is none.
std::optional<QDate> lenientDay(const QJsonObject& object, QStringView key);

} // namespace velmora::company_operations_reading
