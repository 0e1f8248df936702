/*
 * Exercises the demo service end to end: repository calls go through a client held by the fixture,
 * and the tests check both the seeded data and the effect of writes. The fixture is rebuilt and
 * signed in before every test, so changes made in one never reach the next and a test may switch
 * accounts freely. Calls return asynchronously and are unwrapped by await, or by awaitFailure
 * where a refusal is the expected result. Expected figures are often computed from one listing and
 * compared with another answer, so the service has to agree with itself and not just with fixed
 * numbers.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <algorithm>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Returns a copy of the first match, so the result stays valid when the list passed in is a
// temporary, as with the awaited listings below. An empty list or no match gives nullopt.
template <typename T, typename Predicate>
std::optional<T> firstMatching(const QList<T>& items, Predicate predicate)
{
    const auto it = std::find_if(items.cbegin(), items.cend(), predicate);
    // The second branch has to name the optional type, because nullopt and a plain T share no
    // common type for the conditional.
    return it == items.cend() ? std::nullopt : std::optional<T>(*it);
}

// The mod-97 check every Turkish IBAN must pass.
bool ibanChecks(const QString& iban)
{
    // The country letters and check digits move to the end before the number is reduced, so "TR98"
    // followed by the account part becomes the account part followed by "TR98".
    const QString rearranged = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        // A letter becomes two digits, A giving 10 and Z 35, so T is fed in as 2 then 9 and R as 2
        // then 7. This holds for capital letters only.
        const QString digits = c.isLetter() ? QString::number(c.unicode() - u'A' + 10) : QString(c);
        // Reducing after every digit keeps the value at 969 or less, so a number of some thirty
        // digits never has to fit in an integer.
        for (const QChar d : digits)
            remainder = (remainder * 10 + d.digitValue()) % 97;
    }
    // For the account created further down, the remainder is 0 once the account part and "TR" are
    // consumed. Check digits 98 then give 98 % 97 = 1 and pass, while 00 leaves 0 and fails.
    return remainder == 1;
}

} // namespace

// The stand-in service's register and operations seen through the client's own repositories,
// so that the seed data, the routes and the models agree.
class TestTenantDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that the fixture can be destroyed and built again between tests while the test
    // object itself lives on.
    std::optional<DemoServiceFixture> m_demo;

private slots:
    void init()
    {
        // Qt Test runs init before each test function and each data row, so every run starts from
        // a new fixture. The sign-in has to follow, since it acts on that new client.
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void companies_ownerSeesBothAndOnlyAdministratorsListAll()
    {
        const auto own = await(PropertyRepository::listTenants(m_demo->client(), false));
        QCOMPARE(own.size(), 2);
        QCOMPARE(own.at(0).id, kMarmara);
        QCOMPARE(own.at(0).name, u"Marmara Yönetim A.Ş."_s);
        QCOMPARE(own.at(1).name, u"Boğaziçi Site Hizmetleri"_s);

        // The same call with the flag set asks for every company, which an owner may not do: the
        // service must refuse with 403, not quietly shorten the list.
        const auto refused =
            awaitFailure<HttpError>(PropertyRepository::listTenants(m_demo->client(), true));
        QCOMPARE(refused.status(), 403);
        QCOMPARE(tenantApiMessage(refused), u"Bu işlem için yetkiniz yok."_s);

        // Signing in again replaces the owner on the same client, so the next call runs with
        // administrator rights.
        m_demo->signIn(u"admin@velmora.test"_s);
        QCOMPARE(await(PropertyRepository::listTenants(m_demo->client(), true)).size(), 8);
    }

    void ownerPortfolio_readsAsSiteApartmentUnitsAndPeople()
    {
        PropertyRepository register_({&m_demo->client(), kMarmara});
        const auto properties = await(register_.listProperties());
        QCOMPARE(properties.size(), 2); // the third is in the trash
        const auto site =
            firstMatching(properties, [](const auto& p) { return p.propertyType == u"SITE"; });
        QVERIFY(site);
        QCOMPARE(site->blocks.size(), 3);
        QVERIFY(!site->quotaExceededWarning);
        QVERIFY(!site->address().isEmpty());
        const auto apartment =
            firstMatching(properties, [](const auto& p) { return p.propertyType == u"APARTMENT"; });
        QVERIFY(apartment);
        QCOMPARE(apartment->blocks.size(), 1);

        const auto units = await(register_.listUnits());
        // The unit listing must add up to the totals of the two listed properties, so units
        // belonging to the property in the trash would break this.
        QCOMPARE(units.size(), site->totalUnits + apartment->totalUnits);
        QVERIFY(units.size() >= 24);
        // count_if yields a wider signed type, and the cast brings it to int for the comparisons
        // below.
        const int withOwner = static_cast<int>(std::count_if(
            units.cbegin(), units.cend(), [](const auto& u) { return !u.owners.isEmpty(); }));
        // Counts units with at least one tenant, not tenancies: two tenants in one unit add one.
        const int withTenant =
            static_cast<int>(std::count_if(units.cbegin(), units.cend(), [](const auto& u) {
                return std::any_of(u.occupants.cbegin(), u.occupants.cend(),
                                   [](const auto& r) { return r.relationType == u"TENANT"; });
            }));
        QVERIFY(withOwner > units.size() / 2);
        QVERIFY(withTenant >= 5);

        const auto ofSite = await(register_.listUnits(site->id, true));
        // all_of is true for an empty list, so without this check a filter that returned nothing
        // would pass.
        QVERIFY(!ofSite.isEmpty());
        QVERIFY(std::all_of(ofSite.cbegin(), ofSite.cend(), [&](const auto& u) {
            return u.propertyName == site->name && u.isActive;
        }));

        const auto people = await(register_.listPeople());
        QVERIFY(people.size() >= 30);
        // Accepts +905 followed by exactly nine digits, thirteen characters in all. Being static,
        // it can be used in the lambda without a capture.
        static const QRegularExpression e164(u"^\\+905\\d{9}$"_s);
        // The number is tested for presence before it is dereferenced, so a person without a phone
        // fails the check.
        QVERIFY(std::all_of(people.cbegin(), people.cend(), [](const auto& p) {
            return p.phoneE164 && e164.match(*p.phoneE164).hasMatch();
        }));

        const auto smaller =
            await(PropertyRepository({&m_demo->client(), kBogazici}).listProperties());
        QCOMPARE(smaller.size(), 2);
        QVERIFY(smaller.first().quotaExceededWarning);
    }

    void demoResident_ownsAndOccupiesTwoUnits()
    {
        PropertyRepository register_({&m_demo->client(), kMarmara});
        const auto people = await(register_.listPeople());
        const auto mehmet =
            firstMatching(people, [](const auto& p) { return p.fullName == u"Mehmet Demir"; });
        QVERIFY(mehmet);
        QVERIFY(mehmet->hasResidentAccount);
        QCOMPARE(mehmet->phoneE164, std::optional(u"+905339998877"_s));
        // Each active relation becomes block/unit:type, so a person who both owns and lives in a
        // unit yields two entries for it.
        QStringList units;
        for (const auto& relation : mehmet->relations) {
            if (relation.isActive)
                units.append(relation.blockName + u'/' + relation.unitNumber + u':'
                             + relation.relationType);
        }
        // Sorting frees the comparison from the order in which relations arrive. "A Blok/5:OWNER"
        // is a prefix of the OWNER_OCCUPIED entry and therefore comes first.
        units.sort();
        QCOMPARE(units, (QStringList{u"A Blok/5:OWNER"_s, u"A Blok/5:OWNER_OCCUPIED"_s,
                                     u"Ana Blok/3:OWNER"_s}));
    }

    // A relation ended on a day goes as that day's last microsecond (23:59:59.999999 in
    // Istanbul, three hours ahead of UTC) and is kept on that day, never rounded into the next.
    void endedRelation_isKeptOnItsLastDay_data()
    {
        QTest::addColumn<bool>("ownership");
        // The rows pick which list of a unit is searched, owners or occupants, since both kinds of
        // relation must end the same way.
        QTest::newRow("ownership") << true;
        QTest::newRow("tenancy") << false;
    }
    void endedRelation_isKeptOnItsLastDay()
    {
        QFETCH(bool, ownership);
        using namespace std::chrono;
        PropertyRepository register_({&m_demo->client(), kMarmara});
        const auto units = await(register_.listUnits());
        std::optional<UnitRelationModel> relation;
        for (const auto& unit : units) {
            for (const auto& held : ownership ? unit.owners : unit.occupants) {
                // Once a relation is held, the first condition stops later ones from replacing it,
                // so the loops can simply run to their end.
                if (!relation && held.relationType == (ownership ? u"OWNER" : u"TENANT"))
                    relation = held;
            }
        }
        QVERIFY(relation);
        const int istanbul = 3 * 3600;
        // The start is turned into Istanbul time before its date is taken. A start at 21:30 UTC on
        // the 1st is already 00:30 on the 2nd there, which makes the last day the 5th.
        const QDate lastDay = relation->startsAt.toOffsetFromUtc(istanbul).date().addDays(3);
        const QDateTime nextMidnight(lastDay.addDays(1), QTime(0, 0), QTimeZone(istanbul));
        // Midnight in Istanbul is 21:00 UTC of the previous date, and one microsecond less is the
        // last instant of the day. The subtraction is done in microseconds because QDateTime
        // resolves only milliseconds.
        const json::MicrosecondInstant endsAt =
            json::MicrosecondInstant(milliseconds(nextMidnight.toMSecsSinceEpoch()))
            - microseconds(1);
        QCOMPARE(json::instantText(endsAt),
                 lastDay.toString(u"yyyy-MM-dd"_s) + u"T20:59:59.999999Z"_s);
        await(register_.endRelation(*relation, endsAt));

        // Reads the stored record directly, so the exact text kept by the service is checked and
        // not a value parsed by a model.
        const auto stored = m_demo->state().findById(u"unit_relations"_s, relation->relationId);
        QVERIFY(stored);
        const QString kept = stored->value(u"ends_at"_s).toString();
        // The microseconds are cut to .999. Rounding would give 21:00:00.000 UTC, which is already
        // the next day in Istanbul.
        QCOMPARE(kept, lastDay.toString(u"yyyy-MM-dd"_s) + u"T20:59:59.999Z"_s);
        QCOMPARE(QDateTime::fromString(kept, Qt::ISODateWithMs).toOffsetFromUtc(istanbul).date(),
                 lastDay);
    }

    void ownerOperations_agreeWithTheirSummary()
    {
        OperationsRepository operations({&m_demo->client(), kMarmara});
        const auto requests = await(operations.listRequests());
        QVERIFY(requests.size() >= 8);
        const int open = static_cast<int>(std::count_if(requests.cbegin(), requests.cend(),
                                                        [](const auto& r) { return r.isOpen(); }));
        // Only open requests count as urgent, so a closed one with URGENT priority must not raise
        // the summary figure.
        const int urgent =
            static_cast<int>(std::count_if(requests.cbegin(), requests.cend(), [](const auto& r) {
                return r.isOpen() && r.priority == u"URGENT";
            }));
        // Both open and closed requests have to be present, otherwise the open-only listing below
        // would match even if its filter did nothing.
        QVERIFY(open > 0 && open < requests.size());
        QVERIFY(std::any_of(requests.cbegin(), requests.cend(),
                            [](const auto& r) { return r.messages.size() >= 2; }));
        for (const auto& request : requests)
            QCOMPARE(request.messageCount, request.messages.size());

        const auto onlyOpen = await(operations.listRequests({std::nullopt, std::nullopt, true}));
        QCOMPARE(onlyOpen.size(), open);

        const auto figures = await(operations.summary());
        QCOMPARE(figures.openRequestCount, open);
        QCOMPARE(figures.urgentRequestCount, urgent);

        const auto accounts = await(operations.listBankAccounts());
        QCOMPARE(accounts.size(), 2);
        QCOMPARE(figures.bankAccountCount, 2);
        for (const auto& account : accounts) {
            QVERIFY2(ibanChecks(account.iban), qPrintable(account.iban));
            // A Turkish IBAN has 26 characters. In groups of four that is six full groups and one
            // of two, so six spaces bring it to 32.
            QCOMPARE(account.formattedIban().size(), 32);
        }

        const auto book = await(operations.cashbookSummary());
        QVERIFY(!book.accounts.isEmpty());
        QVERIFY(book.totalBalance > Money());

        const auto active = await(operations.listAnnouncements(true));
        QVERIFY(!active.isEmpty());
        QVERIFY(std::none_of(active.cbegin(), active.cend(),
                             [](const auto& a) { return a.isExpired || a.isArchived; }));
        // With the second flag set the listing turns to archived announcements, which the active
        // listing above must leave out.
        const auto archived = await(operations.listAnnouncements(false, true));
        QVERIFY(!archived.isEmpty());
        QVERIFY(std::all_of(archived.cbegin(), archived.cend(),
                            [](const auto& a) { return a.isArchived; }));
    }

    void propertyWrites_changeTheRegisterAndMoveThroughTheTrash()
    {
        PropertyRepository register_({&m_demo->client(), kBogazici});
        // The spaces around the name are deliberate, as the created property must come back
        // trimmed. The two blocks ask for 4 and 3 units, hence the 7 expected below.
        PropertyDraft draft{u" Papatya Evleri "_s,
                            u"MASS_HOUSING"_s,
                            u"Çiçek Sk. 1"_s,
                            u"Maltepe"_s,
                            u"İstanbul"_s,
                            true,
                            0,
                            {{u"1. Etap"_s, 4}, {u"2. Etap"_s, 3}}};
        const auto created = await(register_.createProperty(draft));
        QCOMPARE(created.name, u"Papatya Evleri"_s);
        QCOMPARE(created.totalUnits, 7);
        QCOMPARE(created.blocks.size(), 2);

        auto units = await(register_.listUnits(created.id));
        QCOMPARE(units.size(), 7);
        await(register_.updateUnit(units.first(), {u"1A"_s, u"SHOP"_s, u"Zemin"_s, 85.5, 80.0,
                                                   std::nullopt, std::nullopt, true}));
        // The units are read again so that the stored change is checked, and the shop is found by
        // its new number because its place in the list is not relied on.
        units = await(register_.listUnits(created.id));
        const auto shop = firstMatching(units, [](const auto& u) { return u.unitNumber == u"1A"; });
        QVERIFY(shop);
        QCOMPARE(shop->unitType, u"SHOP"_s);
        QCOMPARE(shop->grossAreaM2, std::optional(85.5));

        const QDateTime start(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC);
        // One assignment is expected to create two relations on the unit, one as owner and one as
        // occupant.
        const auto resident = await(register_.assignResident(
            {shop->id,
             {u"Nilay"_s, u""_s, u"Erten"_s, u"nilay.erten@example.com"_s, u"+905551112233"_s},
             true,
             true,
             u"OWNER_OCCUPIED"_s,
             start,
             true}));
        QCOMPARE(resident.fullName, u"Nilay Erten"_s);
        QVERIFY(resident.temporaryPassword && !resident.temporaryPassword->isEmpty());

        const auto occupied = firstMatching(await(register_.listUnits(created.id)),
                                            [&](const auto& u) { return u.id == shop->id; });
        QCOMPARE(occupied->owners.size(), 1);
        QCOMPARE(occupied->occupants.size(), 1);
        // Ending the occupancy must leave the ownership untouched, which the next listing confirms
        // with no occupants and still one owner.
        await(register_.endRelation(occupied->occupants.first(), start.addDays(10)));
        const auto vacated = firstMatching(await(register_.listUnits(created.id)),
                                           [&](const auto& u) { return u.id == shop->id; });
        QVERIFY(vacated->occupants.isEmpty());
        QCOMPARE(vacated->owners.size(), 1);

        await(register_.deleteProperty(created, u"  Yanlış açıldı "_s));
        // The company starts with two properties: creating made three, deleting returns to two
        // with one in the trash, and restoring gives three with the trash empty.
        QCOMPARE(await(register_.listProperties()).size(), 2);
        const auto trash = await(register_.listDeletedProperties());
        QCOMPARE(trash.size(), 1);
        QCOMPARE(trash.first().deletionReason, std::optional(u"Yanlış açıldı"_s));
        await(register_.restoreProperty(created.id));
        QCOMPARE(await(register_.listProperties()).size(), 3);
        QVERIFY(await(register_.listDeletedProperties()).isEmpty());
    }

    void operationsWrites_changeRequestsAnnouncementsAndAccounts()
    {
        OperationsRepository operations({&m_demo->client(), kMarmara});
        const auto open = await(operations.listRequests({std::nullopt, u"OPEN"_s, false}));
        QVERIFY(!open.isEmpty());
        // Keeps the request as it was before the writes, so its message count can serve as the
        // base for the comparison below.
        const auto target = open.first();
        await(operations.addRequestMessage(target.id, {u"  Ekip yolda. "_s, false}));
        const auto resolved =
            await(operations.updateRequest(target.id, {u"RESOLVED"_s, u" Onarıldı. "_s}));
        QCOMPARE(resolved.status, u"RESOLVED"_s);
        QCOMPARE(resolved.resolutionNote, std::optional(u"Onarıldı."_s));
        QVERIFY(resolved.resolvedAt);
        // Exactly one more message: the one added above. The resolution note is stored on the
        // request and must not be counted as a message.
        QCOMPARE(resolved.messageCount, target.messageCount + 1);
        QCOMPARE(resolved.messages.last().body, u"Ekip yolda."_s);
        QCOMPARE(resolved.messages.last().authorName, u"Ayşe Yılmaz"_s);

        // The period begins a minute ago and runs three days ahead, so the announcement already
        // counts as active when it is listed straight after creation.
        const AnnouncementDraft draft{std::nullopt,
                                      u"Asansör bakımı"_s,
                                      u"Cuma günü asansörler çalışmayacaktır."_s,
                                      u"MAINTENANCE"_s,
                                      false,
                                      QDateTime::currentDateTimeUtc().addSecs(-60),
                                      QDateTime::currentDateTimeUtc().addDays(3)};
        const auto announcement = await(operations.createAnnouncement(draft));
        QCOMPARE(announcement.authorName, std::optional(u"Ayşe Yılmaz"_s));
        auto idsOf = [](const QList<AnnouncementModel>& list) {
            QStringList ids;
            for (const auto& a : list)
                ids.append(a.id);
            return ids;
        };
        QVERIFY(idsOf(await(operations.listAnnouncements(true))).contains(announcement.id));
        // Deleting archives the announcement: it leaves the active list, shows up in the archived
        // one and can be restored.
        await(operations.deleteAnnouncement(announcement.id));
        QVERIFY(!idsOf(await(operations.listAnnouncements(true))).contains(announcement.id));
        QVERIFY(idsOf(await(operations.listAnnouncements(false, true))).contains(announcement.id));
        QVERIFY(!await(operations.restoreAnnouncement(announcement.id)).isArchived);

        // Lower-case letters, inner spaces and outer spaces must all be normalised before the IBAN
        // is stored.
        const auto account = await(
            operations.createBankAccount({u"Marmara Yönetim A.Ş."_s, u"Akbank"_s, u""_s,
                                          u" tr98 0004 6000 0188 8000 1234 56 "_s, std::nullopt}));
        QCOMPARE(account.iban, u"TR980004600001888000123456"_s);
        QVERIFY(account.isActive);
        await(operations.deleteBankAccount(account.id));
        // A deleted account stays in the listing and is only marked inactive, so it is looked up
        // by id and not expected to be gone.
        const auto after = firstMatching(await(operations.listBankAccounts()),
                                         [&](const auto& a) { return a.id == account.id; });
        QVERIFY(after && !after->isActive);

        // The same account digits with check digits 00: length and shape are right, so only the
        // mod-97 rule can reject it.
        const auto invalid = awaitFailure<HttpError>(operations.createBankAccount(
            {u"X"_s, u"Y"_s, {}, u"TR000004600001888000123456"_s, std::nullopt}));
        QCOMPARE(invalid.status(), 422);
        QCOMPARE(tenantApiMessage(invalid), u"Geçerli bir TR IBAN girin."_s);
    }

    void access_isRefusedOutsideTheCompanyOrRights()
    {
        OperationsRepository operations({&m_demo->client(), kMarmara});
        // The slash and question mark would split the path and start a query if placed raw in a
        // URL. The id has to arrive whole for the answer to be the "request not found" message.
        const auto missing = awaitFailure<HttpError>(operations.getRequest(u"sr/0142?x"_s));
        QCOMPARE(missing.status(), 404);
        QCOMPARE(tenantApiMessage(missing), u"Talep bulunamadı."_s);

        // Without a token the answer is 401, not signed in; the signed-in accounts below get 403,
        // signed in but not entitled.
        m_demo->client().setAccessToken(std::nullopt);
        QCOMPARE(awaitFailure<HttpError>(operations.summary()).status(), 401);

        m_demo->signIn(u"sakin@velmora.test"_s);
        const auto resident = awaitFailure<HttpError>(operations.summary());
        QCOMPARE(resident.status(), 403);
        QCOMPARE(tenantApiMessage(resident), u"Bu firmaya erişim yetkiniz yok."_s);

        // This account can read Marmara's requests but not change them, and it has no access to
        // the other company at all, so both refusals are 403.
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        QVERIFY(!await(operations.listRequests()).isEmpty());
        const auto readOnly = awaitFailure<HttpError>(
            operations.updateRequest(u"sr-0142"_s, {u"CLOSED"_s, std::nullopt}));
        QCOMPARE(readOnly.status(), 403);
        QCOMPARE(awaitFailure<HttpError>(
                     OperationsRepository({&m_demo->client(), kBogazici}).listBankAccounts())
                     .status(),
                 403);
    }
};

// The .moc include must come after the class: a Q_OBJECT class defined in a .cpp file needs its
// generated meta-object code compiled in here, or linking fails.
VELMORA_GUILESS_TEST(TestTenantDemoService)
#include "tst_tenant_demo_service.moc"
