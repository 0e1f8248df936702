/*
 * Exercises the dues repository against the demo service and checks that its figures, states and
 * refusals agree with one another. Before each test a new fixture is created and the manager signs
 * in, so a test may book, reverse or review without tidying up. The usual path is to read the
 * balances, make a change through the repository, read again and compare, with balances,
 * statements, summary and unit register as separate views of the same accounts. Refused calls go
 * through awaitFailure, which hands back the HttpError for its status and message. The expected
 * numbers rest on the seeded data, so changing a seed means revisiting them here.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <algorithm>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Returns a copy, so the result stays valid after the list is gone; no match gives an empty
// optional.
template <typename T, typename Predicate>
std::optional<T> findFirst(const QList<T>& items, Predicate predicate)
{
    const auto it = std::find_if(items.cbegin(), items.cend(), predicate);
    return it == items.cend() ? std::nullopt : std::optional<T>(*it);
}

// Each unit's balance in kuruş, to compare two moments of the company's accounts.
QMap<QString, qint64> figures(const QList<UnitBalanceModel>& balances)
{
    // Keyed by unit id, so two results compare equal even if the service lists the units in
    // another order. The balances are stored as whole kuruş.
    QMap<QString, qint64> byUnit;
    for (const auto& row : balances)
        byUnit.insert(row.unitId, row.balance.kurus());
    return byUnit;
}

// A unit that is not in the list reads as zero, the same as a settled one. A test that expects
// zero should therefore be sure that the id exists.
Money balanceOf(const QList<UnitBalanceModel>& balances, const QString& unitId)
{
    const auto row = findFirst(balances, [&](const auto& b) { return b.unitId == unitId; });
    return row ? row->balance : Money();
}

// An equal share of 1.000,00 over the Gül Apartmanı's flats, for November's water bill.
ChargeRunDraft waterBill()
{
    // The values here are the base case; tests change single fields of the returned copy. The
    // spaces around the title are deliberate, as the applied run is expected to come back without
    // them.
    ChargeRunDraft draft;
    draft.propertyId = u"p-gul"_s;
    draft.title = u" Kasım 2026 ortak su gideri "_s;
    draft.chargeType = u"SPECIAL_ASSESSMENT"_s;
    draft.basis = u"TOTAL_BY_EQUAL"_s;
    draft.audience = u"ALL_UNITS"_s;
    // lira() counts in kuruş: 100000 stands for 1.000,00.
    draft.amount = lira(100000);
    draft.periodYear = 2026;
    draft.periodMonth = 11;
    draft.dueAt = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    return draft;
}

} // namespace

// The stand-in service's dues and declared payments seen through the client's dues repository:
// the seed data, the routes and the models agree, and every change moves every figure.
class TestDuesDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that the fixture can be built and torn down around each test, rather than once
    // with the class.
    std::optional<DemoServiceFixture> m_demo;

    QList<UnitBalanceModel> balances(const QString& tenantId = u"t-marmara"_s)
    {
        // The temporary repository lives until the end of the full expression, which is after
        // await has returned, so it is still there while the request runs.
        return await(DuesRepository({&m_demo->client(), tenantId}).listBalances(false));
    }

private slots:
    // Qt Test calls this before every test function and every data row, so bookings from one run
    // do not reach the next.
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void figures_agreeWithBalancesStatementsAndTheRegister_data()
    {
        QTest::addColumn<QString>("tenantId");
        QTest::newRow("Marmara") << kMarmara;
        QTest::newRow("Boğaziçi") << kBogazici;
    }
    // Compares the service's totals with totals added up here from the rows, for both companies,
    // then goes through the units and holds their statements and register entries against the same
    // balances.
    void figures_agreeWithBalancesStatementsAndTheRegister()
    {
        QFETCH(QString, tenantId);
        DuesRepository dues({&m_demo->client(), tenantId});
        const auto summary = await(dues.summary());
        const auto all = await(dues.listBalances(false));
        const auto debtors = await(dues.listBalances(true));

        QCOMPARE(summary.unitCount, all.size());
        QCOMPARE(summary.debtorUnitCount, debtors.size());
        // Requires enough debtors for the order check below to mean something; with fewer than two
        // rows its loop would compare nothing.
        QVERIFY(debtors.size() >= 6);
        Money receivable;
        Money advance;
        Money overdue;
        // Splits the balances by sign. Rows of 500, -200 and 0 would give a receivable of 500 and
        // an advance of 200, as a credit is negated before it is added. The totals stay apart and
        // are not netted to 300.
        for (const auto& row : all) {
            (row.balance.sign() > 0 ? receivable : advance) +=
                row.balance.sign() > 0 ? row.balance : -row.balance;
            overdue += row.overdueAmount;
        }
        QCOMPARE(summary.totalReceivable, receivable);
        QCOMPARE(summary.totalAdvance, advance);
        QCOMPARE(summary.overdueAmount, overdue);
        QVERIFY(summary.chargedThisMonth.sign() > 0);

        // The highest debts first, each one with a name and an oldest due date.
        for (qsizetype i = 1; i < debtors.size(); ++i)
            QVERIFY(debtors.at(i - 1).balance >= debtors.at(i).balance);
        for (const auto& row : debtors) {
            QVERIFY(row.balance.sign() > 0);
            QVERIFY(row.displayName().has_value());
            QVERIFY(row.oldestDueAt.has_value());
        }

        // Every unit's statement ends on its balance and the register shows the same figure.
        const auto register_ = await(m_demo->client().get(u"/properties/directory/units"_s,
                                                          {{u"tenant_id"_s, tenantId}}))
                                   .array();
        for (const auto& row : all) {
            const auto statement = await(dues.unitStatement(row.unitId));
            QCOMPARE(statement.balance, row.balance);
            Money open;
            for (const auto& charge : statement.openCharges)
                open += charge.openAmount;
            // Open charges must add up to the debt, but a unit in credit has a negative balance
            // and nothing open. Raising both sides to at least zero lets one comparison cover
            // debtors, settled units and units in credit.
            QCOMPARE(open.sign() > 0 ? open : Money(),
                     row.balance.sign() > 0 ? row.balance : Money());
            // A unit without any movement has no last line, and calling last() on an empty list is
            // not allowed.
            if (!statement.lines.isEmpty())
                QCOMPARE(statement.lines.last().runningBalance, row.balance);
            // The register is read as raw JSON, past the models, so its balance is checked as the
            // service sends it.
            const auto directory =
                std::find_if(register_.begin(), register_.end(), [&](const auto& u) {
                    return u.toObject().value(u"id").toString() == row.unitId;
                });
            QVERIFY(directory != register_.end());
            QCOMPARE(Money::fromWire(directory->toObject().value(u"balance")), row.balance);
        }
    }

    void companies_haveTheirOwnFigures()
    {
        const auto marmara = await(DuesRepository({&m_demo->client(), kMarmara}).summary());
        const auto bogazici = await(DuesRepository({&m_demo->client(), kBogazici}).summary());
        QVERIFY(marmara.unitCount > bogazici.unitCount);
        QVERIFY(marmara.totalReceivable != bogazici.totalReceivable);
        // The pending counts come from the seed, 3 and 1. The review test counts down from the
        // same 3.
        QCOMPARE(marmara.pendingPaymentCount, 3);
        QCOMPARE(bogazici.pendingPaymentCount, 1);
    }

    // Follows one run from preview through booking and listing to reversal, with the balances
    // before the run as the reference at both ends.
    void chargeRun_raisesTheBalancesAndItsReversalUndoesThem()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const auto before = balances();

        const auto preview = await(dues.previewChargeRun(waterBill()));
        // 1.000,00 in equal shares over 10 units is 100,00 each, which is lira(10000) and divides
        // without a remainder.
        QCOMPARE(preview.unitCount, 10);
        QCOMPARE(preview.totalAmount, lira(100000));
        QVERIFY(std::all_of(preview.lines.cbegin(), preview.lines.cend(),
                            [](const auto& line) { return line.amount == lira(10000); }));
        QCOMPARE(figures(balances()), figures(before)); // a preview writes nothing

        const auto run = await(dues.applyChargeRun(waterBill()));
        QCOMPARE(run.title, u"Kasım 2026 ortak su gideri"_s);
        QCOMPARE(run.unitCount, 10);
        QCOMPARE(run.totalAmount, lira(100000));
        QCOMPARE(run.periodLabel(), u"11/2026"_s);
        QVERIFY(!run.isReversed());
        const auto charged = balances();
        // Walks the preview's lines and not the applied run, so it also proves that the preview
        // named the right units.
        for (const auto& line : preview.lines)
            QCOMPARE(balanceOf(charged, line.unitId), balanceOf(before, line.unitId) + lira(10000));
        // The newest run has to come first in the property's list for its id to match.
        QCOMPARE(await(dues.listChargeRuns({u"p-gul"_s, {}, {}, {}})).first().id, run.id);

        const auto details = await(dues.chargeRunDetails(run.id));
        QCOMPARE(details.lines.size(), 10);
        QCOMPARE(details.lines.first().openAmount, lira(10000));

        const auto reversed = await(dues.reverseChargeRun(run.id, u"  Fatura tutarı hatalı. "_s));
        QVERIFY(reversed.isReversed());
        QCOMPARE(reversed.reversalReason, std::optional(u"Fatura tutarı hatalı."_s));
        // After the reversal every unit is back at its old figure, including those the run did not
        // touch.
        QCOMPARE(figures(balances()), figures(before));
        const auto statement = await(dues.unitStatement(preview.lines.first().unitId));
        // The charge is not deleted: the statement gains a further line of type REVERSAL with the
        // negative amount, so the history keeps both movements.
        QCOMPARE(statement.lines.last().entryType, u"REVERSAL"_s);
        QCOMPARE(statement.lines.last().amount, lira(-10000));

        // A second reversal is refused, as it would take another 100,00 off each unit.
        const auto again =
            awaitFailure<HttpError>(dues.reverseChargeRun(run.id, u"Tekrar iptal"_s));
        QCOMPARE(again.status(), 422);
        QCOMPARE(tenantApiMessage(again), u"Bu borçlandırma zaten iptal edilmiş."_s);
    }

    void chargeRun_dividesAndWarnsAsItsBasisSays()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        // By hand: the unit set keeps its amount and the other nine share what is left of the
        // total, to the kuruş.
        ChargeRunDraft custom = waterBill();
        custom.basis = u"CUSTOM"_s;
        custom.overrides = {{u"u-gul-3"_s, lira(25050)}};
        // 1.000,00 less the 250,50 set by hand leaves 74950 kuruş for nine units, which is 8327
        // each with 7 over. Seven units at 8328 and two at 8327 add up exactly, so both amounts
        // are valid and which unit gets the extra kuruş is left open.
        const auto perUnit = await(dues.previewChargeRun(custom));
        QCOMPARE(perUnit.unitCount, 10);
        QCOMPARE(perUnit.totalAmount, lira(100000));
        for (const auto& line : perUnit.lines) {
            const bool set = line.unitId == u"u-gul-3";
            // The flag must be present on every line of this basis, as false for the shared units;
            // an empty optional would not match.
            QCOMPARE(line.isOverridden, std::optional(set));
            if (set)
                QCOMPARE(line.amount, lira(25050));
            else
                QVERIFY2(line.amount == lira(8327) || line.amount == lira(8328),
                         qPrintable(line.amount.toDisplayText()));
        }
        QVERIFY(perUnit.warnings.isEmpty());
        // Amounts by hand beyond the total leave nothing for the others, and say so.
        custom.overrides = {{u"u-gul-3"_s, lira(120000)}};
        const auto beyond = await(dues.previewChargeRun(custom));
        // The one amount set by hand, 1.200,00, is kept and becomes the total, although the draft
        // asked for 1.000,00. The other nine units get no line.
        QCOMPARE(beyond.unitCount, 1);
        QCOMPARE(beyond.totalAmount, lira(120000));
        QCOMPARE(
            beyond.warnings,
            QStringList{
                u"Elle girilen tutarlar toplam tutarı aşıyor; diğer bölümlere borç yazılmaz."_s});

        ChargeRunDraft plan = waterBill();
        plan.propertyId = u"p-lale"_s;
        plan.basis = u"DUES_PLAN"_s;
        plan.chargeType = u"PERIODIC_DUE"_s;
        // The draft names no amount on this basis, yet units with a dues group still get lines;
        // the lines carry the name of their plan.
        plan.amount = Money();
        plan.periodMonth = 12;
        const auto byPlan = await(dues.previewChargeRun(plan));
        QCOMPARE(byPlan.unitCount, 24); // the caretaker's flat and the common area have no group
        QCOMPARE(byPlan.lines.first().duesPlanName.has_value(), true);
        // The order of the two warnings matters to the checks below: units without a group come
        // first, then the one that mentions the December 2026 dues.
        QCOMPARE(byPlan.warnings.size(), 2);
        QVERIFY(byPlan.warnings.first().startsWith(u"2 bölümün aidat grubu yok"_s));
        QVERIFY(byPlan.warnings.last().contains(u"Aralık 2026 aidatı"_s));

        ChargeRunDraft m2 = waterBill();
        m2.basis = u"TOTAL_BY_GROSS_M2"_s;
        // One kuruş above a round sum makes an even split unlikely, and the total must still come
        // out exact, so rounding may not lose or add anything.
        m2.amount = lira(100001);
        const auto byArea = await(dues.previewChargeRun(m2));
        QCOMPARE(byArea.totalAmount, lira(100001));

        ChargeRunDraft withdrawn = waterBill();
        withdrawn.basis = u"TOTAL_BY_LAND_SHARE"_s;
        // The refusal already comes at the preview, before anything could be booked.
        const auto refused = awaitFailure<HttpError>(dues.previewChargeRun(withdrawn));
        QCOMPARE(refused.status(), 422);
        QCOMPARE(tenantApiMessage(refused), u"Bu dağıtım yöntemi artık kullanılmıyor."_s);
    }

    void collection_lowersTheBalanceOnceForItsKey()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        OperationsRepository operations({&m_demo->client(), kMarmara});
        const Money cashBefore = await(operations.cashbookSummary()).totalBalance;
        const Money balanceBefore = balanceOf(balances(), u"u-gul-6"_s);
        // The later sums rest on this seeded debt of 2.550,00: 850,00 paid leaves 1.700,00, and
        // the next payment is measured against that rest.
        QCOMPARE(balanceBefore, lira(255000));

        CollectionInput collection{.unitId = u"u-gul-6"_s,
                                   .amount = lira(85000),
                                   .method = u"CASH"_s,
                                   .occurredOn = QDate::currentDate(),
                                   .bankReference = {},
                                   .note = u"Ekim aidatı elden alındı."_s,
                                   .cashAccountId = u"ca-101"_s,
                                   .idempotencyKey = collectionIdempotencyKey(u"u-gul-6"_s)};
        const auto first = await(dues.recordCollection(collection));
        QCOMPARE(first.settledAmount, lira(85000));
        QCOMPARE(first.advanceAmount, Money());
        QCOMPARE(first.balanceAfter, lira(170000));
        // A retry of the same collection after a lost answer is booked once.
        const auto retry = await(dues.recordCollection(collection));
        // The retry carries the same key and is answered with the first payment, so the balance
        // falls once and the cashbook rises once.
        QCOMPARE(retry.paymentId, first.paymentId);
        QCOMPARE(balanceOf(balances(), u"u-gul-6"_s), lira(170000));
        QCOMPARE(await(operations.cashbookSummary()).totalBalance, cashBefore + lira(85000));

        // More than the debt leaves a credit.
        collection.idempotencyKey = collectionIdempotencyKey(u"u-gul-6"_s) + u"-2";
        // 2.000,00 against a debt of 1.700,00: the debt is settled and the other 300,00 becomes an
        // advance, which the statement shows as a balance of -300,00. The changed key keeps this
        // from being taken for a retry.
        collection.amount = lira(200000);
        collection.cashAccountId.reset();
        const auto over = await(dues.recordCollection(collection));
        QCOMPARE(over.settledAmount, lira(170000));
        QCOMPARE(over.advanceAmount, lira(30000));
        QCOMPARE(await(dues.unitStatement(u"u-gul-6"_s)).balance, lira(-30000));
        // At least 850,00 + 2.000,00 = 2.850,00. The check is a lower bound because the seed may
        // hold collections of this month as well.
        QVERIFY(await(dues.summary()).collectedThisMonth >= lira(285000));

        // Again a new key, so the zero amount is judged as a collection of its own instead of
        // being answered with an earlier one.
        collection.idempotencyKey += u"-3";
        collection.amount = Money();
        QCOMPARE(awaitFailure<HttpError>(dues.recordCollection(collection)).status(), 422);
    }

    // Amounts up to the bound add up everywhere the ledger sums them (a sanitizer build reports
    // any overflow); an amount beyond the bound, or a run that would take the company's ledger
    // past it, is refused with a detail.
    void largestAmounts_addUp_andThoseBeyondTheLimitAreRefused()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const Money largest = lira(99999999999999); // twelve integer digits, a request's most
        const DuesSummaryModel before = await(dues.summary());

        ChargeRunDraft run = waterBill();
        run.amount = largest;
        const auto preview = await(dues.previewChargeRun(run));
        QCOMPARE(preview.totalAmount, largest);
        Money charged;
        int applied = 0;
        std::optional<HttpError> refused;
        // Books the same run until the service refuses one. The cap of 12 ends the loop should no
        // refusal come, and the count checked afterwards then fails the test.
        while (!refused && applied < 12) {
            try {
                QCOMPARE(await(dues.applyChargeRun(run)).totalAmount, largest);
                // Counted only once the call has returned, so a refused run adds nothing to the
                // expected sum.
                charged += largest;
                ++applied;
            } catch (const HttpError& error) {
                refused = error;
            }
        }
        // Nine of them, with what the company had booked before, take its ledger to the bound.
        QCOMPARE(applied, 9);
        QVERIFY(refused);
        QCOMPARE(refused->status(), 422);
        QCOMPARE(tenantApiMessage(*refused),
                 u"Bu kayıtla şirketin aidat tutarları ₺10.000.000.000.000,00 sınırını aşar."_s);
        const DuesSummaryModel after = await(dues.summary());
        QCOMPARE(after.chargedThisMonth, before.chargedThisMonth + charged);
        // Compares receivable less advance, because a charge to a unit in credit first uses up its
        // advance. The receivable alone could rise by less than was charged.
        QCOMPARE(after.totalReceivable - after.totalAdvance,
                 before.totalReceivable - before.totalAdvance + charged);
        QVERIFY(Money::isWithinLimit(after.totalReceivable.kurus()));
        // The statement and the balance list still agree at this size, so neither view has lost
        // digits.
        QCOMPARE(await(dues.unitStatement(u"u-gul-6"_s)).balance,
                 balanceOf(balances(), u"u-gul-6"_s));

        ChargeRunDraft beyond = waterBill();
        // The smallest amount beyond the limit, by a single kuruş.
        beyond.amount = Money::fromKurus(Money::kLimitKurus + 1);
        const auto tooLarge = awaitFailure<HttpError>(dues.previewChargeRun(beyond));
        QCOMPARE(tooLarge.status(), 422);
        QCOMPARE(tenantApiMessage(tooLarge), u"Tutar en fazla ₺10.000.000.000.000,00 olabilir."_s);

        // The amount is a hundred times the limit that the message names. Collections have to
        // refuse it in the same words as charge runs do.
        CollectionInput collection{.unitId = u"u-gul-6"_s,
                                   .amount = Money::fromKurus(100000000000000000),
                                   .method = u"CASH"_s,
                                   .occurredOn = QDate::currentDate(),
                                   .bankReference = {},
                                   .note = {},
                                   .cashAccountId = {},
                                   .idempotencyKey = collectionIdempotencyKey(u"u-gul-6"_s)};
        const auto refusedCollection = awaitFailure<HttpError>(dues.recordCollection(collection));
        QCOMPARE(refusedCollection.status(), 422);
        QCOMPARE(tenantApiMessage(refusedCollection),
                 u"Tutar en fazla ₺10.000.000.000.000,00 olabilir."_s);
    }

    void declaredPayments_coverEveryStatusAndAgreeWithTheirSummary()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const auto payments = await(dues.listPayments());
        QSet<QString> statuses;
        for (const auto& payment : payments)
            statuses.insert(payment.status);
        // Compares whole sets, so a seeded payment with a status not listed here fails the test
        // just as a missing status does.
        QCOMPARE(statuses, (QSet<QString>{u"PENDING_RECEIPT"_s, u"PENDING_REVIEW"_s, u"APPROVED"_s,
                                          u"REJECTED"_s, u"REVERSED"_s}));
        // Newest first; payments made at the same moment may stand in either order.
        for (qsizetype i = 1; i < payments.size(); ++i)
            QVERIFY(payments.at(i - 1).createdAt >= payments.at(i).createdAt);

        const auto summary = await(dues.paymentDeclarationsSummary());
        // Counts the listed payments, so the summary is held against the rows themselves and not
        // against fixed numbers.
        const auto countOf = [&](const QString& status) {
            return static_cast<int>(
                std::count_if(payments.cbegin(), payments.cend(),
                              [&](const auto& p) { return p.status == status; }));
        };
        QCOMPARE(summary.pendingCount, countOf(u"PENDING_REVIEW"_s));
        QCOMPARE(summary.pendingReceiptCount, countOf(u"PENDING_RECEIPT"_s));
        QCOMPARE(summary.approvedCount, countOf(u"APPROVED"_s));
        QCOMPARE(summary.rejectedCount, countOf(u"REJECTED"_s));
        QCOMPARE(summary.pendingEditRequestCount, 2);

        const auto pending = await(dues.listPayments({true, {}, {}}));
        QVERIFY(!pending.isEmpty());
        QVERIFY(std::all_of(pending.cbegin(), pending.cend(),
                            [](const auto& p) { return p.isPending(); }));
        // Mehmet Demir's three declarations: the one under review with its pending edit, the
        // approved one and the rejected one. Newest first.
        const auto found = await(dues.listPayments({false, u" demir "_s, {}}));
        QCOMPARE(found.size(), 3);
        QStringList ids;
        for (const auto& payment : found) {
            QCOMPARE(payment.submittedBy, u"Mehmet Demir"_s);
            ids.append(payment.id);
        }
        // The order follows the time of creation and not the id, hence 2010 before 2009 but after
        // 2001.
        QCOMPARE(ids, (QStringList{u"pay-2001"_s, u"pay-2010"_s, u"pay-2009"_s}));
        QCOMPARE(found.first().roleDisplay(), u"Ev Sahibi · Oturan"_s);
        QVERIFY(found.first().hasPendingEditRequest);
        QVERIFY(!found.at(1).hasPendingEditRequest);
        QVERIFY(!found.at(2).hasPendingEditRequest);

        const auto approved = await(dues.getPaymentDetail(u"pay-2005"_s));
        QCOMPARE(approved.allocations.size(), 1);
        // The whole payment went to its single allocation, so nothing of it was left over as an
        // advance.
        QCOMPARE(approved.settledAmount, approved.amount);
        QCOMPARE(approved.archivedVersions.size(), 1);
        QCOMPARE(approved.archivedVersions.first().versionNumber, 1);
        QVERIFY(!approved.history.isEmpty());
        QCOMPARE(await(dues.getPaymentDetail(u"pay-2006"_s)).rejectionReason.has_value(), true);
    }

    void review_approvesIntoTheBalanceAndRejectsWithAReason()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const Money before = balanceOf(balances(), u"u-gul-4"_s);
        // An approval needs no reason, unlike the rejection further down.
        await(dues.reviewPayment(u"pay-2004"_s, {true, {}}));
        const auto approved = await(dues.getPaymentDetail(u"pay-2004"_s));
        QCOMPARE(approved.status, u"APPROVED"_s);
        QCOMPARE(approved.reviewedByName, std::optional(u"Ayşe Yılmaz"_s));
        QCOMPARE(balanceOf(balances(), u"u-gul-4"_s), before - lira(170000));
        // The payment's own detail has to report the balance after the approval, not the one from
        // when it was declared.
        QCOMPARE(approved.unitBalance, before - lira(170000));
        // One of the three seeded pending payments has been decided.
        QCOMPARE(await(dues.summary()).pendingPaymentCount, 2);
        // Approving again would take the 1.700,00 off the balance a second time, so it is refused.
        const auto twice = awaitFailure<HttpError>(dues.reviewPayment(u"pay-2004"_s, {true, {}}));
        QCOMPARE(twice.status(), 422);

        // A reason made of a space counts as none. The refusal leaves the payment undecided, which
        // is why the same payment can be rejected properly right after.
        const auto noReason =
            awaitFailure<HttpError>(dues.reviewPayment(u"pay-2002"_s, {false, u" "_s}));
        QCOMPARE(noReason.status(), 422);
        QCOMPARE(tenantApiMessage(noReason), u"Red gerekçesi zorunludur."_s);
        await(dues.reviewPayment(u"pay-2002"_s, {false, u"Dekont okunamıyor."_s}));
        QCOMPARE(await(dues.getPaymentDetail(u"pay-2002"_s)).rejectionReason,
                 std::optional(u"Dekont okunamıyor."_s));

        // This payment waits for its receipt, so approval is refused even though the request is
        // otherwise the same as the one accepted above.
        const auto noReceipt =
            awaitFailure<HttpError>(dues.reviewPayment(u"pay-2003"_s, {true, {}}));
        QCOMPARE(tenantApiMessage(noReceipt), u"Dekont yüklenmemiş bir ödeme onaylanamaz."_s);
    }

    void editRequest_acceptedArchivesTheEarlierVersion()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        // Taken before the decision, because accepting the request overwrites the very fields that
        // the archive is compared with later.
        const auto before = await(dues.getPaymentDetail(u"pay-2001"_s));
        QVERIFY(before.pendingEditRequest);
        const auto request = *before.pendingEditRequest;
        QCOMPARE(request.proposedFullName(), u"Mehmet Demir"_s);

        const auto accepted = await(dues.reviewEditRequest(u"pay-2001"_s, request.id, {true, {}}));
        QVERIFY(accepted.isApproved());
        const auto after = await(dues.getPaymentDetail(u"pay-2001"_s));
        QVERIFY(!after.hasPendingEditRequest);
        QCOMPARE(after.archivedVersions.size(), 1);
        // The archive keeps the earlier bank reference while the payment takes over the proposed
        // reference, date and receipt. Checking both sides shows that the old values were saved
        // before the new ones went in.
        QCOMPARE(after.archivedVersions.first().bankReference, before.bankReference);
        QCOMPARE(after.bankReference, request.proposedBankReference);
        QCOMPARE(after.paidAt, request.proposedPaidAt);
        QCOMPARE(after.receipts.first().id, request.media.first().id);

        // A decided request is closed for good: even the opposite decision is refused.
        const auto again =
            awaitFailure<HttpError>(dues.reviewEditRequest(u"pay-2001"_s, request.id, {false, {}}));
        QCOMPARE(again.status(), 422);
    }

    void files_comeWithTheirMediaType()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const auto receipt = await(dues.receipt(u"pay-2001"_s));
        QCOMPARE(receipt.contentType, u"application/pdf"_s);
        QVERIFY(receipt.bytes.startsWith("%PDF-1.4"));
        // Trimmed first, because a PDF may end in a line break after its end marker.
        QVERIFY(receipt.bytes.trimmed().endsWith("%%EOF"));

        const auto detail = await(dues.getPaymentDetail(u"pay-2004"_s));
        QCOMPARE(detail.receipts.size(), 2);
        const auto screen = await(dues.receiptById(u"pay-2004"_s, detail.receipts.at(1).id));
        QCOMPARE(screen.contentType, u"image/png"_s);
        // The eight bytes of the PNG signature. The hex escape ends by itself, since P is no hex
        // digit.
        QVERIFY(screen.bytes.startsWith("\x89PNG\r\n\x1a\n"));
        // The size in the record has to match the bytes delivered.
        QCOMPARE(screen.bytes.size(), detail.receipts.at(1).sizeBytes);

        const auto archived = await(dues.getPaymentDetail(u"pay-2005"_s)).archivedVersions.first();
        // An archived file is addressed by payment, version and file id together; the version is
        // copied out of the detail above to supply the last two.
        const auto old =
            await(dues.archiveMedia(u"pay-2005"_s, archived.id, archived.media.first().id));
        QVERIFY(old.bytes.startsWith("%PDF"));
        const auto pending = await(dues.getPaymentDetail(u"pay-2001"_s)).pendingEditRequest;
        QVERIFY(pending);
        const auto attached =
            await(dues.editRequestMedia(u"pay-2001"_s, pending->id, pending->media.first().id));
        QCOMPARE(attached.contentType, u"image/png"_s);

        // A payment without a receipt answers 404 and not an empty file.
        const auto none = awaitFailure<HttpError>(dues.receipt(u"pay-2003"_s));
        QCOMPARE(none.status(), 404);
        QCOMPARE(tenantApiMessage(none), u"Dosya bulunamadı."_s);
    }

    void access_isRefusedOutsideTheCompanyOrRights()
    {
        DuesRepository dues({&m_demo->client(), kMarmara});
        const auto missing = awaitFailure<HttpError>(dues.unitStatement(u"u-yok"_s));
        QCOMPARE(missing.status(), 404);
        QCOMPARE(tenantApiMessage(missing), u"Bağımsız bölüm bulunamadı."_s);
        // Another company's payment is not found under this company's header.
        m_demo->client().setDefaultHeader("X-Tenant-ID", "t-marmara");
        // The payment id exists for the other company, yet the answer is the same 404 as for an
        // unknown id.
        QCOMPARE(awaitFailure<HttpError>(dues.receipt(u"pay-2101"_s)).status(), 404);
        // Taken off again, so the calls below run without the extra header.
        m_demo->client().removeDefaultHeader("X-Tenant-ID");

        m_demo->client().setAccessToken(std::nullopt);
        // Without a token nobody is signed in, which gives 401. The 403 answers below are for
        // users who are known but lack the right.
        QCOMPARE(awaitFailure<HttpError>(dues.summary()).status(), 401);

        m_demo->signIn(u"sakin@velmora.test"_s);
        QCOMPARE(awaitFailure<HttpError>(dues.summary()).status(), 403);
        QCOMPARE(awaitFailure<HttpError>(dues.reviewPayment(u"pay-2001"_s, {true, {}})).status(),
                 403);

        // The accountant reads the dues but may not change them.
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        QVERIFY(await(dues.summary()).unitCount > 0);
        // The amount, method and date are filled in as for an accepted collection, so the refusal
        // is about the user's rights and not the 422 of a faulty entry.
        const auto readOnly =
            awaitFailure<HttpError>(dues.recordCollection({.unitId = u"u-gul-6"_s,
                                                           .amount = lira(100),
                                                           .method = u"CASH"_s,
                                                           .occurredOn = QDate::currentDate(),
                                                           .bankReference = {},
                                                           .note = {},
                                                           .cashAccountId = {},
                                                           .idempotencyKey = u"k"_s}));
        QCOMPARE(readOnly.status(), 403);
        // The same user may read one company's dues but not another's, so the right to read is
        // tied to the company.
        QCOMPARE(awaitFailure<HttpError>(DuesRepository({&m_demo->client(), kBogazici}).summary())
                     .status(),
                 403);
    }
};

VELMORA_GUILESS_TEST(TestDuesDemoService)
#include "tst_dues_demo_service.moc"
