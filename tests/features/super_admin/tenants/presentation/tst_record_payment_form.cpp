/*
 * Drives the payment dialog as a user would, by typing, choosing and pressing, against a scripted
 * service, and then checks both what the dialog shows and the request bodies it sent. PaymentBench
 * holds one dialog with its window, service and outcome; a test opens it with a company and a
 * preset, scripts the answer before pressing a button, and awaits the outcome before reading the
 * recorded requests. The outcome finishes when a payment is recorded or a plan is saved, and stays
 * open after an error. Dates depend on a fixed opening moment and on the machine's zone, which is
 * Istanbul while these tests run.
 */
#include "../../../../support/await.h"
#include "../../console_billing_fixtures.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/record_payment_form.h"
#include "machine_zone.h"
#include "named_widget.h"
#include "page_context_fixture.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/modal_barrier.h"
#include "snack_recorder.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// The last day of January is chosen on purpose: a month later would be 31 February, which makes
// the rolled due date visible in the planner test. It also gives the periods their "01.2026".
const QDateTime kPaymentOpened(QDate(2026, 1, 31), QTime(10, 0));

// The payment dialog of one company over a window of its own against the scripted service.
struct PaymentBench {
    // Members are built in this order and destroyed in reverse. The snack recorder takes the
    // window, and the tenants state reaches the service through its callback, so both have to come
    // after what they use.
    RepositoryFixture service;
    PageContextFixture pages;
    QWidget window;
    SnackRecorder snacks{window};
    TenantsListState tenants{[this] { return TenantAdminRepository(service.client()); }};
    QFuture<RecordPaymentOutcome> outcome;

    PaymentBench()
    {
        // The tenants state gets an empty list for its own request, so a reload of the list does
        // not go unanswered.
        service.answer("GET", u"/tenants"_s, QJsonArray());
        window.resize(1200, 900);
        window.show();
        // A line edit receives real keyboard focus only in an active window, and type() relies on
        // setFocus.
        QApplication::setActiveWindow(&window);
    }

    // The same fixed moment is used for parsing the company and as the dialog's present time, so
    // proposed dates and periods do not depend on the day of the run. Returns once the dialog's
    // barrier is visible, after which the other helpers can search in it.
    void open(const QJsonObject& company, const ManualPaymentPreset& preset = {})
    {
        outcome = showRecordPaymentDialog(
            &window, pages.context(service.client(), &window), &tenants,
            TenantAdminModel::fromJson(company, kPaymentOpened), preset, kPaymentOpened);
        QTRY_VERIFY(top());
    }
    // Of several visible barriers the last one in child order wins, which stands for the one
    // opened last. Null when no barrier is visible, for instance after the dialog has closed.
    ModalBarrier* top() const
    {
        ModalBarrier* found = nullptr;
        for (ModalBarrier* candidate : window.findChildren<ModalBarrier*>()) {
            if (candidate->isVisible())
                found = candidate;
        }
        return found;
    }
    // A missing dialog, a missing widget and a hidden widget all give false. isVisible also needs
    // every ancestor to be shown, which is why the bench shows its window first.
    bool shows(const QString& name) const
    {
        ModalBarrier* barrier = top();
        auto* widget = barrier ? barrier->findChild<QWidget*>(name) : nullptr;
        return widget && widget->isVisible();
    }
    AppTextField* field(const QString& name) const { return findNamed<AppTextField>(top(), name); }
    // Replaces the whole text with key events, so the editor's own filtering applies as it does
    // for a user: "1x2,5" arrives as "12,5". A failed check here returns from this helper and not
    // from the test that called it.
    void type(const QString& name, const QString& text)
    {
        auto* line = qobject_cast<QLineEdit*>(field(name)->editor());
        QVERIFY2(line, qPrintable(name));
        line->setFocus();
        line->selectAll();
        // Typing an empty text would send no key at all and leave the old value, so the selected
        // text is deleted with Backspace.
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            QTest::keyClicks(line, text);
    }
    // Selects by the item's data and not by its visible text. An unknown value gives index -1 and
    // fails with that value as the message.
    void choose(const QString& name, const QVariant& value)
    {
        auto* combo = findNamed<AppDropdownFormField>(top(), name);
        QVERIFY2(combo, qPrintable(name));
        const int index = combo->findData(value);
        QVERIFY2(index >= 0, qPrintable(value.toString()));
        combo->setCurrentIndex(index);
        // As in QComboBox, setCurrentIndex does not emit activated, which is the signal of a
        // user's choice, so it is sent by hand.
        emit combo->activated(index);
    }
    // The item data as texts in list order: the count 2 reads "2", and an entry without a value
    // reads as an empty text. A dropdown that is not there gives an empty list.
    QStringList options(const QString& name) const
    {
        QStringList values;
        auto* combo = findNamed<AppDropdownFormField>(top(), name);
        for (int i = 0; combo && i < combo->count(); ++i)
            values.append(combo->itemData(i).toString());
        return values;
    }
    void press(const QString& name)
    {
        auto* button = findNamed<QAbstractButton>(top(), name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    // Takes the real path with the company's id, while the scripted answers are registered under
    // the pattern with {id}.
    QList<devservice::RecordedRequest> sent(const QString& path)
    {
        return service.service().requestsTo("POST", path);
    }
};

} // namespace

// The payment dialog: what it proposes per fee item and installment, the bound it holds the
// amount to, what it records, and the installment planner's preview and save.
class TestRecordPaymentForm : public QObject {
    Q_OBJECT

