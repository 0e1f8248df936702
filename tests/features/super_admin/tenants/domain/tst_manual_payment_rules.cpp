/*
 * Checks the rules behind recording a payment by hand: the amount proposed, its limit, the period
 * text, the payment types on offer, the currency, and the principal and first due date of a new
 * plan. Most tests start from paymentCompany, whose ledgers, plan and fees are chosen so that each
 * source gives a different number and a wrong choice shows. The rules look at a chosen
 * installment, then at the plan or ledger, then at the company's fees. Changing an amount in that
 * fixture therefore shifts expectations in several tests.
 */
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::manual_payment_rules;
using namespace Qt::StringLiterals;

namespace {

// Amounts are in kuruş. The rest and the paid flag are derived from total and paid, so a ledger
// built here cannot contradict itself. No currency is set, and the currency test relies on the
// model's default.
FeeItemLedgerModel paymentLedger(const QString& code, qint64 total, qint64 paid,
                                 bool recurring = false)
{
    FeeItemLedgerModel ledger;
    ledger.feeItemCode = code;
    ledger.feeItemLabel = code;
    ledger.isRecurringMonthly = recurring;
    ledger.totalDebtAmount = Money::fromKurus(total);
    ledger.paidAmount = Money::fromKurus(paid);
    ledger.remainingAmount = Money::fromKurus(total - paid);
    ledger.isPaid = total == paid;
    return ledger;
}

// A white-label company owing 600.00 of its setup on a plan of three, the second installment
// half paid, and its monthly fee paid for the month.
TenantAdminModel paymentCompany()
{
    TenantAdminModel tenant;
    tenant.id = u"t-bogazici"_s;
    tenant.name = u"Boğaziçi Yönetim"_s;
    tenant.serviceType = ServiceType::WhiteLabel;
    tenant.totalSetupFeeTl = Money::fromKurus(6'000'000);
    tenant.annualMaintenanceFeeTl = Money::fromKurus(1'500'000);
    // The ledgers below hold no SUBSCRIPTION entry, so this total is what a subscription payment
    // proposes and is limited to.
    tenant.calculatedTotalTl = Money::fromKurus(120'000);
    WhiteLabelConfigModel config;
    config.monthlySubscriptionFeeTl = Money::fromKurus(250'000);
    // The fee is in EUR while the ledgers read as TRY, which lets the currency test tell which of
    // the two was used.
    config.monthlySubscriptionFeeCurrency = SaleCurrency::Eur;
    tenant.whiteLabelConfig = config;
    tenant.feeItemLedgers = {paymentLedger(u"SETUP_FEE"_s, 6'000'000, 5'940'000),
                             paymentLedger(u"WHITE_LABEL_MONTHLY"_s, 250'000, 250'000, true),
                             paymentLedger(u"ANNUAL_MAINTENANCE"_s, 1'500'000, 1'500'000)};
    InstallmentPlanModel plan;
    plan.id = u"plan-1"_s;
    plan.feeItemCode = u"SETUP_FEE"_s;
    for (int no = 1; no <= 3; ++no) {
        InstallmentItemModel item;
        item.id = u"inst-"_s + QString::number(no);
        item.installmentNo = no;
        // The due dates are the first of February, March and April 2026; the third one appears in
        // the period text of a chosen installment.
        item.dueDate = QDateTime(QDate(2026, 1 + no, 1), QTime(0, 0));
        item.totalAmount = Money::fromKurus(20'000);
        // Installment 1 is paid, 2 has 5'000 of its 20'000 paid and so 15'000 open, and 3 is
        // untouched.
        item.paidAmount = Money::fromKurus(no == 1 ? 20'000 : no == 2 ? 5'000 : 0);
        item.remainingAmount = Money::fromKurus(20'000) - item.paidAmount;
        plan.installments.append(item);
    }
    tenant.installmentPlans = {plan};
    return tenant;
}

} // namespace

// What the record-payment dialog proposes, bounds and offers for a company's fee items.
class TestManualPaymentRules : public QObject {
    Q_OBJECT

private slots:
    void amount_isBoundByWhatIsOwed_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("rest"); // -1: no banner
        const QString over = u"Kalan borçtan (100.00 ₺) fazla tahsilat yapılamaz"_s;
        // One kuruş above the limit is tolerated and two are refused: 10'001 passes against
        // 10'000, 10'002 does not.
        QTest::newRow("100.02 of 100.00") << 10'000LL << true << 10'002LL << over << -1LL;
        QTest::newRow("100.01 of 100.00 is within a kuruş")
            << 10'000LL << true << 10'001LL << QString() << -1LL;
        QTest::newRow("exactly the limit") << 10'000LL << true << 10'000LL << QString() << -1LL;
        // A rest is reported only for an amount below the limit: 10'000 − 9'999 leaves 1. Paying
        // the limit exactly, or a kuruş over it, reports none.
        QTest::newRow("99.99: partial, 0.01 left")
            << 10'000LL << true << 9'999LL << QString() << 1LL;
        // Zero is refused as an amount and reports no rest either, although the whole debt stays
        // open.
        QTest::newRow("zero") << 10'000LL << true << 0LL << u"Geçerli bir tutar girin"_s << -1LL;
        // The flag decides, not the number: a limit of 0 with bounded false accepts any positive
        // amount here and leaves nothing to report as rest.
        QTest::newRow("unbounded") << 0LL << false << 99'999'999LL << QString() << -1LL;
    }
    void amount_isBoundByWhatIsOwed()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, bounded);
        QFETCH(qint64, amount);
        QFETCH(QString, error);
        QFETCH(qint64, rest);
        const ManualPaymentLimit bound{Money::fromKurus(limit), bounded};
        // No error becomes an empty string, so a row can hold its expectation as a plain QString.
        QCOMPARE(amountError(Money::fromKurus(amount), bound, SaleCurrency::TryCurrency)
                     .value_or(QString()),
                 error);
        const auto left = partialRest(Money::fromKurus(amount), bound);
        // -1 stands for no rest and keeps that apart from a rest of 0.
        QCOMPARE(left ? left->kurus() : -1LL, rest);
    }

    void proposal_followsInstallmentPlanAndLedger_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("installment");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("currency");
        // Proposal and limit come from different places: 15'000 is what installment 2 still lacks,
        // while 60'000 is the ledger's whole rest, so more than one installment may be paid at
        // once.
        QTest::newRow("setup: the plan's next open installment")
            << u"SETUP_FEE"_s << QString() << 15'000LL << 60'000LL << true
            << u"Proje Kurulum & Lisans Bedeli"_s << int(SaleCurrency::TryCurrency);
        // Choosing an installment narrows both numbers to it and puts its number and due date in
        // the period text.
        QTest::newRow("a chosen installment")
            << u"SETUP_FEE"_s << u"inst-3"_s << 20'000LL << 20'000LL << true
            << u"3. Taksit Tahsilatı (01.04.2026)"_s << int(SaleCurrency::TryCurrency);
        // A ledger with nothing left: a limit of 0 that bounds nothing, and the fee proposed.
        QTest::newRow("paid one-time maintenance: the fee again, no bound")
            << u"ANNUAL_MAINTENANCE"_s << QString() << 1'500'000LL << 0LL << false
            << u"2026 Yıllık Bakım & Sunucu"_s << int(SaleCurrency::TryCurrency);
        QTest::newRow("paid monthly: the fee again, no bound")
            << u"WHITE_LABEL_MONTHLY"_s << QString() << 250'000LL << 0LL << false
            << u"01.2026 White-Label Aylık Abonelik"_s << int(SaleCurrency::TryCurrency);
        // Without a ledger the calculated total serves as proposal and as limit, and the limit
        // binds.
        QTest::newRow("extra units: the period total")
            << u"SUBSCRIPTION"_s << QString() << 120'000LL << 120'000LL << true
            << u"01.2026 aylık abonelik"_s << int(SaleCurrency::TryCurrency);
    }
    void proposal_followsInstallmentPlanAndLedger()
    {
        QFETCH(QString, type);
        QFETCH(QString, installment);
        QFETCH(qint64, amount);
        QFETCH(qint64, limit);
        QFETCH(bool, bounded);
        QFETCH(QString, period);
        const TenantAdminModel tenant = paymentCompany();
        // An empty text in the row means that no installment was chosen.
        const std::optional<QString> chosen =
            installment.isEmpty() ? std::nullopt : std::optional(installment);
        QCOMPARE(defaultAmountFor(tenant, type, chosen).kurus(), amount);
        const ManualPaymentLimit bound = limitFor(tenant, type, chosen);
        QCOMPARE(bound.amount.kurus(), limit);
        QCOMPARE(bound.bounded, bounded);
        // The date is passed in because the texts depend on it: the year for maintenance, month
        // and year for the monthly types.
        QCOMPARE(periodTextFor(tenant, type, chosen, QDateTime(QDate(2026, 1, 31), QTime(9, 0))),
                 period);
    }

