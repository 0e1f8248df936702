/*
 * Drives the unit detail sheet over a real window against a scripted service and reads the result
 * back from the widgets by object name. The helpers build JSON answers larger than the sheet
 * shows, so that its cuts and its order can be seen. A test changes or holds the answers it cares
 * about, opens the sheet, waits for the load to settle and only then presses buttons or reads
 * texts. Where the moment of an answer matters, the responder is kept and released by hand. The
 * future kept from opening tells whether anything was changed when the sheet closed.
 */
#include "await.h"
#include "features/tenant/property_hub/presentation/unit_detail_sheet.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "machine_zone.h"
#include "page_fixture.h"
#include "property_hub_fixture.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <memory>
#include <QLabel>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::hub;
using namespace Qt::StringLiterals;

namespace {

// Answers are registered under the pattern with {unit}, while the log of requests is asked with
// the real unit id in its place.
const QString kStatement = u"/dues/units/{unit}/statement"_s;
const QString kRequests = u"/operations/requests"_s;
const QString kUnitDetailSheetUnits = u"/properties/directory/units"_s;
const QString kUnitId = u"u-lale-b-4"_s;

// Lines run from le-1 upward, odd ones a charge of 850.00 and even ones a payment of -300.00: with
// 20 lines the last is a payment and the one before it a charge. The balance is set as given and
// not summed from the lines, so a test can choose the two apart.
QJsonObject statementWith(int lines, const QString& balance = u"1700.00"_s)
{
    QJsonObject statement = fixtures::unitStatement();
    QJsonArray list;
    for (int i = 1; i <= lines; ++i) {
        QJsonObject line = fixtures::statementLine(u"le-"_s + QString::number(i));
        line.insert(u"description"_s, QString(u"Hareket "_s + QString::number(i)));
        line.insert(u"amount"_s, i % 2 ? u"850.00"_s : u"-300.00"_s);
        list.append(line);
    }
    statement.insert(u"lines"_s, list);
    statement.insert(u"balance"_s, balance);
    return statement;
}

QJsonArray requestsOf(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(fixtures::serviceRequest(u"sr-"_s + QString::number(i)));
    return list;
}

// The type decides the rest of the fixture; id, name and the active flag are then put over it, so
// that several people can stand in one unit without sharing an id.
QJsonObject unitDetailRelation(const QString& id, const QString& name, const QString& type,
                               bool active = true)
{
    QJsonObject json = fixtures::relation(type);
    json.insert(u"relation_id"_s, id);
    json.insert(u"full_name"_s, name);
    json.insert(u"is_active"_s, active);
    return json;
}

// Carries the id the requests expect, because the sheet has to find its unit in a list. The owners
// hold one current and one ended relation, which lets a test see both the order and the mark of a
// past one.
QJsonObject directoryEntry()
{
    QJsonObject unit = fixtures::directoryUnit();
    unit.insert(u"id"_s, kUnitId);
    unit.insert(u"unit_number"_s, u"4"_s);
    unit.insert(u"owners"_s,
                QJsonArray{unitDetailRelation(u"r-owner"_s, u"Hakan Yıldız"_s, u"OWNER"_s),
                           unitDetailRelation(u"r-old"_s, u"Cem Kaya"_s, u"OWNER"_s, false)});
    unit.insert(u"occupants"_s,
                QJsonArray{unitDetailRelation(u"r-tenant"_s, u"Derya Aksoy"_s, u"TENANT"_s)});
    return unit;
}

// The sheet opened over a window against the scripted service, its answer kept.
struct SheetFixture {
    // Declared before the window, so it is destroyed after it: the sheet inside the window works
    // with repositories that hold a pointer to this fixture's client.
    mutable RepositoryFixture repo;
    QWidget window;
    QFuture<bool> result;

    // With false the three paths get no answer here, which leaves them to the handlers the test
    // installs itself before opening.
    explicit SheetFixture(bool answer = true)
    {
        repo.activeTenant().set(kHubCompany);
        if (answer) {
            // Twenty lines and ten requests are more than the twelve and eight the sheet shows, so
            // a missing cut would be noticed.
            repo.answer("GET", kStatement, statementWith(20));
            repo.answer("GET", kRequests, requestsOf(10));
            repo.answer("GET", kUnitDetailSheetUnits, QJsonArray{directoryEntry()});
        }
        window.resize(1100, 800);
        window.show();
    }

