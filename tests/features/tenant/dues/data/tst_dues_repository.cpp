/*
 * Drives a DuesRepository against canned HTTP answers and checks both directions: the method,
 * path, query and body a call sends, and the models, bytes or errors it makes of the answer. The
 * table-driven tests keep the call itself as a std::function in a row; the test body registers an
 * answer for a method and path, awaits the call, then inspects the result or the recorded request.
 * Drafts and their expected JSON bodies come from paired helpers, so a change to one needs the
 * matching change in the other. A new fixture and repository are built before every row, so
 * answers and recorded requests don't carry over.
 */
#include "await.h"
#include "dues_fixtures.h"
#include "features/tenant/dues/data/dues_repository.h"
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

using DuesCall = std::function<QFuture<void>(DuesRepository&)>;
using DocumentCall = std::function<QFuture<SecureDocumentData>(DuesRepository&)>;
// A read of one record's instant that the answer left out.
using DuesMomentRead = std::function<QFuture<QDateTime>(DuesRepository&)>;
// QTest keeps table cells as QVariant, so the function aliases must be known to the meta-type
// system before addColumn and QFETCH use them. The macro has to stand outside any namespace, which
// is why the aliases are not in the anonymous one below.
Q_DECLARE_METATYPE(DuesCall)
Q_DECLARE_METATYPE(DocumentCall)
Q_DECLARE_METATYPE(DuesMomentRead)

namespace {

using namespace velmora::test_values;

// The whole query of a call that adds no parameters of its own. The id must stay the one init()
// gives the repository.
const QueryPairs kScoped{{u"tenant_id"_s, u"t-1"_s}};
// Expected for the paths under /finance, where neither reviews nor downloads carry the company in
// the query.
const QueryPairs kNoQuery;

// Local midnight of 1 April 2026 three hours ahead of UTC, and of the day after 30 April.
const QDateTime kAprilStart(QDate(2026, 4, 1), QTime(0, 0), QTimeZone(3 * 3600));
// With the fixed offset the expected query doesn't depend on the machine's time zone: midnight of
// 1 May at +3 is 21:00 UTC on 30 April.
const QDateTime kAprilEnd(QDate(2026, 5, 1), QTime(0, 0), QTimeZone(3 * 3600));

// A run of the November dues over a block, with a due date and two units set by hand.
ChargeRunDraft blockRun()
{
    ChargeRunDraft draft;
    draft.propertyId = u"p-lale"_s;
    // The outer spaces are deliberate. blockRunBody() holds the title without them, so the
    // comparison fails if the repository stops trimming.
    draft.title = u"  Kasım 2026 aidatı "_s;
    draft.chargeType = u"PERIODIC_DUE"_s;
    draft.basis = u"CUSTOM"_s;
    draft.audience = u"ALL_UNITS"_s;
    // Amounts are given in kurus, a hundredth of a lira: 1250000 here is "12500.00" in the body.
    draft.amount = lira(1250000);
    draft.periodYear = 2026;
    draft.periodMonth = 11;
    draft.blockId = u"b-lale-a"_s;
    // Midnight of 10 November at +3 becomes 2026-11-09T21:00:00.000Z in the body, so the calendar
    // day moves back by one.
    draft.dueAt = QDateTime(QDate(2026, 11, 10), QTime(0, 0), QTimeZone(3 * 3600));
    // Unit 7 stands before unit 2 on purpose. JSON arrays are ordered, so a body that sorted the
    // overrides by unit would no longer equal the expected one.
    draft.overrides = {{u"u-lale-a-7"_s, lira(10000)}, {u"u-lale-a-2"_s, lira(125050)}};
    return draft;
}

// The wire form of blockRun(), written out literally rather than computed from the draft, so that
// a conversion error can't show up on both sides and cancel out.
QJsonObject blockRunBody()
{
    return {
        {u"property_id"_s, u"p-lale"_s},
        {u"title"_s, u"Kasım 2026 aidatı"_s},
        {u"charge_type"_s, u"PERIODIC_DUE"_s},
        {u"basis"_s, u"CUSTOM"_s},
        {u"audience"_s, u"ALL_UNITS"_s},
        {u"amount"_s, u"12500.00"_s},
        {u"period_year"_s, 2026},
        {u"period_month"_s, 11},
        {u"block_id"_s, u"b-lale-a"_s},
        {u"due_at"_s, u"2026-11-09T21:00:00.000Z"_s},
        {u"overrides"_s,
         QJsonArray{QJsonObject{{u"unit_id"_s, u"u-lale-a-7"_s}, {u"amount"_s, u"100.00"_s}},
                    QJsonObject{{u"unit_id"_s, u"u-lale-a-2"_s}, {u"amount"_s, u"1250.50"_s}}}}};
}

// The same run over one unit, without a due date or amounts set by hand.
ChargeRunDraft unitRun()
{
    // Property, title, charge type, audience and period are inherited, so editing blockRun()
    // changes this draft as well.
    ChargeRunDraft draft = blockRun();
    draft.basis = u"TOTAL_BY_EQUAL"_s;
    draft.amount = lira(125000);
    // The run is aimed at one unit instead of a block: the block is unset before the unit is set,
    // and the body then has unit_id and no block_id.
    draft.blockId.reset();
    draft.unitId = u"u-lale-a-5"_s;
    draft.dueAt.reset();
    draft.overrides.clear();
    return draft;
}

QJsonObject unitRunBody()
{
    // Derived from blockRunBody() in the same steps as unitRun() from blockRun(), which keeps the
    // two pairs parallel.
    QJsonObject body = blockRunBody();
    // The keys are taken out, not set to null: a field that is unset or empty in the draft is
    // expected to be absent from the body.
    for (const auto* key : {"block_id", "due_at", "overrides"})
        body.remove(QLatin1String(key));
    // Inserting under an existing key replaces its value, so basis and amount are overwritten here
    // while unit_id below is new.
    body.insert(u"basis"_s, u"TOTAL_BY_EQUAL"_s);
    body.insert(u"amount"_s, u"1250.00"_s);
    body.insert(u"unit_id"_s, u"u-lale-a-5"_s);
    return body;
}

// A bank transfer with all optional fields filled. The reference and the note carry outer spaces
// and a newline to exercise trimming, and the idempotency key is a fixed text so that the expected
// body can be a literal.
CollectionInput collection()
{
    return {.unitId = u"u-lale-b-4"_s,
            .amount = lira(510000),
            .method = u"BANK_TRANSFER_FAST"_s,
            .occurredOn = QDate(2026, 12, 14),
            .bankReference = u"  FAST-2026-88412 "_s,
            .note = u" Ekim ve kasım aidatı\n"_s,
            .cashAccountId = u"ca-103"_s,
            .idempotencyKey = u"collection-u-lale-b-4-1797259500000000"_s};
}

} // namespace

