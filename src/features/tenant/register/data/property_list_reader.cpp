#include "features/tenant/register/data/property_list_reader.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace velmora {

namespace {

using Json = rapidjson::Value;

// What json_reader says of a key that breaks its rule, word for word.
[[noreturn]] void fail(const char* key, const char* expected)
{
    throw DecodeError(QStringLiteral("Key \"%1\" is missing or not %2")
                          .arg(QLatin1StringView(key), QLatin1StringView(expected)));
}

// The member named `key`: the last of that name, as QJsonObject keeps it.
const Json* member(const Json& object, const char* key)
{
    const Json* found = nullptr;
    const rapidjson::SizeType length = rapidjson::SizeType(std::strlen(key));
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (it->name.GetStringLength() == length
            && std::memcmp(it->name.GetString(), key, length) == 0)
            found = &it->value;
    }
    return found;
}

bool absent(const Json* value)
{
    return !value || value->IsNull();
}

QString textOf(const Json& value)
{
    return QString::fromUtf8(value.GetString(), qsizetype(value.GetStringLength()));
}

QString requireString(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsString())
        fail(key, "a text");
    return textOf(*value);
}

std::optional<QString> optionalString(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (absent(value))
        return std::nullopt;
    if (!value->IsString())
        fail(key, "a text");
    return textOf(*value);
}

int requireInt(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsNumber())
        fail(key, "an integer");
    const double number = value->GetDouble();
    if (number != std::trunc(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        fail(key, "an integer");
    return int(number);
}

int requireInt(const Json& object, const char* key, json::IntRange range)
{
    const int value = requireInt(object, key);
    if (!range.contains(value))
        throw DecodeError(QStringLiteral("Key \"%1\" is out of its range %2..%3")
                              .arg(QLatin1StringView(key))
                              .arg(range.minimum)
                              .arg(range.maximum));
    return value;
}

std::optional<int> optionalInt(const Json& object, const char* key)
{
    if (absent(member(object, key)))
        return std::nullopt;
    return requireInt(object, key);
}

bool requireBool(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsBool())
        fail(key, "a boolean");
    return value->GetBool();
}

bool boolOr(const Json& object, const char* key, bool fallback)
{
    const Json* value = member(object, key);
    if (absent(value))
        return fallback;
    if (!value->IsBool())
        fail(key, "a boolean");
    return value->GetBool();
}

const Json& requireArray(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsArray())
        fail(key, "a list");
    return *value;
}

// Every element must be an object; `read` reads one.
template <typename Read> void forEachObject(const Json& array, Read read)
{
    for (const Json& element : array.GetArray()) {
        if (!element.IsObject())
            json::throwNotObject();
        read(element);
    }
}

// A unit of a block: checked as IndependentUnitModel::fromJson reads it, and not kept (the
// listing keeps only the blocks' names).
void checkUnit(const Json& unit)
{
    requireString(unit, "id");
    requireString(unit, "unit_number");
    optionalString(unit, "unit_type");
    optionalString(unit, "floor");
    // The areas are read leniently and never fail.
    optionalInt(unit, "land_share_numerator");
    optionalInt(unit, "land_share_denominator");
    requireBool(unit, "is_active");
}

PropertyBlockModel readBlock(const Json& json)
{
    PropertyBlockModel block{requireString(json, "id"), requireString(json, "name")};
    forEachObject(requireArray(json, "units"), checkUnit);
    return block;
}

ManagedPropertyModel readProperty(const Json& json)
{
    ManagedPropertyModel property;
    property.id = requireString(json, "id");
    property.name = requireString(json, "name");
    property.propertyType = requireString(json, "property_type");
    property.addressLine = optionalString(json, "address_line");
    property.district = optionalString(json, "district");
    property.city = optionalString(json, "city");
    property.totalUnits = requireInt(json, "total_units", json::kCountRange);
    optionalInt(json, "occupied_units");
    optionalInt(json, "owner_assigned_units");
    property.quotaExceededWarning = boolOr(json, "quota_exceeded_warning", false);
    const Json& blocks = requireArray(json, "blocks");
    property.blocks.reserve(qsizetype(blocks.Size()));
    forEachObject(blocks,
                  [&property](const Json& block) { property.blocks.append(readBlock(block)); });
    return property;
}

} // namespace

QList<ManagedPropertyModel> readPropertyList(const QByteArray& body)
{
    // Strict UTF-8 and no recursion however deep the text nests; a byte order mark is skipped,
    // as Qt's reader does.
    QByteArrayView text(body);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(
        text.data(), size_t(text.size()));
    if (document.HasParseError() || !document.IsArray())
        throw DecodeError(QStringLiteral("Expected a JSON array in the answer"));
    QList<ManagedPropertyModel> properties;
    properties.reserve(qsizetype(document.Size()));
    forEachObject(document, [&properties](const Json& property) {
        properties.append(readProperty(property));
    });
    return properties;
}

} // namespace velmora