    void open()
    {
        // The clock is fixed at 20 November 2026, 10:00, so nothing depends on the day the test
        // runs. Opening again replaces the kept future, so the first result must be read before
        // that.
        result = showUnitDetailSheet(&window, {}, DuesRepository({&repo.client(), kHubCompany}),
                                     OperationsRepository({&repo.client(), kHubCompany}),
                                     PropertyRepository({&repo.client(), kHubCompany}),
                                     UnitBalanceModel::fromJson(fixtures::unitBalance()),
                                     [] { return QDateTime(QDate(2026, 11, 20), QTime(10, 0)); });
    }
    UnitDetailSheet* sheet() const { return window.findChild<UnitDetailSheet*>(); }
    bool loadSettled() const
    {
        // Hands over a lookup and not a pointer, so the sheet is searched for when it is needed
        // and not once beforehand.
        return testing::loadSettled([this] { return sheet(); });
    }
    // Texts come in the order of the child widgets, which is what the order checks rely on. The
    // sheet and the named section must exist, as neither is checked for null; call it after the
    // load has settled.
    QStringList texts(const QString& list, const QString& label) const
    {
        QStringList found;
        auto* within = sheet()->findChild<QWidget*>(list);
        for (QLabel* text : within->findChildren<QLabel*>(label))
            found.append(text->text());
        return found;
    }
};

// Answers to one path that wait until the test releases them.
struct SheetHeldAnswers {
    // Shared with the handler, which copies the pointer: the service can still hold that handler
    // when this object, declared after the fixture, is already gone.
    std::shared_ptr<std::vector<devservice::Responder>> held =
        std::make_shared<std::vector<devservice::Responder>>();

    void holdOn(ScriptedService& service, const QString& path)
    {
        service.handle(
            "GET", path,
            [held = held](const devservice::RecordedRequest&, devservice::Responder responder) {
                // Keeping the responder without calling it leaves the request open, so the sheet
                // stays in its loading state until the test answers.
                held->push_back(std::move(responder));
            });
    }
    qsizetype count() const { return qsizetype(held->size()); }
};

} // namespace

