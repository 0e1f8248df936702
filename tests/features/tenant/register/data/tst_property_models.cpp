/*
 * Checks how the register's models decode JSON records: which keys may be missing, which values
 * make a record fail, and what the fields hold afterwards. recordRules covers pass and fail,
 * fields covers the values read. Their data functions add the decode column and then fill rows
 * through ModelTable<T>; the slots themselves only call runDecodeCheck. A row starts from a valid
 * record and changes or drops keys with with() and without(), so the expected values rest on the
 * fixtures.
 */
#include "../../model_fixtures.h"
#include "features/tenant/register/data/deleted_property_model.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/person_model.h"
#include "features/tenant/register/data/resident_created.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/workspace/data/tenant_option.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using OptionalNumber = std::optional<double>;
using OptionalText = std::optional<QString>;

namespace {

using namespace velmora::test_values;

// The register's key rules: a required key fails the record when it is missing or null, an
// optional one may be left out.
template <typename T>
void propertyKeyRules(const QString& model, const QJsonObject& valid, const QStringList& required,
                      const QStringList& optional)
{
    // Each required key is tried in two ways, left out and set to null, and both must fail.
    // Optional keys are only left out here, so null under one of them needs a row of its own, as
    // the null unit_type has in fields_data.
    ModelTable<T>(model)
        .decodes(u"complete"_s, valid)
        .failsWithout(valid, required)
        .failsWith(valid, required, kNull)
        .decodesWithout(valid, optional);
}

// `value` under `key`, or the key left out when the value is undefined.
QJsonObject withValue(const QJsonObject& json, const QString& key, const QJsonValue& value)
{
    // QJsonValue tells null from undefined, which lets one table hold both cases: null is stored
    // under the key, undefined takes the key away.
    return value.isUndefined() ? without(json, key) : with(json, key, value);
}

QJsonObject withAddress(const QJsonValue& line, const QJsonValue& district, const QJsonValue& city)
{
    // All three parts are replaced together, so nothing of the fixture's own address shows through
    // in the expected text.
    return with(with(with(propertyRecord(), u"address_line"_s, line), u"district"_s, district),
                u"city"_s, city);
}

// Keeps the order of the decoded list, so the row on block order would notice any sorting.
QStringList blockIds(const ManagedPropertyModel& property)
{
    QStringList ids;
    for (const auto& block : property.blocks)
        ids.append(block.id);
    return ids;
}

// Puts the type and the answer of isOwnership() into one text, so a single comparison checks both:
// OWNER becomes "OWNER (ownership)" while TENANT stays "TENANT".
QStringList relationTypes(const QList<UnitRelationModel>& relations)
{
    QStringList types;
    for (const auto& relation : relations)
        types.append(relation.relationType + (relation.isOwnership() ? u" (ownership)"_s : u""_s));
    return types;
}

// The instant and whether it was kept as UTC.
std::pair<QDateTime, bool> startAndUtc(const UnitRelationModel& relation)
{
    // QDateTime compares instants and not how they are expressed: 21:00 UTC equals 00:00 at +03:00
    // the next day. The flag is needed to see a start that is right in time but was not converted
    // to UTC.
    return {relation.startsAt, relation.startsAt.timeSpec() == Qt::UTC};
}

} // namespace