    void options_dependOnTheServiceAndTheFees()
    {
        TenantAdminModel saas;
        saas.serviceType = ServiceType::Saas;
        saas.billingCycle = BillingCycle::Yearly;
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(paymentTypeOptions(saas),
                 (QList<ManualPaymentTypeOption>{
                     {u"🔄 Normal Daire / Abonelik Tahsilatı"_s, u"SUBSCRIPTION"_s}}));
        QCOMPARE(initialPaymentType(saas, std::nullopt), u"SUBSCRIPTION"_s);
        // A yearly cycle names the year of the payment and the next one, where a monthly cycle
        // names the month.
        QCOMPARE(periodTextFor(saas, u"SUBSCRIPTION"_s, std::nullopt,
                               QDateTime(QDate(2026, 3, 5), QTime(9, 0))),
                 u"2026–2027 yıllık abonelik"_s);

        // With no fees, ledgers or configuration set, a white-label company is still offered three
        // types; the monthly one is absent. The first type offered is also the one initially
        // selected.
        TenantAdminModel bare;
        bare.serviceType = ServiceType::WhiteLabel;
        QStringList types;
        for (const auto& option : paymentTypeOptions(bare))
            types.append(option.paymentType);
        QCOMPARE(types, (QStringList{u"SETUP_FEE"_s, u"ANNUAL_MAINTENANCE"_s, u"SUBSCRIPTION"_s}));
        QCOMPARE(initialPaymentType(bare, std::nullopt), u"SETUP_FEE"_s);
        // This text contains no date, so using the real clock cannot change the result.
        QCOMPARE(
            periodTextFor(bare, u"OTHER_SERVICES"_s, std::nullopt, QDateTime::currentDateTime()),
            u"Diğer Tek Seferlik Hizmetler"_s);

        // The list is reused, and without clearing it the three earlier types would stay in front.
        types.clear();
        for (const auto& option : paymentTypeOptions(paymentCompany()))
            types.append(option.paymentType);
        QCOMPARE(types, (QStringList{u"SETUP_FEE"_s, u"ANNUAL_MAINTENANCE"_s,
                                     u"WHITE_LABEL_MONTHLY"_s, u"SUBSCRIPTION"_s}));
        QCOMPARE(currencyFor(paymentCompany(), u"WHITE_LABEL_MONTHLY"_s),
                 SaleCurrency(SaleCurrency::TryCurrency)); // the ledger's, not the fee's EUR
        // With the ledgers gone, the currency comes from the configured monthly fee.
        TenantAdminModel noLedger = paymentCompany();
        noLedger.feeItemLedgers.clear();
        QCOMPARE(currencyFor(noLedger, u"WHITE_LABEL_MONTHLY"_s), SaleCurrency(SaleCurrency::Eur));
    }

