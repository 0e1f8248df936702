#include "features/tenant/company_operations/data/company_operations_reading.h"

#include "core/network/http_error.h"

#include <QDateTime>
#include <QJsonValue>

namespace velmora::company_operations_reading {

std::optional<QDate> dayFromText(const QString& text)
{
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid())
        return day;
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (instant.isValid())
        return instant.toLocalTime().date();
    return std::nullopt;
}

QDate strictDay(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    const auto day = value.isString() ? dayFromText(value.toString()) : std::nullopt;
    if (!day)
        throw DecodeError(QStringLiteral("Key \"%1\" is missing or not a date").arg(key));
    return *day;
}

std::optional<QDate> lenientDay(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return dayFromText(value.toString());
    // A number or a flag has a text form too, but none that reads as a day.
    return std::nullopt;
}

} // namespace velmora::company_operations_reading
