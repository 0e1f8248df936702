/*
 * Checks when the resident's statement page reads a statement, which unit it reads it for and what
 * it shows when there is none. StatementFixture answers the statement route for the units given to
 * it, and one chosen unit can be made to fail. The units and the state of the portal's load reach
 * the page as arguments, at opening or later through setArguments(), so tests vary those and count
 * the recorded statement requests. To show that nothing was asked, a test first lets the service
 * settle and then counts.
 */
#include "../data/resident_fixtures.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "resident_page_fixture.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/status_tone_color.h"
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

// The part in braces matches one path segment, which the handler below reads as the parameter
// "unit".
const QString kStatementRoute = u"/resident/units/{unit}/statement"_s;

// Makes a unit with the given id. The property name is the same unless given, so units made with
// an id alone differ by that id and share the property name.
ResidentUnitModel statementUnit(const QString& id, const QString& property = u"Lale Bahçesi "
                                                                             u"Sitesi"_s)
{
    return ResidentUnitModel::fromJson(with(residentUnit(id), u"property_name"_s, property));
}

// Makes a movement in which only id and amount vary. The entry type stays "CHARGE" even for a
// negative amount, so a test of direction and colour depends on the sign alone.
QJsonObject statementLineJson(const QString& id, const QString& amount)
{
    return {{u"id"_s, id},
            {u"entry_type"_s, u"CHARGE"_s},
            {u"description"_s, u"Aralık 2026 aidatı"_s},
            {u"amount"_s, amount},
            {u"running_balance"_s, u"1250.00"_s},
            {u"occurred_at"_s, u"2026-12-01T09:00:00Z"_s}};
}

// The statement page on its fixture, every statement answered but those of `failing` (not
// found).
struct StatementFixture : ResidentPageFixture<ResidentStatementPage> {
    explicit StatementFixture(const QJsonObject& statement = residentStatement(),
                              const QString& failing = {})
    {
        window.resize(1000, 1400);
        // A handler is used here because the answer depends on the unit asked for. It captures the
        // statement and the failing id by value, since it runs long after the constructor's
        // reference parameters are gone. The units that do not fail all get the same statement,
        // whatever their id.
        repo.service().handle("GET", kStatementRoute,
                              [statement, failing](const devservice::RecordedRequest& request,
                                                   devservice::Responder responder) {
                                  if (request.params.value(u"unit"_s) == failing)
                                      responder.detail(404, u"Bağımsız bölüm bulunamadı."_s);
                                  else
                                      responder.json(statement);
                              });
        repo.answer("GET", u"/resident/overview"_s, residentOverview());
        repo.answer("GET", u"/resident/announcements"_s, QJsonArray{});
    }

    // Describes a portal that has loaded without an error. Tests of its other states change
    // portalLoading and portalError on the returned value.
    ResidentStatementArguments arguments(QList<ResidentUnitModel> units)
    {
        return {.scope = scope(),
                .units = std::move(units),
                .portalLoading = false,
                .portalError = std::nullopt};
    }

    // Counts by the end of the path, so reads for different units add up, and a read answered with
    // 404 counts as well. Each comparison adds 0 or 1.
    qsizetype statementRequests() const
    {
        qsizetype count = 0;
        for (const auto& request : repo.service().requests())
            count += request.path.endsWith(u"/statement"_s);
        return count;
    }
};

} // namespace