// Qt Test pairs a slot with its rows by the _data suffix, so recordRules and recordRules_data, and
// likewise the fields pair, have to be renamed together.
class TestPropertyModels : public QObject {
    Q_OBJECT

private slots:
    void recordRules_data()
    {
        // Has to come before the first ModelTable, because a Qt Test table needs its columns
        // before it takes rows.
        addDecodeColumn();
        propertyKeyRules<TenantOption>(u"TenantOption"_s,
                                       {{u"id"_s, u"t-1"_s}, {u"name"_s, u"Marmara"_s}},
                                       {u"id"_s, u"name"_s}, {});
        // The counts differ in weight: a property without total_units fails, while occupied_units
        // and owner_assigned_units may be left out.
        propertyKeyRules<ManagedPropertyModel>(
            u"ManagedPropertyModel"_s, propertyRecord(),
            {u"id"_s, u"name"_s, u"property_type"_s, u"total_units"_s, u"blocks"_s},
            {u"address_line"_s, u"district"_s, u"city"_s, u"occupied_units"_s,
             u"owner_assigned_units"_s, u"quota_exceeded_warning"_s});
        // A block has no optional keys here. The units list must be present even though an empty
        // one is a valid list.
        propertyKeyRules<PropertyBlockModel>(u"PropertyBlockModel"_s, block(),
                                             {u"id"_s, u"name"_s, u"units"_s}, {});
        propertyKeyRules<IndependentUnitModel>(
            u"IndependentUnitModel"_s, unit(), {u"id"_s, u"unit_number"_s, u"is_active"_s},
            {u"unit_type"_s, u"floor"_s, u"gross_area_m2"_s, u"net_area_m2"_s,
             u"land_share_numerator"_s, u"land_share_denominator"_s});
        // unit_type is required here, while a unit inside a property may go without it. Property
        // and block are named by id and name in the unit itself, and both relation lists must be
        // there.
        propertyKeyRules<UnitDirectoryModel>(
            u"UnitDirectoryModel"_s, directoryUnit(),
            {u"id"_s, u"unit_number"_s, u"unit_type"_s, u"is_active"_s, u"property_id"_s,
             u"property_name"_s, u"property_type"_s, u"block_id"_s, u"block_name"_s, u"owners"_s,
             u"occupants"_s},
            {u"floor"_s, u"gross_area_m2"_s, u"net_area_m2"_s, u"land_share_numerator"_s,
             u"land_share_denominator"_s, u"balance"_s});
        // ends_at is the one key a relation may lack; the start is required.
        propertyKeyRules<UnitRelationModel>(
            u"UnitRelationModel"_s, relation(),
            {u"relation_id"_s, u"person_id"_s, u"unit_id"_s, u"full_name"_s, u"property_name"_s,
             u"block_name"_s, u"unit_number"_s, u"relation_type"_s, u"starts_at"_s, u"is_active"_s},
            {u"ends_at"_s});
        // full_name is required in its own right, next to first_name, while last_name may be
        // missing. A person with only a first name therefore decodes as long as the full name is
        // given.
        propertyKeyRules<PersonModel>(
            u"PersonModel"_s, person(),
            {u"id"_s, u"first_name"_s, u"full_name"_s, u"has_resident_account"_s, u"relations"_s},
            {u"middle_name"_s, u"last_name"_s, u"email"_s, u"phone_e164"_s});
        // The name alone makes a valid answer; a missing password is no failure.
        propertyKeyRules<ResidentCreated>(
            u"ResidentCreated"_s,
            {{u"full_name"_s, u"Elif Şahin"_s}, {u"temporary_password"_s, u"x"_s}},
            {u"full_name"_s}, {u"temporary_password"_s});
        propertyKeyRules<DeletedPropertyModel>(
            u"DeletedPropertyModel"_s, deletedProperty(),
            {u"id"_s, u"name"_s, u"property_type"_s, u"deleted_at"_s}, {u"deletion_reason"_s});

        // These records have their keys but carry a wrong type or a broken part. Optional means
        // that a key may be absent, not that it may hold anything: occupied_units as the text "20"
        // fails, though the record decodes without the key. A fraction such as 2.5 must be refused
        // and not cut to 2. Faults deep in the tree reach the top, so one unit without is_active
        // fails the property that holds its block.
        ModelTable<ManagedPropertyModel>(u"ManagedPropertyModel"_s)
            .fails(u"total units as text"_s, with(propertyRecord(), u"total_units"_s, u"24"_s))
            .fails(u"total units with a fraction"_s, with(propertyRecord(), u"total_units"_s, 2.5))
            .fails(u"kept-out occupied units of another type still checked"_s,
                   with(propertyRecord(), u"occupied_units"_s, u"20"_s))
            .fails(u"quota warning as text"_s,
                   with(propertyRecord(), u"quota_exceeded_warning"_s, u"true"_s))
            .fails(u"block without units inside a property"_s,
                   with(propertyRecord(), u"blocks"_s, QJsonArray{without(block(), u"units"_s)}))
            .fails(u"broken unit inside a block inside a property"_s,
                   with(propertyRecord(), u"blocks"_s,
                        QJsonArray{with(block(), u"units"_s,
                                        QJsonArray{without(unit(), u"is_active"_s)})}))
            .fails(u"block that is not an object"_s,
                   with(propertyRecord(), u"blocks"_s, QJsonArray{u"A Blok"_s}))
            .fails(u"blocks as an object"_s, with(propertyRecord(), u"blocks"_s, block()));

        // Floor is a text and land shares are numbers, and neither is converted from the other
        // kind. Areas are the exception: one that can't be read leaves the unit standing, and
        // fields_data shows that it then reads as no value.
        ModelTable<IndependentUnitModel>(u"IndependentUnitModel"_s)
            .fails(u"floor as a number"_s, with(unit(), u"floor"_s, 3))
            .fails(u"land share as text"_s, with(unit(), u"land_share_numerator"_s, u"24"_s))
            .decodes(u"unreadable area is no failure"_s,
                     with(unit(), u"gross_area_m2"_s, u"yüz"_s));

        // Both times are parsed, not just carried along. An end written as 31.12.2025 fails the
        // relation even though leaving ends_at out is allowed.
        ModelTable<UnitRelationModel>(u"UnitRelationModel"_s)
            .fails(u"start that is not an instant"_s,
                   with(relation(), u"starts_at"_s, u"geçen yıl"_s))
            .fails(u"kept-out end that is not an instant"_s,
                   with(relation(), u"ends_at"_s, u"31.12.2025"_s))
            .decodes(u"end given as an instant"_s,
                     with(relation(), u"ends_at"_s, u"2025-12-31T21:00:00Z"_s));

        // Owners are decoded by the relation rules, so one owner without relation_id fails the
        // unit. The balance gets the opposite treatment to occupied_units in a property: a wrong
        // type there is ignored.
        ModelTable<UnitDirectoryModel>(u"UnitDirectoryModel"_s)
            .fails(u"owner without relation id"_s,
                   with(directoryUnit(), u"owners"_s,
                        QJsonArray{without(relation(), u"relation_id"_s)}))
            .decodes(u"kept-out balance that is junk is no failure"_s,
                     with(directoryUnit(), u"balance"_s, u"?"_s));

        // The key is present and is a text, so this fails only because the text is no date.
        ModelTable<DeletedPropertyModel>(u"DeletedPropertyModel"_s)
            .fails(u"deleted at that is not an instant"_s,
                   with(deletedProperty(), u"deleted_at"_s, u"dün"_s));
    }
    void recordRules() { runDecodeCheck(); }