    void planPrincipal_isTheRestElseTheFee_data()
    {
        QTest::addColumn<bool>("ledgers");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("principal");
        // A new plan covers the ledger's whole rest of 60'000, not the 15'000 still open on the
        // next installment.
        QTest::newRow("setup rest") << true << u"SETUP_FEE"_s << 60'000LL;
        // This ledger has a rest of 0, so the principal falls back to the full maintenance fee.
        QTest::newRow("paid maintenance: the fee")
            << true << u"ANNUAL_MAINTENANCE"_s << 1'500'000LL;
        QTest::newRow("no ledger: the setup fee") << false << u"SETUP_FEE"_s << 6'000'000LL;
        QTest::newRow("other services of 0") << false << u"OTHER_SERVICES"_s << 0LL;
        // A monthly fee gives a principal of 0 even though the company has both a fee and a ledger
        // for it.
        QTest::newRow("monthly never") << true << u"WHITE_LABEL_MONTHLY"_s << 0LL;
    }
    void planPrincipal_isTheRestElseTheFee()
    {
        QFETCH(bool, ledgers);
        QFETCH(QString, type);
        QFETCH(qint64, principal);
        TenantAdminModel tenant = paymentCompany();
        if (!ledgers)
            tenant.feeItemLedgers.clear();
        QCOMPARE(planPrincipal(tenant, type).kurus(), principal);
    }

    // The date is today plus one month with the day number kept. A day the month lacks runs over
    // into the next one: 31 February 2026 is 3 days past the 28th, so 3 March, and in a leap year
    // 2 March. The installment preview differs, as it cuts such a day to the month's end.
    void firstDueDate_rollsAnOverflowingDayOn_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("first");
        QTest::newRow("31 January, common year") << QDate(2026, 1, 31) << u"2026-03-03"_s;
        QTest::newRow("31 January, leap year") << QDate(2028, 1, 31) << u"2028-03-02"_s;
        QTest::newRow("15 December") << QDate(2026, 12, 15) << u"2027-01-15"_s;
        // The year is padded to four digits, as the ISO form requires.
        QTest::newRow("year 999") << QDate(999, 5, 1) << u"0999-06-01"_s;
    }
    void firstDueDate_rollsAnOverflowingDayOn()
    {
        QFETCH(QDate, today);
        QFETCH(QString, first);
        QCOMPARE(formatDateIso(firstDueDate(today)), first);
    }
};

VELMORA_GUILESS_TEST(TestManualPaymentRules)
#include "tst_manual_payment_rules.moc"
