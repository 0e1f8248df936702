/*
 * Feeds JSON records to the fromJson readers of the tenant models and checks either the fields
 * that come out or that DecodeError is thrown. The widest test is driven by a table: it takes one
 * valid record per model and breaks it a key at a time, so a model added to the table gets its key
 * checks without a new test. The remaining tests look at single rules, such as how an address is
 * joined, how leniently an area is read and whether an instant stays local. The tests share no
 * state, since the fixture functions hand out a new JSON object on every call.
 */
#include "core/network/http_error.h"
#include "features/tenant/data/deleted_property_model.h"
#include "features/tenant/data/managed_property_model.h"
#include "features/tenant/data/person_model.h"
#include "features/tenant/data/resident_created.h"
#include "features/tenant/data/tenant_option.h"
#include "features/tenant/data/unit_directory_model.h"
#include "model_fixtures.h"
#include "test_registry.h"

#include <functional>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing::fixtures;
namespace fixtures = velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using Decoder = std::function<void(const QJsonObject&)>;
using OptionalNumber = std::optional<double>;
// Makes the std::function alias known to QMetaType, through which Qt Test carries the Decoder
// column from a _data slot to QFETCH. The macro specialises a template of Qt's, so it has to stay
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(Decoder)

namespace {

// Hides the model type behind one signature, so that rows for different models fit in the same
// column. The decoded model is thrown away; what the caller can observe is whether fromJson threw.
template <typename T> Decoder decoderOf()
{
    return [](const QJsonObject& json) { T::fromJson(json); };
}

// The source of one model's rows. A key listed as optional should be present in the valid record,
// because removing a key that was not there gives a row that repeats the complete one.
struct ModelCase {
    // Points at a string literal, so it outlives the list, and goes straight into the printf-style
    // format of addRow.
    const char* name;
    Decoder decode;
    QJsonObject valid;
    // Keys whose absence and whose explicit null must both fail the record.
    QStringList required;
    // Keys whose absence must be accepted. The table does not try null for them; the tests for the
    // unit type and the area do so for their own keys.
    QStringList optional;
};

// The same key can differ between models: unit_type is optional for IndependentUnitModel but
// required for UnitDirectoryModel. A key therefore has to be listed by the rule of its own model
// and not copied from a similar entry.
QList<ModelCase> registerModels()
{
    return {
        {"TenantOption",
         decoderOf<TenantOption>(),
         {{u"id"_s, u"t-1"_s}, {u"name"_s, u"Marmara"_s}},
         {u"id"_s, u"name"_s},
         {}},
        {"ManagedPropertyModel",
         decoderOf<ManagedPropertyModel>(),
         propertyRecord(),
         {u"id"_s, u"name"_s, u"property_type"_s, u"total_units"_s, u"blocks"_s},
         {u"address_line"_s, u"district"_s, u"city"_s, u"occupied_units"_s,
          u"owner_assigned_units"_s, u"quota_exceeded_warning"_s}},
        {"PropertyBlockModel",
         decoderOf<PropertyBlockModel>(),
         block(),
         {u"id"_s, u"name"_s, u"units"_s},
         {}},
        {"IndependentUnitModel",
         decoderOf<IndependentUnitModel>(),
         unit(),
         {u"id"_s, u"unit_number"_s, u"is_active"_s},
         {u"unit_type"_s, u"floor"_s, u"gross_area_m2"_s, u"net_area_m2"_s,
          u"land_share_numerator"_s, u"land_share_denominator"_s}},
        {"UnitDirectoryModel",
         decoderOf<UnitDirectoryModel>(),
         directoryUnit(),
         {u"id"_s, u"unit_number"_s, u"unit_type"_s, u"is_active"_s, u"property_id"_s,
          u"property_name"_s, u"property_type"_s, u"block_id"_s, u"block_name"_s, u"owners"_s,
          u"occupants"_s},
         {u"floor"_s, u"gross_area_m2"_s, u"net_area_m2"_s, u"land_share_numerator"_s,
          u"land_share_denominator"_s, u"balance"_s}},
        {"UnitRelationModel",
         decoderOf<UnitRelationModel>(),
         relation(),
         {u"relation_id"_s, u"person_id"_s, u"unit_id"_s, u"full_name"_s, u"property_name"_s,
          u"block_name"_s, u"unit_number"_s, u"relation_type"_s, u"starts_at"_s, u"is_active"_s},
         {u"ends_at"_s}},
        {"PersonModel",
         decoderOf<PersonModel>(),
         person(),
         {u"id"_s, u"first_name"_s, u"full_name"_s, u"has_resident_account"_s, u"relations"_s},
         {u"middle_name"_s, u"last_name"_s, u"email"_s, u"phone_e164"_s}},
        {"ResidentCreated",
         decoderOf<ResidentCreated>(),
         {{u"full_name"_s, u"Elif Şahin"_s}, {u"temporary_password"_s, u"x"_s}},
         {u"full_name"_s},
         {u"temporary_password"_s}},
        {"DeletedPropertyModel",
         decoderOf<DeletedPropertyModel>(),
         deletedProperty(),
         {u"id"_s, u"name"_s, u"property_type"_s, u"deleted_at"_s},
         {u"deletion_reason"_s}},
    };
}

} // namespace

