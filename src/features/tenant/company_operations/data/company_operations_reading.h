#pragma once

#include "core/json/json_reader.h"

#include <QDate>
#include <QJsonObject>

// The back office's required days, beside the strict and lenient readers of json::.
namespace velmora::company_operations_reading {

// A required day read as json::lenientDay reads it ("yyyy-MM-dd", or the local day of an ISO-8601
// date-time); missing, not a text or unreadable fails the record.
QDate strictDay(const QJsonObject& object, QStringView key);

} // namespace velmora::company_operations_reading
