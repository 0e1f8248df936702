/*
 * Checks the demo service's billing and configuration routes by calling them through the same
 * TenantAdminRepository the console uses. Each test starts on a fresh service signed in as the
 * administrator, sends a payment, a plan or a configuration, and examines the TenantAdminModel
 * that comes back, or the HttpError when the service must refuse. Many steps build on the answer
 * before them: a payment lowers a ledger, a plan spreads what is left of it, and an installment is
 * paid by the id the plan gave it. The manual payment rules are run on the same answers, so the
 * codes and amounts they propose are tested against what the service accepts.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Builds a payment in lira by bank transfer; a caller that collects in another currency overwrites
// that field afterwards. Without an installment id the payment is made on the fee item itself and
// not on one installment of a plan.
ManualPaymentInput billingRoutePayment(const QString& tenant, const QString& type, qint64 kurus,
                                       std::optional<QString> installment = std::nullopt)
{
    return {.tenantId = tenant,
            .amount = Money::fromKurus(kurus),
            .currency = SaleCurrency::TryCurrency,
            .period = u"Mart 2026"_s,
            .paymentType = type,
            .paymentMethod = u"BANK_TRANSFER"_s,
            .installmentId = std::move(installment),
            .description = u"Havale"_s};
}

} // namespace

// The stand-in's payment, plan and configuration routes read through the client's repository:
// a payment moves what the console shows, a plan follows the preview's arithmetic, a SaaS
// company turned white-label owes its setup under the codes the console collects.
class TestConsoleBillingRoutes : public QObject {
    Q_OBJECT

private:
    // Optional so that init can build a new service for each test and cleanup can drop it;
    // payments and plans made by one test are not seen by the next.
    std::optional<DemoServiceFixture> m_demo;
    // Reads m_demo without a check, so it may be called only between init and cleanup.
    TenantAdminRepository repository() { return TenantAdminRepository(m_demo->client()); }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"admin@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    // Half a period is recorded but leaves the company pending; a payment of the whole period
    // opens it. The second payment is again the full amount, not the missing half.
    void pendingSaas_opensOnlyWithAFullPeriod()
    {
        const TenantAdminModel pending = await(repository().getTenantDetail(u"t-akdeniz"_s));
        QCOMPARE(pending.accessStatus, TenantAccessStatus(TenantAccessStatus::PaymentPending));
        const qint64 period = pending.calculatedTotalTl.kurus();
        // Half of the amount must be a real payment smaller than the whole, since a payment of
        // nothing is refused.
        QVERIFY(period > 100);

        const TenantAdminModel half = await(repository().recordPayment(
            billingRoutePayment(u"t-akdeniz"_s, u"SUBSCRIPTION"_s, period / 2)));
        QCOMPARE(half.accessStatus, TenantAccessStatus(TenantAccessStatus::PaymentPending));
        QVERIFY(half.manualPayments.constLast().isPartial());

        const TenantAdminModel paid = await(repository().recordPayment(
            billingRoutePayment(u"t-akdeniz"_s, u"SUBSCRIPTION"_s, period)));
        QCOMPARE(paid.accessStatus, TenantAccessStatus(TenantAccessStatus::Active));
        QCOMPARE(paid.paymentStatus, TenantPaymentStatus(TenantPaymentStatus::Paid));
        // The paid period has to end in the future; an active company whose period was already
        // over would be due again at once.
        QVERIFY(paid.currentPeriodEnd && *paid.currentPeriodEnd > QDateTime::currentDateTime());
        // The partial payment stays in the history beside the full one, and the latest payment is
        // the last in the list.
        QCOMPARE(paid.manualPayments.size(), 2);
        QVERIFY(!paid.manualPayments.constLast().isPartial());
    }

    void payment_ofNothing_isRefused()
    {
        const HttpError refused = awaitFailure<HttpError>(
            repository().recordPayment(billingRoutePayment(u"t-marmara"_s, u"SUBSCRIPTION"_s, 0)));
        // The amount is refused as invalid input (422), and nothing is recorded as a payment of
        // zero.
        QCOMPARE(refused.status(), 422);
    }

    // A white-label sale whose modules are priced in other currencies than the website: every
    // ledger is under a code the payment dialog sends, so "Tahsil Et" opens on the setup with
    // its period and "Taksitlendir"; the setup owed in each currency is collected in turn, each
    // at the default prices of its modules, and only then is the setup paid.
    void whiteLabelSale_keepsItsLedgersUnderTheDialogsCodes_data()
    {
        QTest::addColumn<int>("branding");
        QTest::addColumn<int>("mobile");  // -1: not included
        QTest::addColumn<int>("desktop"); // -1: not included
        QTest::addColumn<QStringList>("collected");
        const int lira = int(SaleCurrency::TryCurrency);
        const int usd = int(SaleCurrency::Usd);
        const int eur = int(SaleCurrency::Eur);
        // The default prices behind the rows are 20000 for the website, 25000 for branding, 15000
        // for mobile and 10000 for desktop, each in its module's currency. Here website and mobile
        // make 35000 lira, and branding is 25000 dollars.
        QTest::newRow("branding in dollars")
            << usd << lira << -1 << QStringList{u"35000.00 ₺"_s, u"25000.00 $"_s};
        // Website and branding make 45000 lira, while mobile and desktop each stand alone in their
        // currency. The list also fixes the order of collection: lira, euros, dollars.
        QTest::newRow("mobile in euros, desktop in dollars")
            << lira << eur << usd << QStringList{u"45000.00 ₺"_s, u"15000.00 €"_s, u"10000.00 $"_s};
        // With one currency the three modules fall into a single ledger, 20000 + 25000 + 15000 =
        // 60000, and one payment settles the setup.
        QTest::newRow("all in lira") << lira << lira << -1 << QStringList{u"60000.00 ₺"_s};
    }
    void whiteLabelSale_keepsItsLedgersUnderTheDialogsCodes()
    {
        namespace rules = manual_payment_rules;
        QFETCH(int, branding);
        QFETCH(int, mobile);
        QFETCH(int, desktop);
        QFETCH(QStringList, collected);
        TenantCreationInput input;
        input.name = u"Likya Site Yönetimi"_s;
        input.firstName = u"Ali"_s;
        input.lastName = u"Veli"_s;
        input.ownerEmail = u"ali@likya.test"_s;
        input.ownerPhoneNumber = u"+905321112299"_s;
        input.serviceType = ServiceType::WhiteLabel;
        input.unitQuota = 50;
        WhiteLabelConfigModel config;
        config.brandingSoftwareFeeCurrency = SaleCurrencyValue(branding);
        config.includeMobileApp = mobile >= 0;
        // The -1 of a module left out is not a currency, so it is raised to 0 before the
        // conversion; the module's include flag is false in that case.
        config.mobileAppFeeCurrency = SaleCurrencyValue(std::max(mobile, 0));
        config.includeDesktopApp = desktop >= 0;
        config.desktopAppFeeCurrency = SaleCurrencyValue(std::max(desktop, 0));
        input.whiteLabelConfig = config;
        const QString id = await(repository().createTenant(input)).tenant.id;
        // The company is read again by its id, so the rules below work on what the service stored
        // and not on the answer to the creation.
        TenantAdminModel tenant = await(repository().getTenantDetail(id));

        QStringList offered;
        // These are the types the payment dialog can offer. A ledger under a code missing from
        // them could not be chosen there, so each ledger's code is looked up in this list.
        for (const ManualPaymentTypeOption& option : rules::paymentTypeOptions(tenant))
            offered.append(option.paymentType);
        int setups = 0;
        for (const FeeItemLedgerModel& ledger : tenant.feeItemLedgers) {
            QVERIFY2(offered.contains(ledger.feeItemCode), qPrintable(ledger.feeItemCode));
            // Opening the dialog from a ledger must start on that ledger's own type and not fall
            // back to another.
            QCOMPARE(rules::initialPaymentType(tenant, ledger.feeItemCode), ledger.feeItemCode);
            if (ledger.feeItemCode == rules::kSetupFee)
                ++setups;
        }
        // There is one setup ledger for each currency the modules are priced in, which is also the
        // number of payments the loop below makes.
        QCOMPARE(setups, collected.size());
        QCOMPARE(rules::periodTextFor(tenant, rules::kSetupFee.toString(), std::nullopt,
                                      QDateTime::currentDateTime()),
                 u"Proje Kurulum & Lisans Bedeli"_s);
        QVERIFY(rules::isOneTime(rules::kSetupFee.toString()));

        // Collected as the dialog proposes it: the first setup ledger still owed, in its
        // currency, for what it holds.
        QStringList proposed;
        // Each round settles one currency in full and replaces tenant with the service's answer.
        // Without that replacement the rules would propose the first ledger again in the next
        // round.
        for (int i = 0; i < collected.size(); ++i) {
            const QString setup = rules::kSetupFee.toString();
            // Checked before each payment, the last one included: the setup must not count as paid
            // while one currency is still owed.
            QVERIFY(!tenant.whiteLabelConfig->setupFeePaid);
            const SaleCurrency currency = rules::currencyFor(tenant, setup);
            const Money amount = rules::defaultAmountFor(tenant, setup);
            proposed.append(currency_amounts::amountText(amount, currency));
            ManualPaymentInput payment = billingRoutePayment(id, setup, amount.kurus());
            // The helper fills in lira, so the ledger's own currency has to be put in its place;
            // otherwise a dollar debt would be paid in lira.
            payment.currency = currency;
            tenant = await(repository().recordPayment(payment));
        }
        QCOMPARE(proposed, collected);
        QVERIFY(tenant.whiteLabelConfig->setupFeePaid);
        // The flag alone is not enough: each setup ledger must also be down to zero.
        for (const FeeItemLedgerModel& ledger : tenant.feeItemLedgers) {
            if (ledger.feeItemCode == rules::kSetupFee)
                QCOMPARE(ledger.remainingAmount, Money());
        }
    }

    // Follows one setup debt from start to end: 45000 lira owed, 15000 paid directly, the
    // remaining 30000 put on a plan of three installments, and the first of them paid.
    void saasTurnedWhiteLabel_collectsItsSetupInPartsAndInstallments()
    {
        WhiteLabelConfigModel config;
        config.customBrandName = u"Boğaziçi Plus"_s;
        // Sending a white-label configuration for a SaaS company is enough to change its service
        // type; no separate request does that.
        const TenantAdminModel turned = await(repository().updateTenant(u"t-bogazici"_s, config));
        QCOMPARE(turned.serviceType, ServiceType(ServiceType::WhiteLabel));
        const auto setup = turned.ledgerForFeeItem(u"SETUP_FEE"_s);
        QVERIFY(setup);
        QCOMPARE(setup->totalDebtAmount, Money::fromKurus(4'500'000)); // website and branding
        QVERIFY(turned.ledgerForFeeItem(u"ANNUAL_MAINTENANCE"_s));
        // The total is 15000 more than the 45000 of the setup ledger, so it covers other one-time
        // debt as well.
        QCOMPARE(turned.formatOneTimeRemainingDebt(), u"60000.00 ₺"_s);

        const TenantAdminModel part = await(repository().recordPayment(
            billingRoutePayment(u"t-bogazici"_s, u"SETUP_FEE"_s, 1'500'000)));
        QCOMPARE(part.ledgerForFeeItem(u"SETUP_FEE"_s)->remainingAmount,
                 Money::fromKurus(3'000'000));

        // The principal is exactly what the part payment left, 45000 − 15000 = 30000 lira.
        const TenantAdminModel planned = await(repository().createInstallmentPlan(
            {.tenantId = u"t-bogazici"_s,
             .feeItemCode = u"SETUP_FEE"_s,
             .currency = SaleCurrency::TryCurrency,
             .principal = Money::fromKurus(3'000'000),
             .installmentCount = 3,
             .interestMethod = InterestMethod::TotalPeriodSimple,
             .interestRatePercent = 10,
             .firstDueDate = QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
             .interval = InstallmentInterval::Monthly}));
        const auto plan = planned.activePlanForFeeItem(u"SETUP_FEE"_s);
        QVERIFY(plan);
        // The 10 % is charged once on the principal for the whole plan and not for each month:
        // 30000 + 3000 = 33000 lira.
        QCOMPARE(plan->totalRepaymentAmount, Money::fromKurus(3'300'000));
        QCOMPARE(plan->installments.size(), 3);
        // The third installment falls two months after the first, 3 March to 3 May. The first due
        // date is local midnight, which can be another day in UTC, so the date is compared in
        // local time.
        QCOMPARE(plan->installments.at(2).dueDate.toLocalTime().date(), QDate(2026, 5, 3));

        // The second plan is small and free of interest, so what stands in its way is the active
        // plan on the same fee item and not its own terms.
        const HttpError twice = awaitFailure<HttpError>(repository().createInstallmentPlan(
            {.tenantId = u"t-bogazici"_s,
             .feeItemCode = u"SETUP_FEE"_s,
             .currency = SaleCurrency::TryCurrency,
             .principal = Money::fromKurus(100'000),
             .installmentCount = 2,
             .interestMethod = InterestMethod::InterestFree,
             .interestRatePercent = 0,
             .firstDueDate = QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
             .interval = InstallmentInterval::Monthly}));
        QCOMPARE(twice.status(), 409);
        QCOMPARE(tenantApiMessage(twice), u"Bu kalem için aktif bir taksit planı var."_s);

        const QString first = plan->installments.at(0).id.value_or(QString());
        // The payment is the exact total of the first installment and carries its id; the id is
        // what ties the money to that line of the plan.
        const TenantAdminModel paid = await(repository().recordPayment(billingRoutePayment(
            u"t-bogazici"_s, u"SETUP_FEE"_s, plan->installments.at(0).totalAmount.kurus(), first)));
        const auto after = paid.activePlanForFeeItem(u"SETUP_FEE"_s);
        QCOMPARE(after->installments.at(0).status, InstallmentStatus(InstallmentStatus::Paid));
        // The next installment stays unpaid, so the payment has settled the line it named and has
        // not spread over the plan.
        QCOMPARE(after->installments.at(1).status, InstallmentStatus(InstallmentStatus::Unpaid));
        QCOMPARE(paid.manualPayments.constLast().installmentItemId, std::optional(first));
    }

    void configuration_refusesABadColourOrDomain_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("message");
        // Each row breaks one rule only. Here the colour is a word and the domain is empty; in the
        // next row the colour is well formed and the domain contains a space.
        QTest::newRow("colour") << u"mor"_s << QString() << u"Renk #RRGGBB biçiminde olmalıdır."_s;
        QTest::newRow("domain") << u"#6B21A8"_s << u"panel bogazici"_s
                                << u"Geçerli bir alan adı girin."_s;
    }
    void configuration_refusesABadColourOrDomain()
    {
        QFETCH(QString, colour);
        QFETCH(QString, domain);
        QFETCH(QString, message);
        WhiteLabelConfigModel config;
        config.customPrimaryColor = colour;
        // An empty domain is left unset rather than sent as an empty text, so the colour row
        // cannot be refused because of its domain.
        if (!domain.isEmpty())
            config.customDomain = domain;
        const HttpError refused =
            awaitFailure<HttpError>(repository().updateTenant(u"t-ege"_s, config));
        QCOMPARE(refused.status(), 422);
        // The status is the same 422 in both rows; the message is what tells which field was
        // refused.
        QCOMPARE(tenantApiMessage(refused), message);
    }
};

VELMORA_TEST(TestConsoleBillingRoutes)
#include "tst_console_billing_routes.moc"