// Holds the fixture and the repository under test; slots ending in _data fill the table for the
// slot of the same name, which QTest then runs once per row.
class TestDuesRepository : public QObject {
    Q_OBJECT

private:
    // Declared before the repository, which is given a pointer to this fixture's client. Members
    // are destroyed in reverse order, so the client outlives its user here too.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<DuesRepository> m_repository;

private slots:
    // QTest calls this before every test function and again for every row of a table, so a row
    // can't see the answers or requests of the one before it.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository = std::make_unique<DuesRepository>(CompanyScope{&m_bench->client(), u"t-1"_s});
    }
    void cleanup()
    {
        // The repository goes first because its CompanyScope points at the client that the fixture
        // owns.
        m_repository.reset();
        m_bench.reset();
    }

    // A row pairs a call with an answer it can decode and the exact request it should produce. The
    // answer's content isn't checked here, but it has to be valid, because a broken one would make
    // the call fail.
    void call_sendsItsRequest_data()
    {
        QTest::addColumn<DuesCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // An empty array is a valid answer for the list calls, so their rows need no records.
        const QJsonValue list = QJsonArray{};
        // Takes the pairs by value and puts the company in front, giving for example tenant_id=t-1
        // followed by limit=200.
        const auto scopedWith = [](QueryPairs own) {
            own.prepend({u"tenant_id"_s, u"t-1"_s});
            return own;
        };

        // The calls return futures of different models. settled() turns them into a QFuture<void>,
        // which lets all of them share one column type.
        QTest::newRow("summary") << DuesCall([](auto& r) { return settled(r.summary()); })
                                 << QJsonValue(duesSummary())
                                 << ExpectedRequest{"GET", u"/dues/summary"_s, kScoped, kNoBody};
        QTest::newRow("balances of debtors")
            << DuesCall([](auto& r) { return settled(r.listBalances(true)); }) << list
            << ExpectedRequest{
                   "GET", u"/dues/balances"_s,
                   scopedWith({{u"only_debtors"_s, u"true"_s}, {u"only_overdue"_s, u"false"_s}}),
                   kNoBody};
        // The flag is sent as "false" rather than left out, and only_overdue goes along as "false"
        // in both rows.
        QTest::newRow("balances of every unit")
            << DuesCall([](auto& r) { return settled(r.listBalances(false)); }) << list
            << ExpectedRequest{
                   "GET", u"/dues/balances"_s,
                   scopedWith({{u"only_debtors"_s, u"false"_s}, {u"only_overdue"_s, u"false"_s}}),
                   kNoBody};

        // The limit of 200 comes from the repository's side, since the call passes nothing.
        QTest::newRow("charge runs without a filter: the company and the limit only")
            << DuesCall([](auto& r) { return settled(r.listChargeRuns()); }) << list
            << ExpectedRequest{"GET", u"/dues/charge-runs"_s, scopedWith({{u"limit"_s, u"200"_s}}),
                               kNoBody};
        QTest::newRow("charge runs of a block within April, the range in UTC")
            << DuesCall([](auto& r) {
                   // The filter is filled by position: property, block, start, end. The start,
                   // midnight of 1 April at +3, is expected as 21:00 UTC on 31 March.
                   return settled(
                       r.listChargeRuns({u"p-lale"_s, u"b-lale-a"_s, kAprilStart, kAprilEnd}));
               })
            << list
            << ExpectedRequest{"GET", u"/dues/charge-runs"_s,
                               scopedWith({{u"property_id"_s, u"p-lale"_s},
                                           {u"block_id"_s, u"b-lale-a"_s},
                                           {u"limit"_s, u"200"_s},
                                           {u"starts_at"_s, u"2026-03-31T21:00:00.000Z"_s},
                                           {u"ends_at"_s, u"2026-04-30T21:00:00.000Z"_s}}),
                               kNoBody};
        QTest::newRow("charge runs from a day on")
            << DuesCall([](auto& r) {
                   // Only the start is set. Property, block and end must then be missing from the
                   // query, not sent as empty values.
                   ChargeRunFilter filter;
                   filter.startsAt = kAprilStart;
                   return settled(r.listChargeRuns(filter));
               })
            << list
            << ExpectedRequest{"GET", u"/dues/charge-runs"_s,
                               scopedWith({{u"limit"_s, u"200"_s},
                                           {u"starts_at"_s, u"2026-03-31T21:00:00.000Z"_s}}),
                               kNoBody};
        QTest::newRow("preview: trimmed title, two overrides in the order entered, two decimals")
            << DuesCall([](auto& r) { return settled(r.previewChargeRun(blockRun())); })
            << QJsonValue(chargeRunPreview())
            << ExpectedRequest{"POST", u"/dues/charge-runs/preview"_s, kScoped,
                               QJsonValue(blockRunBody())};
        QTest::newRow("preview of a unit: no block, due date or overrides")
            << DuesCall([](auto& r) { return settled(r.previewChargeRun(unitRun())); })
            << QJsonValue(chargeRunPreview())
            << ExpectedRequest{"POST", u"/dues/charge-runs/preview"_s, kScoped,
                               QJsonValue(unitRunBody())};
        // Applying must send what was previewed, so both rows compare with blockRunBody(); only
        // the path and the kind of answer differ.
        QTest::newRow("apply: the same body")
            << DuesCall([](auto& r) { return settled(r.applyChargeRun(blockRun())); })
            << QJsonValue(chargeBatch())
            << ExpectedRequest{"POST", u"/dues/charge-runs"_s, kScoped, QJsonValue(blockRunBody())};
        QTest::newRow("run details")
            << DuesCall([](auto& r) { return settled(r.chargeRunDetails(u"cr-7"_s)); })
            << QJsonValue(QJsonObject{{u"lines"_s, QJsonArray{}}})
            << ExpectedRequest{"GET", u"/dues/charge-runs/cr-7/details"_s, kScoped, kNoBody};
        // The optional second argument narrows the details to a block and travels in the query,
        // while the run's id is part of the path.
        QTest::newRow("run details of a block")
            << DuesCall(
                   [](auto& r) { return settled(r.chargeRunDetails(u"cr-7"_s, u"b-lale-b"_s)); })
            << QJsonValue(QJsonObject{{u"lines"_s, QJsonArray{}}})
            << ExpectedRequest{"GET", u"/dues/charge-runs/cr-7/details"_s,
                               scopedWith({{u"block_id"_s, u"b-lale-b"_s}}), kNoBody};
        QTest::newRow("reverse with a trimmed reason")
            << DuesCall([](auto& r) {
                   return settled(r.reverseChargeRun(u"cr-7"_s, u"  Tutar hatalı girildi. "_s));
               })
            << QJsonValue(chargeBatch())
            << ExpectedRequest{"POST", u"/dues/charge-runs/cr-7/reverse"_s, kScoped,
                               QJsonValue(QJsonObject{{u"reason"_s, u"Tutar hatalı girildi."_s}})};
        QTest::newRow("unit statement")
            << DuesCall([](auto& r) { return settled(r.unitStatement(u"u-lale-b-4"_s)); })
            << QJsonValue(unitStatement())
            << ExpectedRequest{"GET", u"/dues/units/u-lale-b-4/statement"_s, kScoped, kNoBody};

        // The day of the collection is a plain QDate and stays 2026-12-14. It isn't shifted to UTC
        // as a run's due date is, which would name the day before.
        QTest::newRow("collection: texts trimmed, the day as given, the caller's key")
            << DuesCall([](auto& r) { return settled(r.recordCollection(collection())); })
            << QJsonValue(collectionResult())
            << ExpectedRequest{
                   "POST", u"/dues/collections"_s, kScoped,
                   QJsonValue(QJsonObject{
                       {u"unit_id"_s, u"u-lale-b-4"_s},
                       {u"amount"_s, u"5100.00"_s},
                       {u"method"_s, u"BANK_TRANSFER_FAST"_s},
                       {u"occurred_on"_s, u"2026-12-14"_s},
                       {u"bank_reference"_s, u"FAST-2026-88412"_s},
                       {u"note"_s, u"Ekim ve kasım aidatı"_s},
                       {u"cash_account_id"_s, u"ca-103"_s},
                       {u"idempotency_key"_s, u"collection-u-lale-b-4-1797259500000000"_s}})};
        QTest::newRow("collection without reference, note or cash account")
            << DuesCall([](auto& r) {
                   // Three ways of having no value are covered: a reference of spaces that trims
                   // to nothing, an empty note and an unset account. All three keys must be
                   // missing from the body, while the idempotency key stays. 85050 kurus is sent
                   // as "850.50".
                   CollectionInput cash = collection();
                   cash.method = u"CASH"_s;
                   cash.amount = lira(85050);
                   cash.bankReference = u"   "_s;
                   cash.note.clear();
                   cash.cashAccountId.reset();
                   return settled(r.recordCollection(cash));
               })
            << QJsonValue(collectionResult())
            << ExpectedRequest{
                   "POST", u"/dues/collections"_s, kScoped,
                   QJsonValue(QJsonObject{
                       {u"unit_id"_s, u"u-lale-b-4"_s},
                       {u"amount"_s, u"850.50"_s},
                       {u"method"_s, u"CASH"_s},
                       {u"occurred_on"_s, u"2026-12-14"_s},
                       {u"idempotency_key"_s, u"collection-u-lale-b-4-1797259500000000"_s}})};

        // Even without a filter the query asks for declared payments only, with pending_only as
        // "false" and a limit of 100.
        QTest::newRow("payments without a filter")
            << DuesCall([](auto& r) { return settled(r.listPayments()); }) << list
            << ExpectedRequest{"GET", u"/dues/payments"_s,
                               scopedWith({{u"only_declared"_s, u"true"_s},
                                           {u"pending_only"_s, u"false"_s},
                                           {u"limit"_s, u"100"_s}}),
                               kNoBody};
        QTest::newRow("payments with a blank search send none")
            << DuesCall([](auto& r) {
                   // The filter's positions are pending only, search, status. The search is blank
                   // after trimming and the status empty, so neither parameter may appear.
                   return settled(r.listPayments({true, u"   "_s, {}}));
               })
            << list
            << ExpectedRequest{"GET", u"/dues/payments"_s,
                               scopedWith({{u"only_declared"_s, u"true"_s},
                                           {u"pending_only"_s, u"true"_s},
                                           {u"limit"_s, u"100"_s}}),
                               kNoBody};
        QTest::newRow("payments in a status with a trimmed search")
            << DuesCall([](auto& r) {
                   // Status and search are added to the three parameters that are always expected
                   // for this path; the search goes out as "Demir".
                   return settled(r.listPayments({false, u" Demir "_s, u"REJECTED"_s}));
               })
            << list
            << ExpectedRequest{"GET", u"/dues/payments"_s,
                               scopedWith({{u"status"_s, u"REJECTED"_s},
                                           {u"search"_s, u"Demir"_s},
                                           {u"only_declared"_s, u"true"_s},
                                           {u"pending_only"_s, u"false"_s},
                                           {u"limit"_s, u"100"_s}}),
                               kNoBody};
        // Here only_declared is the sole parameter next to the company: no limit and no
        // pending_only.
        QTest::newRow("declarations summary")
            << DuesCall([](auto& r) { return settled(r.paymentDeclarationsSummary()); })
            << QJsonValue(declarationSummary())
            << ExpectedRequest{"GET", u"/dues/payments/summary"_s,
                               scopedWith({{u"only_declared"_s, u"true"_s}}), kNoBody};
        QTest::newRow("payment detail")
            << DuesCall([](auto& r) { return settled(r.getPaymentDetail(u"pay-1"_s)); })
            << QJsonValue(paymentDetail())
            << ExpectedRequest{"GET", u"/dues/payments/pay-1"_s, kScoped, kNoBody};

        // Reviews go to /finance, and the expected query is empty, unlike the /dues rows above.
        // The empty object is enough as an answer because this call doesn't decode one.
        QTest::newRow("approving a payment sends only approve, and no query")
            << DuesCall([](auto& r) {
                   return settled(r.reviewPayment(u"pay-1"_s, {true, std::nullopt}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/finance/payments/pay-1/review"_s, kNoQuery,
                               QJsonValue(QJsonObject{{u"approve"_s, true}})};
        QTest::newRow("rejecting with a reason of spaces sends no reason")
            << DuesCall([](auto& r) {
                   // A reason that is blank after trimming counts as none, so the rejection is
                   // sent with approve alone rather than with an empty text.
                   return settled(r.reviewPayment(u"pay-1"_s, {false, u"   "_s}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/finance/payments/pay-1/review"_s, kNoQuery,
                               QJsonValue(QJsonObject{{u"approve"_s, false}})};
        QTest::newRow("rejecting with a trimmed reason")
            << DuesCall([](auto& r) {
                   return settled(r.reviewPayment(u"pay-1"_s, {false, u" Dekont okunmuyor. "_s}));
               })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{
                   "POST", u"/finance/payments/pay-1/review"_s, kNoQuery,
                   QJsonValue(QJsonObject{{u"approve"_s, false},
                                          {u"rejection_reason"_s, u"Dekont okunmuyor."_s}})};
        // Takes the payment's id and then the request's id, in the order they have in the path.
        // Unlike the payment review, this call decodes its answer, so the row must supply a
        // complete edit request.
        QTest::newRow("edit request review")
            << DuesCall([](auto& r) {
                   return settled(r.reviewEditRequest(u"pay-1"_s, u"er-1"_s, {true, {}}));
               })
            << QJsonValue(editRequest())
            << ExpectedRequest{"POST", u"/finance/payments/pay-1/edit-requests/er-1/review"_s,
                               kNoQuery, QJsonValue(QJsonObject{{u"approve"_s, true}})};
    }
    void call_sendsItsRequest()
    {
        QFETCH(DuesCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer has to be registered before the call starts, under the method and path the
        // row expects.
        m_bench->answer(expected.method, expected.path, answer);

        await(call(*m_repository));

        // Checked only after the call has finished, when the request is certain to have been
        // recorded.
        m_bench->verifyOnlyRequest(expected);
    }

    void everyCall_namesTheRepositorysOwnCompany()
    {
        // The active company is set to a third id, different from both repositories, so the
        // assertions can tell which source a value came from.
        m_bench->activeTenant().set(u"t-2"_s);
        m_bench->answer("GET", u"/dues/summary"_s, duesSummary());
        DuesRepository other({&m_bench->client(), u"t-bogazici"_s});
        await(other.summary());
        // The query's company comes from the scope the repository was built with, and it must be
        // the first pair. The header checked next follows the active company instead, so the two
        // may differ within one request.
        QCOMPARE(m_bench->service().last().query.first(),
                 (std::pair<QString, QString>(u"tenant_id"_s, u"t-bogazici"_s)));
        QCOMPARE(m_bench->service().last().header("X-Tenant-ID"), QByteArray("t-2"));
        QCOMPARE(other.tenantId(), u"t-bogazici"_s);
    }

    void answers_decodeIntoModels()
    {
        m_bench->answer("GET", u"/dues/summary"_s, duesSummary());
        const auto summary = await(m_repository->summary());
        QCOMPARE(summary.unitCount, 53);
        QCOMPARE(summary.totalReceivable.kurus(), 6702650);
        QCOMPARE(summary.pendingPaymentCount, 3);

        // A copy of the standard balance with another unit and amount, which makes the two records
        // distinguishable and proves that the order of the answer is kept.
        QJsonObject second = unitBalance();
        second.insert(u"unit_id"_s, u"u-gul-6"_s);
        second.insert(u"balance"_s, 2550);
        m_bench->answer("GET", u"/dues/balances"_s, QJsonArray{unitBalance(), second});
        const auto balances = await(m_repository->listBalances(true));
        QCOMPARE(balances.size(), 2);
        QCOMPARE(balances.at(0).unitId, u"u-lale-b-4"_s);
        // The answer holds 2550 as a JSON number in lira; in kurus that is 255000.
        QCOMPARE(balances.at(1).balance.kurus(), 255000);
    }

    void recordWithoutItsMoment_readsTheTimeOfTheRepositorysClock_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<DuesMomentRead>("read");
        // The key is removed from an otherwise complete record, so the fallback to the clock is
        // the only thing that differs from a normal answer.
        QTest::newRow("charge runs")
            << u"/dues/charge-runs"_s
            << QJsonValue(QJsonArray{without(chargeBatch(), u"posted_at"_s)})
            << DuesMomentRead([](DuesRepository& repository) {
                   // The continuation picks the instant out of the first record. The answer must
                   // contain at least one, since first() may not be called on an empty list.
                   return repository.listChargeRuns().then(
                       [](const QList<ChargeBatchModel>& read) { return read.first().postedAt; });
               });
        QTest::newRow("declared payments")
            << u"/dues/payments"_s << QJsonValue(QJsonArray{without(paymentReview(), u"paid_at"_s)})
            << DuesMomentRead([](DuesRepository& repository) {
                   return repository.listPayments().then(
                       [](const QList<PaymentReviewModel>& read) { return read.first().paidAt; });
               });
    }
    void recordWithoutItsMoment_readsTheTimeOfTheRepositorysClock()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(DuesMomentRead, read);
        // The clock is read when the answer is, not when the repository was built.
        QDateTime moment = kNow;
        // The clock captures the variable by reference, so the assignment below changes what it
        // returns. The variable is declared before the repository and therefore outlives it.
        DuesRepository repository({&m_bench->client(), u"t-1"_s}, [&moment] { return moment; });
        moment = kNow.addDays(3);
        m_bench->answer("GET", path, answer);
        // Three days separate the two possible readings: a clock read during construction would
        // have given kNow and failed here.
        QCOMPARE(await(read(repository)), kNow.addDays(3));
    }

    void brokenAnswer_failsWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<DuesCall>("call");
        // A good record precedes the broken one. Skipping the bad entry would yield a list of one,
        // but the call has to fail instead, so that a caller never takes a partial list for a full
        // one.
        QTest::newRow("a balance without its unit fails the list")
            << u"/dues/balances"_s
            << QJsonDocument(QJsonArray{unitBalance(), without(unitBalance(), u"unit_id"_s)})
                   .toJson()
            << DuesCall([](auto& r) { return settled(r.listBalances(true)); });
        QTest::newRow("an object where the balances belong")
            << u"/dues/balances"_s << QJsonDocument(unitBalance()).toJson()
            << DuesCall([](auto& r) { return settled(r.listBalances(false)); });
        QTest::newRow("a list where the summary belongs")
            << u"/dues/summary"_s << QByteArray("[]")
            << DuesCall([](auto& r) { return settled(r.summary()); });
        QTest::newRow("a statement without lines")
            << u"/dues/units/u-1/statement"_s
            << QJsonDocument(without(unitStatement(), u"lines"_s)).toJson()
            << DuesCall([](auto& r) { return settled(r.unitStatement(u"u-1"_s)); });
        QTest::newRow("a preview without its unit count")
            << u"/dues/charge-runs/preview"_s
            << QJsonDocument(without(chargeRunPreview(), u"unit_count"_s)).toJson()
            << DuesCall([](auto& r) { return settled(r.previewChargeRun(unitRun())); });
        QTest::newRow("one broken payment fails the list")
            << u"/dues/payments"_s
            << QJsonDocument(QJsonArray{paymentReview(), without(paymentReview(), u"method"_s)})
                   .toJson()
            << DuesCall([](auto& r) { return settled(r.listPayments()); });
        QTest::newRow("run details as a list")
            << u"/dues/charge-runs/cr-1/details"_s << QByteArray("[]")
            << DuesCall([](auto& r) { return settled(r.chargeRunDetails(u"cr-1"_s)); });
        QTest::newRow("an edit request review without the request")
            << u"/finance/payments/pay-1/edit-requests/er-1/review"_s << QByteArray("{}")
            << DuesCall([](auto& r) {
                   return settled(r.reviewEditRequest(u"pay-1"_s, u"er-1"_s, {false, {}}));
               });
        // No bytes at all is not a JSON document, so this must fail like a wrong shape and not
        // produce a summary of zeros.
        QTest::newRow("an empty summary answer")
            << u"/dues/summary"_s << QByteArray()
            << DuesCall([](auto& r) { return settled(r.summary()); });
    }
    void brokenAnswer_failsWhole()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(DuesCall, call);
        // The method is derived from the end of the path, with || binding tighter than the
        // conditional. A new row whose POST path ends otherwise, such as /dues/collections, would
        // get its answer registered under GET, so extend the condition with it.
        const QByteArray method =
            path.endsWith(u"/preview") || path.endsWith(u"/review") ? "POST" : "GET";
        m_bench->answerRaw(method, path, body);
        // The type matters as well: the answers arrive normally, so the failure has to be a
        // DecodeError and not an HttpError.
        awaitFailure<DecodeError>(call(*m_repository));
    }

    void download_keepsTheBytesAndTheMediaType_data()
    {
        QTest::addColumn<DocumentCall>("download");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType"); // empty: no header
        QTest::addColumn<QString>("expectedType");
        // Shared by the first two rows, which differ only in the content type the service sends.
        const DocumentCall receipt = [](DuesRepository& r) { return r.receipt(u"pay-1"_s); };
        // Parameters after the semicolon are dropped, so only application/pdf is expected to
        // remain.
        QTest::newRow("receipt with a character set")
            << receipt << u"/finance/payments/pay-1/receipt/file"_s
            << QByteArray("application/pdf; charset=binary") << u"application/pdf"_s;
        // With no header to go by, the repository is expected to fall back to
        // application/octet-stream.
        QTest::newRow("receipt without a content type")
            << receipt << u"/finance/payments/pay-1/receipt/file"_s << QByteArray()
            << u"application/octet-stream"_s;
        QTest::newRow("receipt by id")
            << DocumentCall([](auto& r) { return r.receiptById(u"pay-1"_s, u"rc-2"_s); })
            << u"/finance/payments/pay-1/receipts/rc-2/file"_s << QByteArray("image/png")
            << u"image/png"_s;
        QTest::newRow("archived version's file") << DocumentCall([](auto& r) {
            return r.archiveMedia(u"pay-1"_s, u"av-1"_s, u"am-1"_s);
        }) << u"/finance/payments/pay-1/archives/av-1/media/am-1/file"_s
                                                 << QByteArray("image/jpeg;q=1") << u"image/jpeg"_s;
        QTest::newRow("edit request's file") << DocumentCall([](auto& r) {
            return r.editRequestMedia(u"pay-1"_s, u"er-1"_s, u"em-1"_s);
        }) << u"/finance/payments/pay-1/edit-requests/er-1/media/em-1/file"_s
                                             << QByteArray("application/pdf")
                                             << u"application/pdf"_s;
    }
    void download_keepsTheBytesAndTheMediaType()
    {
        QFETCH(DocumentCall, download);
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expectedType);
        // The length is explicit because the data contains a zero byte, where a constructor
        // without a length would stop. The 19 bytes are the 18 written ones and the literal's own
        // terminating zero. The 0xff byte is not valid UTF-8, so a detour through text would alter
        // the data.
        const QByteArray bytes("%PDF-1.4\n\x00\xff binary", 19);
        m_bench->answerRaw("GET", path, bytes, 200, contentType);

        const SecureDocumentData document = await(download(*m_repository));

        QCOMPARE(document.bytes, bytes);
        QCOMPARE(document.contentType, expectedType);
        // Downloads go to /finance as well, so no company is expected in the query.
        m_bench->verifyOnlyRequest({"GET", path, kNoQuery, kNoBody});
    }

    void idsWithSlashOrQuestionMark_stayOnePathSegment()
    {
        // The braces stand for one path segment of any content. An unescaped slash in the id would
        // make two segments, and the question mark would start a query.
        m_bench->answer("GET", u"/dues/units/{unit}/statement"_s, unitStatement());
        await(m_repository->unitStatement(u"u/7?a=b"_s));
        // The raw path is compared because decoding would hide the escapes: / becomes %2F, ?
        // becomes %3F and = becomes %3D.
        QCOMPARE(m_bench->service().last().rawPath,
                 QByteArray("/api/v1/dues/units/u%2F7%3Fa%3Db/statement"));
        m_bench->answer("POST", u"/finance/payments/{payment}/review"_s, QJsonObject{});
        // Unescaped, the # would begin a fragment and cut off the rest of the path, /review
        // included.
        await(m_repository->reviewPayment(u"pay#1"_s, {true, {}}));
        QCOMPARE(m_bench->service().last().rawPath,
                 QByteArray("/api/v1/finance/payments/pay%231/review"));
    }

    void records_decodeFromTheirAnswers()
    {
        m_bench->answer("GET", u"/dues/units/u-lale-b-4/statement"_s, unitStatement());
        const auto statement = await(m_repository->unitStatement(u"u-lale-b-4"_s));
        QCOMPARE(statement.lines.size(), 2);
        QCOMPARE(statement.balance, lira(170000));

        m_bench->answer("POST", u"/dues/charge-runs/preview"_s, chargeRunPreview());
        const auto preview = await(m_repository->previewChargeRun(blockRun()));
        QCOMPARE(preview.unitCount, 2);
        // The lines keep the order of the answer; unit 2 is second here, as it is in the overrides
        // of blockRun().
        QCOMPARE(preview.lines.at(1).unitId, u"u-lale-a-2"_s);

        // The line has nothing but a unit number and the object has an extra key. Both must be
        // accepted, so the decoder may not insist on the other line fields or reject unknown keys.
        const QJsonObject details{{u"run"_s, chargeBatch()},
                                  {u"lines"_s, QJsonArray{QJsonObject{{u"unit_number"_s, u"1"_s}}}},
                                  {u"extra"_s, 7}};
        m_bench->answer("GET", u"/dues/charge-runs/cr-1/details"_s, details);
        const ChargeRunDetails read = await(m_repository->chargeRunDetails(u"cr-1"_s));
        QCOMPARE(read.lines.size(), 1);
        QCOMPARE(read.lines.first().unitNumber, u"1"_s);

        m_bench->answer("GET", u"/dues/payments/pay-1"_s, paymentDetail());
        const auto detail = await(m_repository->getPaymentDetail(u"pay-1"_s));
        QCOMPARE(detail.editRequests.size(), 2);
        QCOMPARE(detail.unitLabel, u"A Blok / 5"_s);

        // Two payments with different ids, so that the second check below can't pass on a repeated
        // first record.
        m_bench->answer("GET", u"/dues/payments"_s,
                        QJsonArray{paymentReview(), paymentReview(u"pay-2"_s)});
        const auto payments = await(m_repository->listPayments());
        QCOMPARE(payments.size(), 2);
        QCOMPARE(payments.at(1).id, u"pay-2"_s);

        m_bench->answer("POST", u"/dues/collections"_s, collectionResult());
        QCOMPARE(await(m_repository->recordCollection(collection())).paymentId, u"col-1"_s);
    }

    void review_doesNotReadTheAnswer()
    {
        // An empty body with status 204 and a text type would fail any JSON decoding, as the empty
        // summary does above. The call must still succeed, because the status alone tells its
        // outcome.
        m_bench->answerRaw("POST", u"/finance/payments/pay-1/review"_s, QByteArray(), 204,
                           "text/plain");
        await(m_repository->reviewPayment(u"pay-1"_s, {true, {}}));
    }

    void collectionKey_namesTheUnitAndTheMoment()
    {
        // With a given moment the key is fully determined: the prefix, the unit and the
        // microseconds since the epoch. Repeating a call with the same arguments gives the same
        // key.
        QCOMPARE(
            collectionIdempotencyKey(u"u-lale-b-4"_s, std::chrono::microseconds(1797259500123456)),
            u"collection-u-lale-b-4-1797259500123456"_s);
        // Taken before the key is made, so the time inside the key can't be earlier as long as the
        // system clock isn't set back in between.
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        const QString key = collectionIdempotencyKey(u"u-1"_s);
        QVERIFY(key.startsWith(u"collection-u-1-"_s));
        // The prefix "collection-u-1-" is 15 characters long, so the rest is the number.
        // toLongLong() returns 0 for text that isn't entirely a number, which also fails the
        // comparison.
        QVERIFY(key.mid(15).toLongLong() >= sinceEpoch.count());
    }

    void failedRequest_reachesTheCaller()
    {
        m_bench->answer("GET", u"/dues/summary"_s,
                        QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 403);
        // The refusal has to surface as an HttpError that keeps its status. The JSON body must not
        // be decoded as a summary, which would report a DecodeError instead.
        QCOMPARE(awaitFailure<HttpError>(m_repository->summary()).status(), 403);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included after it;
// without that include its meta-object code would be missing at link time.
VELMORA_GUILESS_TEST(TestDuesRepository)
#include "tst_dues_repository.moc"