    // The texts below are of Istanbul's wall clock: the machine is set to it for this object.
    std::optional<MachineZone> m_zone;

private slots:
    void initTestCase()
    {
        m_zone.emplace(kIstanbulMachineZone);
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
    }
    void cleanupTestCase() { m_zone.reset(); }

    // The rows stand around a limit of 100.00: above it the payment is refused, exactly at it
    // nothing is said, and at 99.99 a banner names the 0.01 that stays owed.
    void amount_isHeldToTheRemainingDebt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("banner"); // empty: none shown
        QTest::newRow("100.02") << u"100,02"_s
                                << u"Kalan borçtan (100.00 ₺) fazla tahsilat yapılamaz"_s
                                << QString();
        QTest::newRow("100.00") << u"100,00"_s << QString() << QString();
        QTest::newRow("99.99") << u"99,99"_s << QString() << u"0.01 ₺"_s;
    }
    void amount_isHeldToTheRemainingDebt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, banner);
        PaymentBench bench;
        // No active plan: the setup ledger's 100.00 is the limit.
        bench.open(billedCompanyJson({{u"installment_plans"_s, QJsonArray()}}));
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"100,00"_s);
        bench.type(u"payment_amount_input"_s, typed);
        QCOMPARE(bench.shows(u"partial_payment_auto_banner"_s), !banner.isEmpty());
        if (!banner.isEmpty())
            QVERIFY(
                findNamed<QLabel>(bench.top(), u"partialPaymentText"_s)->text().endsWith(banner));
        // The answer is scripted for the refused row as well, so the missing request there comes
        // from the form's check and not from the service.
        bench.service.answer("POST", u"/tenants/{id}/record-payment"_s, billedCompanyJson());
        auto* amount = bench.field(u"payment_amount_input"_s);
        bench.press(u"confirm_record_payment_btn"_s);
        if (!error.isEmpty()) {
            QCOMPARE(amount->errorText().value_or(QString()), error);
            // Gives a request or a closing that was queued by the press the chance to happen
            // before the test asserts that neither did.
            QCoreApplication::processEvents();
            QVERIFY(bench.top());
            QVERIFY(bench.sent(u"/tenants/t-bogazici/record-payment"_s).isEmpty());
            return;
        }
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::Recorded);
        const auto sent = bench.sent(u"/tenants/t-bogazici/record-payment"_s);
        QCOMPARE(sent.size(), 1);
        // The typed text is read with the form's own currency parser, so "99,99" is expected as
        // the number 99.99 in the body.
        QCOMPARE(bodyOf(sent.constFirst()).value(u"amount_tl"_s).toDouble(),
                 InputRules::tryParseCurrency(typed)->toWireNumber().toDouble());
    }

    // A ledger with nothing left gives a limit of 0: no bound, no banner, and the item's fee
    // proposed again, whether the item is one-time or monthly.
    void paidItems_proposeTheirFee_andAreUnbound()
    {
        PaymentBench bench;
        // The fixture's maintenance ledger is fully paid, so the proposed 15.000,00 is the item's
        // fee and not a remaining debt.
        bench.open(billedCompanyJson(), {.paymentType = u"ANNUAL_MAINTENANCE"_s});
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"15.000,00"_s);
        bench.type(u"payment_amount_input"_s, u"50"_s);
        QVERIFY(!bench.shows(u"partial_payment_auto_banner"_s));
        // More than the fee of 15.000, and still accepted below: with nothing owed, the fee is a
        // proposal and not a limit.
        bench.type(u"payment_amount_input"_s, u"20000"_s);
        QVERIFY(!bench.shows(u"partial_payment_auto_banner"_s));
        bench.service.answer("POST", u"/tenants/{id}/record-payment"_s, billedCompanyJson());
        bench.press(u"confirm_record_payment_btn"_s);
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::Recorded);
        const QJsonObject yearly =
            bodyOf(bench.sent(u"/tenants/t-bogazici/record-payment"_s).constFirst());
        QCOMPARE(yearly.value(u"amount_tl"_s).toDouble(), 20000.0);
        QCOMPARE(yearly.value(u"payment_type"_s).toString(), u"ANNUAL_MAINTENANCE"_s);
    }

    // A setup sold in two currencies keeps a ledger of each under one code: a row's "Tahsil Et"
    // collects its own ledger, in its currency; another payment type chosen and the setup again
    // is the first ledger of the code.
    void aSetupInTwoCurrencies_isCollectedPerLedger()
    {
        const QJsonObject company =
            billedCompanyJson({{u"installment_plans"_s, QJsonArray()},
                               {u"fee_item_ledgers"_s,
                                QJsonArray{ledgerJson(u"SETUP_FEE"_s, 45000, 0),
                                           ledgerJson(u"SETUP_FEE"_s, 500, 0, false, u"USD"_s)}}});
        // The currency is what separates the two ledgers, since both carry the code SETUP_FEE.
        const ManualPaymentPreset dollarRow{.paymentType = u"SETUP_FEE"_s,
                                            .ledgerCurrency = SaleCurrency::Usd};
        PaymentBench bench;
        bench.open(company, dollarRow);
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"500,00"_s);
        QCOMPARE(findNamed<QLabel>(bench.top(), u"paymentLedgerRest"_s)->text(),
                 u"Kalan Borç: 500.00 $"_s);
        // 600 is over the 500 dollars of this row but far below the 45000 lira of the other, so
        // the refusal proves that the limit comes from the dollar ledger.
        bench.type(u"payment_amount_input"_s, u"600"_s);
        bench.press(u"confirm_record_payment_btn"_s);
        QCOMPARE(bench.field(u"payment_amount_input"_s)->errorText().value_or(QString()),
                 u"Kalan borçtan (500.00 $) fazla tahsilat yapılamaz"_s);
        QVERIFY(bench.sent(u"/tenants/t-bogazici/record-payment"_s).isEmpty());
        // The refusal leaves the dialog open, and the corrected amount goes out from the same
        // form.
        bench.type(u"payment_amount_input"_s, u"500"_s);
        bench.service.answer("POST", u"/tenants/{id}/record-payment"_s, billedCompanyJson());
        bench.press(u"confirm_record_payment_btn"_s);
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::Recorded);
        const QJsonObject body =
            bodyOf(bench.sent(u"/tenants/t-bogazici/record-payment"_s).constFirst());
        QCOMPARE(body.value(u"currency"_s).toString(), u"USD"_s);
        QCOMPARE(body.value(u"amount_tl"_s).toDouble(), 500.0);
        QCOMPARE(body.value(u"payment_type"_s).toString(), u"SETUP_FEE"_s);

        // The first dialog has closed with its payment, so a fresh bench is needed for the second
        // path.
        PaymentBench again;
        again.open(company, dollarRow);
        // Changing the type drops the ledger the preset named, and coming back finds the lira
        // ledger, the first of the code: 45.000,00 instead of 500,00.
        again.choose(u"payment_type_dropdown"_s, u"ANNUAL_MAINTENANCE"_s);
        again.choose(u"payment_type_dropdown"_s, u"SETUP_FEE"_s);
        QCOMPARE(again.field(u"payment_amount_input"_s)->text(), u"45.000,00"_s);
        // The summary of the type before goes with the next turn of the event loop.
        QTRY_COMPARE(again.top()->findChildren<QLabel*>(u"paymentLedgerRest"_s).size(), 1);
        QCOMPARE(findNamed<QLabel>(again.top(), u"paymentLedgerRest"_s)->text(),
                 u"Kalan Borç: 45000.00 ₺"_s);

        // A plan of the lira setup is not the dollar row's: neither its installments nor their
        // amounts are offered there.
        QJsonObject withPlan = company;
        // Replaces the empty plan list. The single installment is 100 lira, so an amount of 100,00
        // in the field would reveal that the lira plan had reached the dollar row.
        withPlan.insert(
            u"installment_plans"_s,
            QJsonArray{planJson(u"plan-1"_s, u"SETUP_FEE"_s, u"ACTIVE"_s,
                                {installmentJson(u"inst-1"_s, 1, u"2026-02-01T09:00:00Z"_s, 100, 0,
                                                 u"UNPAID"_s)})});
        PaymentBench planned;
        planned.open(withPlan, dollarRow);
        QCOMPARE(planned.field(u"payment_amount_input"_s)->text(), u"500,00"_s);
        QVERIFY(!planned.shows(u"payment_installment_dropdown"_s));
    }

    // Opens on the maintenance and moves to the monthly fee, so the proposed 2.500,00 has to come
    // from the type change and not from opening. A monthly fee offers no planner, neither the
    // panel nor its toggle.
    void paidMonthly_proposesTheFeeAgain_andIsUnbound()
    {
        PaymentBench bench;
        bench.open(billedCompanyJson(), {.paymentType = u"ANNUAL_MAINTENANCE"_s});
        bench.choose(u"payment_type_dropdown"_s, u"WHITE_LABEL_MONTHLY"_s);
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"2.500,00"_s);
        bench.type(u"payment_amount_input"_s, u"999999"_s);
        QVERIFY(!bench.shows(u"installment_planner_panel"_s));
        QVERIFY(!bench.shows(u"toggle_installment_planner_btn"_s));
        bench.service.answer("POST", u"/tenants/{id}/record-payment"_s, billedCompanyJson());
        bench.press(u"confirm_record_payment_btn"_s);
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::Recorded);
        const QJsonObject body =
            bodyOf(bench.sent(u"/tenants/t-bogazici/record-payment"_s).constFirst());
        QCOMPARE(body.value(u"amount_tl"_s).toDouble(), 999999.0);
        QCOMPARE(body.value(u"payment_type"_s).toString(), u"WHITE_LABEL_MONTHLY"_s);
        QCOMPARE(body.value(u"period"_s).toString(), u"01.2026 White-Label Aylık Abonelik"_s);
        // The key is left out of the body altogether when no installment is meant; it is not sent
        // as an empty text.
        QVERIFY(!body.contains(u"installment_id"_s));
    }

    // An ordinary company pays by subscription alone. Its calculated total of 1200 becomes the
    // amount 1.200,00, and the month the dialog was opened in becomes the period.
    void saas_hasOneTypeTheNoticeAndNoPlanner()
    {
        PaymentBench bench;
        bench.open(companyJson(u"t-akdeniz"_s, {{u"access_status"_s, u"PAYMENT_PENDING"_s},
                                                {u"calculated_total_tl"_s, 1200}}));
        QCOMPARE(bench.options(u"payment_type_dropdown"_s), QStringList{u"SUBSCRIPTION"_s});
        QCOMPARE(
            findNamed<AppDropdownFormField>(bench.top(), u"payment_type_dropdown"_s)->currentText(),
            u"🔄 Normal Daire / Abonelik Tahsilatı"_s);
        QVERIFY(bench.shows(u"saasAccessNotice"_s));
        QVERIFY(!bench.shows(u"toggle_installment_planner_btn"_s));
        QVERIFY(!bench.shows(u"installment_planner_panel"_s));
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"1.200,00"_s);
        QCOMPARE(bench.field(u"payment_period_input"_s)->text(), u"01.2026 aylık abonelik"_s);
    }

    void whiteLabelWithoutConfiguration_offersNeitherOtherServicesNorMonthly()
    {
        PaymentBench bench;
        bench.open(companyJson(u"t-bare"_s, {{u"service_type"_s, u"WHITE_LABEL"_s}}));
        // The other services and the monthly fee are missing from the list, while the remaining
        // types keep their order.
        QCOMPARE(bench.options(u"payment_type_dropdown"_s),
                 (QStringList{u"SETUP_FEE"_s, u"ANNUAL_MAINTENANCE"_s, u"SUBSCRIPTION"_s}));
        QVERIFY(!bench.shows(u"saasAccessNotice"_s));
    }

    void installment_rewritesAmountAndPeriod_aTypeChangeDropsIt()
    {
        PaymentBench bench;
        bench.open(billedCompanyJson());
        // Automatic: the plan's next open installment.
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"60,00"_s);
        // The leading entry without a value is the automatic choice; after it come the
        // installments that are still open.
        QCOMPARE(bench.options(u"payment_installment_dropdown"_s),
                 (QStringList{QString(), u"inst-2"_s, u"inst-3"_s}));
        // Values entered by hand are put in first to show that choosing an installment overwrites
        // both fields.
        bench.field(u"payment_amount_input"_s)->setText(u"12,00"_s);
        bench.field(u"payment_period_input"_s)->setText(u"Elle yazıldı"_s);
        bench.choose(u"payment_installment_dropdown"_s, u"inst-3"_s);
        QCOMPARE(bench.field(u"payment_amount_input"_s)->text(), u"100,00"_s);
        QCOMPARE(bench.field(u"payment_period_input"_s)->text(),
                 u"3. Taksit Tahsilatı (01.04.2026)"_s);

        // Leaves the setup and returns to it, which resets the installment to the automatic entry
        // at index 0 instead of remembering inst-3.
        bench.choose(u"payment_type_dropdown"_s, u"SUBSCRIPTION"_s);
        bench.choose(u"payment_type_dropdown"_s, u"SETUP_FEE"_s);
        QCOMPARE(findNamed<AppDropdownFormField>(bench.top(), u"payment_installment_dropdown"_s)
                     ->currentIndex(),
                 0);
        bench.choose(u"payment_installment_dropdown"_s, u"inst-2"_s);
        bench.service.answer("POST", u"/tenants/{id}/record-payment"_s, billedCompanyJson());
        bench.press(u"confirm_record_payment_btn"_s);
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::Recorded);
        QCOMPARE(bench.sent(u"/tenants/t-bogazici/record-payment"_s).size(), 1);
        const QJsonObject body =
            bodyOf(bench.sent(u"/tenants/t-bogazici/record-payment"_s).constFirst());
        // The installment chosen last is the one sent, with the 60 that is left on it.
        QCOMPARE(body.value(u"installment_id"_s).toString(), u"inst-2"_s);
        QCOMPARE(body.value(u"amount_tl"_s).toDouble(), 60.0);
        // Nothing in this test touches the method or the description, so these are the values the
        // form starts with.
        QCOMPARE(body.value(u"payment_method"_s).toString(), u"BANK_TRANSFER"_s);
        QCOMPARE(body.value(u"description"_s).toString(), u"Banka Havalesi / FAST"_s);
        QCOMPARE(body.value(u"currency"_s).toString(), u"TRY"_s);
    }

    void planner_proposesTheRolledDueDate_andPicksWithinItsRange()
    {
        PaymentBench bench;
        // The fixture's plan is removed so that the setup can be spread; the preset opens the
        // planner without a press on its toggle.
        bench.open(billedCompanyJson({{u"installment_plans"_s, QJsonArray()}}),
                   {.paymentType = u"SETUP_FEE"_s, .openInstallmentPlanner = true});
        QVERIFY(bench.shows(u"installment_planner_panel"_s));
        QCOMPARE(findNamed<ActionButton>(bench.top(), u"toggle_installment_planner_btn"_s)->text(),
                 u"Taksit Alanını Gizle"_s);
        QCOMPARE(bench.options(u"installment_count_dropdown"_s),
                 (QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s, u"9"_s, u"10"_s,
                              u"12"_s, u"18"_s, u"24"_s, u"36"_s}));
        auto* first = findNamed<ActionButton>(bench.top(), u"first_due_date_picker_btn"_s);
        // One month after 31 January would be 31 February. With 28 days in February 2026 the three
        // surplus days run on into March, giving 3 March and not 28 February.
        QCOMPARE(first->text(), u"İlk Vade: 2026-03-03"_s);
        first->click();
        QCalendarWidget* calendar = nullptr;
        // The picker appears some time after the click, so the search is repeated until it finds
        // the calendar. The inner parentheses hold an assignment, which keeps the found calendar
        // for the lines below.
        QTRY_VERIFY((calendar = bench.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s)));
        QCOMPARE(calendar->minimumDate(), QDate(2025, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2036, 12, 31));
        // The calendar opens on the proposed date and not on the present day.
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 3));
        calendar->setSelectedDate(QDate(2026, 4, 10));
        // Selecting a day in the calendar is not enough; the choose button hands the date over,
        // and the picker button then shows it.
        bench.window.findChild<QAbstractButton*>(u"datePickerChoose"_s)->click();
        QTRY_COMPARE(first->text(), u"İlk Vade: 2026-04-10"_s);
    }

    // The setup has 60000 - 57000 = 3000 left, which is the principal. Interest is switched on but
    // its rate is emptied, so the plan is computed and saved with a rate of 0 and not refused.
    void planner_withAnEmptiedRate_previewsAndSavesZero_closingWithoutPayment()
    {
        PaymentBench bench;
        bench.open(billedCompanyJson({{u"installment_plans"_s, QJsonArray()},
                                      {u"fee_item_ledgers"_s,
                                       QJsonArray{ledgerJson(u"SETUP_FEE"_s, 60000, 57000)}}}),
                   {.paymentType = u"SETUP_FEE"_s, .openInstallmentPlanner = true});
        bench.choose(u"interest_preference_dropdown"_s, true);
        QVERIFY(bench.shows(u"interest_method_dropdown"_s));
        bench.choose(u"interest_method_dropdown"_s, u"MONTHLY_SIMPLE"_s);
        // Deletes the rate the field holds, as an empty text is sent as Backspace.
        bench.type(u"interest_rate_input"_s, QString());
        const QString preview =
            findNamed<QLabel>(bench.top(), u"installmentPreviewText"_s)->accessibleName();
        QVERIFY2(preview.contains(u"• Ana Para: 3000.00 ₺"_s), qPrintable(preview));
        QVERIFY2(preview.contains(u"• Uygulanan Faiz Oranı: %0.00"_s), qPrintable(preview));
        QVERIFY2(preview.contains(u"• Toplam Geri Ödeme: 3000.00 ₺"_s), qPrintable(preview));
        // Three installments of 3000 / 3 = 1000, a month apart from 3 March: the third falls on 3
        // May.
        QVERIFY2(preview.contains(u"3. Taksit (03.05.2026): 1000.00 ₺"_s), qPrintable(preview));
        bench.field(u"payment_amount_input"_s)->setText(u"10,00"_s); // typed, never recorded

        bench.service.answer("POST", u"/tenants/{id}/installment-plans"_s, billedCompanyJson());
        bench.press(u"save_installment_plan_btn"_s);
        // Saving a plan closes the dialog with an outcome of its own, so the caller can tell it
        // from a recorded payment.
        QCOMPARE(await(bench.outcome), RecordPaymentOutcome::PlanSaved);
        const auto plans = bench.sent(u"/tenants/t-bogazici/installment-plans"_s);
        QCOMPARE(plans.size(), 1);
        const QJsonObject body = bodyOf(plans.constFirst());
        QCOMPARE(body.value(u"interest_rate_percent"_s).toDouble(), 0.0);
        QCOMPARE(body.value(u"interest_method"_s).toString(), u"MONTHLY_SIMPLE"_s);
        QCOMPARE(body.value(u"principal_amount"_s).toDouble(), 3000.0);
        QCOMPARE(body.value(u"installment_count"_s).toInt(), 3);
        // The due date is sent as local midnight expressed in UTC. Istanbul is three hours ahead,
        // so 3 March goes out as 21:00 on 2 March; the test needs the machine zone set above for
        // this.
        QCOMPARE(body.value(u"first_due_date"_s).toString(),
                 QDateTime(QDate(2026, 3, 3), QTime(0, 0)).toUTC().toString(Qt::ISODateWithMs));
        QVERIFY(bench.sent(u"/tenants/t-bogazici/record-payment"_s).isEmpty());
    }

    void planner_offersTheIntervalsByName_andReadsTheRateAsAnAmount()
    {
        PaymentBench bench;
        bench.open(billedCompanyJson({{u"installment_plans"_s, QJsonArray()},
                                      {u"fee_item_ledgers"_s,
                                       QJsonArray{ledgerJson(u"SETUP_FEE"_s, 60000, 57000)}}}),
                   {.paymentType = u"SETUP_FEE"_s, .openInstallmentPlanner = true});
        auto* interval =
            findNamed<AppDropdownFormField>(bench.top(), u"installment_interval_dropdown"_s);
        // Names and values are compared separately, as the list shows Turkish names but hands out
        // codes.
        QStringList texts;
        for (int i = 0; i < interval->count(); ++i)
            texts.append(interval->itemText(i));
        QCOMPARE(texts, (QStringList{u"Aylık"_s, u"15 Günde Bir"_s, u"30 Günde Bir"_s}));
        QCOMPARE(bench.options(u"installment_interval_dropdown"_s),
                 (QStringList{u"MONTHLY"_s, u"DAYS_15"_s, u"DAYS_30"_s}));

        bench.choose(u"interest_preference_dropdown"_s, true);
        // Letters are refused as in every amount; the decimal comma is the Turkish one.
        bench.type(u"interest_rate_input"_s, u"1x2,5"_s);
        QCOMPARE(bench.field(u"interest_rate_input"_s)->text(), u"12,5"_s);
        const QString preview =
            findNamed<QLabel>(bench.top(), u"installmentPreviewText"_s)->accessibleName();
        // The typed 12,5 is shown with two decimals and a dot, as 12.50.
        QVERIFY2(preview.contains(u"• Uygulanan Faiz Oranı: %12.50"_s), qPrintable(preview));
    }

    void planner_withoutPrincipal_showsNoPreviewNorSave()
    {
        PaymentBench bench;
        // The only ledger is 0 owed and 0 paid, so there is nothing to spread. The panel still
        // opens because the preset asks for it, but without its summary box and its save button.
        bench.open(companyJson(u"t-bare"_s, {{u"service_type"_s, u"WHITE_LABEL"_s},
                                             {u"fee_item_ledgers"_s,
                                              QJsonArray{ledgerJson(u"OTHER_SERVICES"_s, 0, 0)}}}),
                   {.paymentType = u"OTHER_SERVICES"_s, .openInstallmentPlanner = true});
        QVERIFY(bench.shows(u"installment_planner_panel"_s));
        QVERIFY(!bench.shows(u"installment_live_summary_box"_s));
        QVERIFY(!bench.shows(u"save_installment_plan_btn"_s));
    }

    void planner_failure_keepsTheDialogAndItsInput()
    {
        PaymentBench bench;
        bench.open(billedCompanyJson({{u"installment_plans"_s, QJsonArray()}}),
                   {.paymentType = u"SETUP_FEE"_s, .openInstallmentPlanner = true});
        // Another count than the 3 the planner starts with, so the check at the end can tell kept
        // input from a form that was reset.
        bench.choose(u"installment_count_dropdown"_s, 6);
        // A handler is used here because the answer has to be an error: status 409 with a detail
        // text.
        bench.service.service().handle(
            "POST", u"/tenants/{id}/installment-plans"_s,
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.detail(409, u"Bu kalem için aktif bir taksit planı var."_s);
            });
        // The guarded pointer becomes null if the dialog is destroyed, so the later check is about
        // this dialog and not one opened in its place.
        QPointer<ModalBarrier> barrier = bench.top();
        bench.press(u"save_installment_plan_btn"_s);
        // The dialog puts its own words before the detail text of the service, and the same
        // message appears in the snack and inside the dialog.
        const QString message =
            u"Taksit planı oluşturulamadı: Bu kalem için aktif bir taksit planı var."_s;
        // The answer arrives through the event loop, so the first comparison waits for it; the
        // ones after it can then read the state directly.
        QTRY_COMPARE(bench.snacks.last(), message);
        QCOMPARE(findNamed<TenantErrorText>(bench.top(), u"dialogErrorText"_s)
                     ->message()
                     .value_or(QString()),
                 message);
        QVERIFY(barrier && barrier->isVisible());
        // A failed save leaves the outcome pending, so the caller goes on waiting while the user
        // can try again.
        QVERIFY(!bench.outcome.isFinished());
        QCOMPARE(findNamed<AppDropdownFormField>(bench.top(), u"installment_count_dropdown"_s)
                     ->value<int>()
                     .value_or(0),
                 6);
        QCOMPARE(findNamed<ActionButton>(bench.top(), u"save_installment_plan_btn"_s)->text(),
                 u"Taksit Planını Kaydet"_s);
        // Together with the label before it, this shows that the button is ready for another
        // attempt after the failure.
        QVERIFY(findNamed<ActionButton>(bench.top(), u"save_installment_plan_btn"_s)->isEnabled());
    }
};

#include "tst_record_payment_form.moc"
VELMORA_TEST(TestRecordPaymentForm)
