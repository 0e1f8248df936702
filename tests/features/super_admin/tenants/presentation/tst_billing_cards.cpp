/*
 * Builds the fee card and the payment history card from company JSON and reads them back through
 * the object names of their child widgets. The fixtures supply a base company, and a test
 * overrides the keys it is about, so anything not overridden comes from the fixture. Button tests
 * click the real buttons and inspect the ManualPaymentPreset that paymentRequested carries, which
 * is what tells the payment dialog which item, installment and currency to start with. No service
 * is involved: the cards are fed by the parsed model alone.
 */
#include "../../console_billing_fixtures.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/tenants/presentation/payment_history_card.h"
#include "features/super_admin/tenants/presentation/white_label_fee_card.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "test_registry.h"
#include "test_values.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

// The preset travels through QSignalSpy as a QVariant, and value<ManualPaymentPreset>() below
// needs its meta type to take it out again.
Q_DECLARE_METATYPE(velmora::ManualPaymentPreset)

namespace {

// A missing label gives a text that names it, so a failed comparison says which widget was absent
// instead of crashing on a null pointer.
QString billingText(const QWidget& card, const QString& name)
{
    auto* label = card.findChild<QLabel*>(name);
    return label ? label->text() : u"<none: %1>"_s.arg(name);
}

QString pillText(const QWidget& card, const QString& name)
{
    auto* pill = card.findChild<StatusChip*>(name);
    return pill ? pill->label() : u"<none: %1>"_s.arg(name);
}

// Sorted by name, so the expected lists do not depend on the order in which the card builds its
// buttons. Expected lists must be written in that sorted order too.
QStringList billingButtons(const QWidget& card)
{
    QStringList names;
    for (auto* button : card.findChildren<ActionButton*>())
        names.append(button->objectName());
    names.sort();
    return names;
}

} // namespace

