/*
 * Builds the records' ways of reading instants on top of the json readers, which do the parsing
 * and throw DecodeError. What differs here is the time spec of the result, the fallback and which
 * failures are swallowed.
 */
#include "core/json/instant_rules.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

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

std::optional<QDateTime> loose(const QJsonObject& object, QStringView key)
{
    // Read outside the try on purpose: a number throws here and fails the record, while the catch
    // below only meets texts that are no instant.
    const std::optional<QString> text = json::optionalString(object, key);
    if (!text)
        return std::nullopt;
    try {
        return json::optionalInstant(object, key);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace velmora::instant_rules
