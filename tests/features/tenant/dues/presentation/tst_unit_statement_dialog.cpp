/*
 * Drives the unit statement dialog and the collection form in a real window while a scripted
 * service answers their requests, then compares what the widgets show with what was sent. Small
 * builders make the JSON answers, and a test creates a Fixture, scripts an answer, opens a dialog
 * and reads it through the Fixture's lookups. The dialogs report through a QFuture<bool>: true
 * after a booked collection, false after closing without one. An answer has to be scripted before
 * the click or opening that triggers its request.
 */
#include "await.h"
#include "dues_dialog_support.h"
#include "features/tenant/dues/presentation/collection_form.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "features/tenant/dues/presentation/unit_statement_dialog.h"
#include "machine_zone.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::dues;
using namespace Qt::StringLiterals;

namespace {

// Answers are scripted under this pattern, while recorded requests are looked up by the real path,
// which is why statementLoads() spells out u-gul-5.
const QString kStatementPath = u"/dues/units/{unit}/statement"_s;
const QString kCollections = u"/dues/collections"_s;

// The overdue amount stays 850.00 whatever balance and charges are passed, so the overdue card is
// compared with that figure and not with a sum. With both lists left at their defaults this is the
// statement of a unit that has no open charges and no movements.
QJsonObject statement(const QString& balance, QJsonArray openCharges = {}, QJsonArray lines = {})
{
    return {{u"unit_id"_s, u"u-gul-5"_s},
            {u"unit_number"_s, u"5"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"property_id"_s, u"p-gul"_s},
            {u"property_name"_s, u"Gül Sitesi"_s},
            {u"balance"_s, balance},
            {u"overdue_amount"_s, u"850.00"_s},
            {u"open_charges"_s, openCharges},
            {u"lines"_s, lines},
            {u"visibility_start_at"_s, QJsonValue::Null},
            {u"prior_balance"_s, u"0.00"_s},
            {u"privacy_note"_s, QJsonValue::Null}};
}

// The three amounts are independent here: the charge is fixed at 850.00, and paid and open are
// taken as given. The due day is a QJsonValue so that a caller can pass null for a charge without
// one.
QJsonObject openCharge(const QString& id, const QString& description, const QString& paid,
                       const QString& open, bool overdue, const QJsonValue& due)
{
    return {{u"id"_s, id},
            {u"description"_s, description},
            {u"charge_type"_s, u"PERIODIC_DUE"_s},
            {u"amount"_s, u"850.00"_s},
            {u"paid_amount"_s, paid},
            {u"open_amount"_s, open},
            {u"due_at"_s, due},
            {u"is_overdue"_s, overdue}};
}

// The entry type follows the sign of the amount's text: "-100.00" becomes a COLLECTION and
// "850.00" a CHARGE. The minus has to be the first character for this to work.
QJsonObject movement(const QString& id, const QString& description, const QString& amount,
                     const QString& running, const QString& at)
{
    return {{u"id"_s, id},
            {u"entry_type"_s, amount.startsWith(u'-') ? u"COLLECTION"_s : u"CHARGE"_s},
            {u"description"_s, description},
            {u"amount"_s, amount},
            {u"running_balance"_s, running},
            {u"occurred_at"_s, at}};
}

// The figures are fixed and suit a booking of 1250.50, but forms opened with 500.00 use it too:
// those tests look at the request body and the dialog's result, not at these amounts.
QJsonObject statementCollectionResult()
{
    return {{u"payment_id"_s, u"col-1"_s},
            {u"settled_amount"_s, u"1250.50"_s},
            {u"advance_amount"_s, u"0.00"_s},
            {u"balance_after"_s, u"0.00"_s}};
}

// Built through fromJson() so that the balance passes through the model's own decoding. It is the
// same unit as in statement(), which lets the two ways of opening the form be compared.
UnitBalanceModel balanceRow(const QString& balance)
{
    return UnitBalanceModel::fromJson({{u"unit_id"_s, u"u-gul-5"_s},
                                       {u"unit_number"_s, u"5"_s},
                                       {u"block_id"_s, u"b-a"_s},
                                       {u"block_name"_s, u"A Blok"_s},
                                       {u"property_id"_s, u"p-gul"_s},
                                       {u"property_name"_s, u"Gül Sitesi"_s},
                                       {u"balance"_s, balance},
                                       {u"overdue_amount"_s, u"0.00"_s}});
}

// The opener's "now": 13:00 of November 20 in the tests' zone.
const QDateTime kStatementNow(QDate(2026, 11, 20), QTime(10, 0), Qt::UTC);
// The calendar day of kStatementNow, the same in UTC and in Istanbul at that hour. It is both the
// day a collection starts with and the last day that can be picked.
const QDate kStatementToday(2026, 11, 20);

// Two accounts, so that choosing the second one shows that the id of the chosen entry is sent and
// not simply the first.
QList<CashAccountModel> cashAccounts()
{
    return {{u"ca-1"_s, u"Merkez kasa"_s}, {u"ca-2"_s, u"Site kasası"_s}};
}

// The statement and collection dialogs on a window of their own against the scripted service.
struct Fixture {
    RepositoryFixture repo;
    // Declared after repo so that it is destroyed before it: members go in reverse order, and the
    // dialogs under the window send through the client that repo owns.
    QWidget window;
    // Belongs to the dialog that the test itself opened. A collection form opened from inside the
    // statement leaves it alone, so it still tells how the statement ended.
    QFuture<bool> result;

