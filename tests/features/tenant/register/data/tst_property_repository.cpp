/*
 * Checks PropertyRepository from both ends: the request that each call sends, and what becomes of
 * the answer, whether it is a good list, a broken body or an HTTP failure. A slot sets an answer
 * on the RepositoryFixture, makes the call, waits for its future and then looks at the request,
 * the result or the error. In the two table tests the row stores the call itself as a
 * PropertyCall, so one test body serves many endpoints. Bench and repository are built anew for
 * each row, so a request from one row can't be taken for that of the next.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/domain/unit_edit_rules.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using PropertyCall = std::function<QFuture<void>(PropertyRepository&)>;
// Lets the stored call travel through QTest::addColumn and QFETCH, and has to stand outside any
// namespace. The calls return futures of different types; settled() brings them to the
// QFuture<void> that the one column type needs.
Q_DECLARE_METATYPE(PropertyCall)

namespace {

using namespace velmora::test_values;

// 00:00 on 1 February in Istanbul, which is 21:00 UTC the day before.
const QDateTime kIstanbulMidnight(QDate(2025, 2, 1), QTime(0, 0), QTimeZone(3 * 3600));
// Compared as text in the request bodies, so the milliseconds and the Z count: the same instant
// sent with +03:00 would fail.
const QString kIstanbulMidnightUtc = u"2025-01-31T21:00:00.000Z"_s;

// The id p-1 set here is what the expected paths of the update and delete rows end in.
ManagedPropertyModel aProperty()
{
    return ManagedPropertyModel::fromJson(propertyRecord(u"p-1"_s));
}

UnitDirectoryModel aUnit()
{
    return UnitDirectoryModel::fromJson(directoryUnit());
}

// The id is changed to r-9 so that the path of an end request shows it was built from the
// relation's own id. The type is the parameter because endRelation picks its endpoint by it.
UnitRelationModel aRelation(const QString& type)
{
    return UnitRelationModel::fromJson(with(relation(type), u"relation_id"_s, u"r-9"_s));
}

PersonModel aPerson()
{
    return PersonModel::fromJson(person());
}

// The edit the unit form hands over for these texts, read by its rules.
UnitEdit unitEdit(QString gross, QString net, QString numerator, QString denominator)
{
    // std::get throws if the rules refuse the texts, so a bad input stops the test before a
    // request is made. Unit number, type, blank floor and the inactive flag are fixed; only the
    // two areas and the two land shares vary. The spaces around 12A are there to be trimmed.
    return std::get<UnitEdit>(
        readUnitEdit({u" 12A "_s, u"SHOP"_s, u"  "_s, std::move(gross), std::move(net),
                      std::move(numerator), std::move(denominator), false}));
}

} // namespace

class TestPropertyRepository : public QObject {
    Q_OBJECT

private:
    // Declared before the repository, so it is also destroyed after it: members go in reverse
    // order, and the repository's scope holds a pointer to the bench's client.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<PropertyRepository> m_repository;

private slots:
    void init()
    {
        // The bench has to exist first because the scope takes the address of its client. The t-1
        // given here is the tenant id the rows expect in the query or the body.
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository =
            std::make_unique<PropertyRepository>(CompanyScope{&m_bench->client(), u"t-1"_s});
    }
    void cleanup()
    {
        // The repository goes first, while the client its scope points to is still alive.
        m_repository.reset();
        m_bench.reset();
    }

    // Qt Test calls this once, before init has run for the first row. The rows may therefore only
    // store calls, and nothing here may touch the bench or the repository directly.
    void call_sendsItsRequest_data()
    {
        QTest::addColumn<PropertyCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // The query of the calls that name the tenant in the address. The three that create a
        // property or assign a person expect an empty query and carry tenant_id in the body.
        const QueryPairs scoped{{u"tenant_id"_s, u"t-1"_s}};
        // An empty list is enough as an answer, since these rows check only what was sent.
        const QJsonValue list = QJsonArray{};

        // listTenants is static and gets the client directly, so the repository passed in goes
        // unused and no tenant id is sent. The lambda captures this and reads m_bench only when it
        // is called, by which time init has made it. The flag chooses the path: false asks for the
        // user's own tenants, true for all of them.
        QTest::newRow("own companies without tenant id") << PropertyCall([this](auto&) {
            return settled(PropertyRepository::listTenants(m_bench->client(), false));
        }) << list << ExpectedRequest{"GET", u"/users/me/tenants"_s, QueryPairs{}, kNoBody};
        QTest::newRow("all companies in preview") << PropertyCall([this](auto&) {
            return settled(PropertyRepository::listTenants(m_bench->client(), true));
        }) << list << ExpectedRequest{"GET", u"/tenants"_s, QueryPairs{}, kNoBody};
        QTest::newRow("properties")
            << PropertyCall([](auto& r) { return settled(r.listProperties()); }) << list
            << ExpectedRequest{"GET", u"/properties"_s, scoped, kNoBody};

        // The tenant id belongs in the body here, so the expected query is empty.
        QTest::newRow("create divided property sends blocks and no unit count")
            << PropertyCall([](auto& r) {
                   // The draft is marked as divided and still carries a count of 99, which must
                   // not be sent; the blocks bring their own counts of 12 and 8. Texts are
                   // trimmed, block names included. The district of three spaces and the city that
                   // was never set both go out as null.
                   PropertyDraft draft{u"  Lale Sitesi "_s,
                                       u"SITE"_s,
                                       u" Bağdat Cad. 5 "_s,
                                       u"   "_s,
                                       QString(),
                                       true,
                                       99,
                                       {{u" A Blok "_s, 12}, {u"B Blok"_s, 8}}};
                   return settled(r.createProperty(draft));
               })
            << QJsonValue(propertyRecord())
            << ExpectedRequest{
                   "POST", u"/properties"_s, QueryPairs{},
                   QJsonValue(QJsonObject{
                       {u"tenant_id"_s, u"t-1"_s},
                       {u"name"_s, u"Lale Sitesi"_s},
                       {u"property_type"_s, u"SITE"_s},
                       {u"address_line"_s, u"Bağdat Cad. 5"_s},
                       {u"district"_s, kNull},
                       {u"city"_s, kNull},
                       {u"blocks"_s,
                        QJsonArray{QJsonObject{{u"name"_s, u"A Blok"_s}, {u"unit_count"_s, 12}},
                                   QJsonObject{{u"name"_s, u"B Blok"_s}, {u"unit_count"_s, 8}}}}})};
        // The mirror of the row above: the flag decides which half of the draft counts, not
        // whether that half is filled in.
        QTest::newRow("create undivided property sends unit count and no blocks")
            << PropertyCall([](auto& r) {
                   // With the flag false, the count of 10 goes out and the block named "ignored"
                   // must leave no trace, not even an empty blocks list.
                   PropertyDraft draft{
                       u"Gül Apartmanı"_s, u"APARTMENT"_s, QString(), u"Kadıköy"_s,
                       u" İstanbul "_s,    false,          10,        {{u"ignored"_s, 3}}};
                   return settled(r.createProperty(draft));
               })
            << QJsonValue(propertyRecord())
            << ExpectedRequest{"POST", u"/properties"_s, QueryPairs{},
                               QJsonValue(QJsonObject{{u"tenant_id"_s, u"t-1"_s},
                                                      {u"name"_s, u"Gül Apartmanı"_s},
                                                      {u"property_type"_s, u"APARTMENT"_s},
                                                      {u"address_line"_s, kNull},
                                                      {u"district"_s, u"Kadıköy"_s},
                                                      {u"city"_s, u"İstanbul"_s},
                                                      {u"unit_count"_s, 10}})};
        // The answer is an empty object, which could not be decoded as a property because id and
        // name are required. The call must therefore succeed without reading a property from it.
        QTest::newRow("update property")
            << PropertyCall([](auto& r) {
                   // The address is cleared with an empty text and goes out as null; the key stays
                   // in the body and is not left out.
                   return settled(r.updateProperty(
                       aProperty(), {u" Lale "_s, u""_s, u" Moda "_s, u"İstanbul"_s}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"PATCH", u"/properties/p-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"name"_s, u"Lale"_s},
                                                      {u"address_line"_s, kNull},
                                                      {u"district"_s, u"Moda"_s},
                                                      {u"city"_s, u"İstanbul"_s}})};
        QTest::newRow("delete property with trimmed reason")
            << PropertyCall([](auto& r) {
                   // Trimming takes the line break at the end as well as the spaces. The reason
                   // travels in the body of the DELETE, the tenant id in its query.
                   return settled(r.deleteProperty(aProperty(), u"  Sözleşme bitti \n"_s));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"DELETE", u"/properties/p-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"reason"_s, u"Sözleşme bitti"_s}})};
        QTest::newRow("trash") << PropertyCall([](auto& r) {
            return settled(r.listDeletedProperties());
        }) << list << ExpectedRequest{"GET", u"/properties/trash"_s, scoped, kNoBody};
        // kNoBody asks for a request with no body at all, which the row keeps apart from an empty
        // JSON object.
        QTest::newRow("restore without body")
            << PropertyCall([](auto& r) { return settled(r.restoreProperty(u"p-1"_s)); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/properties/p-1/restore"_s, scoped, kNoBody};

        // Arguments not given leave their keys out of the query; no empty property_id and no
        // default for active may appear.
        QTest::newRow("units without property or active flag send only tenant id")
            << PropertyCall([](auto& r) { return settled(r.listUnits()); }) << list
            << ExpectedRequest{"GET", u"/properties/directory/units"_s, scoped, kNoBody};
        // Query values are texts, so the flag goes out as the word true. The order of the pairs
        // here is tenant, property, active.
        QTest::newRow("units of a property, active")
            << PropertyCall([](auto& r) { return settled(r.listUnits(u"p-1"_s, true)); }) << list
            << ExpectedRequest{"GET", u"/properties/directory/units"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"property_id"_s, u"p-1"_s},
                                          {u"active"_s, u"true"_s}},
                               kNoBody};
        // Here false is a filter of its own and must be sent, unlike a flag that was not given. A
        // test on the flag's truth instead of its presence would lose it.
        QTest::newRow("inactive units of every property")
            << PropertyCall([](auto& r) { return settled(r.listUnits(std::nullopt, false)); })
            << list
            << ExpectedRequest{"GET", u"/properties/directory/units"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s}, {u"active"_s, u"false"_s}},
                               kNoBody};

        // All eight keys go out, with null for what was left blank. Nothing of aUnit() but its id
        // is used: its own number 12 and floor Zemin don't appear in the body.
        QTest::newRow("update unit with blanks sends nulls")
            << PropertyCall([](auto& r) {
                   // Empty and space-only texts are mixed on purpose across the four values, as
                   // both have to end as null.
                   return settled(r.updateUnit(aUnit(), unitEdit(u""_s, u"  "_s, u""_s, u" "_s)));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"PATCH", u"/properties/directory/units/u-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"unit_number"_s, u"12A"_s},
                                                      {u"unit_type"_s, u"SHOP"_s},
                                                      {u"floor"_s, kNull},
                                                      {u"gross_area_m2"_s, kNull},
                                                      {u"net_area_m2"_s, kNull},
                                                      {u"land_share_numerator"_s, kNull},
                                                      {u"land_share_denominator"_s, kNull},
                                                      {u"is_active"_s, false}})};
        QTest::newRow("update unit sends typed numbers as numbers")
            << PropertyCall([](auto& r) {
                   // The form reads a comma as the decimal sign, so "120,75" becomes 120.75, while
                   // the models read an area text with a comma as no value. The spaces around 98
                   // and 1200 are dropped, and all four values leave as JSON numbers and not as
                   // texts.
                   return settled(r.updateUnit(
                       aUnit(), unitEdit(u"120,75"_s, u" 98 "_s, u"24"_s, u" 1200 "_s)));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"PATCH", u"/properties/directory/units/u-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"unit_number"_s, u"12A"_s},
                                                      {u"unit_type"_s, u"SHOP"_s},
                                                      {u"floor"_s, kNull},
                                                      {u"gross_area_m2"_s, 120.75},
                                                      {u"net_area_m2"_s, 98},
                                                      {u"land_share_numerator"_s, 24},
                                                      {u"land_share_denominator"_s, 1200},
                                                      {u"is_active"_s, false}})};

        QTest::newRow("people") << PropertyCall([](auto& r) { return settled(r.listPeople()); })
                                << list
                                << ExpectedRequest{"GET", u"/properties/people"_s, scoped, kNoBody};
        // The answer needs full_name, the one key that ResidentCreated requires, or the call would
        // fail after sending the right request.
        QTest::newRow("new resident: tenant id in body, blanks null, UTC start")
            << PropertyCall([](auto& r) {
                   // The inner braces hold first, middle and last name, email and phone, each
                   // trimmed and null when blank. The flags that follow say owner yes, living
                   // there no; TENANT is still sent as occupancy_type even though occupies_unit is
                   // false. The start is given in Istanbul time and must arrive as 21:00 UTC of
                   // the day before. The last true asks for the resident account.
                   ResidentAssignment assignment{
                       u"u-1"_s,
                       {u" Elif "_s, u"  "_s, u" Şahin"_s, QString(), u"+905321234567 "_s},
                       true,
                       false,
                       u"TENANT"_s,
                       kIstanbulMidnight,
                       true};
                   return settled(r.assignResident(assignment));
               })
            << QJsonValue(QJsonObject{{u"full_name"_s, u"Elif Şahin"_s}})
            << ExpectedRequest{"POST", u"/properties/people"_s, QueryPairs{},
                               QJsonValue(QJsonObject{{u"tenant_id"_s, u"t-1"_s},
                                                      {u"unit_id"_s, u"u-1"_s},
                                                      {u"first_name"_s, u"Elif"_s},
                                                      {u"middle_name"_s, kNull},
                                                      {u"last_name"_s, u"Şahin"_s},
                                                      {u"email"_s, kNull},
                                                      {u"phone_e164"_s, u"+905321234567"_s},
                                                      {u"is_title_owner"_s, true},
                                                      {u"occupies_unit"_s, false},
                                                      {u"occupancy_type"_s, u"TENANT"_s},
                                                      {u"starts_at"_s, kIstanbulMidnightUtc},
                                                      {u"create_resident_account"_s, true}})};
        // The person is named in the path alone. Neither a person id nor create_resident_account
        // belongs in this body, unlike the one for a new resident.
        QTest::newRow("existing person: no query, tenant id in body")
            << PropertyCall([](auto& r) {
                   return settled(r.assignExistingPerson({.personId = u"pe-1"_s,
                                                          .unitId = u"u-2"_s,
                                                          .isTitleOwner = false,
                                                          .occupiesUnit = true,
                                                          .occupancyType = u"OWNER_OCCUPIED"_s,
                                                          .startsAt = kIstanbulMidnight}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/properties/people/pe-1/assignments"_s, QueryPairs{},
                               QJsonValue(QJsonObject{{u"tenant_id"_s, u"t-1"_s},
                                                      {u"unit_id"_s, u"u-2"_s},
                                                      {u"is_title_owner"_s, false},
                                                      {u"occupies_unit"_s, true},
                                                      {u"occupancy_type"_s, u"OWNER_OCCUPIED"_s},
                                                      {u"starts_at"_s, kIstanbulMidnightUtc}})};
        QTest::newRow("update person")
            << PropertyCall([](auto& r) {
                   // The person passed in gives only the id for the path; the five texts replace
                   // the details. An emptied last name and a phone of one space both go out as
                   // null, so clearing a field reaches the service.
                   return settled(r.updatePerson(
                       aPerson(), {u"Elif"_s, u" Nur "_s, u""_s, u" elif@example.com "_s, u" "_s}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"PATCH", u"/properties/people/pe-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"first_name"_s, u"Elif"_s},
                                                      {u"middle_name"_s, u"Nur"_s},
                                                      {u"last_name"_s, kNull},
                                                      {u"email"_s, u"elif@example.com"_s},
                                                      {u"phone_e164"_s, kNull}})};

        // Shared by the three end rows, which differ only in relation type and path.
        const QJsonValue endBody = QJsonObject{{u"ends_at"_s, kIstanbulMidnightUtc}};
        // OWNER is the type that leads to the ownerships path.
        QTest::newRow("end ownership")
            << PropertyCall([](auto& r) {
                   return settled(r.endRelation(aRelation(u"OWNER"_s), kIstanbulMidnight));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/properties/people/ownerships/r-9/end"_s, scoped, endBody};
        // OWNER_OCCUPIED has OWNER in its name but is an occupancy, so choosing the path by the
        // start of the word would send this one to the wrong place.
        QTest::newRow("end occupancy of an owner living there")
            << PropertyCall([](auto& r) {
                   return settled(r.endRelation(aRelation(u"OWNER_OCCUPIED"_s), kIstanbulMidnight));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/properties/people/occupancies/r-9/end"_s, scoped,
                               endBody};
        QTest::newRow("end tenancy") << PropertyCall([](auto& r) {
            return settled(r.endRelation(aRelation(u"TENANT"_s), kIstanbulMidnight));
        }) << QJsonValue(QJsonObject{})
                                     << ExpectedRequest{"POST",
                                                        u"/properties/people/occupancies/r-9/end"_s,
                                                        scoped, endBody};
    }
    void call_sendsItsRequest()
    {
        QFETCH(PropertyCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer has to be in place before the call is made. It is set for the expected method
        // and path only, so a request sent elsewhere doesn't meet it.
        m_bench->answer(expected.method, expected.path, answer);

        // The future must be finished before the request is checked; a call still under way might
        // not have sent it yet.
        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void idWithSlashOrQuestionMark_staysOnePathSegment()
    {
        // The route is given as a pattern, so the bench can report which id it found in that one
        // segment.
        m_bench->answer("PATCH", u"/properties/{id}"_s, QJsonObject{});
        auto property = aProperty();
        // Put into the path as it is, this id would add a segment at the slash and start a query
        // at the question mark.
        property.id = u"p/1?x=2"_s;
        await(m_repository->updateProperty(property, {u"Lale"_s, {}, {}, {}}));
        // The raw path shows the escapes as sent: / as %2F, ? as %3F and = as %3D.
        QCOMPARE(m_bench->service().last().rawPath, QByteArray("/api/v1/properties/p%2F1%3Fx%3D2"));
        QCOMPARE(m_bench->service().last().params.value(u"id"_s), u"p/1?x=2"_s);
        // Only the tenant id may be here; an x=2 would mean that part of the id had slipped into
        // the query.
        QCOMPARE(m_bench->service().last().query, (QueryPairs{{u"tenant_id"_s, u"t-1"_s}}));

        m_bench->answer("POST", u"/properties/people/occupancies/{id}/end"_s, QJsonObject{});
        auto relation = aRelation(u"TENANT"_s);
        // The same check for an id in the middle of a path, where /end still has to follow as a
        // segment of its own.
        relation.relationId = u"r/2?"_s;
        await(m_repository->endRelation(relation, kIstanbulMidnight));
        QCOMPARE(m_bench->service().last().params.value(u"id"_s), u"r/2?"_s);
    }

    void listProperties_decodesInTheServicesOrder()
    {
        // p-2 is placed before p-1 so that sorting by id would be noticed.
        m_bench->answer("GET", u"/properties"_s,
                        QJsonArray{propertyRecord(u"p-2"_s), propertyRecord(u"p-1"_s)});
        const auto properties = await(m_repository->listProperties());
        // QCOMPARE leaves the test when it fails, so the at() calls below are reached only with
        // two properties in the list.
        QCOMPARE(properties.size(), 2);
        QCOMPARE(properties.at(0).id, u"p-2"_s);
        QCOMPARE(properties.at(1).id, u"p-1"_s);
        QCOMPARE(properties.at(1).blocks.first().name, u"A Blok"_s);
    }

    void listAnswer_withOneBrokenRecordOrWrongKind_failsWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<PropertyCall>("call");
        // QJsonDocument takes an array or an object but not a plain QJsonValue, hence the two
        // branches. A bare text or number would come out as an empty object, so bodies of other
        // kinds are written as raw bytes in the rows.
        const auto json = [](const QJsonValue& value) {
            return value.isArray() ? QJsonDocument(value.toArray()).toJson()
                                   : QJsonDocument(value.toObject()).toJson();
        };
        const PropertyCall properties = [](auto& r) { return settled(r.listProperties()); };
        const PropertyCall units = [](auto& r) { return settled(r.listUnits()); };
        // The first property is whole and only the second has a broken block. The call must fail
        // altogether and not hand back the one good record.
        QTest::newRow("a block without units fails the property list")
            << u"/properties"_s
            << json(QJsonArray{propertyRecord(u"p-1"_s),
                               with(propertyRecord(u"p-2"_s), u"blocks"_s,
                                    QJsonArray{without(block(), u"units"_s)})})
            << properties;
        QTest::newRow("a property without blocks")
            << u"/properties"_s << json(QJsonArray{without(propertyRecord(), u"blocks"_s)})
            << properties;
        QTest::newRow("an object where a list belongs")
            << u"/properties"_s << json(propertyRecord()) << properties;
        QTest::newRow("a list of texts")
            << u"/properties"_s << QByteArray(R"(["p-1"])") << properties;
        QTest::newRow("not JSON") << u"/properties"_s << QByteArray("<html>") << properties;
        // No body at all is a failure too; it must not be read as a list without entries.
        QTest::newRow("empty body") << u"/properties"_s << QByteArray() << properties;
        // Again the first record is good. The second lacks unit_type, which the directory
        // requires.
        QTest::newRow("a directory unit without unit type")
            << u"/properties/directory/units"_s
            << json(QJsonArray{directoryUnit(), without(directoryUnit(), u"unit_type"_s)}) << units;
        // The wrong kind the other way round: creating expects one property back, so even a
        // well-formed empty list has to fail.
        QTest::newRow("a created property answered with a list")
            << u"/properties"_s << QByteArray("[]") << PropertyCall([](auto& r) {
                   return settled(r.createProperty(
                       PropertyDraft{u"X"_s, u"SITE"_s, {}, {}, {}, false, 1, {}}));
               });
    }
    void listAnswer_withOneBrokenRecordOrWrongKind_failsWhole()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(PropertyCall, call);
        // The row doesn't say which method its call uses, so the same body is set for both; the
        // list calls meet the GET and createProperty meets the POST.
        m_bench->answerRaw("GET", path, body);
        m_bench->answerRaw("POST", path, body);
        // The failure must be a DecodeError. The service did answer, so an error about the
        // connection or the status would be the wrong kind.
        awaitFailure<DecodeError>(call(*m_repository));
    }

    void serviceFailure_passesOnUnchanged()
    {
        // The answer is a 404 with a JSON object as its body, so the error has both a status and a
        // text to bring along.
        m_bench->answer("POST", u"/properties/p-1/restore"_s,
                        QJsonObject{{u"detail"_s, u"Yapı çöp kutusunda değil."_s}}, 404);
        // The typed future goes straight to awaitFailure here, with no settled(), because this
        // test has no column that needs one common type.
        const auto error = awaitFailure<HttpError>(m_repository->restoreProperty(u"p-1"_s));
        QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
        QCOMPARE(error.status(), 404);
        // Beyond kind and status, the service's own text must arrive word for word, Turkish
        // letters included.
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(),
                 u"Yapı çöp kutusunda değil."_s);
    }
};

VELMORA_GUILESS_TEST(TestPropertyRepository)
#include "tst_property_repository.moc"
