/*
 * Checks that the demo service's seed data and console routes agree with the records the client
 * reads: who may enter, what the list holds, and how creating, locking, archiving and reissuing a
 * password change it. Each test gets its own service and signs in as the account it needs.
 * Successful calls go mostly through TenantAdminRepository, so that the client's own parsing is
 * tested too, while raw client calls are used where the status or the exact body matters. After a
 * change the company is often read again with a separate request, which shows that the service
 * stored the change and did not merely answer with it.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/presentation/tenant_card.h"
#include "plugins/network/qt_http_transport.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <algorithm>
#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Returns a copy and not a pointer into the list, because a caller may pass a list that lives only
// until the end of the statement. An unknown id gives nullopt, which the archive test relies on.
std::optional<TenantAdminModel> consoleDemoTenant(const QList<TenantAdminModel>& tenants,
                                                  const QString& id)
{
    const auto it = std::find_if(tenants.cbegin(), tenants.cend(),
                                 [&id](const TenantAdminModel& t) { return t.id == id; });
    return it == tenants.cend() ? std::nullopt : std::optional<TenantAdminModel>(*it);
}

} // namespace

// The stand-in's console routes read through the client's own repository, so that the seed, the
// routes and the console's strict records agree, and the demo shows every case the pages draw.
class TestConsoleDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

private slots:
    // Nobody is signed in here, unlike a fixture for one role: the tests below use a platform
    // administrator, a company's owner or no account at all.
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void onlyPlatformAdministrators_reachTheConsole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << u"/tenants"_s;
        QTest::newRow("detail") << u"/tenants/t-marmara"_s;
        QTest::newRow("media") << u"/tenants/t-ege/white-label/media"_s;
    }
    void onlyPlatformAdministrators_reachTheConsole()
    {
        QFETCH(QString, path);
        // This account signs in without trouble but is not a platform administrator, so the
        // refusal is a 403 for missing rights and not a 401 for a missing sign-in.
        m_demo->signIn(u"yonetim@velmora.test"_s);
        const HttpError refused = awaitFailure<HttpError>(m_demo->client().get(path));
        QCOMPARE(refused.status(), 403);
        QCOMPARE(tenantApiMessage(refused), u"Bu işlem için yetkiniz yok."_s);
    }

    // Guards the variety of the seed: if an edit removed the last company in some state, the demo
    // could no longer show that case and one of the counts or flags below would fail.
    void administrator_listsEightCompanies_withEveryCaseThePagesShow()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const auto tenants = await(TenantAdminRepository(m_demo->client()).listTenants());
        QCOMPARE(tenants.size(), 8);
        const QDateTime now = QDateTime::currentDateTime();

        // Sets keep distinct values, so their sizes tell how many different statuses, services and
        // currencies occur, however many companies share one.
        QSet<int> accessStatuses;
        QSet<int> services;
        QSet<int> currencies;
        bool monthlyDue = false;
        bool yearlyDue = false;
        bool whiteLabelDue = false;
        bool overdue = false;
        for (const auto& tenant : tenants) {
            accessStatuses.insert(int(tenant.accessStatus.value()));
            services.insert(int(tenant.serviceType.value()));
            currencies.insert(int(tenant.unitPriceCurrency.value()));
            // A white-label company may be priced through its website fee, so that currency is
            // counted together with the unit price's.
            if (tenant.whiteLabelConfig)
                currencies.insert(int(tenant.whiteLabelConfig->websiteFeeCurrency.value()));
            // An overdue company is left out of the monthly case, so the seed must hold one whose
            // renewal is near but not yet past.
            monthlyDue |= tenant.isSaasMonthlyDueSoon(now) && !tenant.isRenewalOverdue(now);
            yearlyDue |= tenant.isSaasYearlyDueSoon(now);
            whiteLabelDue |= tenant.isWhiteLabelAnnualDueSoon(now);
            overdue |= tenant.isRenewalOverdue(now);
            // The owner is checked before its e-mail is read, and the message names the company
            // whose owner is missing.
            QVERIFY2(tenant.owner, qPrintable(tenant.id));
            QVERIFY(!tenant.owner->email.isEmpty());
        }
        // The four access statuses are active, payment pending, payment overdue and manually
        // suspended.
        QCOMPARE(accessStatuses.size(), 4);
        QCOMPARE(services.size(), 2);
        QCOMPARE(currencies.size(), 3);
        QVERIFY(monthlyDue);
        QVERIFY(yearlyDue);
        QVERIFY(whiteLabelDue);
        QVERIFY(overdue);
    }

    void existingCompanies_countTheirLiveUnitsAgainstTheirLimit()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const auto tenants = await(TenantAdminRepository(m_demo->client()).listTenants());
        const auto marmara = consoleDemoTenant(tenants, u"t-marmara"_s);
        QVERIFY(marmara);
        QCOMPARE(marmara->unitQuota, 120);
        // 37 of 120 units is well within the limit, so no warning is raised.
        QCOMPARE(marmara->usedUnits, 37); // the 4 units of the trashed property do not count
        QVERIFY(!marmara->hasQuotaWarning);
        QCOMPARE(marmara->monthlyTotalTl, Money::fromKurus(144'000));
        const auto bogazici = consoleDemoTenant(tenants, u"t-bogazici"_s);
        QVERIFY(bogazici);
        QCOMPARE(bogazici->unitQuota, 12);
        // 14 live units against a limit of 12: the seed keeps one company over its quota so that
        // the warning can be seen.
        QCOMPARE(bogazici->usedUnits, 14);
        QVERIFY(bogazici->hasQuotaWarning);
    }

    void quotaWarning_staysDismissed_untilTheUnitCountChanges()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const TenantAdminRepository repository(m_demo->client());
        const auto dismissed = await(repository.dismissQuotaWarning(u"t-bogazici"_s));
        QVERIFY(!dismissed.hasQuotaWarning);
        // Read again with a new request, so the dismissal is known to be kept by the service.
        QVERIFY(!await(repository.getTenantDetail(u"t-bogazici"_s)).hasQuotaWarning);

        // One more live unit: the company is over its quota by another unit, and warned again.
        QJsonArray& units = m_demo->state().collection(u"units"_s);
        // A reference into the service's own state: the unit appended below is what the next
        // request counts. A copy of the array would leave the service unchanged.
        QJsonObject unit = units.first().toObject();
        for (const auto& value : units) {
            // Starts from a unit that belongs to the company, so the copy has the right tenant and
            // the other fields a unit carries.
            if (value.toObject().value(u"tenant_id"_s) == u"t-bogazici"_s)
                unit = value.toObject();
        }
        // The copy needs an id of its own to be a further unit. It is appended after the loop,
        // because growing the array during the loop would disturb the iteration.
        unit.insert(u"id"_s, u"u-extra"_s);
        units.append(unit);
        const auto warned = await(repository.getTenantDetail(u"t-bogazici"_s));
        // The count goes from 14 to 15. The dismissal held for the old count, so the warning is
        // back without anyone having asked for it.
        QCOMPARE(warned.usedUnits, 15);
        QVERIFY(warned.hasQuotaWarning);
    }

    void create_refusesMissingFieldsAndATakenEmail_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("missing name and e-mail")
            << QJsonObject{{u"first_name"_s, u"Ali"_s}, {u"last_name"_s, u"Veli"_s}} << 422;
        // The address belongs to an existing account, written there in small letters; the
        // comparison must ignore case, or one person could be registered twice.
        QTest::newRow("an owner's e-mail in another case")
            << QJsonObject{{u"name"_s, u"Yeni Firma"_s},
                           {u"first_name"_s, u"Ali"_s},
                           {u"last_name"_s, u"Veli"_s},
                           {u"owner_email"_s, u"YONETIM@velmora.test"_s},
                           {u"owner_phone_number"_s, u"+905321112244"_s}}
            << 409;
    }
    void create_refusesMissingFieldsAndATakenEmail()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        m_demo->signIn(u"admin@velmora.test"_s);
        const HttpError refused =
            awaitFailure<HttpError>(m_demo->client().post(u"/tenants"_s, body));
        QCOMPARE(refused.status(), status);
        // The text is checked for the taken e-mail alone; for the missing fields the status is
        // enough here.
        if (status == 409)
            QCOMPARE(tenantApiMessage(refused),
                     u"Bu e-posta adresiyle kayıtlı bir kullanıcı var."_s);
        // A refused creation leaves nothing behind: the list still has its eight companies.
        QCOMPARE(await(TenantAdminRepository(m_demo->client()).listTenants()).size(), 8);
    }

    void create_addsAPendingCompany_whoseOwnerWaitsForTheFirstPayment()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        TenantCreationInput input;
        input.name = u"Likya Site Yönetimi"_s;
        input.firstName = u"Ali"_s;
        input.lastName = u"Veli"_s;
        input.ownerEmail = u"ali@likya.test"_s;
        input.ownerPhoneNumber = u"+905321112299"_s;
        input.serviceType = ServiceType::WhiteLabel;
        input.unitQuota = 50;
        WhiteLabelConfigModel config;
        config.includeMobileApp = true;
        // Branding alone is priced in dollars, so the setup total has two parts: website and
        // mobile in lira, branding in dollars.
        config.brandingSoftwareFeeCurrency = SaleCurrency::Usd;
        input.whiteLabelConfig = config;
        const auto result = await(TenantAdminRepository(m_demo->client()).createTenant(input));
        QCOMPARE(result.tenant.name, u"Likya Site Yönetimi"_s);
        QCOMPARE(result.tenant.accessStatus,
                 TenantAccessStatus(TenantAccessStatus::PaymentPending));
        QCOMPARE(result.tenant.feeItemLedgers.size(), 3);
        QCOMPARE(result.tenant.formatSetupTotal(), u"35000.00 ₺ + 25000.00 $"_s);
        QVERIFY(result.tenant.owner->hasTemporaryPassword);
        // The password is given in clear in the answer to the creation, where the administrator
        // can pass it on.
        QCOMPARE(result.temporaryPassword.size(), 14);
        QCOMPARE(await(TenantAdminRepository(m_demo->client()).listTenants()).size(), 9);

        // The temporary password is the owner's (a wrong one is 401), but until the first
        // payment nobody of the company signs in.
        m_demo->client().setAccessToken(std::nullopt);
        // The administrator's token was dropped just before, so this login stands on the e-mail
        // and password alone. The answer 403, and not 401, shows that the password was right and
        // the account is still closed.
        const HttpError refused = awaitFailure<HttpError>(m_demo->client().post(
            u"/auth/login"_s, QJsonObject{{u"email"_s, u"ali@likya.test"_s},
                                          {u"password"_s, result.temporaryPassword}}));
        QCOMPARE(refused.status(), 403);
        QCOMPARE(refused.jsonObjectBody()->value(u"detail"_s).toString(),
                 u"User account is inactive"_s);
    }

    // A SaaS sale's total as the create form showed it (quota × price × 12 for a year, less
    // the discount in both cycles) is what the company's card shows once it is made.
    void saasSale_isBilledAtTheTotalItWasSoldAt_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("shown");
        // 100 units at 12 lira are 1200 a month; less 10 % that is 1080.
        QTest::newRow("monthly, 10 % off")
            << int(BillingCycle::Monthly) << 10.0 << u"1080 ₺ / ay"_s;
        QTest::newRow("monthly, no discount")
            << int(BillingCycle::Monthly) << 0.0 << u"1200 ₺ / ay"_s;
        // The discount is kept in the yearly cycle too: 1200 × 12 = 14400, less 10 % is 12960.
        QTest::newRow("yearly, 10 % off")
            << int(BillingCycle::Yearly) << 10.0 << u"12960 ₺ / yıl"_s;
    }
    void saasSale_isBilledAtTheTotalItWasSoldAt()
    {
        QFETCH(int, cycle);
        QFETCH(double, discount);
        QFETCH(QString, shown);
        m_demo->signIn(u"admin@velmora.test"_s);
        TenantCreationInput input;
        input.name = u"Likya Site Yönetimi"_s;
        input.firstName = u"Ali"_s;
        input.lastName = u"Veli"_s;
        input.ownerEmail = u"ali@likya.test"_s;
        input.ownerPhoneNumber = u"+905321112299"_s;
        input.serviceType = ServiceType::Saas;
        input.billingCycle = BillingCycleValue(cycle);
        input.unitQuota = 100;
        // The price is in kuruş, so 1200 is 12 lira for one unit.
        input.unitPrice = Money::fromKurus(1200);
        input.discountPercent = discount;
        const QString id =
            await(TenantAdminRepository(m_demo->client()).createTenant(input)).tenant.id;
        // The company is taken from the list and not from the creation's answer, since the list is
        // what the console draws its cards from.
        const auto listed =
            consoleDemoTenant(await(TenantAdminRepository(m_demo->client()).listTenants()), id);
        QVERIFY(listed);
        TenantCard card(*listed, QDateTime::currentDateTime(), {});
        // The card's own label is read, so the check covers the stored amounts and the text built
        // from them.
        QCOMPARE(card.findChild<QLabel*>(u"tenantCardAmount"_s)->text(), shown);
    }

    void toggleLock_swapsActiveAndSuspended_only_data()
    {
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("access");
        QTest::newRow("active suspends") << u"t-karadeniz"_s << 200 << u"MANUALLY_SUSPENDED"_s;
        QTest::newRow("suspended opens") << u"t-trakya"_s << 200 << u"ACTIVE"_s;
        // The lock switches between active and suspended only. For a pending or overdue company it
        // is refused, because opening it that way would go round the payment; the access expected
        // afterwards is the one it had before.
        QTest::newRow("pending stays") << u"t-akdeniz"_s << 409 << u"PAYMENT_PENDING"_s;
        QTest::newRow("overdue stays") << u"t-anadolu"_s << 409 << u"PAYMENT_OVERDUE"_s;
    }
    void toggleLock_swapsActiveAndSuspended_only()
    {
        QFETCH(QString, tenant);
        QFETCH(int, status);
        QFETCH(QString, access);
        m_demo->signIn(u"admin@velmora.test"_s);
        const TenantAdminRepository repository(m_demo->client());
        // Taken before the change, so that the dates can be compared afterwards.
        const auto before = await(repository.getTenantDetail(tenant));
        if (status == 200) {
            QCOMPARE(await(repository.toggleLockTenant(tenant)).accessStatus.wireValue(), access);
        } else {
            const HttpError refused = awaitFailure<HttpError>(repository.toggleLockTenant(tenant));
            QCOMPARE(refused.status(), status);
            QCOMPARE(
                tenantApiMessage(refused),
                u"Ödeme bekleyen veya gecikmiş bir müşteri yalnız tahsilat kaydıyla etkinleştirilebilir."_s);
        }
        // Read again in both cases: a refused request must leave the status as it was, just as an
        // accepted one must have stored the new one.
        const auto after = await(repository.getTenantDetail(tenant));
        QCOMPARE(after.accessStatus.wireValue(), access);
        // The period keeps its dates through the change.
        QCOMPARE(after.currentPeriodEnd, before.currentPeriodEnd);
        QCOMPARE(after.createdAt, before.createdAt);
    }

    void archive_takesTheCompanyOutOfTheList()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const TenantAdminRepository repository(m_demo->client());
        await(repository.deleteTenant(u"t-kapadokya"_s));
        const auto tenants = await(repository.listTenants());
        // One of the eight is gone from the list, and asking for it by its id answers 404 as well.
        QCOMPARE(tenants.size(), 7);
        QVERIFY(!consoleDemoTenant(tenants, u"t-kapadokya"_s));
        QCOMPARE(awaitFailure<HttpError>(repository.getTenantDetail(u"t-kapadokya"_s)).status(),
                 404);
    }

    // Two clients are needed: one keeps the owner's first session while the fixture's client goes
    // on to sign in as the administrator. The old session is then tried after the password has
    // been replaced.
    void reissue_givesANewPassword_andSignsTheOwnerOut()
    {
        // An open company's owner: the owners of closed companies cannot sign in at all.
        ApiClient ownerClient(m_demo->client().baseUrl(), std::make_shared<QtHttpTransport>());
        m_demo->signIn(u"murat.aksoy@egeprofesyonel.com.tr"_s);
        // The header is copied now, because the administrator's sign-in below replaces it on the
        // fixture's client.
        const QByteArray ownerBearer = m_demo->client().defaultHeader("Authorization");
        QVERIFY(!ownerBearer.isEmpty());
        ownerClient.setDefaultHeader("Authorization", ownerBearer);
        // Shows that the copied session works before the reissue, so the 401 later on can be put
        // down to the new password.
        QVERIFY(await(ownerClient.get(u"/users/me"_s)).object().contains(u"id"_s));

        m_demo->signIn(u"admin@velmora.test"_s);
        const auto result = await(
            TenantAdminRepository(m_demo->client()).reissueOwnerTemporaryPassword(u"t-ege"_s));
        QCOMPARE(result.ownerEmail, u"murat.aksoy@egeprofesyonel.com.tr"_s);
        QCOMPARE(result.temporaryPassword.size(), 14);
        const auto tenant =
            await(TenantAdminRepository(m_demo->client()).getTenantDetail(u"t-ege"_s));
        QVERIFY(tenant.owner->hasTemporaryPassword);

        // The owner's earlier session ends with the reissue and does not live on beside the new
        // password.
        QCOMPARE(awaitFailure<HttpError>(ownerClient.get(u"/users/me"_s)).status(), 401);
        m_demo->signIn(u"murat.aksoy@egeprofesyonel.com.tr"_s, result.temporaryPassword);
        // The new password does sign the owner in, but the account is marked so that it has to be
        // changed.
        QVERIFY(await(m_demo->client().get(u"/users/me"_s))
                    .object()
                    .value(u"must_change_password"_s)
                    .toBool());
    }

    void outstandingPasswords_areMasked_neverSent()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const auto answer = await(m_demo->client().get(u"/tenants/t-akdeniz"_s));
        const auto owner = answer.object().value(u"owner"_s).toObject();
        // The masked text tells the console that a temporary password is outstanding without
        // giving it away.
        QCOMPARE(owner.value(u"temporary_password"_s).toString(), u"********"_s);
        // The raw body is searched as well, so the password cannot slip out under some other
        // field.
        QVERIFY(!answer.body.contains("Velmora.2026"));
        const auto tenant =
            await(TenantAdminRepository(m_demo->client()).getTenantDetail(u"t-akdeniz"_s));
        // From the masked text the client's record keeps the fact that a password is outstanding,
        // together with the time it was issued.
        QVERIFY(tenant.owner->hasTemporaryPassword);
        QVERIFY(tenant.owner->temporaryPasswordIssuedAt);
        // The company has not made its first payment, so the label says that the period starts
        // after it instead of showing a date.
        QCOMPARE(console_labels::nextRenewal(tenant), u"İlk ödeme sonrası başlayacak"_s);
    }

    void detailAndMedia_ofAnUnknownCompany_areNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("detail") << u"/tenants/t-yok"_s;
        QTest::newRow("media") << u"/tenants/t-yok/white-label/media"_s;
    }
    // The media route must answer 404 like the detail does; an empty list would look like a
    // company that has uploaded nothing.
    void detailAndMedia_ofAnUnknownCompany_areNotFound()
    {
        QFETCH(QString, path);
        m_demo->signIn(u"admin@velmora.test"_s);
        const HttpError missing = awaitFailure<HttpError>(m_demo->client().get(path));
        QCOMPARE(missing.status(), 404);
        QCOMPARE(tenantApiMessage(missing), u"Firma bulunamadı."_s);
    }

    void whiteLabelCompany_readsItsConfigurationLedgersAndMedia()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const TenantAdminRepository repository(m_demo->client());
        const auto ege = await(repository.getTenantDetail(u"t-ege"_s));
        QVERIFY(ege.whiteLabelConfig);
        QCOMPARE(ege.formatSetupTotal(), u"52000.00 ₺"_s);
        // Debts in different currencies are listed side by side and not added into one figure.
        QCOMPARE(ege.formatOneTimeRemainingDebt(), u"20000.00 ₺ + 1000.00 $"_s);
        // The plan is checked before it is read, since reading an empty optional is undefined
        // behaviour.
        QVERIFY(ege.activePlanForFeeItem(u"ANNUAL_MAINTENANCE"_s));
        QCOMPARE(ege.activePlanForFeeItem(u"ANNUAL_MAINTENANCE"_s)->installments.size(), 3);
        QVERIFY(ege.ledgerForFeeItem(u"SETUP_FEE"_s));
        QVERIFY(!ege.manualPayments.isEmpty());

        const auto media = await(repository.listWhiteLabelMedia(u"t-ege"_s));
        QCOMPARE(media.size(), 3);
        // The first medium is the one the configuration names as its logo, and it is marked as
        // bound; the id ties the two answers together.
        QCOMPARE(media.first().id, *ege.whiteLabelConfig->logoMediaId);
        QVERIFY(media.first().isBound);
    }
};

// Registers the class with the shared test runner.
VELMORA_TEST(TestConsoleDemoService)
#include "tst_console_demo_service.moc"