    // The tenant is set before a dialog can ask for anything. The window has to be shown and
    // active because some tests check visibility, laid-out heights and the focus widget, none of
    // which are meaningful in a window that was not shown.
    Fixture()
    {
        repo.activeTenant().set(kCompany);
        window.resize(1100, 900);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    DuesRepository dues() { return DuesRepository({&repo.client(), kCompany}); }
    // Returns the same instant on each call, so the day offered for a collection does not depend
    // on when the tests run.
    Clock clock() const
    {
        return [] { return kStatementNow; };
    }

    // Scripts the answer before opening, because the dialog loads its statement on its own, and
    // returns once loading is over so that a caller can read the figures at once. The answer is
    // scripted as a success; the test of a failed load goes through these steps itself.
    UnitStatementDialog* openStatement(const QJsonObject& answer,
                                       QList<CashAccountModel> accounts = cashAccounts())
    {
        repo.answer("GET", kStatementPath, answer);
        result = showUnitStatementDialog(&window, dues(), u"u-gul-5"_s, accounts, clock());
        auto* dialog = window.findChild<UnitStatementDialog*>();
        waitUntil([dialog] { return !dialog->load().isLoading(); }, "the statement did not load");
        return dialog;
    }
    // Needs no scripted answer to open, since the form is filled from the balance row alone. A
    // test that saves has to script the POST first.
    void openCollection(const UnitBalanceModel& balance,
                        QList<CashAccountModel> accounts = cashAccounts())
    {
        result = showUnitCollectionForm(&window, accounts, dues(), balance, kStatementNow);
    }

    UnitStatementDialog* statementDialog() const
    {
        return window.findChild<UnitStatementDialog*>();
    }
    // Null once the form has gone, which the tests use as the sign that it closed.
    CollectionForm* form() const { return window.findChild<CollectionForm*>(); }
    // Looks inside the open form, so it must not be called after the form has closed.
    AppTextField* field(const QString& name) const
    {
        return form()->findChild<AppTextField*>(name);
    }
    QString cardValue(const QString& name) const
    {
        return statementDialog()->findChild<TenantMetricCard*>(name)->value();
    }
    // Reads the service's record anew on each call, in the order of sending: the retry test relies
    // on index 0 being the first attempt and index 1 the second.
    QList<devservice::RecordedRequest> collections()
    {
        return repo.service().requestsTo("POST", kCollections);
    }
    int statementLoads()
    {
        return int(repo.service().requestsTo("GET", u"/dues/units/u-gul-5/statement"_s).size());
    }
    // With the collection form over the statement there are two modals under the window, and the
    // last one found is taken as the one on top. At least one modal must be open, as last() may
    // not be called on an empty list.
    QString subtitle() const
    {
        const auto modals = window.findChildren<AppModal*>();
        return modals.last()->findChild<QLabel*>(u"appModalSubtitle"_s)->accessibleName();
    }
};

} // namespace

// The tests make their own Fixtures, so no window, request or scripted answer carries over from
// one to the next. The machine's zone is the one thing they share.
class TestUnitStatementDialog : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    // The zone is held in an optional so that it starts here and ends in cleanupTestCase(),
    // instead of lasting as long as the test object exists.
    void initTestCase()
    {
        m_zone.emplace(kIstanbulMachineZone);
        applyThemeForTest();
    }
    void cleanupTestCase() { m_zone.reset(); }

