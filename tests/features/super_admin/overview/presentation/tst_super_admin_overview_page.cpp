#include "../../console_tenant_fixtures.h"
#include "features/super_admin/overview/presentation/super_admin_overview_page.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/tappable_surface.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// The overview over a list state that reads from the scripted service.
struct OverviewBench {
    RepositoryFixture service;
    PageContextFixture context;
    TenantsListState tenants{[this] { return TenantAdminRepository(service.client()); }};
    std::unique_ptr<SuperAdminOverviewPage> page;

    void open(const QJsonValue& companies, int width = 1280, int status = 200)
    {
        service.answer("GET", u"/tenants"_s, companies, status);
        page = std::make_unique<SuperAdminOverviewPage>(
            SuperAdminOverviewArguments{&tenants, u"Zeynep Kaya"_s},
            context.context(service.client(), nullptr));
        page->resize(width, 900);
        page->show();
    }

    QString text(const QString& name) const
    {
        auto* label = page->findChild<QLabel*>(name);
        return label && label->isVisible() ? label->text() : QString();
    }
};

QJsonObject overviewCompany(const QString& id, const QString& access, qint64 periodKurus = 0,
                            const QString& currency = u"TRY"_s)
{
    return companyJson(id, {{u"access_status"_s, access},
                            {u"calculated_total_tl"_s, double(periodKurus) / 100.0},
                            {u"unit_price_currency"_s, currency}});
}

} // namespace

