/*
 * Reads counts for the health models: null or absent gives the fallback, another type or a
 * negative number throws DecodeError, and a huge one is held at an edge.
 */
#include "features/super_admin/health/data/health_json.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace velmora::health_json {

qint64 wholeNumber(const QJsonValue& value, qint64 fallback)
{
    if (value.isNull() || value.isUndefined())
        return fallback;
    if (!value.isDouble())
        throw DecodeError(u"Expected a number in the health report"_s);
    // Cut before the sign check: -0.5 becomes zero and passes, while -1.2 becomes -1 and throws.
    const double whole = std::trunc(value.toDouble());
    if (whole < 0)
        throw DecodeError(u"Expected a count of 0 or more in the health report"_s);
    // Beyond what a qint64 holds the count is meaningless; keep it at the edge.
    constexpr double kHealthNumberEdge = 9.0e18;
    // Has to come before the cast, since converting a double that a qint64 cannot hold is
    // undefined behaviour.
    if (!std::isfinite(whole) || std::fabs(whole) > kHealthNumberEdge)
        return qint64(kHealthNumberEdge);
    return static_cast<qint64>(whole);
}

qint64 wholeNumber(const QJsonObject& object, QStringView key, qint64 fallback)
{
    return wholeNumber(object.value(key), fallback);
}

} // namespace velmora::health_json
