#include "core/json/instant_rules.h"

#include "core/json/json_reader.h"

namespace velmora::instant_rules {

namespace {

QDateTime asGiven(const QDateTime& parsed)
{
    return parsed.timeSpec() == Qt::LocalTime ? parsed : parsed.toUTC();
}

} // namespace

QDateTime requireAsGiven(const QJsonObject& object, QStringView key)
{
    return asGiven(json::requireInstant(object, key));
}

std::optional<QDateTime> optionalAsGiven(const QJsonObject& object, QStringView key)
{
    const auto parsed = json::optionalInstant(object, key);
    return parsed ? std::optional<QDateTime>(asGiven(*parsed)) : std::nullopt;
}

std::optional<QDateTime> optionalLocal(const QJsonObject& object, QStringView key)
{
    const auto parsed = json::optionalInstant(object, key);
    return parsed ? std::optional<QDateTime>(parsed->toLocalTime()) : std::nullopt;
}

QDateTime localOr(const QJsonObject& object, QStringView key, const QDateTime& fallback)
{
    return optionalLocal(object, key).value_or(fallback);
}

} // namespace velmora::instant_rules