// Slots come in pairs: the one ending in _data fills a table, and Qt Test then runs the slot of
// the same name once per row. Renaming one of a pair without the other cuts the test off from its
// rows.
class TestPropertyModels : public QObject {
    Q_OBJECT

private slots:
    // Builds one complete row per model, two rows per required key and one per optional key.
    // ResidentCreated, with one key of each kind, gives 1 + 2 + 1 = 4 rows, and TenantOption, with
    // two required keys, gives 1 + 4 = 5. Hand-written rows for values of the wrong type follow.
    void record_readsOrFailsAsAWhole_data()
    {
        // The values streamed into a row are checked against these columns by type and order, so
        // rows must give a Decoder, then a QJsonObject, then a bool. A bare lambda in place of the
        // Decoder would not match.
        QTest::addColumn<Decoder>("decode");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("fails");

        for (const auto& model : registerModels()) {
            QTest::addRow("%s complete", model.name) << model.decode << model.valid << false;
            for (const auto& key : model.required) {
                // Absence and null get separate rows because QJsonObject reports them differently,
                // as Undefined and as Null, and a reader could accept one while refusing the
                // other.
                QTest::addRow("%s without %s", model.name, qPrintable(key))
                    << model.decode << without(model.valid, key) << true;
                QTest::addRow("%s with null %s", model.name, qPrintable(key))
                    << model.decode << with(model.valid, key, QJsonValue::Null) << true;
            }
            for (const auto& key : model.optional) {
                QTest::addRow("%s without optional %s", model.name, qPrintable(key))
                    << model.decode << without(model.valid, key) << false;
            }
        }

        const auto readProperty = decoderOf<ManagedPropertyModel>();
        QTest::newRow("total units as text")
            << readProperty << with(propertyRecord(), u"total_units"_s, u"24"_s) << true;
        // JSON has a single number type, so 2.5 arrives as a valid number. The reader has to
        // refuse the fraction instead of cutting it to 2.
        QTest::newRow("total units with a fraction")
            << readProperty << with(propertyRecord(), u"total_units"_s, 2.5) << true;
        // occupied_units may be left out, as its optional row shows, but once present it must have
        // the right type: the text "20" fails the whole property.
        QTest::newRow("kept-out occupied units of another type still checked")
            << readProperty << with(propertyRecord(), u"occupied_units"_s, u"20"_s) << true;
        QTest::newRow("quota warning as text")
            << readProperty << with(propertyRecord(), u"quota_exceeded_warning"_s, u"true"_s)
            << true;
        // A fault in a nested block has to travel out through the property. Skipping the bad block
        // would give a shorter list that looks complete.
        QTest::newRow("block without units inside a property")
            << readProperty
            << with(propertyRecord(), u"blocks"_s, QJsonArray{without(block(), u"units"_s)})
            << true;
        // The same rule two levels down: one unit without is_active fails its block and, through
        // it, the property.
        QTest::newRow("broken unit inside a block inside a property")
            << readProperty
            << with(propertyRecord(), u"blocks"_s,
                    QJsonArray{
                        with(block(), u"units"_s, QJsonArray{without(unit(), u"is_active"_s)})})
            << true;
        QTest::newRow("block that is not an object")
            << readProperty << with(propertyRecord(), u"blocks"_s, QJsonArray{u"A Blok"_s}) << true;
        // QJsonValue::toArray gives an empty array for an object, so a reader leaning on it would
        // report a property without blocks here instead of failing.
        QTest::newRow("blocks as an object")
            << readProperty << with(propertyRecord(), u"blocks"_s, block()) << true;

        const auto readUnit = decoderOf<IndependentUnitModel>();
        // A floor is text, even where it would read as a number, so the number 3 fails although
        // the key itself is optional.
        QTest::newRow("floor as a number") << readUnit << with(unit(), u"floor"_s, 3) << true;
        QTest::newRow("land share as text")
            << readUnit << with(unit(), u"land_share_numerator"_s, u"24"_s) << true;
        // Areas are the exception to the strict reading: text that is no number leaves the record
        // valid. The value it turns into is checked in unitArea_readsLeniently.
        QTest::newRow("unreadable area is no failure")
            << readUnit << with(unit(), u"gross_area_m2"_s, u"yüz"_s) << false;

        const auto readRelation = decoderOf<UnitRelationModel>();
        QTest::newRow("start that is not an instant")
            << readRelation << with(relation(), u"starts_at"_s, u"geçen yıl"_s) << true;
        // The end of a relation may be missing, but an end that is given has to parse. The next
        // row is the counterpart that shows a well-formed instant passing.
        QTest::newRow("kept-out end that is not an instant")
            << readRelation << with(relation(), u"ends_at"_s, u"31.12.2025"_s) << true;
        QTest::newRow("end given as an instant")
            << readRelation << with(relation(), u"ends_at"_s, u"2025-12-31T21:00:00Z"_s) << false;

        // Owners follow the rules of UnitRelationModel, so a key required there fails the
        // directory record as well.
        QTest::newRow("directory owner without relation id")
            << decoderOf<UnitDirectoryModel>()
            << with(directoryUnit(), u"owners"_s, QJsonArray{without(relation(), u"relation_id"_s)})
            << true;
        // Unlike the owners, a balance that cannot be read does not take the record down with it.
        QTest::newRow("kept-out balance that is junk is no failure")
            << decoderOf<UnitDirectoryModel>() << with(directoryUnit(), u"balance"_s, u"?"_s)
            << false;
        QTest::newRow("deleted at that is not an instant")
            << decoderOf<DeletedPropertyModel>()
            << with(deletedProperty(), u"deleted_at"_s, u"dün"_s) << true;
    }
    void record_readsOrFailsAsAWhole()
    {
        QFETCH(Decoder, decode);
        QFETCH(QJsonObject, json);
        QFETCH(bool, fails);
        bool failed = false;
        // Only DecodeError counts as a refused record. Any other exception escapes from the slot
        // and so cannot satisfy a row that expects a failure.
        try {
            decode(json);
        } catch (const DecodeError&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
    }

    void property_readsItsFields()
    {
        const auto property = ManagedPropertyModel::fromJson(fixtures::propertyRecord());
        QCOMPARE(property.id, u"p-1"_s);
        QCOMPARE(property.name, u"Lale Sitesi"_s);
        QCOMPARE(property.propertyType, u"SITE"_s);
        QCOMPARE(property.totalUnits, 24);
        QVERIFY(property.quotaExceededWarning);
        QCOMPARE(property.blocks.size(), 1);
        QCOMPARE(property.blocks.first().id, u"b-1"_s);
        QCOMPARE(property.blocks.first().name, u"A Blok"_s);
        // address() is put together from address_line, district and city, joined by a comma and a
        // space.
        QCOMPARE(property.address(), u"Bağdat Cad. No: 12, Kadıköy, İstanbul"_s);

        // Without its key the warning reads as false, which is why the table can list it as
        // optional.
        QVERIFY(!ManagedPropertyModel::fromJson(
                     without(fixtures::propertyRecord(), u"quota_exceeded_warning"_s))
                     .quotaExceededWarning);
    }

    void property_blocksKeepTheServicesOrder()
    {
        // The ids run 3, 1, 2, which is neither ascending nor descending, so a reader that sorted
        // or reversed the blocks would be noticed.
        const auto json = with(fixtures::propertyRecord(), u"blocks"_s,
                               QJsonArray{block(u"b-3"_s), block(u"b-1"_s), block(u"b-2"_s)});
        const auto blocks = ManagedPropertyModel::fromJson(json).blocks;
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.at(0).id, u"b-3"_s);
        QCOMPARE(blocks.at(1).id, u"b-1"_s);
        QCOMPARE(blocks.at(2).id, u"b-2"_s);
    }

