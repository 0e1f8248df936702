/*
 * Drives OperationsRepository through the client of a RepositoryFixture and checks both
 * directions: the request a call sends and what becomes of the answer. A test first sets the
 * answer for a method and path, then awaits the call, then compares the recorded request or the
 * decoded result. Tables hold the calls as std::function values, so one slot can run calls that
 * differ in arguments and result. init() and cleanup() give each row a new fixture and repository,
 * which keeps recorded requests from leaking into the next row. Other tests cover the company
 * scope, escaping of ids, the clock behind missing instants, and broken or unread answers.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "features/tenant/site_operations/data/operations_repository.h"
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

using OperationsCall = std::function<QFuture<void>(OperationsRepository&)>;
// A read of one record's instant that the answer left out.
using OperationsMomentRead = std::function<QFuture<QDateTime>(OperationsRepository&)>;
// Lets Qt Test store these function types in table columns and fetch them again. The macro has to
// stand outside any namespace and after the aliases it names.
Q_DECLARE_METATYPE(OperationsCall)
Q_DECLARE_METATYPE(OperationsMomentRead)

namespace {

using namespace velmora::test_values;

// 09:30 at an offset of 3 × 3600 seconds is 06:30 in UTC, the time in kPublishedUtc. Being outside
// UTC is the point: a repository that sent the clock time unconverted would fail the comparison.
const QDateTime kPublished(QDate(2026, 12, 15), QTime(9, 30), QTimeZone(3 * 3600));
const QString kPublishedUtc = u"2026-12-15T06:30:00.000Z"_s;
// Already in UTC, so this one tests only the written form, with three digits of milliseconds and a
// closing Z.
const QDateTime kExpires(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc());
const QString kExpiresUtc = u"2027-01-01T00:00:00.000Z"_s;

// Title and body have blanks and a line break at their ends, so each row that uses the draft also
// checks trimming. Only property and expiry vary, because their absence is sent in two different
// ways. The values are given by position and must follow the member order of AnnouncementDraft.
AnnouncementDraft draft(std::optional<QString> propertyId, std::optional<QDateTime> expiresAt)
{
    return {std::move(propertyId),
            u"  Su kesintisi "_s,
            u"\nCuma günü su kesilecek. "_s,
            u"MAINTENANCE"_s,
            true,
            kPublished,
            std::move(expiresAt)};
}

} // namespace

class TestOperationsRepository : public QObject {
    Q_OBJECT

private:
    // Owns the client that the repository's scope points to. Declared first, it is also destroyed
    // last.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<OperationsRepository> m_repository;

private slots:
    // Qt Test runs this before each test function and each row of a table, so the recorded
    // requests start out empty every time.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        // The company `t-1` set here is the tenant_id that the expected queries of this class
        // repeat, except where a test builds a repository of its own.
        m_repository =
            std::make_unique<OperationsRepository>(CompanyScope{&m_bench->client(), u"t-1"_s});
    }
    void cleanup()
    {
        // The repository goes first, since it holds a pointer to the fixture's client.
        m_repository.reset();
        m_bench.reset();
    }

    // A row holds the call, the answer it gets and the request it must send. The answer has to fit
    // the call, because the result is awaited before the request is checked: calls that return a
    // record are given a complete one, and lists get an empty array.
    void call_sendsItsRequest_data()
    {
        // The calls return futures of different types, while a column has only one. settled()
        // brings each of them to the QFuture<void> that OperationsCall promises.
        QTest::addColumn<OperationsCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // The whole query of calls that have no parameters beyond the company. Rows with filters
        // write out their own list, with tenant_id first.
        const QueryPairs scoped{{u"tenant_id"_s, u"t-1"_s}};
        const QJsonValue list = QJsonArray{};
        const QJsonValue request = serviceRequest();
        // The qualified name is needed: the variable already hides the function of the same name
        // inside its own initializer.
        const QJsonValue announcement = fixtures::announcement();
        const QJsonValue account = bankAccount();

        // Without arguments only_open is still sent, as the text `false`, while the unset unit and
        // status leave no key behind.
        QTest::newRow("requests without arguments")
            << OperationsCall([](auto& r) { return settled(r.listRequests()); }) << list
            << ExpectedRequest{"GET", u"/operations/requests"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s}, {u"only_open"_s, u"false"_s}},
                               kNoBody};
        // The filter is filled by position: unit, status, then the flag for open requests.
        QTest::newRow("requests of a unit in a status, only open")
            << OperationsCall([](auto& r) {
                   return settled(r.listRequests({u"u-1"_s, u"IN_PROGRESS"_s, true}));
               })
            << list
            << ExpectedRequest{"GET", u"/operations/requests"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"unit_id"_s, u"u-1"_s},
                                          {u"status"_s, u"IN_PROGRESS"_s},
                                          {u"only_open"_s, u"true"_s}},
                               kNoBody};
        // Sets one member by name and leaves the others at their defaults, so unit_id must be
        // absent from the query.
        QTest::newRow("requests in a status")
            << OperationsCall([](auto& r) {
                   RequestListFilter filter;
                   filter.status = u"RESOLVED"_s;
                   return settled(r.listRequests(filter));
               })
            << list
            << ExpectedRequest{"GET", u"/operations/requests"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"status"_s, u"RESOLVED"_s},
                                          {u"only_open"_s, u"false"_s}},
                               kNoBody};
        QTest::newRow("one request")
            << OperationsCall([](auto& r) { return settled(r.getRequest(u"sr-1"_s)); }) << request
            << ExpectedRequest{"GET", u"/operations/requests/sr-1"_s, scoped, kNoBody};
        // The note loses the blanks at its ends before it goes into the body.
        QTest::newRow("update request with a trimmed note") << OperationsCall([](auto& r) {
            return settled(r.updateRequest(u"sr-1"_s, {u"RESOLVED"_s, u"  Değiştirildi. "_s}));
        }) << request
                                                            << ExpectedRequest{
                                                                   "PATCH",
                                                                   u"/operations/requests/sr-1"_s,
                                                                   scoped,
                                                                   QJsonValue(QJsonObject{
                                                                       {u"status"_s, u"RESOLVED"_s},
                                                                       {u"resolution_note"_s,
                                                                        u"Değiştirildi."_s}})};
        // The note is trimmed first and then found empty, so its key is left out, giving the same
        // body as a call without a note. A blank note therefore does not tell the service to clear
        // a stored one.
        QTest::newRow("update request with a blank note sends only status")
            << OperationsCall([](auto& r) {
                   return settled(r.updateRequest(u"sr-1"_s, {u"IN_PROGRESS"_s, u"  \n"_s}));
               })
            << request
            << ExpectedRequest{"PATCH", u"/operations/requests/sr-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"status"_s, u"IN_PROGRESS"_s}})};
        QTest::newRow("update request without a note")
            << OperationsCall([](auto& r) {
                   return settled(r.updateRequest(u"sr-1"_s, {u"CLOSED"_s, std::nullopt}));
               })
            << request
            << ExpectedRequest{"PATCH", u"/operations/requests/sr-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"status"_s, u"CLOSED"_s}})};
        // The empty object is enough as an answer, since this call does not decode a record from
        // it; callsWithoutResult_doNotReadTheAnswer() goes further and answers with plain text.
        QTest::newRow("internal message")
            << OperationsCall([](auto& r) {
                   return settled(r.addRequestMessage(u"sr-1"_s, {u"  Usta çağrıldı. "_s, true}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/operations/requests/sr-1/messages"_s, scoped,
                               QJsonValue(QJsonObject{{u"body"_s, u"Usta çağrıldı."_s},
                                                      {u"is_internal"_s, true}})};

        // Both flags are always written out in the query. The second argument is left to its
        // default here and must arrive as `false`.
        QTest::newRow("active announcements")
            << OperationsCall([](auto& r) { return settled(r.listAnnouncements(true)); }) << list
            << ExpectedRequest{"GET", u"/operations/announcements"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"only_active"_s, u"true"_s},
                                          {u"archived"_s, u"false"_s}},
                               kNoBody};
        QTest::newRow("archived announcements")
            << OperationsCall([](auto& r) { return settled(r.listAnnouncements(false, true)); })
            << list
            << ExpectedRequest{"GET", u"/operations/announcements"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"only_active"_s, u"false"_s},
                                          {u"archived"_s, u"true"_s}},
                               kNoBody};
        // The two absent values differ on the wire: property_id is sent as an explicit null,
        // whereas expires_at is not in the body at all. Treating one like the other changes the
        // JSON object and fails the row.
        QTest::newRow("announcement to all without expiry: null property, no expiry key")
            << OperationsCall([](auto& r) {
                   return settled(r.createAnnouncement(draft(std::nullopt, std::nullopt)));
               })
            << announcement
            << ExpectedRequest{"POST", u"/operations/announcements"_s, scoped,
                               QJsonValue(QJsonObject{{u"property_id"_s, kNull},
                                                      {u"title"_s, u"Su kesintisi"_s},
                                                      {u"body"_s, u"Cuma günü su kesilecek."_s},
                                                      {u"category"_s, u"MAINTENANCE"_s},
                                                      {u"is_pinned"_s, true},
                                                      {u"published_at"_s, kPublishedUtc}})};
        // Same draft with both values present: the property id replaces the null, and the expiry
        // adds its key as UTC text.
        QTest::newRow("announcement to a property with expiry")
            << OperationsCall(
                   [](auto& r) { return settled(r.createAnnouncement(draft(u"p-1"_s, kExpires))); })
            << announcement
            << ExpectedRequest{"POST", u"/operations/announcements"_s, scoped,
                               QJsonValue(QJsonObject{{u"property_id"_s, u"p-1"_s},
                                                      {u"title"_s, u"Su kesintisi"_s},
                                                      {u"body"_s, u"Cuma günü su kesilecek."_s},
                                                      {u"category"_s, u"MAINTENANCE"_s},
                                                      {u"is_pinned"_s, true},
                                                      {u"published_at"_s, kPublishedUtc},
                                                      {u"expires_at"_s, kExpiresUtc}})};
        // An update sends the full set of fields like a creation, not just the changed ones. An
        // empty expiry is left out here as well, so the request says nothing about an expiry that
        // is already stored.
        QTest::newRow("update announcement")
            << OperationsCall([](auto& r) {
                   return settled(r.updateAnnouncement(u"an-1"_s, draft(u"p-1"_s, std::nullopt)));
               })
            << announcement
            << ExpectedRequest{"PATCH", u"/operations/announcements/an-1"_s, scoped,
                               QJsonValue(QJsonObject{{u"property_id"_s, u"p-1"_s},
                                                      {u"title"_s, u"Su kesintisi"_s},
                                                      {u"body"_s, u"Cuma günü su kesilecek."_s},
                                                      {u"category"_s, u"MAINTENANCE"_s},
                                                      {u"is_pinned"_s, true},
                                                      {u"published_at"_s, kPublishedUtc}})};
        // What the method calls a deletion is a DELETE without a body, and its answer is not
        // decoded into a record.
        QTest::newRow("archive announcement")
            << OperationsCall([](auto& r) { return settled(r.deleteAnnouncement(u"an-1"_s)); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"DELETE", u"/operations/announcements/an-1"_s, scoped, kNoBody};
        // Unlike the deletion, restoring returns the announcement, so a complete record has to be
        // answered. The request itself carries no body.
        QTest::newRow("restore announcement")
            << OperationsCall([](auto& r) { return settled(r.restoreAnnouncement(u"an-1"_s)); })
            << announcement
            << ExpectedRequest{"POST", u"/operations/announcements/an-1/restore"_s, scoped,
                               kNoBody};

        QTest::newRow("bank accounts")
            << OperationsCall([](auto& r) { return settled(r.listBankAccounts()); }) << list
            << ExpectedRequest{"GET", u"/operations/bank-accounts"_s, scoped, kNoBody};
        // Inner blanks and the lower-case `tr33` reach the service unchanged; only the ends are
        // trimmed. A description of nothing but blanks becomes an explicit null, unlike the blank
        // note of a request, whose key disappears. The order 0 is added by the repository, since
        // the draft given here has no such member.
        QTest::newRow("create bank account: order 0, no active flag, IBAN ends trimmed only")
            << OperationsCall([](auto& r) {
                   return settled(
                       r.createBankAccount({.accountHolder = u" Marmara Yönetim A.Ş. "_s,
                                            .bankName = u" Ziraat Bankası"_s,
                                            .description = u"   "_s,
                                            .iban = u"  tr33 0006 1005 1978 6457 8413 26 "_s,
                                            .propertyId = std::nullopt}));
               })
            << account
            << ExpectedRequest{
                   "POST", u"/operations/bank-accounts"_s, scoped,
                   QJsonValue(QJsonObject{{u"property_id"_s, kNull},
                                          {u"bank_name"_s, u"Ziraat Bankası"_s},
                                          {u"account_holder"_s, u"Marmara Yönetim A.Ş."_s},
                                          {u"iban"_s, u"tr33 0006 1005 1978 6457 8413 26"_s},
                                          {u"description"_s, kNull},
                                          {u"display_order"_s, 0}})};
        // The update wraps the same account draft and adds the two values that a creation does not
        // take from its caller. Both belong in the body even when the flag is false.
        QTest::newRow("update bank account: given order and active flag")
            << OperationsCall([](auto& r) {
                   return settled(r.updateBankAccount(
                       u"ba-1"_s, {.account = {.accountHolder = u"Lale Sitesi Yönetimi"_s,
                                               .bankName = u"Garanti BBVA"_s,
                                               .description = u" Aidat "_s,
                                               .iban = u"TR330006100519786457841326"_s,
                                               .propertyId = u"p-1"_s},
                                   .displayOrder = 3,
                                   .isActive = false}));
               })
            << account
            << ExpectedRequest{
                   "PATCH", u"/operations/bank-accounts/ba-1"_s, scoped,
                   QJsonValue(QJsonObject{{u"property_id"_s, u"p-1"_s},
                                          {u"bank_name"_s, u"Garanti BBVA"_s},
                                          {u"account_holder"_s, u"Lale Sitesi Yönetimi"_s},
                                          {u"iban"_s, u"TR330006100519786457841326"_s},
                                          {u"description"_s, u"Aidat"_s},
                                          {u"display_order"_s, 3},
                                          {u"is_active"_s, false}})};
        QTest::newRow("deactivate bank account")
            << OperationsCall([](auto& r) { return settled(r.deleteBankAccount(u"ba-1"_s)); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"DELETE", u"/operations/bank-accounts/ba-1"_s, scoped, kNoBody};
        // The answer needs the accounts key, without which the cash book does not decode.
        QTest::newRow("cash book")
            << OperationsCall([](auto& r) { return settled(r.cashbookSummary()); })
            << QJsonValue(cashbook())
            << ExpectedRequest{"GET", u"/operations/cashbook/summary"_s, scoped, kNoBody};
        // An empty object will do, because each figure of the summary is optional.
        QTest::newRow("operations figures")
            << OperationsCall([](auto& r) { return settled(r.summary()); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"GET", u"/operations/summary"_s, scoped, kNoBody};
    }
    void call_sendsItsRequest()
    {
        QFETCH(OperationsCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer is set before the call goes out, under the method and path the row expects.
        m_bench->answer(expected.method, expected.path, answer);

        // Waits until the answer has been handled. The decoded value is not looked at here;
        // answers_decodeIntoModels() does that.
        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void everyCall_namesTheRepositorysOwnCompany()
    {
        m_bench->answer("GET", u"/operations/summary"_s, QJsonObject{});
        // A second repository on the same client but for another company. Its tenant_id can come
        // only from its own scope, as the client is shared with m_repository.
        OperationsRepository other({&m_bench->client(), u"t-bogazici"_s});
        await(other.summary());
        // The outer brackets keep the comma between the template arguments from being read as a
        // separator of macro arguments.
        QCOMPARE(m_bench->service().last().query.first(),
                 (std::pair<QString, QString>(u"tenant_id"_s, u"t-bogazici"_s)));
        QCOMPARE(other.tenantId(), u"t-bogazici"_s);
    }

    // The repository names its own company in the query whatever the client's scope is; the
    // client adds the header of the previewed, else the active company, and none without one.
    void call_namesItsCompanyBesideTheClientsScope_data()
    {
        QTest::addColumn<std::optional<QString>>("previewed");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<ExpectedRequest>("expected");
        const QString path = u"/operations/summary"_s;
        const QueryPairs scoped{{u"tenant_id"_s, u"t-1"_s}};
        // Typed as the column is, because a row value must have exactly the type of its column; a
        // plain std::nullopt would not.
        const std::optional<QString> none;
        // The last two members of ExpectedRequest list headers that must be present and headers
        // that must be absent. With no company chosen the query still names `t-1`, but X-Tenant-ID
        // may not be sent.
        QTest::newRow("no company chosen")
            << none << none << ExpectedRequest{"GET", path, scoped, kNoBody, {}, {"X-Tenant-ID"}};
        QTest::newRow("another active company")
            << none << std::optional(u"t-2"_s)
            << ExpectedRequest{"GET", path, scoped, kNoBody, {{"X-Tenant-ID", "t-2"}}, {}};
        // Three different ids make a mix-up visible: the header must carry `t-3` from the preview,
        // not the active `t-2`, and the query stays at the repository's `t-1`.
        QTest::newRow("previewed company before the active one")
            << std::optional(u"t-3"_s) << std::optional(u"t-2"_s)
            << ExpectedRequest{"GET", path, scoped, kNoBody, {{"X-Tenant-ID", "t-3"}}, {}};
    }
    void call_namesItsCompanyBesideTheClientsScope()
    {
        QFETCH(std::optional<QString>, previewed);
        QFETCH(std::optional<QString>, active);
        QFETCH(ExpectedRequest, expected);
        // The companies are set after init() has built client and repository, so the header has to
        // come from their values at the time of the request.
        m_bench->previewTenant().set(previewed);
        m_bench->activeTenant().set(active);
        m_bench->answer(expected.method, expected.path, QJsonObject{});

        await(m_repository->summary());

        m_bench->verifyOnlyRequest(expected);
    }

    // An id is data, not part of the address: left as it is, the slash would start another path
    // segment and the question mark would begin the query.
    void idWithSlashOrQuestionMark_staysOnePathSegment()
    {
        // The path is given as a pattern with {id}, so the route fits only if the whole id arrives
        // as one segment.
        m_bench->answer("POST", u"/operations/requests/{id}/messages"_s, QJsonObject{});
        await(m_repository->addRequestMessage(u"sr/7?a=b&c"_s, {u"Merhaba"_s, false}));
        // The raw path shows the escapes: `/` as %2F, `?` as %3F, `=` as %3D and `&` as %26.
        QCOMPARE(m_bench->service().last().rawPath,
                 QByteArray("/api/v1/operations/requests/sr%2F7%3Fa%3Db%26c/messages"));
        // Decoded again on the receiving side, the segment gives back the id that was passed in.
        QCOMPARE(m_bench->service().last().params.value(u"id"_s), u"sr/7?a=b&c"_s);
        // Nothing of the id has slipped into the query, which holds the company and no more.
        QCOMPARE(m_bench->service().last().query, (QueryPairs{{u"tenant_id"_s, u"t-1"_s}}));
    }

    void answers_decodeIntoModels()
    {
        // Answered with sr-2 before sr-1, so the check on the first element also shows that the
        // list keeps the order of the service and is not sorted by id.
        m_bench->answer("GET", u"/operations/requests"_s,
                        QJsonArray{serviceRequest(u"sr-2"_s), serviceRequest(u"sr-1"_s)});
        const auto requests = await(m_repository->listRequests());
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).id, u"sr-2"_s);
        QCOMPARE(requests.at(1).referenceNo, u"TLP-2026-0042"_s);

        // The total comes as text and must still read as 1250.40 × 100 = 125040 kuruş.
        m_bench->answer("GET", u"/operations/cashbook/summary"_s,
                        with(cashbook(), u"total_balance"_s, u"1250.40"_s));
        const auto book = await(m_repository->cashbookSummary());
        QCOMPARE(book.totalBalance.kurus(), 125040);
        QCOMPARE(book.accounts.first().id, u"ca-1"_s);
    }

    // Covers the calls whose records fall back to the current time, both as a list and as a single
    // record. Each answer is a fixture record with just that one instant removed.
    void recordWithoutItsMoment_readsTheTimeOfTheRepositorysClock_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<OperationsMomentRead>("read");
        const QJsonObject request = without(serviceRequest(), u"created_at"_s);
        const QJsonObject announcement = without(fixtures::announcement(), u"published_at"_s);
        // then() reduces the future of a whole list to the one instant of interest, which lets
        // reads with different result types share a column.
        QTest::newRow("request list")
            << u"/operations/requests"_s << QJsonValue(QJsonArray{request})
            << OperationsMomentRead([](OperationsRepository& repository) {
                   return repository.listRequests().then(
                       [](const QList<ServiceRequestModel>& read) {
                           return read.first().createdAt;
                       });
               });
        QTest::newRow("request") << u"/operations/requests/sr-1"_s << QJsonValue(request)
                                 << OperationsMomentRead([](OperationsRepository& repository) {
                                        return repository.getRequest(u"sr-1"_s).then(
                                            [](const ServiceRequestModel& read) {
                                                return read.createdAt;
                                            });
                                    });
        QTest::newRow("announcement list")
            << u"/operations/announcements"_s << QJsonValue(QJsonArray{announcement})
            << OperationsMomentRead([](OperationsRepository& repository) {
                   return repository.listAnnouncements(false).then(
                       [](const QList<AnnouncementModel>& read) {
                           return read.first().publishedAt;
                       });
               });
    }
    void recordWithoutItsMoment_readsTheTimeOfTheRepositorysClock()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(OperationsMomentRead, read);
        // The clock is read when the answer is, not when the repository was built.
        QDateTime moment = kNow;
        // The clock captures `moment` by reference, so the later assignment is visible to the
        // repository. The variable is declared before it and therefore outlives it.
        OperationsRepository repository({&m_bench->client(), u"t-1"_s},
                                        [&moment] { return moment; });
        // Moved on by three days after construction: a repository that had stored the time when it
        // was built would return kNow and fail the comparison.
        moment = kNow.addDays(3);
        m_bench->answer("GET", path, answer);
        QCOMPARE(await(read(repository)), kNow.addDays(3));
    }

    // Bodies are raw bytes because one of the cases, an empty body, could not be written as a JSON
    // value.
    void brokenAnswer_failsWhole_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<OperationsCall>("call");
        // Missing messages are allowed, so the first record alone would decode. The second,
        // without its status, must fail the whole list; it is not enough to return the one good
        // request.
        QTest::newRow("a request without messages key is fine but one without status fails")
            << QByteArray("GET") << u"/operations/requests"_s
            << QJsonDocument(QJsonArray{without(serviceRequest(), u"messages"_s),
                                        without(serviceRequest(), u"status"_s)})
                   .toJson()
            << OperationsCall([](auto& r) { return settled(r.listRequests()); });
        // Correct JSON of the wrong shape: an array where the call expects an object.
        QTest::newRow("a list where one request belongs")
            << QByteArray("GET") << u"/operations/requests/sr-1"_s << QByteArray("[]")
            << OperationsCall([](auto& r) { return settled(r.getRequest(u"sr-1"_s)); });
        QTest::newRow("a cash book without accounts")
            << QByteArray("GET") << u"/operations/cashbook/summary"_s
            << QByteArray(R"({"total_balance": 10})")
            << OperationsCall([](auto& r) { return settled(r.cashbookSummary()); });
        // This update returns the stored account, so an empty body is a failure here. The draft is
        // filled by position (holder, bank, description, IBAN, property), and its contents do not
        // matter to the test.
        QTest::newRow("an empty answer to a bank account update")
            << QByteArray("PATCH") << u"/operations/bank-accounts/ba-1"_s << QByteArray()
            << OperationsCall([](auto& r) {
                   return settled(r.updateBankAccount(
                       u"ba-1"_s, {{u"a"_s, u"b"_s, {}, u"TR"_s, {}}, 0, true}));
               });
    }
    void brokenAnswer_failsWhole()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(OperationsCall, call);
        m_bench->answerRaw(method, path, body);
        // The error type is part of the check: an unusable answer must surface as a DecodeError,
        // not as an empty or partial result.
        awaitFailure<DecodeError>(call(*m_repository));
    }

    // Neither an empty 204 nor a 201 with the plain text `created` is JSON, yet both calls must
    // succeed. They are the counterpart to brokenAnswer_failsWhole(): only calls that return data
    // depend on the body.
    void callsWithoutResult_doNotReadTheAnswer()
    {
        m_bench->answerRaw("DELETE", u"/operations/announcements/an-1"_s, QByteArray(), 204,
                           "text/plain");
        await(m_repository->deleteAnnouncement(u"an-1"_s));
        m_bench->answerRaw("POST", u"/operations/requests/sr-1/messages"_s, "created", 201,
                           "text/plain");
        await(m_repository->addRequestMessage(u"sr-1"_s, {u"Tamam"_s, false}));
    }
};

// Here too the .moc include has to follow the class, since Q_OBJECT is used in a .cpp.
VELMORA_GUILESS_TEST(TestOperationsRepository)
#include "tst_operations_repository.moc"
