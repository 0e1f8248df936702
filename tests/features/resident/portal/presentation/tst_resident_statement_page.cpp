#include "../data/resident_fixtures.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "features/resident/portal/presentation/tinted_icon.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "shared/kit/status_tone_color.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "test_registry.h"
#include "test_values.h"

#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

const QString kStatementRoute = u"/resident/units/{unit}/statement"_s;

ResidentUnitModel statementUnit(const QString& id, const QString& property = u"Lale Bahçesi "
                                                                             u"Sitesi"_s)
{
    return ResidentUnitModel::fromJson(with(residentUnit(id), u"property_name"_s, property));
}

QJsonObject statementLineJson(const QString& id, const QString& amount)
{
    return {{u"id"_s, id},
            {u"entry_type"_s, u"CHARGE"_s},
            {u"description"_s, u"Aralık 2026 aidatı"_s},
            {u"amount"_s, amount},
            {u"running_balance"_s, u"1250.00"_s},
            {u"occurred_at"_s, u"2026-12-01T09:00:00Z"_s}};
}

} // namespace

class TestResidentStatementPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RepositoryFixture> m_bench;
    PageContextFixture m_pages;
    QWidget m_window;

    ResidentStatementArguments arguments(QList<ResidentUnitModel> units)
    {
        return {.scope = {.client = &m_bench->client(), .company = {}},
                .units = std::move(units),
                .portalLoading = false,
                .portalError = std::nullopt};
    }

    std::unique_ptr<ResidentStatementPage> open(QList<ResidentUnitModel> units)
    {
        auto page = std::make_unique<ResidentStatementPage>(
            arguments(std::move(units)), m_pages.context(m_bench->client(), &m_window), &m_window);
        page->resize(1000, 1400);
        page->show();
        return page;
    }

    qsizetype statementRequests() const
    {
        qsizetype count = 0;
        for (const auto& request : m_bench->service().requests())
            count += request.path.endsWith(u"/statement"_s);
        return count;
    }

    // Every statement but those of `failing`, which are not found.
    void answerStatements(const QJsonObject& statement = residentStatement(),
                          const QString& failing = {})
    {
        m_bench->service().handle("GET", kStatementRoute,
                                  [statement, failing](const devservice::RecordedRequest& request,
                                                       devservice::Responder responder) {
                                      if (request.params.value(u"unit"_s) == failing)
                                          responder.detail(404, u"Bağımsız bölüm bulunamadı."_s);
                                      else
                                          responder.json(statement);
                                  });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        m_window.resize(1000, 1400);
        m_window.show();
    }
    void init() { m_bench = std::make_unique<RepositoryFixture>(); }
    void cleanup() { m_bench.reset(); }

    void oneUnit_loadsAtOnce_withoutPicker()
    {
        answerStatements();
        auto page = open({statementUnit(u"u-lale-a-5"_s)});
        QTRY_VERIFY(page->showsStatement());
        QCOMPARE(statementRequests(), 1);
        QCOMPARE(m_bench->service().last().path, u"/api/v1/resident/units/u-lale-a-5/statement"_s);
        QVERIFY(m_bench->service().last().query.isEmpty());
        QVERIFY(!page->picker()->isVisibleTo(page.get()));
        auto* card = page->findChild<ResidentBalanceCard*>();
        QCOMPARE(card->title(), u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
        // No due date on the statement's card: its only chip is the overdue one.
        QVERIFY(card->chip());
        QCOMPARE(card->chip()->label(), u"₺1.250,00 vadesi geçmiş"_s);
        QVERIFY(page->findChild<QWidget*>(u"residentPrivacyNote"_s));
        QVERIFY(page->findChild<QLabel*>(u"residentNoMovements"_s));
    }

    void noUnits_showsTheHeaderOnly_andAsksNothing()
    {
        answerStatements();
        auto page = open({});
        QVERIFY(m_bench->settle());
        QCOMPARE(statementRequests(), 0);
        QVERIFY(!page->picker()->isVisibleTo(page.get()));
        QVERIFY(!page->frame()->isLoadingLineShown());
        QVERIFY(!page->showsStatement());
        QVERIFY(!page->frame()->content()->isVisibleTo(page.get()));
    }

    // "Yenile" retries what the page shows: the portal's load while it stands in for the units,
    // else the chosen unit's statement; with no unit after a good load there is nothing to read.
    void refresh_retriesWhatThePageShows_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("portalLoading");
        QTest::addColumn<QString>("portalError"); // empty: none
        QTest::addColumn<int>("portalLoads");
        QTest::addColumn<int>("statementLoads");
        QTest::newRow("portal failed, units not known")
            << 0 << false << u"Servis bakımda."_s << 1 << 0;
        QTest::newRow("portal failed again, a unit known")
            << 1 << false << u"Servis bakımda."_s << 0 << 2;
        QTest::newRow("portal loaded, no unit") << 0 << false << QString() << 0 << 0;
        QTest::newRow("a unit chosen") << 1 << false << QString() << 0 << 2;
    }
    void refresh_retriesWhatThePageShows()
    {
        QFETCH(int, units);
        QFETCH(bool, portalLoading);
        QFETCH(QString, portalError);
        QFETCH(int, portalLoads);
        QFETCH(int, statementLoads);
        answerStatements();
        ResidentPortal portal;
        QSignalSpy asked(&portal, &ResidentPortal::reloadAsked);
        ResidentStatementArguments given = arguments({});
        if (units > 0)
            given.units = {statementUnit(u"u-1"_s)};
        given.portalLoading = portalLoading;
        if (!portalError.isEmpty())
            given.portalError = portalError;
        given.portal = &portal;
        auto page = std::make_unique<ResidentStatementPage>(
            given, m_pages.context(m_bench->client(), &m_window), &m_window);
        page->resize(1000, 1400);
        page->show();
        QVERIFY(m_bench->settle());
        if (units == 0)
            QCOMPARE(page->frame()->errorText()->isVisible(), !portalError.isEmpty());

        QTest::mouseClick(page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(m_bench->settle());
        QCOMPARE(asked.count(), portalLoads);
        QCOMPARE(statementRequests(), statementLoads);
    }

    void builtBeforeTheOverview_loadsWhenTheUnitsArrive_andNotForTheSameUnitsAgain()
    {
        answerStatements();
        auto page = open({});
        page->setArguments(arguments({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s)}));
        QTRY_VERIFY(page->showsStatement());
        QCOMPARE(statementRequests(), 1);
        QCOMPARE(page->selectedUnit(), std::optional<QString>(u"u-1"_s));
        QVERIFY(page->picker()->isVisibleTo(page.get()));
        QCOMPARE(page->picker()->count(), 2);

        page->setArguments(arguments({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s)}));
        QVERIFY(m_bench->settle());
        QCOMPARE(statementRequests(), 1);

        // The chosen unit left: the first of the new list is read.
        page->setArguments(arguments({statementUnit(u"u-3"_s)}));
        QTRY_COMPARE(statementRequests(), 2);
        QCOMPARE(m_bench->service().last().path, u"/api/v1/resident/units/u-3/statement"_s);

        // No unit left: nothing of the statement stays.
        page->setArguments(arguments({}));
        QVERIFY(!page->showsStatement());
        QVERIFY(!page->frame()->content()->isVisibleTo(page.get()));
    }

    void failedSwitch_keepsTheFirstStatement_thePickerOnTheSecond_andTheError()
    {
        answerStatements(residentStatement(), u"u-2"_s);
        auto page = open({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s, u"Gül Apartmanı"_s)});
        QTRY_VERIFY(page->showsStatement());
        page->chooseUnit(u"u-2"_s);
        QTRY_VERIFY(!page->load().isLoading());
        QCOMPARE(page->picker()->value<QString>(), std::optional<QString>(u"u-2"_s));
        QVERIFY(page->frame()->errorText()->isVisible());
        QVERIFY(page->showsStatement());
        QCOMPARE(page->findChild<ResidentBalanceCard*>()->title(),
                 u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
    }

    void movements_pointTheirWay_inTheirColour()
    {
        QJsonObject statement = residentStatement();
        statement.insert(u"lines"_s, QJsonArray{statementLineJson(u"l-1"_s, u"-500.00"_s),
                                                statementLineJson(u"l-2"_s, u"0.00"_s)});
        statement.insert(u"open_charges"_s,
                         QJsonArray{QJsonObject{{u"id"_s, u"ch-1"_s},
                                                {u"description"_s, u"Aralık 2026 aidatı"_s},
                                                {u"charge_type"_s, u"PERIODIC_DUE"_s},
                                                {u"amount"_s, u"1250.00"_s},
                                                {u"paid_amount"_s, u"0.00"_s},
                                                {u"open_amount"_s, u"1250.00"_s},
                                                {u"is_overdue"_s, true}}});
        answerStatements(statement);
        auto page = open({statementUnit(u"u-1"_s)});
        QTRY_VERIFY(page->showsStatement());
        const auto arrows = page->findChildren<TintedIcon*>(u"residentMovementArrow"_s);
        QCOMPARE(arrows.size(), 2);
        QCOMPARE(arrows.at(0)->name(), u"call_received"_s);
        QCOMPARE(arrows.at(0)->color(), QColor::fromRgba(kPositiveToneRgb));
        QCOMPARE(arrows.at(1)->name(), u"call_made"_s);
        QCOMPARE(arrows.at(1)->color(), velmoraTokens(page.get()).accent);
        const auto amounts = page->findChildren<QLabel*>(u"residentMovementAmount"_s);
        QCOMPARE(amounts.at(0)->text(), u"-₺500,00"_s);
        QCOMPARE(page->findChild<QLabel*>(u"residentOpenChargeDue"_s)->text(), u"Son ödeme —"_s);
        QVERIFY(page->findChild<QWidget*>(u"residentOpenChargeOverdue"_s));
    }
};

VELMORA_TEST(TestResidentStatementPage)

#include "tst_resident_statement_page.moc"
