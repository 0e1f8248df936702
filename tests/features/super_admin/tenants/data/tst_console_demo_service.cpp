#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <algorithm>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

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
        m_demo->signIn(u"yonetim@velmora.test"_s);
        const HttpError refused = awaitFailure<HttpError>(m_demo->client().get(path));
        QCOMPARE(refused.status(), 403);
        QCOMPARE(tenantApiMessage(refused), u"Bu işlem için yetkiniz yok."_s);
    }

    void administrator_listsEightCompanies_withEveryCaseThePagesShow()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const auto tenants = await(TenantAdminRepository(m_demo->client()).listTenants());
        QCOMPARE(tenants.size(), 8);
        const QDateTime now = QDateTime::currentDateTime();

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
            if (tenant.whiteLabelConfig)
                currencies.insert(int(tenant.whiteLabelConfig->websiteFeeCurrency.value()));
            monthlyDue |= tenant.isSaasMonthlyDueSoon(now) && !tenant.isRenewalOverdue(now);
            yearlyDue |= tenant.isSaasYearlyDueSoon(now);
            whiteLabelDue |= tenant.isWhiteLabelAnnualDueSoon(now);
            overdue |= tenant.isRenewalOverdue(now);
            QVERIFY2(tenant.owner, qPrintable(tenant.id));
            QVERIFY(!tenant.owner->email.isEmpty());
        }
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
        QCOMPARE(marmara->usedUnits, 37); // the 4 units of the trashed property do not count
        QVERIFY(!marmara->hasQuotaWarning);
        QCOMPARE(marmara->monthlyTotalTl, Money::fromKurus(144'000));
        const auto bogazici = consoleDemoTenant(tenants, u"t-bogazici"_s);
        QVERIFY(bogazici);
        QCOMPARE(bogazici->unitQuota, 12);
        QCOMPARE(bogazici->usedUnits, 14);
        QVERIFY(bogazici->hasQuotaWarning);
    }

    void quotaWarning_staysDismissed_untilTheUnitCountChanges()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const TenantAdminRepository repository(m_demo->client());
        const auto dismissed = await(repository.dismissQuotaWarning(u"t-bogazici"_s));
        QVERIFY(!dismissed.hasQuotaWarning);
        QVERIFY(!await(repository.getTenantDetail(u"t-bogazici"_s)).hasQuotaWarning);

        // One more live unit: the company is over its quota by another unit, and warned again.
        QJsonArray& units = m_demo->state().collection(u"units"_s);
        QJsonObject unit = units.first().toObject();
        for (const auto& value : units) {
            if (value.toObject().value(u"tenant_id"_s) == u"t-bogazici"_s)
                unit = value.toObject();
        }
        unit.insert(u"id"_s, u"u-extra"_s);
        units.append(unit);
        const auto warned = await(repository.getTenantDetail(u"t-bogazici"_s));
        QCOMPARE(warned.usedUnits, 15);
        QVERIFY(warned.hasQuotaWarning);
    }

    void outstandingPasswords_areMasked_neverSent()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const auto answer = await(m_demo->client().get(u"/tenants/t-akdeniz"_s));
        const auto owner = answer.object().value(u"owner"_s).toObject();
        QCOMPARE(owner.value(u"temporary_password"_s).toString(), u"********"_s);
        QVERIFY(!answer.body.contains("Velmora.2026"));
        const auto tenant =
            await(TenantAdminRepository(m_demo->client()).getTenantDetail(u"t-akdeniz"_s));
        QVERIFY(tenant.owner->hasTemporaryPassword);
        QVERIFY(tenant.owner->temporaryPasswordIssuedAt);
        QCOMPARE(tenant.formattedNextRenewalDate(), u"İlk ödeme sonrası başlayacak"_s);
    }

    void detailAndMedia_ofAnUnknownCompany_areNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("detail") << u"/tenants/t-yok"_s;
        QTest::newRow("media") << u"/tenants/t-yok/white-label/media"_s;
    }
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
        QCOMPARE(ege.formatSetupTotal(), u"40000.00 ₺ + 12000.00 $"_s);
        QCOMPARE(ege.formatOneTimeRemainingDebt(), u"20000.00 ₺ + 6000.00 $"_s);
        QVERIFY(ege.activePlanForFeeItem(u"WEBSITE_FEE"_s));
        QCOMPARE(ege.activePlanForFeeItem(u"WEBSITE_FEE"_s)->installments.size(), 4);
        QVERIFY(ege.ledgerForFeeItem(u"BRANDING_SOFTWARE_FEE"_s));
        QVERIFY(!ege.manualPayments.isEmpty());

        const auto media = await(repository.listWhiteLabelMedia(u"t-ege"_s));
        QCOMPARE(media.size(), 3);
        QCOMPARE(media.first().id, *ege.whiteLabelConfig->logoMediaId);
        QVERIFY(media.first().isBound);
    }
};

VELMORA_TEST(TestConsoleDemoService)
#include "tst_console_demo_service.moc"