// Each test or data row builds its own fixture, so the request counts start at zero. One unit
// given at opening accounts for the first statement request.
class TestResidentStatementPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void oneUnit_loadsAtOnce_withoutPicker()
    {
        StatementFixture f;
        QVERIFY(f.open(f.arguments({statementUnit(u"u-lale-a-5"_s)})));
        QVERIFY(f.page->showsStatement());
        QCOMPARE(f.statementRequests(), 1);
        QCOMPARE(f.repo.service().last().path, u"/api/v1/resident/units/u-lale-a-5/statement"_s);
        // The statement is asked for without query parameters; the unit is named in the path
        // alone.
        QVERIFY(f.repo.service().last().query.isEmpty());
        // isVisibleTo() asks whether the picker would show if the page did, so the result does not
        // depend on the window being visible.
        QVERIFY(!f.page->picker()->isVisibleTo(f.page));
        auto* card = f.page->findChild<ResidentBalanceCard*>();
        QCOMPARE(card->title(), u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
        // No due date on the statement's card: its only chip is the overdue one.
        QVERIFY(card->chip());
        QCOMPARE(card->chip()->label(), u"₺1.250,00 vadesi geçmiş"_s);
        QVERIFY(f.page->findChild<QWidget*>(u"residentPrivacyNote"_s));
        QVERIFY(f.page->findChild<QLabel*>(u"residentNoMovements"_s));
    }

    void noUnits_showsTheHeaderOnly_andAsksNothing()
    {
        StatementFixture f;
        QVERIFY(f.open(f.arguments({})));
        // Settling first gives a wrongly sent request the time to be recorded; without it the
        // count of 0 could pass too early.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.statementRequests(), 0);
        QVERIFY(!f.page->picker()->isVisibleTo(f.page));
        QVERIFY(!f.page->frame()->isLoadingLineShown());
        QVERIFY(!f.page->showsStatement());
        QVERIFY(!f.page->frame()->content()->isVisibleTo(f.page));
    }

    // "Yenile" reads the chosen unit's statement, or asks the portal's load again while the units
    // are not known (it failed); with no unit after a good load there is nothing to read.
    void refresh_retriesWhatThePageShows_data()
    {
        // The two last columns are totals after the press. A statement count of 2 is the load at
        // opening plus the refresh, while the portal's count starts at 0 because opening this page
        // does not load the portal.
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("portalError"); // empty: none
        QTest::addColumn<int>("portalLoads");
        QTest::addColumn<int>("statementLoads");
        QTest::newRow("portal failed, units not known") << 0 << u"Servis bakımda."_s << 1 << 0;
        // With a unit known, the refresh goes to the statement even though the portal reports an
        // error.
        QTest::newRow("portal failed again, a unit known") << 1 << u"Servis bakımda."_s << 0 << 2;
        QTest::newRow("portal loaded, no unit") << 0 << QString() << 0 << 0;
        QTest::newRow("a unit chosen") << 1 << QString() << 0 << 2;
    }
    void refresh_retriesWhatThePageShows()
    {
        QFETCH(int, units);
        QFETCH(QString, portalError);
        QFETCH(int, portalLoads);
        QFETCH(int, statementLoads);
        StatementFixture f;
        ResidentStatementArguments given = f.arguments({});
        if (units > 0)
            given.units = {statementUnit(u"u-1"_s)};
        if (!portalError.isEmpty())
            given.portalError = portalError;
        // Opening may already load a statement. It is left to finish before the press, so that the
        // two reads stay separate in the count.
        QVERIFY(f.open(given));
        QVERIFY(f.repo.settle());
        // The portal's failure is not the statement's: the page shows no error of it.
        if (units == 0)
            QVERIFY(!f.page->frame()->errorText()->isVisible());

        QTest::mouseClick(f.page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.repo.settle());
        QCOMPARE(f.portalLoads(), portalLoads);
        QCOMPARE(f.statementRequests(), statementLoads);
    }

    // Without a unit to read, whether the portal's first load runs, failed or found none, the
    // page shows its header alone: no unit picker, no loading line, no error and no statement,
    // and it asks for nothing.
    void unitsNotKnown_showsTheHeaderAlone_data()
    {
        // The three rows differ in why there is no unit, and the expected page is the same for
        // them all.
        QTest::addColumn<bool>("portalLoading");
        QTest::addColumn<QString>("portalError"); // empty: none
        QTest::newRow("the portal's first load runs") << true << QString();
        QTest::newRow("the portal's first load failed") << false << u"Servis bakımda."_s;
        QTest::newRow("the resident has no unit") << false << QString();
    }
    void unitsNotKnown_showsTheHeaderAlone()
    {
        QFETCH(bool, portalLoading);
        QFETCH(QString, portalError);
        StatementFixture f;
        ResidentStatementArguments given = f.arguments({});
        given.portalLoading = portalLoading;
        if (!portalError.isEmpty())
            given.portalError = portalError;
        QVERIFY(f.open(given));
        TenantPageFrame* frame = f.page->frame();
        // The header is checked first: it shows that the page is up, so that the hidden parts
        // below are hidden by the page's own choice.
        QVERIFY(frame->header()->isVisible());
        QCOMPARE(frame->header()->title(), u"Hesap özetim"_s);
        QVERIFY(!f.page->picker()->isVisibleTo(f.page));
        QVERIFY(!frame->isLoadingLineShown());
        QVERIFY(!frame->errorText()->isVisible());
        QVERIFY(!frame->content()->isVisibleTo(f.page));
        QVERIFY(f.repo.settle());
        QCOMPARE(f.statementRequests(), 0);
    }

    void builtBeforeTheOverview_loadsWhenTheUnitsArrive_andNotForTheSameUnitsAgain()
    {
        StatementFixture f;
        QVERIFY(f.open(f.arguments({})));
        // The units arrive after the page was built, and the first of them is chosen and read
        // without a press.
        f.page->setArguments(f.arguments({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s)}));
        QVERIFY(f.loadSettled());
        QVERIFY(f.page->showsStatement());
        QCOMPARE(f.statementRequests(), 1);
        QCOMPARE(f.page->selectedUnit(), std::optional<QString>(u"u-1"_s));
        QVERIFY(f.page->picker()->isVisibleTo(f.page));
        QCOMPARE(f.page->picker()->count(), 2);

        // The list is built anew but holds equal units. The page must compare what is in it and
        // not read the statement a second time.
        f.page->setArguments(f.arguments({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s)}));
        QVERIFY(f.repo.settle());
        QCOMPARE(f.statementRequests(), 1);

        // The chosen unit left: the first of the new list is read.
        f.page->setArguments(f.arguments({statementUnit(u"u-3"_s)}));
        // "u-1" was the chosen unit and is not in the new list, so the page moves to "u-3" and
        // reads once more: 1 + 1 = 2.
        QTRY_COMPARE(f.statementRequests(), 2);
        QCOMPARE(f.repo.service().last().path, u"/api/v1/resident/units/u-3/statement"_s);

        // No unit left: nothing of the statement stays.
        f.page->setArguments(f.arguments({}));
        // Checked without a wait, since clearing the statement needs no answer from the service.
        QVERIFY(!f.page->showsStatement());
        QVERIFY(!f.page->frame()->content()->isVisibleTo(f.page));
    }

    void failedSwitch_keepsTheFirstStatement_thePickerOnTheSecond_andTheError()
    {
        StatementFixture f(residentStatement(), u"u-2"_s);
        // The second unit has another property name, so a card title taken from the picked unit
        // instead of the loaded statement would be noticed.
        QVERIFY(f.open(
            f.arguments({statementUnit(u"u-1"_s), statementUnit(u"u-2"_s, u"Gül Apartmanı"_s)})));
        QVERIFY(f.page->showsStatement());
        f.page->chooseUnit(u"u-2"_s);
        // The load has ended with the 404 by now. The picker follows the resident's choice at
        // once, while the statement changes only after a good answer, so the two may name
        // different units, with the error in between.
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->picker()->value<QString>(), std::optional<QString>(u"u-2"_s));
        QVERIFY(f.page->frame()->errorText()->isVisible());
        QVERIFY(f.page->showsStatement());
        QCOMPARE(f.page->findChild<ResidentBalanceCard*>()->title(),
                 u"Lale Bahçesi Sitesi · A Blok · No 5"_s);
    }

    void movements_pointTheirWay_inTheirColour()
    {
        // Uses the two cases next to the border: a negative amount and exactly zero.
        QJsonObject statement = residentStatement();
        statement.insert(u"lines"_s, QJsonArray{statementLineJson(u"l-1"_s, u"-500.00"_s),
                                                statementLineJson(u"l-2"_s, u"0.00"_s)});
        // The open charge has no due date but is marked overdue. The date must be shown as a dash,
        // and the overdue mark has to follow the flag, as there is no date to work it out from.
        statement.insert(u"open_charges"_s,
                         QJsonArray{QJsonObject{{u"id"_s, u"ch-1"_s},
                                                {u"description"_s, u"Aralık 2026 aidatı"_s},
                                                {u"charge_type"_s, u"PERIODIC_DUE"_s},
                                                {u"amount"_s, u"1250.00"_s},
                                                {u"paid_amount"_s, u"0.00"_s},
                                                {u"open_amount"_s, u"1250.00"_s},
                                                {u"is_overdue"_s, true}}});
        StatementFixture f(statement);
        QVERIFY(f.open(f.arguments({statementUnit(u"u-1"_s)})));
        QVERIFY(f.page->showsStatement());
        const auto arrows = f.page->findChildren<AccentIconTile*>(u"residentMovementArrow"_s);
        QCOMPARE(arrows.size(), 2);
        // A negative amount, -500.00, lowers the debt: incoming arrow and positive colour.
        QCOMPARE(arrows.at(0)->iconName(), u"call_received"_s);
        QCOMPARE(arrows.at(0)->color(), QColor::fromRgba(kPositiveToneRgb));
        // Zero is treated like a charge, so only amounts below zero count as received.
        QCOMPARE(arrows.at(1)->iconName(), u"call_made"_s);
        QCOMPARE(arrows.at(1)->color(), velmoraTokens(f.page).accent);
        const auto amounts = f.page->findChildren<QLabel*>(u"residentMovementAmount"_s);
        // The minus sign stands before the currency sign, and the decimals follow a comma.
        QCOMPARE(amounts.at(0)->text(), u"-₺500,00"_s);
        QCOMPARE(f.page->findChild<QLabel*>(u"residentOpenChargeDue"_s)->text(), u"Son ödeme —"_s);
        QVERIFY(f.page->findChild<QWidget*>(u"residentOpenChargeOverdue"_s));
    }
};

// As the class is declared in this .cpp file, the moc include has to stay below it.
VELMORA_TEST(TestResidentStatementPage)

#include "tst_resident_statement_page.moc"
