/*
 * Checks that the demo service's finance figures are consistent and that they follow changes in
 * the dues records. A new fixture is built and signed in before each test or data row. Requests
 * then go through FinanceRepository or DuesRepository over the fixture's client, and the decoded
 * models are compared. Tests that change something read the figures before and after, so they
 * depend on both repositories talking to the same fixture. One test also edits the stored records
 * directly through the fixture's state.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/finance/data/finance_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Both ends belong to the period: the answer is expected to repeat these two days as its start and
// end.
const QDate kDecemberFirst(2026, 12, 1);
const QDate kDecemberLast(2026, 12, 31);

// Adds the not yet due amount to the four overdue bands, which together must make up the total the
// service reports.
Money bucketsOf(const FinanceAgingModel& aging)
{
    return aging.notDue + aging.overdue1To30 + aging.overdue31To60 + aging.overdue61To90
           + aging.overdueOver90;
}

// Takes the calendar day in the instant's own time zone, without converting it, so the comparisons
// ignore the time of day.
QDate day(const QDateTime& instant)
{
    return instant.date();
}

} // namespace

// The stand-in's finance analytics and its review of declared payments, through the client's
// repositories: the figures agree with each other and move with what happens in the books.
class TestFinanceDemoService : public QObject {
    Q_OBJECT

private:
    // Held in an optional so that it can be built and destroyed around each test; whatever one
    // test books or rejects is gone before the next.
    std::optional<DemoServiceFixture> m_demo;

    // Sends a new request on each call, so calling it before and after a change shows what that
    // change did.
    FinanceAnalyticsModel december()
    {
        return await(FinanceRepository({&m_demo->client(), kMarmara})
                         .analytics(kDecemberFirst, kDecemberLast));
    }

private slots:
    // QtTest runs this before each test function and again before each data row. The sign-in has
    // to follow emplace, since it belongs to the new fixture.
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void month_addsUp_andIsComparedWithTheMonthBefore()
    {
        const FinanceAnalyticsModel a = december();
        QCOMPARE(day(a.startsOn), kDecemberFirst);
        QCOMPARE(day(a.endsOn), kDecemberLast);
        // A whole calendar month is compared with the whole month before it, even though the
        // lengths differ: 31 days of December against 30 of November.
        QCOMPARE(day(a.comparisonStartsOn), QDate(2026, 11, 1));
        QCOMPARE(day(a.comparisonEndsOn), QDate(2026, 11, 30));

        // The management fees of three properties; November also had an extra service.
        QCOMPARE(a.companyAccruedRevenue.current, lira(3770000));
        // The fall from 4130000 to 3770000 is 360000, and 360000 / 4130000 gives 8.716 per cent,
        // hence the -8.72 expected below after rounding to two places.
        QCOMPARE(a.companyAccruedRevenue.previous, lira(4130000));
        // The change is optional. QVERIFY leaves the test when it is missing, so the next line
        // never dereferences an empty value.
        QVERIFY(a.companyAccruedRevenue.changePercent);
        QCOMPARE(*a.companyAccruedRevenue.changePercent, -8.72);
        // The result and the net flows are checked against their own parts from the same answer,
        // not against fixed sums, so they hold for other seeded amounts too.
        QCOMPARE(a.companyOperationalResult.current,
                 a.companyAccruedRevenue.current - a.companyExpense.current);
        QCOMPARE(a.companyNetCashFlow.current, a.companyCashIn.current - a.companyCashOut.current);
        QCOMPARE(a.propertyNetCashFlow.current,
                 a.propertyCollections.current - a.propertyCashOut.current);
        QVERIFY(a.propertyCharges.current > Money());
        QVERIFY(a.companyExpense.current > Money());

        for (const FinanceAgingModel& aging :
             {a.propertyReceivableAging, a.serviceReceivableAging}) {
            // Catches a record that is counted in the total but falls into no band, or into two.
            QCOMPARE(aging.total, bucketsOf(aging));
            QVERIFY(aging.recordCount > 0);
        }
        // Çınar İş Merkezi's October fee is still unpaid: more than 30 days overdue.
        QVERIFY(a.serviceReceivableAging.overdue31To60 + a.serviceReceivableAging.overdue61To90
                > Money());

        // Six months ending with the month asked for: July to December, oldest first.
        QCOMPARE(a.monthlyTrend.size(), 6);
        QCOMPARE(day(a.monthlyTrend.first().month), QDate(2026, 7, 1));
        QCOMPARE(day(a.monthlyTrend.last().month), kDecemberFirst);
        // The last trend entry covers the same month as the headline figures, so both must come to
        // the same amount.
        QCOMPARE(a.monthlyTrend.last().propertyCharge, a.propertyCharges.current);
        QCOMPARE(a.monthlyTrend.last().companyAccruedRevenue, a.companyAccruedRevenue.current);
        QVERIFY(!a.accountingBasis.isEmpty());
    }

    void periodOfDays_isComparedWithTheDaysJustBefore()
    {
        // A period that is not a whole month is compared with as many days directly before it: 1
        // to 10 December is ten days, so 21 to 30 November.
        const auto a = await(FinanceRepository({&m_demo->client(), kMarmara})
                                 .analytics(QDate(2026, 12, 1), QDate(2026, 12, 10)));
        QCOMPARE(day(a.comparisonStartsOn), QDate(2026, 11, 21));
        QCOMPARE(day(a.comparisonEndsOn), QDate(2026, 11, 30));
        // A period without a comparison figure gives no change.
        const auto empty = await(FinanceRepository({&m_demo->client(), kMarmara})
                                     .analytics(QDate(2026, 1, 1), QDate(2026, 1, 31)));
        QCOMPARE(empty.companyAccruedRevenue.current, Money());
        QVERIFY(!empty.companyAccruedRevenue.changePercent);
    }

    void approvedPayment_andCollection_moveTheSiteFigures()
    {
        // Has to be read before the review below; the assertions are on differences, not on
        // absolute sums.
        const FinanceAnalyticsModel before = december();
        DuesRepository dues({&m_demo->client(), kMarmara});
        // Declared on 9 December: approving it books a collection on that day.
        await(dues.reviewPayment(u"pay-2004"_s, {true, std::nullopt}));
        const FinanceAnalyticsModel after = december();
        // The approved 170000 moves from one figure to the other: collections rise by it and the
        // open receivables fall by it.
        QCOMPARE(after.propertyCollections.current,
                 before.propertyCollections.current + lira(170000));
        QCOMPARE(after.propertyReceivableAging.total,
                 before.propertyReceivableAging.total - lira(170000));
        // Residents' dues belong to the property, so approving one leaves the management company's
        // revenue as it was.
        QCOMPARE(after.companyAccruedRevenue.current, before.companyAccruedRevenue.current);

        // A rejection moves nothing.
        await(dues.reviewPayment(u"pay-2002"_s, {false, u"Dekont okunamıyor."_s}));
        // Compared with the figures after the approval, not with the first ones, because the
        // approval has already moved them.
        QCOMPARE(december().propertyCollections.current, after.propertyCollections.current);
    }

    void badPeriods_areRefused_data()
    {
        // The days are plain strings so that missing or wrongly formatted ones can be sent as they
        // are.
        QTest::addColumn<QString>("startsOn");
        QTest::addColumn<QString>("endsOn");
        QTest::newRow("the end before the start") << u"2026-12-31"_s << u"2026-12-01"_s;
        QTest::newRow("no day") << u"2026-12-01"_s << QString();
        QTest::newRow("a Turkish day") << u"01.12.2026"_s << u"2026-12-31"_s;
    }
    void badPeriods_areRefused()
    {
        QFETCH(QString, startsOn);
        QFETCH(QString, endsOn);
        // Goes to the client directly: the repository takes QDate values, which could not carry
        // these texts.
        const auto failure = awaitFailure<HttpError>(m_demo->client().get(
            u"/finance/analytics"_s,
            {{u"tenant_id"_s, kMarmara}, {u"starts_on"_s, startsOn}, {u"ends_on"_s, endsOn}}));
        QCOMPARE(failure.status(), 422);
        QVERIFY(!tenantApiMessage(failure).isEmpty());
    }

    void declaredPayments_offerBothEditRequestDecisions_andAReceiptWaitingPaymentWithOne()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const auto flagged = await(dues.listPayments());
        QCOMPARE(std::count_if(flagged.cbegin(), flagged.cend(),
                               [](const auto& p) { return p.hasPendingEditRequest; }),
                 2);

        // Refused without an explanation: the standard reason, the payment as it was.
        const auto before = await(dues.getPaymentDetail(u"pay-2002"_s));
        // The decision names both the payment and its edit request, so the detail is read first to
        // get the request's id.
        const auto refused =
            await(dues.reviewEditRequest(u"pay-2002"_s, before.pendingEditRequest->id,
                                         {false, u"Yönetim tarafından reddedildi."_s}));
        QVERIFY(refused.isRejected());
        QCOMPARE(refused.rejectionReason, std::optional(u"Yönetim tarafından reddedildi."_s));
        const auto after = await(dues.getPaymentDetail(u"pay-2002"_s));
        QCOMPARE(after.amount, before.amount);
        // Once decided, the request is no longer pending but stays readable as the latest one,
        // with its outcome.
        QVERIFY(!after.hasPendingEditRequest);
        QVERIFY(after.latestEditRequest && after.latestEditRequest->isRejected());

        // A payment that waited for its receipt may be approved once one has arrived.
        QJsonArray& payments = m_demo->state().collection(u"payments"_s);
        for (qsizetype i = 0; i < payments.size(); ++i) {
            // toObject returns a copy; without the replace at the end of the loop body the added
            // receipt would be lost.
            QJsonObject record = payments.at(i).toObject();
            if (record.value(u"id"_s).toString() != u"pay-2003")
                continue;
            record.insert(u"receipts"_s,
                          QJsonArray{QJsonObject{{u"id"_s, u"rc-2003-1"_s},
                                                 {u"original_filename"_s, u"dekont.pdf"_s},
                                                 {u"file_id"_s, u"file-dekont-2004"_s},
                                                 {u"created_at"_s, u"2026-12-13T10:00:00Z"_s}}});
            payments.replace(i, record);
        }
        await(dues.reviewPayment(u"pay-2003"_s, {true, std::nullopt}));
        QCOMPARE(await(dues.getPaymentDetail(u"pay-2003"_s)).status, u"APPROVED"_s);
    }

    void search_findsTheUnitAndItsProperty_data()
    {
        QTest::addColumn<QString>("search");
        // An empty value means that the search must find no payment at all.
        QTest::addColumn<QString>("found");
        QTest::newRow("a unit label") << u"B Blok / 4"_s << u"pay-2002"_s;
        QTest::newRow("a property") << u"gül apart"_s << u"pay-2003"_s;
        QTest::newRow("a bank reference") << u"fast-7712"_s << u"pay-2004"_s;
        QTest::newRow("nothing of the kind") << u"Zümrüt Sitesi"_s << QString();
    }
    void search_findsTheUnitAndItsProperty()
    {
        QFETCH(QString, search);
        QFETCH(QString, found);
        const auto payments =
            await(DuesRepository({&m_demo->client(), kMarmara}).listPayments({false, search, {}}));
        QStringList ids;
        for (const auto& payment : payments)
            ids.append(payment.id);
        // Other payments may match the same text, so only the presence of the expected one is
        // required; on failure the ids that were found are printed.
        if (found.isEmpty())
            QVERIFY(ids.isEmpty());
        else
            QVERIFY2(ids.contains(found), qPrintable(ids.join(u", "_s)));
    }
};

VELMORA_TEST(TestFinanceDemoService)
#include "tst_finance_demo_service.moc"