    // A null part, an empty one and one made of spaces are all dropped together with their
    // separator, so no stray comma is left at either end or in the middle.
    void address_leavesOutAbsentAndBlankParts_data()
    {
        QTest::addColumn<QJsonValue>("line");
        QTest::addColumn<QJsonValue>("district");
        QTest::addColumn<QJsonValue>("city");
        QTest::addColumn<QString>("expected");
        const QJsonValue none(QJsonValue::Null);
        QTest::newRow("all three")
            << QJsonValue(u"Gül Sk. 4"_s) << QJsonValue(u"Üsküdar"_s) << QJsonValue(u"İstanbul"_s)
            << u"Gül Sk. 4, Üsküdar, İstanbul"_s;
        QTest::newRow("blank line") << QJsonValue(u"   "_s) << QJsonValue(u"Üsküdar"_s)
                                    << QJsonValue(u"İstanbul"_s) << u"Üsküdar, İstanbul"_s;
        // Trimming serves only to decide whether a part is blank. The part itself keeps its
        // spaces, hence the space before the comma in the expected text.
        QTest::newRow("kept parts are not trimmed")
            << QJsonValue(u" Gül Sk. 4 "_s) << none << QJsonValue(u"İstanbul"_s)
            << u" Gül Sk. 4 , İstanbul"_s;
        QTest::newRow("only city")
            << none << QJsonValue(u""_s) << QJsonValue(u"Bursa"_s) << u"Bursa"_s;
        // With nothing left to join the address is empty. QString compares a null string equal to
        // an empty one, so either result satisfies this row.
        QTest::newRow("all blank") << QJsonValue(u" "_s) << none << QJsonValue(u""_s) << QString();
    }
    void address_leavesOutAbsentAndBlankParts()
    {
        QFETCH(QJsonValue, line);
        QFETCH(QJsonValue, district);
        QFETCH(QJsonValue, city);
        QFETCH(QString, expected);
        QJsonObject json = fixtures::propertyRecord();
        // All three keys are overwritten, so no part of the fixture's own address can slip into
        // the result.
        json.insert(u"address_line"_s, line);
        json.insert(u"district"_s, district);
        json.insert(u"city"_s, city);
        QCOMPARE(ManagedPropertyModel::fromJson(json).address(), expected);
    }