    // The movements arrive as February 20, February 1 and March 1 and must be listed as March 1,
    // February 20 and February 1. Neither keeping nor reversing the order of the answer gives
    // that, so the dialog has to sort by occurred_at.
    void statement_showsItsFiguresOpenChargesAndMovementsNewestFirst()
    {
        Fixture f;
        UnitStatementDialog* dialog =
            f.openStatement(statement(u"1250.50"_s,
                                      {openCharge(u"ch-1"_s, u"Şubat 2026 aidatı"_s, u"100.00"_s,
                                                  u"750.00"_s, true, u"2026-02-28T12:00:00Z"_s),
                                       openCharge(u"ch-2"_s, u"Mart 2026 aidatı"_s, u"0.00"_s,
                                                  u"500.50"_s, false, QJsonValue::Null)},
                                      {movement(u"m-2"_s, u"Tahsilat · Nakit"_s, u"-100.00"_s,
                                                u"750.00"_s, u"2026-02-20T09:00:00Z"_s),
                                       movement(u"m-1"_s, u"Şubat 2026 aidatı"_s, u"850.00"_s,
                                                u"850.00"_s, u"2026-02-01T09:00:00Z"_s),
                                       movement(u"m-3"_s, u"Mart 2026 aidatı"_s, u"500.50"_s,
                                                u"1250.50"_s, u"2026-03-01T09:00:00Z"_s)}));
        QCOMPARE(f.statementLoads(), 1);
        QCOMPARE(f.repo.service().last().query, (QueryPairs{{u"tenant_id"_s, kCompany}}));
        QCOMPARE(f.window.findChild<AppModal*>()->title(), u"Gül Sitesi · A Blok · No 5"_s);
        QCOMPARE(f.subtitle(), u"Borç, ödeme ve düzeltmelerin tarih sıralı dökümü."_s);
        QCOMPARE(f.cardValue(u"balanceCard"_s), u"₺1.250,50"_s);
        QCOMPARE(f.cardValue(u"overdueCard"_s), u"₺850,00"_s);
        // The count is the number of entries in open_charges, here two, whether they are overdue
        // or not.
        QCOMPARE(f.cardValue(u"openChargeCountCard"_s), u"2"_s);

        const auto open = dialog->findChild<DuesLineList*>(u"openChargesList"_s)->lines();
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0).title, u"Şubat 2026 aidatı"_s);
        // The second part appears because 100.00 of this charge has been paid.
        QCOMPARE(open.at(0).subtitle, u"Vade 28.02.2026 · ₺100,00 ödendi"_s);
        QCOMPARE(open.at(0).chip, u"Gecikmiş"_s);
        // The open amount, 750.00, is what the line shows, not the 850.00 the charge was made for.
        QCOMPARE(open.at(0).value, u"₺750,00"_s);
        // A null due day becomes a dash, and with 0.00 paid the part about a payment is left out
        // altogether.
        QCOMPARE(open.at(1).subtitle, u"Vade —"_s);
        QCOMPARE(open.at(1).chip, QString());

        const auto moves = dialog->findChild<DuesLineList*>(u"movementsList"_s)->lines();
        QStringList order;
        for (const DuesLine& line : moves)
            order.append(line.title);
        QCOMPARE(order, (QStringList{u"Mart 2026 aidatı"_s, u"Tahsilat · Nakit"_s,
                                     u"Şubat 2026 aidatı"_s}));
        // Direction and colour depend on the kind of movement: a charge gets north_east in the
        // accent colour, a collection south_west in the positive one.
        QCOMPARE(moves.at(0).icon, u"north_east"_s);
        QCOMPARE(moves.at(0).valueColor, DuesLineColor::Accent);
        QCOMPARE(moves.at(0).valueSubtitle, u"Bakiye ₺1.250,50"_s);
        QCOMPARE(moves.at(1).icon, u"south_west"_s);
        QCOMPARE(moves.at(1).value, u"-₺100,00"_s);
        QCOMPARE(moves.at(1).valueColor, DuesLineColor::Positive);
        // The time is shown on the local clock, so 09:00 UTC has to appear as 12:00 in Istanbul.
        // The expected text goes through the same formatter, which leaves the conversion as the
        // thing compared.
        QCOMPARE(moves.at(1).subtitle,
                 formatDayTime(QDateTime(QDate(2026, 2, 20), QTime(9, 0), Qt::UTC).toLocalTime()));
        QVERIFY(dialog->collectButton()->isEnabled());
    }

    // isHidden() asks about the widget's own flag and not about its parents, so these checks tell
    // a section that was hidden on purpose from one that is merely not on screen yet.
    void statementWithoutChargesOrMovements_saysSo()
    {
        Fixture f;
        UnitStatementDialog* dialog = f.openStatement(statement(u"0.00"_s));
        QVERIFY(dialog->findChild<QWidget*>(u"openChargesSection"_s)->isHidden());
        QCOMPARE(f.cardValue(u"openChargeCountCard"_s), u"0"_s);
        QVERIFY(!dialog->findChild<QLabel*>(u"noMovementsText"_s)->isHidden());
        QCOMPARE(dialog->findChild<QLabel*>(u"noMovementsText"_s)->text(), u"Henüz hareket yok."_s);
        QVERIFY(dialog->findChild<DuesLineList*>(u"movementsList"_s)->isHidden());
    }

    // The title stays the general one because the site, block and unit number come from the
    // statement, which never arrived. Without it there is also no balance a collection could start
    // with, so the button stays disabled.
    void failedLoad_showsItsMessage_andOffersNoCollection()
    {
        Fixture f;
        f.repo.answer("GET", kStatementPath,
                      QJsonObject{{u"detail"_s, u"Bağımsız bölüm bulunamadı."_s}}, 404);
        f.result =
            showUnitStatementDialog(&f.window, f.dues(), u"u-gul-5"_s, cashAccounts(), f.clock());
        auto* dialog = f.statementDialog();
        // The message is the answer's "detail" text. It is polled for, as the refusal arrives some
        // time after the dialog has opened.
        QTRY_COMPARE(dialog->findChild<TenantErrorText*>(u"statementError"_s)->message(),
                     std::optional(u"Bağımsız bölüm bulunamadı."_s));
        QCOMPARE(f.window.findChild<AppModal*>()->title(), u"Hesap özeti"_s);
        QVERIFY(!dialog->collectButton()->isEnabled());
        QVERIFY(dialog->findChild<QWidget*>(u"statementContent"_s)->isHidden());
    }

    // Both rows make the same booking and differ in how the statement is closed afterwards, as
    // either way out has to report the collection.
    void collection_fromTheStatement_startsWithTheBalance_andTheStatementReportsIt_data()
    {
        QTest::addColumn<bool>("closeWithKapat");
        QTest::newRow("Kapat") << true;
        QTest::newRow("Esc") << false;
    }
    void collection_fromTheStatement_startsWithTheBalance_andTheStatementReportsIt()
    {
        QFETCH(bool, closeWithKapat);
        Fixture f;
        UnitStatementDialog* dialog = f.openStatement(statement(u"1250.5"_s));
        dialog->collectButton()->click();
        QVERIFY(f.form());
        // The balance came as 1250.5 and is written into the field with two decimals.
        QCOMPARE(f.field(u"collectionAmountField"_s)->text(), u"1250.50"_s);
        QCOMPARE(f.subtitle(), u"Gül Sitesi · A Blok · No 5"_s);
        QCOMPARE(
            f.form()->findChild<AppDropdownFormField*>(u"collectionMethodField"_s)->currentText(),
            u"Banka / havale"_s);
        // This first entry means that no cash account is chosen, which is why the body below must
        // not have a cash_account_id.
        QCOMPARE(f.form()
                     ->findChild<AppDropdownFormField*>(u"collectionCashAccountField"_s)
                     ->currentText(),
                 u"Kasaya işleme"_s);

        f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
        // Puts the keyboard into the form before saving. The Esc row then shows that the focus
        // moves back to the statement when the form goes away.
        QTest::mouseClick(f.field(u"collectionReferenceField"_s)->editor(), Qt::LeftButton);
        f.form()->saveButton()->click();
        QTRY_VERIFY(!f.form());
        QCOMPARE(f.collections().size(), 1);
        const QJsonObject body = bodyOf(f.collections().first());
        QCOMPARE(f.collections().first().query, (QueryPairs{{u"tenant_id"_s, kCompany}}));
        QCOMPARE(body.value(u"unit_id"_s).toString(), u"u-gul-5"_s);
        QCOMPARE(body.value(u"amount"_s).toString(), u"1250.50"_s);
        QCOMPARE(body.value(u"method"_s).toString(), u"MANUAL_BANK"_s);
        // The day comes from the fixture's fixed clock and is sent as 2026-11-20, without a time.
        QCOMPARE(body.value(u"occurred_on"_s).toString(), kStatementToday.toString(Qt::ISODate));
        // Only the beginning of the key, which contains the unit's id, is compared; what follows
        // it is left open.
        QVERIFY(body.value(u"idempotency_key"_s).toString().startsWith(u"collection-u-gul-5-"_s));
        // Fields that were not filled in are left out of the body, not sent as null or as empty
        // texts.
        QVERIFY(!body.contains(u"cash_account_id"_s));
        QVERIFY(!body.contains(u"bank_reference"_s));
        QVERIFY(!body.contains(u"note"_s));
        // The statement is loaded again and, however it is closed, says a collection was made.
        QTRY_COMPARE(f.statementLoads(), 2);
        QVERIFY(dialog->hasChanged());
        if (closeWithKapat) {
            dialog->closeButton()->click();
        } else {
            // The keyboard is back in the statement once the collection form has gone.
            QTRY_VERIFY(QApplication::focusWidget());
            QVERIFY(topBarrier(f.window)->isAncestorOf(QApplication::focusWidget())
                    || QApplication::focusWidget() == topBarrier(f.window));
            // Sent to the widget that has the focus, not straight to the barrier, so the key takes
            // the way a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
    }

    // The rows name the button to click. The empty text stands for Esc, which has no button.
    void closingWithoutACollection_reportsNoChange_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Kapat") << u"closeStatement"_s;
        QTest::newRow("the frame's close button") << u"appModalClose"_s;
        QTest::newRow("Esc") << QString();
    }
    void closingWithoutACollection_reportsNoChange()
    {
        QFETCH(QString, how);
        Fixture f;
        f.openStatement(statement(u"100.00"_s));
        if (how.isEmpty())
            QTest::keyClick(topBarrier(f.window), Qt::Key_Escape);
        else
            click(&f.window, how);
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
    }

    // Only a debt is proposed as the amount: 1250.5 gives "1250.50", while a balance of 0.00 or a
    // credit of -30.00 leaves the field empty.
    void unitCollectionForm_startsWithADebtOnly_andNamesTheUnitAsTheBalanceListDoes_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("amount");
        QTest::newRow("a debt") << u"1250.5"_s << u"1250.50"_s;
        QTest::newRow("closed") << u"0.00"_s << QString();
        QTest::newRow("a credit") << u"-30.00"_s << QString();
    }
    void unitCollectionForm_startsWithADebtOnly_andNamesTheUnitAsTheBalanceListDoes()
    {
        QFETCH(QString, balance);
        QFETCH(QString, amount);
        Fixture f;
        f.openCollection(balanceRow(balance));
        QCOMPARE(f.field(u"collectionAmountField"_s)->text(), amount);
        // Opened from a balance row the unit reads "Daire 5"; opened from the statement the same
        // unit reads "No 5".
        QCOMPARE(f.subtitle(), u"Gül Sitesi · A Blok · Daire 5"_s);
        QCOMPARE(f.window.findChild<AppModal*>()->title(), u"Tahsilat kaydet"_s);
        f.form()->cancelButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), false);
        // Opening and cancelling the form must not reach the service at all, not even to read
        // something.
        QVERIFY(f.repo.service().requests().isEmpty());
    }

    // The two messages keep the cases apart: "0" can be read but is not above zero, while an empty
    // field counts as missing.
    void amount_mustReadAndBeAbove0_beforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << u"0"_s << u"Geçerli bir tutar girin."_s;
        QTest::newRow("empty") << QString() << u"Tutar zorunludur"_s;
    }
    void amount_mustReadAndBeAbove0_beforeAnythingIsSent()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        // A balance of 0.00 leaves the amount empty, so the "empty" row can save without clearing
        // the field first.
        f.openCollection(balanceRow(u"0.00"_s));
        if (!typed.isEmpty())
            typeInto(f.field(u"collectionAmountField"_s), typed);
        f.form()->saveButton()->click();
        QCOMPARE(f.field(u"collectionAmountField"_s)->errorText(), std::optional(message));
        // Pending work is allowed to finish before the requests are counted, as a request still on
        // its way would otherwise go unnoticed.
        QVERIFY(f.repo.settle());
        QVERIFY(f.collections().isEmpty());
        QVERIFY(f.form());
    }

    // A refused save shows its message under the form; the note keeps the height of its two
    // lines, as laid out in the window, instead of taking the room the dialog grew by.
    void failedSave_noteKeepsItsHeight()
    {
        Fixture f;
        f.openCollection(balanceRow(u"500.00"_s));
        AppTextField* note = f.field(u"collectionNoteField"_s);
        QTRY_VERIFY(note->isVisible() && note->height() > 0);
        // Layouts are settled before both measurements. Without that a height could be read
        // halfway through a relayout, and the comparison would say nothing about the final one.
        settlePendingLayouts();
        QCoreApplication::processEvents();
        const int before = note->height();
        f.repo.answer("POST", kCollections,
                      QJsonObject{{u"detail"_s, u"Tahsilat kaydedilemedi: dönem kapalı."_s}}, 422);
        f.form()->saveButton()->click();
        auto* error = f.form()->findChild<QWidget*>(u"collectionError"_s);
        QTRY_VERIFY(error && error->isVisible());
        // Save being enabled again shows that the attempt is over, so the form is measured in its
        // resting state and not while it is still sending.
        QTRY_VERIFY(f.form()->saveButton()->isEnabled());
        settlePendingLayouts();
        QCoreApplication::processEvents();
        QCOMPARE(note->height(), before);
    }

    // Texts are trimmed before it is decided whether they were given: a reference of three blanks
    // is left out, and the note loses its outer blanks. Choosing "Site kasası" sends its id, ca-2,
    // and not its name.
    void cashAccount_referenceAndNote_areSentOnlyWhenGiven()
    {
        Fixture f;
        f.openCollection(balanceRow(u"500.00"_s));
        choose(f.form()->findChild<AppDropdownFormField*>(u"collectionMethodField"_s), u"Nakit"_s);
        auto* cash = f.form()->findChild<AppDropdownFormField*>(u"collectionCashAccountField"_s);
        // The entry for no account comes first, followed by the accounts in the order they were
        // passed.
        QCOMPARE(entries(cash),
                 (QStringList{u"Kasaya işleme"_s, u"Merkez kasa"_s, u"Site kasası"_s}));
        choose(cash, u"Site kasası"_s);
        typeInto(f.field(u"collectionReferenceField"_s), u"   "_s);
        typeInto(f.field(u"collectionNoteField"_s), u"  Elden alındı. "_s);
        f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
        f.form()->saveButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        const QJsonObject body = bodyOf(f.collections().first());
        QCOMPARE(body.value(u"method"_s).toString(), u"CASH"_s);
        QCOMPARE(body.value(u"cash_account_id"_s).toString(), u"ca-2"_s);
        QCOMPARE(body.value(u"note"_s).toString(), u"Elden alındı."_s);
        QVERIFY(!body.contains(u"bank_reference"_s));
    }

    // Choosing an account and then going back must clear the id again, not keep the earlier
    // choice. The inner block ends the first Fixture before the second one starts, so the two
    // windows and services do not overlap.
    void cashAccount_backToKasayaIsleme_orNoAccounts_sendsNone()
    {
        {
            Fixture f;
            f.openCollection(balanceRow(u"500.00"_s));
            auto* cash =
                f.form()->findChild<AppDropdownFormField*>(u"collectionCashAccountField"_s);
            choose(cash, u"Merkez kasa"_s);
            choose(cash, u"Kasaya işleme"_s);
            f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
            f.form()->saveButton()->click();
            QTRY_VERIFY(f.result.isFinished());
            QVERIFY(!bodyOf(f.collections().first()).contains(u"cash_account_id"_s));
        }
        // With an empty account list the form has no cash account field at all, and the body lacks
        // the key just the same.
        Fixture f;
        f.openCollection(balanceRow(u"500.00"_s), {});
        QVERIFY(!f.form()->findChild<AppDropdownFormField*>(u"collectionCashAccountField"_s));
        f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
        f.form()->saveButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(!bodyOf(f.collections().first()).contains(u"cash_account_id"_s));
    }

    // After a time-out nobody can tell whether the first booking arrived. Sending the same
    // idempotency key again lets the service recognise the second request as the same booking
    // instead of a new one.
    void retryAfterATimeOut_sendsTheSameKey_andCannotBeDismissedMeanwhile()
    {
        Fixture f;
        // The hung request ends at the receive limit of 300 ms, well within the 3000 ms waited for
        // the message below. That limit is also the span in which the checks on the form while it
        // is sending have to run.
        f.repo.client().setTimeouts({.connect = std::chrono::milliseconds(2000),
                                     .receive = std::chrono::milliseconds(300),
                                     .total = std::chrono::milliseconds(2000)});
        f.openCollection(balanceRow(u"1250.50"_s));
        f.repo.service().hang("POST", kCollections);
        f.form()->saveButton()->click();
        // Waits until the service has recorded the request, so that the checks that follow look at
        // a form with a booking under way.
        QTRY_COMPARE(f.collections().size(), 1);
        QVERIFY(f.form()->saveButton()->isLoading());
        QVERIFY(!f.form()->cancelButton()->isEnabled());
        // A booking may be on its way: neither Esc nor a tap beside the dialog drops it.
        QTest::keyClick(topBarrier(f.window), Qt::Key_Escape);
        QTest::mouseClick(topBarrier(f.window), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.form());

        auto* error = f.form()->findChild<TenantErrorText*>(u"collectionError"_s);
        QTRY_VERIFY_WITH_TIMEOUT(error->message().has_value(), 3000);
        QVERIFY(!f.form()->saveButton()->isLoading());
        QCOMPARE(f.field(u"collectionAmountField"_s)->text(), u"1250.50"_s);

        // Takes the place of the hang, so the second attempt gets an answer. The amount typed
        // before is still there and nothing needs to be entered again.
        f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
        f.form()->saveButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.result.result(), true);
        const auto sent = f.collections();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(bodyOf(sent.at(1)).value(u"idempotency_key"_s),
                 bodyOf(sent.at(0)).value(u"idempotency_key"_s));
    }

    void collectionDay_isPickedUpToToday_andSentAsItsCalendarDay()
    {
        Fixture f;
        f.openCollection(balanceRow(u"500.00"_s));
        auto* day = f.form()->findChild<AppDateField*>(u"collectionDateField"_s);
        QCOMPARE(day->shownText(), formatDay(kStatementToday));
        QDate first;
        QDate last;
        // Stands in for the real picker: it notes the range it was offered and answers with a
        // finished future, so no calendar has to be operated. It must be set before the click that
        // opens the picker.
        day->setPicker([&](QWidget*, QDate, QDate firstDate, QDate lastDate) {
            first = firstDate;
            last = lastDate;
            return QtFuture::makeReadyFuture(std::optional(kStatementToday.addDays(-40)));
        });
        day->click();
        // The range starts on January 1 three years back, so from 2026 it begins on 2023-01-01,
        // and it ends today because a later day may not be chosen.
        QCOMPARE(first, QDate(kStatementToday.year() - 3, 1, 1));
        QCOMPARE(last, kStatementToday);
        f.repo.answer("POST", kCollections, statementCollectionResult(), 201);
        f.form()->saveButton()->click();
        QTRY_VERIFY(f.result.isFinished());
        // Forty days before November 20 is 2026-10-11, sent as a plain calendar day that no time
        // zone can shift.
        QCOMPARE(bodyOf(f.collections().first()).value(u"occurred_on"_s).toString(),
                 kStatementToday.addDays(-40).toString(Qt::ISODate));
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the class's meta-object code would not be built in.
VELMORA_TEST(TestUnitStatementDialog)
#include "tst_unit_statement_dialog.moc"
