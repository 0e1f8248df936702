/*
 * Implements header lookup and editing for requests, and turns an answer's bytes into JSON. Header
 * names match without regard to case. The body readers build on json(), which prefers a value
 * parsed earlier and otherwise parses the bytes anew on each call; the strict readers throw on a
 * wrong shape, the lenient ones first check for an absent or null body.
 */
#include "core/network/api_request.h"

#include "core/network/http_error.h"

#include <algorithm>
#include <QJsonDocument>
#include <QJsonParseError>

namespace velmora {
namespace {

QByteArray findHeader(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // An absent header and one with an empty value look alike here; hasHeader tells them apart.
    return {};
}

} // namespace

bool isSafeHeaderValue(QByteArrayView bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 is -61 and would pass for a control character
        // without the cast. Tab (0x09) is refused too.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

QByteArray ApiRequest::header(const QByteArray& name) const
{
    return findHeader(headers, name);
}

bool ApiRequest::hasHeader(const QByteArray& name) const
{
    return std::any_of(headers.cbegin(), headers.cend(), [&](const auto& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void ApiRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    // Drops every spelling of the name, so one entry remains, now last in the list.
    removeHeader(name);
    headers.append({name, value});
}

void ApiRequest::removeHeader(const QByteArray& name)
{
    headers.removeIf(
        [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray ApiResponse::header(const QByteArray& name) const
{
    return findHeader(headers, name);
}

QJsonValue ApiResponse::json() const
{
    return parsedJson ? *parsedJson : readJson(body);
}

QJsonValue ApiResponse::readJson(const QByteArray& body)
{
    QJsonParseError parseError{};
    const auto document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    // A bare scalar never counts as JSON here, so the text null also ends up undefined.
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject ApiResponse::object() const
{
    const auto value = json();
    if (!value.isObject())
        throw DecodeError(QStringLiteral("Expected a JSON object in the answer"));
    return value.toObject();
}

QJsonArray ApiResponse::array() const
{
    const auto value = json();
    if (!value.isArray())
        throw DecodeError(QStringLiteral("Expected a JSON array in the answer"));
    return value.toArray();
}

bool ApiResponse::hasNoBody() const
{
    // A body read as JSON on a worker was a large one.
    return !parsedJson && QByteArrayView(body).trimmed().isEmpty();
}

bool ApiResponse::isNull() const
{
    // Compares the text because json() gives undefined for null as it does for malformed input; "
    // null\n" matches after trimming.
    return !parsedJson && QByteArrayView(body).trimmed() == "null";
}

QJsonObject ApiResponse::objectOrEmpty() const
{
    // Only a missing or null body is forgiven: "[]" or broken JSON still throws from object().
    return hasNoBody() || isNull() ? QJsonObject() : object();
}

QJsonArray ApiResponse::arrayOrEmpty() const
{
    return hasNoBody() || isNull() ? QJsonArray() : array();
}

} // namespace velmora
