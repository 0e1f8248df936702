/*
 * Reads loosely typed JSON values into text or days, giving nothing instead of failing when a
 * value does not fit.
 */
#include "features/tenant/company_operations/data/sent_text.h"

#include <cmath>
#include <QDateTime>

namespace velmora {

std::optional<QString> sentText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The bound keeps the cast within qint64 and the double exact: 12.0 gives "12", while 12.5
        // falls through to the 15-digit form.
        if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 15);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

std::optional<QString> sentNonBlank(const QJsonValue& value)
{
    if (value.isString() && !value.toString().trimmed().isEmpty())
        return value.toString();
    return std::nullopt;
}

std::optional<QDate> sentDay(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // Ten characters cover a plain day. A longer text must parse whole as an instant, so
    // "2024-03-05xyz" gives nothing although its first ten characters are a day.
    QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() > 10) {
        const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!instant.isValid())
            return std::nullopt;
        day = instant.date();
    }
    if (!day.isValid())
        return std::nullopt;
    return day;
}

} // namespace velmora