class TestUnitDetailSheet : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    void initTestCase()
    {
        m_zone.emplace(kIstanbulMachineZone);
        applyThemeForTest();
    }
    void cleanupTestCase() { m_zone.reset(); }

    // No read is answered until all three have arrived. Were one started only after another's
    // answer, its count would stay at 0 and the wait would time out.
    void load_readsStatementRequestsAndUnitsTogether()
    {
        SheetFixture f(false);
        SheetHeldAnswers statement, requests, units;
        statement.holdOn(f.repo.service(), kStatement);
        requests.holdOn(f.repo.service(), kRequests);
        units.holdOn(f.repo.service(), kUnitDetailSheetUnits);
        f.open();
        QTRY_VERIFY(statement.count() == 1 && requests.count() == 1 && units.count() == 1);
        QVERIFY(f.sheet()->load().isLoading());
        // The button is looked up from the window because the footer is not part of the sheet
        // widget. It stays disabled as long as the reads are open.
        QVERIFY(!f.window.findChild<QAbstractButton*>(u"sheetCharge"_s)->isEnabled());
        QCOMPARE(f.repo.service().requestsTo("GET", kRequests).first().query,
                 (QueryPairs{{u"tenant_id"_s, kHubCompany},
                             {u"unit_id"_s, kUnitId},
                             {u"only_open"_s, u"false"_s}}));
        // The query names the property and not the unit, so the sheet has to pick its own unit out
        // of the answer by id.
        QCOMPARE(f.repo.service().requestsTo("GET", kUnitDetailSheetUnits).first().query,
                 (QueryPairs{{u"tenant_id"_s, kHubCompany}, {u"property_id"_s, u"p-lale"_s}}));
        statement.held->at(0).json(statementWith(1));
        requests.held->at(0).json(QJsonArray());
        units.held->at(0).json(QJsonArray{directoryEntry()});
        QTRY_VERIFY(!f.sheet()->load().isLoading());
        QVERIFY(f.window.findChild<QAbstractButton*>(u"sheetCharge"_s)->isEnabled());
        QCOMPARE(AppModal::containing(f.sheet())->title(), u"Bağımsız bölüm 4"_s);
    }

    void sections_showOccupantsFirst_theLastTwelveLinesNewestFirst_andEightRequests()
    {
        SheetFixture f;
        f.open();
        QVERIFY(f.loadSettled());
        // The directory entry lists its owners first, yet the occupant leads here. The ended owner
        // comes last.
        QCOMPARE(f.texts(u"sheetPeople"_s, u"personName"_s),
                 (QStringList{u"Derya Aksoy"_s, u"Hakan Yıldız"_s, u"Cem Kaya"_s}));
        QStringList chips;
        for (auto* chip : f.sheet()
                              ->findChild<QWidget*>(u"sheetPeople"_s)
                              ->findChildren<StatusChip*>(u"relationChip"_s))
            chips.append(chip->label());
        QCOMPARE(chips, (QStringList{u"Kiracı"_s, u"Ev sahibi"_s, u"Ev sahibi · Geçmiş"_s}));

        QStringList expected;
        // Counts 20 down to 9, which is twelve lines. The service sends them in rising order, so
        // the sheet both cuts the older eight and turns the rest round.
        for (int i = 20; i > 8; --i)
            expected.append(u"Hareket "_s + QString::number(i));
        QCOMPARE(f.texts(u"sheetMovements"_s, u"movementDescription"_s), expected);
        // Amounts without their sign, payments as much as charges.
        QCOMPARE(f.texts(u"sheetMovements"_s, u"movementAmount"_s).mid(0, 2),
                 (QStringList{u"₺300,00"_s, u"₺850,00"_s}));
        QCOMPARE(f.texts(u"sheetRequests"_s, u"requestTitle"_s).size(), 8);
        QCOMPARE(f.texts(u"sheetRequests"_s, u"requestDetail"_s).first(),
                 u"TLP-2026-0042 · Oluşturan: Elif Şahin (Kiracı) (+905321234567) · 01.12.2026"_s);
        // The open charge shows what is left to pay, with the paid part in a label of its own: 650
        // open beside 200 paid.
        QCOMPARE(f.texts(u"sheetOpenCharges"_s, u"chargeOpen"_s), QStringList{u"₺650,00"_s});
        QCOMPARE(f.texts(u"sheetOpenCharges"_s, u"chargePaid"_s), QStringList{u"₺200,00 ödendi"_s});
    }

    void aCredit_isShownWithoutItsSignAsAlacak()
    {
        SheetFixture f;
        // Replaces the fixture's own statement and so has to come before opening. No lines and a
        // balance of -250.00 give a card of ₺250,00, where the label alone says that it is a
        // credit.
        f.repo.answer("GET", kStatement, statementWith(0, u"-250.00"_s));
        f.open();
        QVERIFY(f.loadSettled());
        auto* balance = f.sheet()->findChild<TenantMetricCard*>(u"sheetBalance"_s);
        QCOMPARE(balance->label(), u"Alacak"_s);
        QCOMPARE(balance->value(), u"₺250,00"_s);
        QVERIFY(f.sheet()->findChild<QLabel*>(u"sheetNoMovements"_s));
    }

    // One window is used for two openings, which also shows that the change reported by the first
    // does not carry over into the second.
    void kapatAfterASave_reportsTheChange_andDismissingWithoutOneDoesNot()
    {
        SheetFixture f;
        f.repo.answer("PATCH", u"/properties/directory/units/{id}"_s, QJsonObject{});
        f.open();
        QVERIFY(f.loadSettled());
        f.window.findChild<TextButton*>(u"sheetEditUnit"_s)->click();
        UnitEditForm* form = nullptr;
        // The form appears some time after the click, so the lookup is repeated inside the wait
        // and its last result is kept for the save.
        QTRY_VERIFY((form = f.window.findChild<UnitEditForm*>()));
        form->save();
        // The change must be marked before the sheet is closed, since that is what the result
        // reports. The reload then makes the second statement request, after the one from opening.
        QTRY_VERIFY(f.sheet() && f.sheet()->hasChanged());
        // The save reloads the sheet.
        QTRY_COMPARE(
            f.repo.service().requestsTo("GET", u"/dues/units/"_s + kUnitId + u"/statement").size(),
            2);
        f.window.findChild<TextButton*>(u"sheetClose"_s)->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);

        f.open();
        QVERIFY(f.loadSettled());
        // A click near the corner of the barrier lands beside the sheet and dismisses it, the
        // other way to close besides the button.
        QTest::mouseClick(topBarrier(f.window), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
    }

    // Each row pairs a button with the path that its press reads before a dialog can open.
    void aDialogAction_pressedAgainBeforeItsReadReturns_opensOneDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::newRow("person's file") << u"openPerson"_s << u"/properties/people"_s;
        QTest::newRow("charge") << u"sheetCharge"_s << u"/properties"_s;
    }
    void aDialogAction_pressedAgainBeforeItsReadReturns_opensOneDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, path);
        SheetFixture f;
        SheetHeldAnswers reads;
        // Held from the start, yet the load settles: the sheet's own three reads do not wait for
        // this path, and the first request on it comes from the press.
        reads.holdOn(f.repo.service(), path);
        f.open();
        QVERIFY(f.loadSettled());
        // The person's button is in the sheet's body, the charge in its footer.
        auto* pressed = f.window.findChild<QAbstractButton*>(button);
        QVERIFY(pressed);
        pressed->click();
        // Waits until the first read is under way, so that the next two presses fall into the gap
        // before its answer.
        QTRY_COMPARE(reads.count(), 1);
        pressed->click();
        pressed->click();

        // The answer has to suit the button: a list of people, or a list of properties that
        // includes the unit's own p-lale, without which no charge dialog would open.
        const QJsonArray answer =
            button == u"openPerson"
                ? QJsonArray{fixtures::person()}
                : QJsonArray{
                    hub::property(u"p-lale"_s, u"Lale Bahçesi Sitesi"_s, u"SITE"_s, {}, {}, 24)};
        // Answers whatever has been collected. Had the later presses sent reads too, those would
        // get an answer as well and the number of dialogs would show it.
        for (devservice::Responder& responder : *reads.held)
            responder.json(answer);
        QTRY_COMPARE(f.window.findChildren<AppModal*>().size(), 2); // the sheet and one dialog
        // The later presses asked for nothing: the one answer opened the one dialog.
        QCOMPARE(reads.count(), 1);
        QCOMPARE(f.repo.service().requestsTo("GET", path).size(), 1);
    }

    void footer_outlinesTheActionsBesideTahsilat()
    {
        SheetFixture f;
        f.open();
        QVERIFY(f.loadSettled());
        // The name is given to the check so that a failure tells which of the three buttons is
        // missing.
        for (const QString& name : {u"sheetAddOwner"_s, u"sheetAddTenant"_s, u"sheetCharge"_s}) {
            auto* button = f.window.findChild<ActionButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->look(), ActionButton::Look::Outlined);
        }
        QCOMPARE(f.window.findChild<ActionButton*>(u"sheetStatement"_s)->look(),
                 ActionButton::Look::Filled);
    }

    // The unit belongs to p-lale, but the list read on the press holds only p-other. The sheet
    // then shows its error in place of its sections and opens nothing.
    void chargingAUnitWhosePropertyIsGone_showsTheGeneralMessage()
    {
        SheetFixture f;
        f.repo.answer("GET", u"/properties"_s,
                      QJsonArray{hub::property(u"p-other"_s, u"Başka"_s, u"SITE"_s, {}, {}, 1)});
        f.open();
        QVERIFY(f.loadSettled());
        f.window.findChild<QAbstractButton*>(u"sheetCharge"_s)->click();
        QTRY_COMPARE(
            f.sheet()->error(),
            std::optional(u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s));
        QVERIFY(f.sheet()->findChild<QWidget*>(u"sheetSections"_s)->isHidden());
        QCOMPARE(f.window.findChildren<AppModal*>().size(), 1); // no charge form
    }

    // An empty directory is a valid answer and not a failure: the number falls back to the one in
    // the balance the sheet was opened with.
    void aUnitMissingFromTheDirectory_showsItsBalanceNumber_andNobody()
    {
        SheetFixture f;
        f.repo.answer("GET", kUnitDetailSheetUnits, QJsonArray());
        f.open();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.sheet()->title(), u"Bağımsız bölüm 4"_s);
        QVERIFY(f.sheet()->findChild<QLabel*>(u"sheetNoPeople"_s));
        f.window.findChild<QAbstractButton*>(u"sheetAddOwner"_s)->click();
        // Lets the requests run out first, so that a dialog opening late would still be counted
        // below.
        QVERIFY(f.repo.settle());
        QCOMPARE(f.window.findChildren<AppModal*>().size(), 1);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the output of moc has to be included after it.
VELMORA_TEST(TestUnitDetailSheet)
#include "tst_unit_detail_sheet.moc"
