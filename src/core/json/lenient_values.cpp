/*
 * Turns loosely typed JSON values into ints, doubles, flags and amounts without reporting a
 * failure to the caller. The ranged parseInt and parsePercent run the plain reader first and check
 * its result afterwards, while amounts are left to Money::fromWire.
 */
#include "core/json/lenient_values.h"

#include <cmath>
#include <limits>
#include <QJsonObject>

namespace velmora::json {

int parseInt(const QJsonValue& value, int fallback)
{
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
        // Checked after truncating, so 2147483647.9 still passes as 2147483647, and before the
        // cast, which is undefined for a double beyond an int.
        if (!std::isfinite(number) || number < std::numeric_limits<int>::min()
            || number > std::numeric_limits<int>::max())
            return fallback;
        return static_cast<int>(number);
    }
    if (value.isString()) {
        bool ok = false;
        // A text is not truncated as a number is: "12.5" fails here and gives the fallback, while
        // the number 12.5 gives 12.
        const int number = value.toString().trimmed().toInt(&ok, 10);
        return ok ? number : fallback;
    }
    return fallback;
}

int parseInt(const QJsonValue& value, int fallback, IntRange range)
{
    const int number = parseInt(value, fallback);
    // The fallback is not held to the range, so -1 can mark an unreadable count.
    return range.contains(number) ? number : fallback;
}

double parsePercent(const QJsonValue& value, double fallback)
{
    const double number = parseDouble(value, fallback);
    return number >= 0 && number <= 100 ? number : fallback;
}

double parseDouble(const QJsonValue& value, double fallback)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(number) ? number : fallback;
    }
    return fallback;
}

bool parseBool(const QJsonValue& value, bool fallback)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString())
        return value.toString().toLower() == QStringLiteral("true");
    return fallback;
}

Money parseAmount(const QJsonValue& value, Money fallback)
{
    if (value.isUndefined() || value.isNull())
        return fallback;
    return Money::fromWire(value).value_or(fallback);
}

QList<std::pair<QString, Money>> parseAmountEntries(const QJsonValue& value)
{
    QList<std::pair<QString, Money>> entries;
    if (!value.isObject())
        return entries;
    const QJsonObject object = value.toObject();
    // An unreadable amount keeps its key, with zero.
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.append({it.key(), parseAmount(it.value())});
    return entries;
}

} // namespace velmora::json