// The white-label fees card and the payment history: what the record holds, which collect and
// installment buttons each ledger and installment offers, and the presets they ask with.
class TestBillingCards : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests; if the fonts cannot be registered from the data directory,
    // QtTest runs none of the tests of this class.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // A white-label company without a stored configuration still gets a full card: website and
    // branding at their default prices, and both apps as not included. The other services have no
    // label at all in this state, which is why the test looks for a null pointer there.
    void withoutConfiguration_showsTheDefaultMenu()
    {
        const TenantAdminModel tenant = TenantAdminModel::fromJson(
            companyJson(u"t-new"_s, {{u"service_type"_s, u"WHITE_LABEL"_s}}), test_values::kNow);
        WhiteLabelFeeCard card(tenant);
        QCOMPARE(billingText(card, u"wlModuleWebsite"_s), u"20000 ₺"_s);
        QCOMPARE(billingText(card, u"wlModuleBranding"_s), u"25000 ₺"_s);
        QCOMPARE(billingText(card, u"wlModuleMobile"_s), u"Dahil Değil"_s);
        QCOMPARE(billingText(card, u"wlModuleDesktop"_s), u"Dahil Değil"_s);
        QVERIFY(!card.findChild<QLabel*>(u"wlModuleOther"_s));
        QCOMPARE(pillText(card, u"wlSetupBadge"_s), u"Kurulum Bekliyor"_s);
        QCOMPARE(billingText(card, u"wlMaintenanceStatus"_s), u"⏳ Bakım ödemesi bekleniyor"_s);
        QCOMPARE(billingText(card, u"wlMonthlyStatus"_s),
                 u"Tanımlanmadı (Standart SaaS veya kurulum borçlarından bağımsızdır)"_s);
        QCOMPARE(billingText(card, u"wl_monthly_subscription_boxAmount"_s), u"0.00 ₺ / ay"_s);
        QVERIFY(billingButtons(card).isEmpty());
    }

    // The two numbers of a ledger are what is owed and what has been paid: the setup has 60000 -
    // 59900 = 100 left, the monthly fee 2500 - 1000 = 1500, and the maintenance nothing. The
    // installments inst-2 and inst-3 come from the fixture's own plan, which is not overridden
    // here.
    void ledgersAndInstallments_offerWhatIsStillOwed()
    {
        const TenantAdminModel tenant = TenantAdminModel::fromJson(
            billedCompanyJson({{u"fee_item_ledgers"_s,
                                QJsonArray{ledgerJson(u"SETUP_FEE"_s, 60000, 59900),
                                           ledgerJson(u"WHITE_LABEL_MONTHLY"_s, 2500, 1000, true),
                                           ledgerJson(u"ANNUAL_MAINTENANCE"_s, 15000, 15000)}}}),
            test_values::kNow);
        WhiteLabelFeeCard card(tenant);
        // The recurring ledger is collected, never spread; the paid one-time ledger offers
        // neither; each open installment is collected on its own.
        QCOMPARE(
            billingButtons(card),
            (QStringList{u"collect_fee_btn_SETUP_FEE"_s, u"collect_fee_btn_WHITE_LABEL_MONTHLY"_s,
                         u"open_installment_btn_SETUP_FEE"_s, u"pay_installment_btn_inst-2"_s,
                         u"pay_installment_btn_inst-3"_s}));
        // A settled ledger loses its buttons but keeps its line, with a rest of 0.00.
        auto* paidRest = card.findChild<QLabel*>(u"fee_ledger_rest_ANNUAL_MAINTENANCE"_s);
        QCOMPARE(paidRest->text(), u"Kalan Borç: 0.00 ₺"_s);
        // Shown, the green line reads on the ledger's box it was placed in.
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The expected ink is computed for this very label, so the test follows the background the
        // label really stands on instead of a fixed colour value.
        QCOMPARE(paidRest->palette().color(QPalette::WindowText),
                 StatusChip::inkOnTint(QColor::fromRgba(console_card::kGreen), paidRest));
        QCOMPARE(pillText(card, u"installment_badge_inst-2"_s),
                 console_labels::label(InstallmentStatus(InstallmentStatus::PartiallyPaid)));

        // The spy must exist before the first click, as it records only what is emitted after it
        // is attached.
        QSignalSpy asked(&card, &WhiteLabelFeeCard::paymentRequested);
        card.findChild<ActionButton*>(u"open_installment_btn_SETUP_FEE"_s)->click();
        card.findChild<ActionButton*>(u"collect_fee_btn_WHITE_LABEL_MONTHLY"_s)->click();
        card.findChild<ActionButton*>(u"pay_installment_btn_inst-3"_s)->click();
        QCOMPARE(asked.size(), 3);
        // The third value asks the dialog to open its installment planner. It is true for the
        // spread button and false for the two collecting buttons.
        QCOMPARE(
            asked.at(0).at(0).value<ManualPaymentPreset>(),
            (ManualPaymentPreset{u"SETUP_FEE"_s, std::nullopt, true, SaleCurrency::TryCurrency}));
        QCOMPARE(asked.at(1).at(0).value<ManualPaymentPreset>(),
                 (ManualPaymentPreset{u"WHITE_LABEL_MONTHLY"_s, std::nullopt, false,
                                      SaleCurrency::TryCurrency}));
        // The button knows only an installment, yet the preset also carries the fee code of the
        // plan that the installment belongs to.
        QCOMPARE(
            asked.at(2).at(0).value<ManualPaymentPreset>(),
            (ManualPaymentPreset{u"SETUP_FEE"_s, u"inst-3"_s, false, SaleCurrency::TryCurrency}));
    }

    // A setup in two currencies shows a row per ledger, each collecting its own.
    void setupInTwoCurrencies_eachRowCollectsItsLedger()
    {
        // The plan list is emptied because the fixture brings a setup plan of its own, whose
        // installment buttons have no part in this test.
        const TenantAdminModel tenant = TenantAdminModel::fromJson(
            billedCompanyJson({{u"installment_plans"_s, QJsonArray()},
                               {u"fee_item_ledgers"_s,
                                QJsonArray{ledgerJson(u"SETUP_FEE"_s, 45000, 0),
                                           ledgerJson(u"SETUP_FEE"_s, 500, 0, false, u"USD"_s)}}}),
            test_values::kNow);
        WhiteLabelFeeCard card(tenant);
        // Both rows use the same object name, since the name holds the fee code and not the
        // currency. They are told apart by position, which follows the ledgers: 0 is lira, 1 is
        // dollars.
        const auto collect = card.findChildren<ActionButton*>(u"collect_fee_btn_SETUP_FEE"_s);
        QCOMPARE(collect.size(), 2);
        const auto spread = card.findChildren<ActionButton*>(u"open_installment_btn_SETUP_FEE"_s);
        QCOMPARE(spread.size(), 2);
        QSignalSpy asked(&card, &WhiteLabelFeeCard::paymentRequested);
        // The dollar row is clicked first, so a card that always asked for the first ledger of the
        // code would fail at once.
        collect.at(1)->click();
        spread.at(1)->click();
        collect.at(0)->click();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(0).at(0).value<ManualPaymentPreset>(),
                 (ManualPaymentPreset{u"SETUP_FEE"_s, std::nullopt, false, SaleCurrency::Usd}));
        QCOMPARE(asked.at(1).at(0).value<ManualPaymentPreset>(),
                 (ManualPaymentPreset{u"SETUP_FEE"_s, std::nullopt, true, SaleCurrency::Usd}));
        QCOMPARE(
            asked.at(2).at(0).value<ManualPaymentPreset>(),
            (ManualPaymentPreset{u"SETUP_FEE"_s, std::nullopt, false, SaleCurrency::TryCurrency}));
    }

    // The one-time rest as the service sends it per currency: a currency the console does not
    // know is counted as lira, never left out.
    void oneTimeRest_countsAnUnknownCurrencyAsLira_data()
    {
        QTest::addColumn<QJsonObject>("rest");
        QTest::addColumn<QString>("shown");
        // The 50 pounds keep their number and are not converted: they appear as 50.00 ₺, ahead of
        // the dollars.
        QTest::newRow("pounds and dollars") << QJsonObject{{u"GBP"_s, 50}, {u"USD"_s, 10}}
                                            << u"Genel Kalan (Tek Seferlik): 50.00 ₺ + 10.00 $"_s;
        QTest::newRow("pounds alone")
            << QJsonObject{{u"GBP"_s, 50}} << u"Genel Kalan (Tek Seferlik): 50.00 ₺"_s;
    }
    void oneTimeRest_countsAnUnknownCurrencyAsLira()
    {
        QFETCH(QJsonObject, rest);
        QFETCH(QString, shown);
        const TenantAdminModel tenant = TenantAdminModel::fromJson(
            billedCompanyJson({{u"one_time_remaining_debt_by_currency"_s, rest}}),
            test_values::kNow);
        WhiteLabelFeeCard card(tenant);
        QCOMPARE(billingText(card, u"wl_one_time_remaining_debt_text"_s), shown);
    }

    void planBadge_isCompletedOnlyForCompletedPlans_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("badge");
        QTest::newRow("active") << u"ACTIVE"_s << u"Aktif Plan"_s;
        QTest::newRow("completed") << u"COMPLETED"_s << u"Tamamlandı"_s;
        // The badge has two texts here, and a cancelled plan shares the one of an active plan.
        QTest::newRow("cancelled") << u"CANCELLED"_s << u"Aktif Plan"_s;
    }
    void planBadge_isCompletedOnlyForCompletedPlans()
    {
        QFETCH(QString, status);
        QFETCH(QString, badge);
        // The plan is given no installments, so its badge has to come from the status alone.
        const TenantAdminModel tenant = TenantAdminModel::fromJson(
            billedCompanyJson(
                {{u"installment_plans"_s,
                  QJsonArray{planJson(u"plan-9"_s, u"SETUP_FEE"_s, status, QJsonArray())}}}),
            test_values::kNow);
        WhiteLabelFeeCard card(tenant);
        QCOMPARE(pillText(card, u"installment_plan_badge_plan-9"_s), badge);
    }

    void history_listsPaymentsWithTheirBadges()
    {
        const TenantAdminModel empty =
            TenantAdminModel::fromJson(companyJson(u"t-empty"_s), test_values::kNow);
        PaymentHistoryCard none(empty);
        QCOMPARE(billingText(none, u"paymentHistoryCount"_s), u"0 Kayıt"_s);
        QCOMPARE(billingText(none, u"paymentHistoryEmpty"_s),
                 u"Henüz kayıtlı tahsilat bulunmuyor."_s);

        // The second payment has no currency and no installment_item_id, to show what the card
        // does without them. The paid_at values also differ in form, one with a time and one a
        // bare date.
        const TenantAdminModel paid = TenantAdminModel::fromJson(
            companyJson(u"t-paid"_s,
                        {{u"manual_payments"_s,
                          QJsonArray{QJsonObject{{u"amount_tl"_s, 250.5},
                                                 {u"currency"_s, u"USD"_s},
                                                 {u"period"_s, u"Kurulum"_s},
                                                 {u"payment_type"_s, u"SETUP_FEE"_s},
                                                 {u"description"_s, u"Kısmi tahsilat"_s},
                                                 {u"paid_at"_s, u"2026-03-05T10:00:00Z"_s},
                                                 {u"installment_item_id"_s, u"inst-2"_s}},
                                     QJsonObject{{u"amount_tl"_s, 1200},
                                                 {u"period"_s, u"03.2026 aylık abonelik"_s},
                                                 {u"payment_type"_s, u"SUBSCRIPTION"_s},
                                                 {u"description"_s, u"Havale"_s},
                                                 {u"paid_at"_s, u"2026-03-06"_s}}}}}),
            test_values::kNow);
        PaymentHistoryCard card(paid);
        QCOMPARE(billingText(card, u"paymentHistoryCount"_s), u"2 Kayıt"_s);
        QVERIFY(!card.findChild<QLabel*>(u"paymentHistoryEmpty"_s));
        // The number in the name is the payment's place in the list as sent: the payment of 5
        // March is 0 although the one of 6 March is newer.
        QCOMPARE(billingText(card, u"paymentAmount_0"_s), u"250.50 $"_s);
        // Without a currency the amount is shown in lira.
        QCOMPARE(billingText(card, u"paymentAmount_1"_s), u"1200.00 ₺"_s);
        // The first payment, which names an installment, carries both badges; the plain
        // subscription payment carries neither.
        QVERIFY(card.findChild<QWidget*>(u"paymentPartial_0"_s));
        QVERIFY(card.findChild<QWidget*>(u"paymentInstallment_0"_s));
        QVERIFY(!card.findChild<QWidget*>(u"paymentPartial_1"_s));
        QVERIFY(!card.findChild<QWidget*>(u"paymentInstallment_1"_s));
    }
};

#include "tst_billing_cards.moc"
VELMORA_TEST(TestBillingCards)