// The console overview drawn from the shared list: the figures, the companies awaiting action,
// the portfolio, the panels' arrangement by width and the loading and error states.
class TestSuperAdminOverviewPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void emptyList_showsZerosAndTheEmptyBox()
    {
        OverviewBench bench;
        bench.open(QJsonArray());
        QTRY_COMPARE(bench.text(u"metricTotalValue"_s), u"0"_s);
        QCOMPARE(bench.text(u"overviewGreeting"_s), u"Hoş geldin, Zeynep Kaya"_s);
        QCOMPARE(bench.text(u"metricUnitsValue"_s), u"0"_s);
        QCOMPARE(bench.text(u"metricSaasValueValue"_s), u"₺0,00"_s);
        QCOMPARE(bench.text(u"portfolioActiveShare"_s), u"Aktif müşteri oranı · %0"_s);
        QCOMPARE(bench.page->findChild<ConsoleShareBar*>(u"portfolioShareBar"_s)->share(), 0.0);
        QVERIFY(bench.page->findChild<QWidget*>(u"attentionEmpty"_s)->isVisible());
    }

    void sevenAwaitingAction_showFiveRows_overdueFirst()
    {
        QJsonArray companies;
        companies.append(overviewCompany(u"askıda"_s, u"MANUALLY_SUSPENDED"_s, 500000));
        for (int i = 0; i < 4; ++i)
            companies.append(overviewCompany(u"bekleyen-%1"_s.arg(i), u"PAYMENT_PENDING"_s, 10000));
        companies.append(overviewCompany(u"gecikmiş-1"_s, u"PAYMENT_OVERDUE"_s, 20000, u"USD"_s));
        companies.append(overviewCompany(u"gecikmiş-2"_s, u"PAYMENT_OVERDUE"_s, 30000));
        companies.append(overviewCompany(u"aktif"_s, u"ACTIVE"_s, 70000));
        OverviewBench bench;
        bench.open(companies);
        QTRY_VERIFY(!bench.text(u"attentionSummary"_s).isEmpty());
        // The suspended company counts but adds nothing to the amount.
        QCOMPARE(bench.text(u"attentionSummary"_s),
                 u"7 müşteri · ₺700,00 + $200,00 dönem tutarı"_s);
        QStringList rows;
        for (auto* name : bench.page->findChildren<QLabel*>(u"attentionRowName"_s))
            rows.append(name->text());
        QCOMPARE(rows, (QStringList{u"gecikmiş-1"_s, u"gecikmiş-2"_s, u"bekleyen-0"_s,
                                    u"bekleyen-1"_s, u"bekleyen-2"_s}));
        QCOMPARE(bench.text(u"metricLockedValue"_s), u"3"_s);
        QCOMPARE(bench.text(u"metricLockedCaption"_s), u"2 ödeme gecikmiş · 1 manuel"_s);
        QVERIFY(!bench.page->findChild<QWidget*>(u"attentionEmpty"_s));
    }

    void portfolio_showsTheActiveShare()
    {
        OverviewBench bench;
        bench.open(QJsonArray{overviewCompany(u"a"_s, u"ACTIVE"_s),
                              overviewCompany(u"b"_s, u"ACTIVE"_s),
                              overviewCompany(u"c"_s, u"PAYMENT_PENDING"_s)});
        QTRY_COMPARE(bench.text(u"portfolioActiveShare"_s), u"Aktif müşteri oranı · %67"_s);
    }

    // Units at the edge of what a company record reads: grouped up to the shown cap, then the cap
    // with a plus.
    void managedUnits_pastTheShownCap_readTheCapWithAPlus_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("companies");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234567 << 2 << u"2.469.134"_s;
        QTest::newRow("the largest a record reads") << 2147483647 << 1 << u"999.999.999+"_s;
        QTest::newRow("three at that edge") << 2147483647 << 3 << u"999.999.999+"_s;
    }
    void managedUnits_pastTheShownCap_readTheCapWithAPlus()
    {
        QFETCH(int, units);
        QFETCH(int, companies);
        QFETCH(QString, text);
        OverviewBench bench;
        QJsonArray list;
        for (int i = 0; i < companies; ++i)
            list.append(companyJson(QString::number(i), {{u"used_units"_s, units}}));
        bench.open(list);
        QTRY_COMPARE(bench.text(u"metricUnitsValue"_s), text);
    }

    void panels_standSideBySideFrom940_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("direction");
        QTest::newRow("900 stacks") << 900 + 48 - 1 << int(QBoxLayout::TopToBottom);
        QTest::newRow("1200 side by side") << 1200 << int(QBoxLayout::LeftToRight);
    }
    void panels_standSideBySideFrom940()
    {
        QFETCH(int, width);
        QFETCH(int, direction);
        OverviewBench bench;
        bench.open(QJsonArray(), width);
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"attentionPanel"_s));
        auto* attention = bench.page->findChild<QWidget*>(u"attentionPanel"_s);
        auto* portfolio = bench.page->findChild<QWidget*>(u"portfolioPanel"_s);
        QTRY_VERIFY(attention->width() > 0);
        if (direction == int(QBoxLayout::LeftToRight)) {
            QTRY_COMPARE(attention->y(), portfolio->y());
            QVERIFY(attention->x() < portfolio->x());
            QVERIFY(attention->width() > portfolio->width());
        } else {
            QTRY_VERIFY(portfolio->y() > attention->y());
            QCOMPARE(attention->x(), portfolio->x());
        }
    }

    void cardsAndButtons_openTheirDestinations()
    {
        OverviewBench bench;
        bench.open(QJsonArray());
        QTRY_VERIFY(bench.page->findChild<TappableSurface*>(u"metricPending"_s));
        QTest::mouseClick(bench.page->findChild<TappableSurface*>(u"metricPending"_s),
                          Qt::LeftButton);
        bench.page->findChild<QAbstractButton*>(u"portfolioManageBranded"_s)->click();
        bench.page->findChild<QAbstractButton*>(u"attentionOpenAll"_s)->click();
        QCOMPARE(bench.context.opened, (QList<int>{1, 3, 1}));
    }

    void failure_showsThePanel_andRetryRefreshes()
    {
        OverviewBench bench;
        bench.open(QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 1280, 403);
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"overviewErrorPanel"_s)->isVisible());
        QCOMPARE(bench.text(u"overviewErrorText"_s), u"Bu işlem için yetkiniz yok."_s);

        bench.service.answer("GET", u"/tenants"_s,
                             QJsonArray{overviewCompany(u"a"_s, u"ACTIVE"_s)});
        bench.page->findChild<QAbstractButton*>(u"overviewRetry"_s)->click();
        QTRY_COMPARE(bench.text(u"metricTotalValue"_s), u"1"_s);
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 2);
    }

    void totalsPastTheBound_showTheErrorPanel_neverAWrappedFigure()
    {
        OverviewBench bench;
        // Two companies awaiting payment at Money's bound: their sum passes it.
        bench.open(QJsonArray{overviewCompany(u"a"_s, u"PAYMENT_OVERDUE"_s, Money::kLimitKurus),
                              overviewCompany(u"b"_s, u"PAYMENT_PENDING"_s, Money::kLimitKurus)});
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"overviewErrorPanel"_s)->isVisible());
        QVERIFY(!bench.text(u"overviewErrorText"_s).isEmpty());
        QCOMPARE(bench.text(u"metricTotalValue"_s), QString());
    }

    void reload_showsTheSpinnerUntilTheListIsBack()
    {
        OverviewBench bench;
        bench.open(QJsonArray());
        QTRY_COMPARE(bench.text(u"metricTotalValue"_s), u"0"_s);
        bench.service.service().hang("GET", u"/tenants"_s);
        bench.page->findChild<QAbstractButton*>(u"overviewReload"_s)->click();
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"overviewSpinner"_s)->isVisible());
        QCOMPARE(bench.text(u"metricTotalValue"_s), QString());
    }
};

VELMORA_TEST(TestSuperAdminOverviewPage)
#include "tst_super_admin_overview_page.moc"