    // Numbers and text with a full stop are read; anything else gives an empty optional rather
    // than zero, which would pass for a real measurement. The comma row pins the format down:
    // "85,5" is not read as 85.5, nor cut to 85.
    void unitArea_readsLeniently_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<OptionalNumber>("expected");
        QTest::newRow("number") << QJsonValue(85.5) << OptionalNumber(85.5);
        QTest::newRow("whole number") << QJsonValue(120) << OptionalNumber(120.0);
        QTest::newRow("text with a full stop") << QJsonValue(u"85.5"_s) << OptionalNumber(85.5);
        QTest::newRow("text with a comma") << QJsonValue(u"85,5"_s) << OptionalNumber();
        QTest::newRow("words") << QJsonValue(u"seksen"_s) << OptionalNumber();
        QTest::newRow("empty text") << QJsonValue(u""_s) << OptionalNumber();
        QTest::newRow("boolean") << QJsonValue(true) << OptionalNumber();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << OptionalNumber();
        // Undefined marks the row whose key must not be in the record at all; the test checks for
        // it before inserting.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << OptionalNumber();
    }
    void unitArea_readsLeniently()
    {
        QFETCH(QJsonValue, value);
        QFETCH(OptionalNumber, expected);
        // The fixture's own area is removed first, so the "missing" row really has none.
        QJsonObject json = without(unit(), u"gross_area_m2"_s);
        if (!value.isUndefined())
            json.insert(u"gross_area_m2"_s, value);
        QCOMPARE(IndependentUnitModel::fromJson(json).grossAreaM2, expected);
        // The directory reads its units by the same rule.
        QJsonObject directory = without(directoryUnit(), u"gross_area_m2"_s);
        if (!value.isUndefined())
            directory.insert(u"gross_area_m2"_s, value);
        QCOMPARE(UnitDirectoryModel::fromJson(directory).grossAreaM2, expected);
    }

    // A unit read on its own falls back to APARTMENT when the type is missing or null, while the
    // directory refuses a record without a type. The two readers must not be merged without
    // keeping this difference.
    void unitType_defaultsOnlyInsideAProperty()
    {
        const auto inBlock = IndependentUnitModel::fromJson(without(unit(), u"unit_type"_s));
        QCOMPARE(inBlock.unitType, u"APARTMENT"_s);
        const auto nullType =
            IndependentUnitModel::fromJson(with(unit(), u"unit_type"_s, QJsonValue::Null));
        QCOMPARE(nullType.unitType, u"APARTMENT"_s);
        QVERIFY_THROWS_EXCEPTION(
            DecodeError, UnitDirectoryModel::fromJson(without(directoryUnit(), u"unit_type"_s)));
    }

    void directoryUnit_readsUnitPlaceAndPeople()
    {
        const auto unit = UnitDirectoryModel::fromJson(directoryUnit());
        QCOMPARE(unit.id, u"u-1"_s);
        QCOMPARE(unit.unitNumber, u"12"_s);
        QCOMPARE(unit.unitType, u"SHOP"_s);
        QCOMPARE(unit.floor, std::optional(u"Zemin"_s));
        QCOMPARE(unit.netAreaM2, OptionalNumber(98.25));
        // The land share stays two whole numbers, 24 of 1200, rather than becoming the fraction
        // 0.02.
        QCOMPARE(unit.landShareNumerator, std::optional(24));
        QCOMPARE(unit.landShareDenominator, std::optional(1200));
        QVERIFY(unit.isActive);
        QCOMPARE(unit.propertyName, u"Lale Sitesi"_s);
        QCOMPARE(unit.propertyType, u"SITE"_s);
        QCOMPARE(unit.blockName, u"A Blok"_s);
        QCOMPARE(unit.owners.size(), 1);
        QCOMPARE(unit.owners.first().relationType, u"OWNER"_s);
        // isOwnership() tells the two lists apart by relation: true for the OWNER entry here and
        // false for the TENANT entry below.
        QVERIFY(unit.owners.first().isOwnership());
        QCOMPARE(unit.occupants.size(), 1);
        QCOMPARE(unit.occupants.first().relationType, u"TENANT"_s);
        QVERIFY(!unit.occupants.first().isOwnership());
    }

    void relationStart_keepsUtcOrLocalAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("utc");
        QTest::newRow("with Z") << u"2025-01-31T21:00:00Z"_s
                                << QDateTime(QDate(2025, 1, 31), QTime(21, 0), QTimeZone::utc())
                                << true;
        // Midnight of 1 February at +03:00 is 21:00 of 31 January in UTC, so even the calendar day
        // changes.
        QTest::newRow("with an offset becomes UTC")
            << u"2025-02-01T00:00:00+03:00"_s
            << QDateTime(QDate(2025, 1, 31), QTime(21, 0), QTimeZone::utc()) << true;
        QTest::newRow("with milliseconds")
            << u"2025-01-31T21:00:00.250Z"_s
            << QDateTime(QDate(2025, 1, 31), QTime(21, 0, 0, 250), QTimeZone::utc()) << true;
        // QDateTime holds milliseconds, so .250123 ends up as 250 and the last three digits are
        // lost.
        QTest::newRow("with microseconds")
            << u"2025-01-31T21:00:00.250123Z"_s
            << QDateTime(QDate(2025, 1, 31), QTime(21, 0, 0, 250), QTimeZone::utc()) << true;
        // Text without an offset names no zone and is kept as local time, so the instant it stands
        // for depends on the machine.
        QTest::newRow("without an offset stays local")
            << u"2025-02-01T09:30:00"_s << QDateTime(QDate(2025, 2, 1), QTime(9, 30), Qt::LocalTime)
            << false;
    }
    void relationStart_keepsUtcOrLocalAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QFETCH(bool, utc);
        // The namespace is spelled out because the new variable already hides the fixture function
        // of the same name inside its own initializer.
        const auto relation =
            UnitRelationModel::fromJson(with(fixtures::relation(), u"starts_at"_s, text));
        QCOMPARE(relation.startsAt, expected);
        // QDateTime equality compares the instant and not how it is expressed, so the comparison
        // above would also accept a UTC value turned into local time. This line checks the kind of
        // time itself.
        QCOMPARE(relation.startsAt.timeSpec() == Qt::UTC, utc);
    }

    void person_readsContactAndRelations()
    {
        const auto person = PersonModel::fromJson(fixtures::person());
        QCOMPARE(person.firstName, u"Elif"_s);
        // An absent middle name is an empty optional, not an empty string, so callers can tell it
        // from a name that was given.
        QCOMPARE(person.middleName, std::optional<QString>());
        QCOMPARE(person.lastName, std::optional(u"Şahin"_s));
        QCOMPARE(person.fullName, u"Elif Şahin"_s);
        QCOMPARE(person.phoneE164, std::optional(u"+905321234567"_s));
        QVERIFY(!person.hasResidentAccount);
        QCOMPARE(person.relations.size(), 1);
        QCOMPARE(person.relations.first().relationId, u"r-1"_s);
        QCOMPARE(person.relations.first().unitNumber, u"12"_s);
    }
};

VELMORA_GUILESS_TEST(TestPropertyModels)
#include "tst_property_models.moc"