    void fields_data()
    {
        addDecodeColumn();
        using Property = ManagedPropertyModel;
        // The third argument of reads is whatever turns the decoded model into the value to
        // compare: a pointer to a member, a function such as blockIds, or a lambda.
        // blocks.value(0) gives a default block for an empty list, so a lost block shows up as a
        // failed comparison and not as an access out of range. In the address, trimming decides
        // only whether a part is blank: " Gül Sk. 4 " without a district and with İstanbul gives "
        // Gül Sk. 4 , İstanbul", spaces kept.
        ModelTable<Property>(u"ManagedPropertyModel"_s)
            .reads(u"id"_s, propertyRecord(), &Property::id, u"p-1"_s)
            .reads(u"name"_s, propertyRecord(), &Property::name, u"Lale Sitesi"_s)
            .reads(u"type"_s, propertyRecord(), &Property::propertyType, u"SITE"_s)
            .reads(u"total units"_s, propertyRecord(), &Property::totalUnits, 24)
            .reads(u"quota warning"_s, propertyRecord(), &Property::quotaExceededWarning, true)
            .reads(u"quota warning missing reads false"_s,
                   without(propertyRecord(), u"quota_exceeded_warning"_s),
                   &Property::quotaExceededWarning, false)
            .reads(u"one block"_s, propertyRecord(), blockIds, QStringList{u"b-1"_s})
            .reads(
                u"block name"_s, propertyRecord(),
                [](const Property& p) { return p.blocks.value(0).name; }, u"A Blok"_s)
            .reads(u"blocks in the service's order"_s,
                   with(propertyRecord(), u"blocks"_s,
                        QJsonArray{block(u"b-3"_s), block(u"b-1"_s), block(u"b-2"_s)}),
                   blockIds, QStringList{u"b-3"_s, u"b-1"_s, u"b-2"_s})
            // The address leaves out absent and blank parts.
            .reads(u"address of all three"_s, propertyRecord(), &Property::address,
                   u"Bağdat Cad. No: 12, Kadıköy, İstanbul"_s)
            .reads(u"address of three given"_s,
                   withAddress(u"Gül Sk. 4"_s, u"Üsküdar"_s, u"İstanbul"_s), &Property::address,
                   u"Gül Sk. 4, Üsküdar, İstanbul"_s)
            .reads(u"address with a blank line"_s,
                   withAddress(u"   "_s, u"Üsküdar"_s, u"İstanbul"_s), &Property::address,
                   u"Üsküdar, İstanbul"_s)
            .reads(u"address parts kept are not trimmed"_s,
                   withAddress(u" Gül Sk. 4 "_s, kNull, u"İstanbul"_s), &Property::address,
                   u" Gül Sk. 4 , İstanbul"_s)
            .reads(u"address of only a city"_s, withAddress(kNull, u""_s, u"Bursa"_s),
                   &Property::address, u"Bursa"_s)
            .reads(u"address all blank"_s, withAddress(u" "_s, kNull, u""_s), &Property::address,
                   QString());

        // Areas read leniently, in a block's unit and in the directory alike.
        ModelTable<IndependentUnitModel> blockUnit(u"IndependentUnitModel"_s);
        // Both tables are kept as named objects because the loop below and the chains after it go
        // on adding rows to them.
        ModelTable<UnitDirectoryModel> directory(u"UnitDirectoryModel"_s);
        // Row name, value under gross_area_m2, and the area expected. Text is read with a full
        // stop only: "85.5" gives 85.5, but "85,5" gives no value instead of 85 or 855. The
        // boolean must not turn into 1 either.
        const std::tuple<QString, QJsonValue, OptionalNumber> areas[] = {
            {u"number"_s, 85.5, 85.5},
            {u"whole number"_s, 120, 120.0},
            {u"text with a full stop"_s, u"85.5"_s, 85.5},
            {u"text with a comma"_s, u"85,5"_s, std::nullopt},
            {u"words"_s, u"seksen"_s, std::nullopt},
            {u"empty text"_s, u""_s, std::nullopt},
            {u"boolean"_s, true, std::nullopt},
            {u"null"_s, kNull, std::nullopt},
            {u"missing"_s, kMissing, std::nullopt},
        };
        // Each of the nine values gives one row per model, so the two models can't drift apart in
        // how they read an area.
        for (const auto& [name, value, expected] : areas) {
            // withValue is needed here and not with(), since the missing case has to drop the key.
            blockUnit.reads(u"gross area as "_s + name,
                            withValue(unit(), u"gross_area_m2"_s, value),
                            &IndependentUnitModel::grossAreaM2, expected);
            directory.reads(u"gross area as "_s + name,
                            withValue(directoryUnit(), u"gross_area_m2"_s, value),
                            &UnitDirectoryModel::grossAreaM2, expected);
        }
        // The type defaults only inside a property; the directory requires it (see the rules).
        blockUnit
            .reads(u"type missing"_s, without(unit(), u"unit_type"_s),
                   &IndependentUnitModel::unitType, u"APARTMENT"_s)
            .reads(u"type null"_s, with(unit(), u"unit_type"_s, kNull),
                   &IndependentUnitModel::unitType, u"APARTMENT"_s);

        using Unit = UnitDirectoryModel;
        // SHOP differs from the APARTMENT that a block's unit falls back to, so a directory unit
        // that ignored its own type would be noticed. Expected values of optional fields are
        // optionals themselves, which keeps "no value" apart from an empty text or 0.
        directory.reads(u"id"_s, directoryUnit(), &Unit::id, u"u-1"_s)
            .reads(u"number"_s, directoryUnit(), &Unit::unitNumber, u"12"_s)
            .reads(u"type"_s, directoryUnit(), &Unit::unitType, u"SHOP"_s)
            .reads(u"floor"_s, directoryUnit(), &Unit::floor, OptionalText(u"Zemin"_s))
            .reads(u"net area"_s, directoryUnit(), &Unit::netAreaM2, OptionalNumber(98.25))
            .reads(u"land share numerator"_s, directoryUnit(), &Unit::landShareNumerator,
                   std::optional(24))
            .reads(u"land share denominator"_s, directoryUnit(), &Unit::landShareDenominator,
                   std::optional(1200))
            .reads(u"active"_s, directoryUnit(), &Unit::isActive, true)
            .reads(u"property name"_s, directoryUnit(), &Unit::propertyName, u"Lale Sitesi"_s)
            .reads(u"property type"_s, directoryUnit(), &Unit::propertyType, u"SITE"_s)
            .reads(u"block name"_s, directoryUnit(), &Unit::blockName, u"A Blok"_s)
            .reads(
                u"owners"_s, directoryUnit(), [](const Unit& u) { return relationTypes(u.owners); },
                QStringList{u"OWNER (ownership)"_s})
            .reads(
                u"occupants"_s, directoryUnit(),
                [](const Unit& u) { return relationTypes(u.occupants); }, QStringList{u"TENANT"_s});

        // A relation's start keeps UTC when the text gives an offset, else it is local time.
        const QDateTime utcNine(QDate(2025, 1, 31), QTime(21, 0), QTimeZone::utc());
        // Only the start changes between these rows; the rest of the relation stays valid, so a
        // failure comes from the time text.
        const auto relationStarting = [](const QString& text) {
            return with(relation(), u"starts_at"_s, text);
        };
        // The offset row works out as 00:00 on 1 February less three hours, which is 21:00 UTC on
        // 31 January, the same instant as the row with Z. QDateTime holds milliseconds, so .250123
        // is expected back as 250 ms. The last row builds its expected value in local time as well
        // and so passes in whatever zone the machine is set to.
        ModelTable<UnitRelationModel>(u"UnitRelationModel"_s)
            .reads(u"start with Z"_s, relationStarting(u"2025-01-31T21:00:00Z"_s), startAndUtc,
                   std::pair(utcNine, true))
            .reads(u"start with an offset becomes UTC"_s,
                   relationStarting(u"2025-02-01T00:00:00+03:00"_s), startAndUtc,
                   std::pair(utcNine, true))
            .reads(u"start with milliseconds"_s, relationStarting(u"2025-01-31T21:00:00.250Z"_s),
                   startAndUtc, std::pair(utcNine.addMSecs(250), true))
            .reads(u"start with microseconds"_s, relationStarting(u"2025-01-31T21:00:00.250123Z"_s),
                   startAndUtc, std::pair(utcNine.addMSecs(250), true))
            .reads(u"start without an offset stays local"_s,
                   relationStarting(u"2025-02-01T09:30:00"_s), startAndUtc,
                   std::pair(QDateTime(QDate(2025, 2, 1), QTime(9, 30), Qt::LocalTime), false));

        // The fixture's middle name is null and must read as no value, not as an empty text. Last
        // name and phone are compared as optionals that hold a value.
        ModelTable<PersonModel>(u"PersonModel"_s)
            .reads(u"first name"_s, person(), &PersonModel::firstName, u"Elif"_s)
            .reads(u"null middle name"_s, person(), &PersonModel::middleName, OptionalText())
            .reads(u"last name"_s, person(), &PersonModel::lastName, OptionalText(u"Şahin"_s))
            .reads(u"full name"_s, person(), &PersonModel::fullName, u"Elif Şahin"_s)
            .reads(u"phone"_s, person(), &PersonModel::phoneE164, OptionalText(u"+905321234567"_s))
            .reads(u"no resident account"_s, person(), &PersonModel::hasResidentAccount, false)
            .reads(
                u"relation"_s, person(),
                [](const PersonModel& p) {
                    // The size is checked before first() is called, which must not happen on an
                    // empty list. A count other than one gives an empty text, so the comparison
                    // with "r-1/12" covers the number of relations too.
                    return p.relations.size() == 1 ? p.relations.first().relationId + u'/'
                                                         + p.relations.first().unitNumber
                                                   : QString();
                },
                u"r-1/12"_s);
    }
    void fields() { runDecodeCheck(); }
};

VELMORA_GUILESS_TEST(TestPropertyModels)
#include "tst_property_models.moc"
