/*
 * Turns the raw bytes of the property listing into property models by parsing them into one
 * RapidJSON document and walking it. Small typed readers look a member up and either return its
 * value or throw, so the first failing check ends the whole read. The order of the reads therefore
 * decides which error is reported and has to stay in step with ManagedPropertyModel::fromJson.
 * References to values point into the document held by readPropertyList, while the texts that are
 * kept are copied into QString.
 */
#include "features/tenant/register/data/property_list_reader.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <cstring>
#include <rapidjson/document.h>

namespace velmora {

namespace {

using Json = rapidjson::Value;

// Said as json_reader says it: the failures are its own.
[[noreturn]] void fail(const char* key, QStringView expected)
{
    // Never returns, which is why the readers may use their pointer or optional right after a
    // failed check has called this.
    json::throwMissingOrNot(QString::fromLatin1(key), expected);
}

// The member named `key`: the last of that name, as QJsonObject keeps it.
const Json* member(const Json& object, const char* key)
{
    const Json* found = nullptr;
    const rapidjson::SizeType length = rapidjson::SizeType(std::strlen(key));
    // The scan goes on after a match so that a later duplicate wins: {"id":"a","id":"b"} gives
    // "b". Comparing the lengths first keeps memcmp inside both names.
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (it->name.GetStringLength() == length
            && std::memcmp(it->name.GetString(), key, length) == 0)
            found = &it->value;
    }
    return found;
}

// A missing member and an explicit null count as the same thing for the optional readers.
bool absent(const Json* value)
{
    return !value || value->IsNull();
}

QString textOf(const Json& value)
{
    // The length is passed along, so a text with an escaped NUL in it is not cut short there.
    return QString::fromUtf8(value.GetString(), qsizetype(value.GetStringLength()));
}

QString requireString(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsString())
        fail(key, u"a text");
    return textOf(*value);
}

std::optional<QString> optionalString(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (absent(value))
        return std::nullopt;
    if (!value->IsString())
        fail(key, u"a text");
    return textOf(*value);
}

int requireInt(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    // Whole and fractional numbers alike go to json::asInt as a double, and it decides whether the
    // value is an int. An empty result fails just as a missing member does.
    const std::optional<int> number =
        value && value->IsNumber() ? json::asInt(value->GetDouble()) : std::nullopt;
    if (!number)
        fail(key, u"an integer");
    return *number;
}

int requireInt(const Json& object, const char* key, json::IntRange range)
{
    return json::requireInRange(requireInt(object, key), QString::fromLatin1(key), range);
}

std::optional<int> optionalInt(const Json& object, const char* key)
{
    // Only absence gives nullopt. A value of the wrong type, such as the text "3", still fails in
    // requireInt.
    if (absent(member(object, key)))
        return std::nullopt;
    return requireInt(object, key);
}

bool requireBool(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsBool())
        fail(key, u"a boolean");
    return value->GetBool();
}

// The fallback covers a missing or null member only; a text or a number under the key throws.
bool boolOr(const Json& object, const char* key, bool fallback)
{
    const Json* value = member(object, key);
    if (absent(value))
        return fallback;
    if (!value->IsBool())
        fail(key, u"a boolean");
    return value->GetBool();
}

const Json& requireArray(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value || !value->IsArray())
        fail(key, u"a list");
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
    // The results are dropped because these calls are made for what they throw. `unit_type` is
    // optional here, while the unit directory requires it.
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
    // Braced initializers are evaluated from left to right, so `id` is checked before `name`.
    PropertyBlockModel block{requireString(json, "id"), requireString(json, "name")};
    // An empty `units` list passes, but a missing one fails the block and with it the whole
    // listing.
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
    // The two counts are checked for their type and not kept; the model has no field for them.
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
    // Only the view is moved past the three bytes; the body itself is not copied.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    rapidjson::Document document;
    // The size goes with the pointer, so parsing ends at the view's end and does not depend on a
    // terminating NUL.
    document.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(
        text.data(), size_t(text.size()));
    // Broken text and a valid document with another root, such as an object, give the same error.
    // An empty array is valid and gives an empty list.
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
