/*
 * Turns loosely typed JSON values into text, and that text into an instant where it reads as one.
 */
#include "features/tenant/team/data/team_wire.h"

#include <cmath>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace velmora::team_wire {

QString textForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Only a number within qint64 may be converted to one; a larger one keeps its exponent.
        constexpr double kWholeLimit = 9.0e18;
        // Whole numbers are written without exponent or fraction: 12.0 gives "12". The limit lies
        // below the qint64 maximum of about 9.22e18.
        if (std::trunc(number) == number && std::abs(number) < kWholeLimit)
            return QString::number(qint64(number));
        // 17 significant digits are enough to read the same double back.
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return u"null"_s;
}

// Tries the format with milliseconds first, then without, then a bare day, which stands for its
// first moment in local time. Text that fits none gives no value.
std::optional<QDateTime> lenientInstant(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = textForm(value).trimmed();
    QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid())
        instant = QDateTime::fromString(text, Qt::ISODate);
    if (!instant.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            instant = day.startOfDay();
    }
    return instant.isValid() ? std::optional(instant) : std::nullopt;
}

} // namespace velmora::team_wire
