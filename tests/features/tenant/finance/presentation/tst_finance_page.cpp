/*
 * Drives the tenant finance page in a window against a scripted service and checks what it shows
 * and which requests it sends. A test makes a fixture, whose constructor scripts the answers, and
 * then calls start(), which builds the page; an answer needed for the first load is replaced
 * between the two. The analytics and the list of declared payments load apart from each other, and
 * counting the requests recorded for each path shows which of them ran. Requests travel
 * asynchronously, so an expected one is awaited, while settle() gives an unwanted one time to show
 * up before a count is compared.
 */
#include "../../payments/presentation/payment_review_fixtures.h"
#include "await.h"
#include "features/tenant/finance/presentation/accounting_basis_panel.h"
#include "features/tenant/finance/presentation/aging_bucket_tile.h"
#include "features/tenant/finance/presentation/debt_reminder_dialog.h"
#include "features/tenant/finance/presentation/finance_metric_card.h"
#include "features/tenant/finance/presentation/finance_page.h"
#include "features/tenant/finance/presentation/metric_change_line_view.h"
#include "features/tenant/finance/presentation/monthly_trend_chart.h"
#include "features/tenant/finance/presentation/trend_bar.h"
#include "features/tenant/payments/presentation/declared_payments_view.h"
#include "page_fixture.h"
#include "request_body.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/text_button.h"
#include "snack_recorder.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

const QString kFinancePageCompany = u"t-marmara"_s;
const QString kAnalytics = u"/finance/analytics"_s;
const QString kFinancePageList = u"/dues/payments"_s;
const QString kFinancePageSummary = u"/dues/payments/summary"_s;
const QString kFinancePagePreview = u"/support-tools/debt-reminders/preview"_s;
const QString kFinancePageSend = u"/support-tools/debt-reminders/send"_s;

QJsonObject metric(double current, double previous, const QJsonValue& change)
{
    return {{u"current"_s, current}, {u"previous"_s, previous}, {u"change_percent"_s, change}};
}

// The five buckets are fixed and add up to 1500, while the total is whatever the caller gives.
// aging(1500) therefore adds up, and aging(900) has the same buckets under another total, which
// tells the two agings of one answer apart.
QJsonObject aging(double total)
{
    return {{u"not_due"_s, 100},       {u"overdue_1_30"_s, 200},    {u"overdue_31_60"_s, 300},
            {u"overdue_61_90"_s, 400}, {u"overdue_over_90"_s, 500}, {u"total"_s, total},
            {u"record_count"_s, 7}};
}

// One volume fills four of the keys and the three cash keys stay at zero, so a volume of 0 gives a
// month without a single amount, which the test of the bar scale relies on.
QJsonObject trendMonth(const QString& month, double volume)
{
    return {{u"month"_s, month},
            {u"company_accrued_revenue"_s, volume},
            {u"company_expense"_s, volume},
            {u"company_cash_in"_s, 0},
            {u"company_cash_out"_s, 0},
            {u"property_charge"_s, volume},
            {u"property_collection"_s, volume},
            {u"property_cash_out"_s, 0}};
}

// Analytics of December 2026 (or the month `first` names), with the operating expense and the
// revenue down 12.34 % and no change given for the site charges.
QJsonObject financePageAnalytics(const QString& first = u"2026-12-01"_s,
                                 const QString& last = u"2026-12-31"_s,
                                 QJsonArray trend = {trendMonth(u"2026-11-01"_s, 3000),
                                                     trendMonth(u"2026-12-01"_s, 1500)})
{
    // Only the period itself follows the arguments; the comparison period stays November 2026. A
    // test that asks for September recognises its answer by the current period alone.
    QJsonObject json{{u"starts_on"_s, first},
                     {u"ends_on"_s, last},
                     {u"comparison_starts_on"_s, u"2026-11-01"_s},
                     {u"comparison_ends_on"_s, u"2026-11-30"_s},
                     {u"property_receivable_aging"_s, aging(1500)},
                     {u"service_receivable_aging"_s, aging(900)},
                     {u"monthly_trend"_s, trend},
                     {u"accounting_basis"_s,
                      QJsonArray{u"Site aidatları şirket cirosuna katılmaz."_s,
                                 u"Nakit akışı kasa ve banka hareketlerinden hesaplanır."_s}}};
    // Seven metrics share ordinary figures, up 11.1 % from 900 to 1000, as no test looks at their
    // values. The three that are checked are set one by one below.
    for (const QString& key :
         {u"company_operational_result"_s, u"company_cash_in"_s, u"company_cash_out"_s,
          u"company_net_cash_flow"_s, u"property_collections"_s, u"property_cash_out"_s,
          u"property_net_cash_flow"_s})
        json.insert(key, metric(1000, 900, 11.1));
    // From 1200 to 1052.4 is a fall of 12.3 %; the -12.34 sent with it has one more digit, so the
    // expected text "%12.3" shows the rounding. Revenue and expense share these figures, so a
    // different colour on their cards can come only from which metric it is.
    json.insert(u"company_accrued_revenue"_s, metric(1052.4, 1200, -12.34));
    json.insert(u"company_expense"_s, metric(1052.4, 1200, -12.34));
    json.insert(u"property_charges"_s, metric(2000, 1750.5, kNull));
    return json;
}

// Each call makes a new record, so a test that needs the same one twice has to keep it in a
// variable. The amount is in kuruş, hundredths of a lira: 125000 is ₺1.250,00.
DeclaredPaymentRedirect financeRedirect(const QString& first)
{
    auto record = std::make_shared<DeclaredPaymentRedirectInfo>();
    record->tenantId = kFinancePageCompany;
    record->payerFirstName = first;
    record->payerLastName = u"Demir"_s;
    record->unitLabel = u"Lale Bahçesi Sitesi · A Blok / 5"_s;
    record->amount = Money::fromKurus(125000);
    record->paidAt = QDateTime(QDate(2026, 12, 11), QTime(9, 42));
    record->declaredAt = QDateTime(QDate(2026, 12, 11), QTime(10, 5));
    return record;
}

using velmora::testing::bodyOf;

// The page on its own window against the scripted service.
struct FinancePageFixture : PageFixture<FinancePage> {
    // Stays a plain member of the fixture. The pointer given to the platform in the constructor is
    // built on an empty shared_ptr, so it refers to this object without ever deleting it, as an
    // ordinary shared_ptr would.
    RecordingPdfViews pdfViews;

    FinancePageFixture()
    {
        // The workspace's renderer, held by the fixture.
        pages.platform.provide<PdfViewFactory>(
            std::shared_ptr<PdfViewFactory>(std::shared_ptr<void>(), &pdfViews));
        // The answers have to be in place before start() builds the page. Each one serves repeated
        // requests until another for the same method and path replaces it, which is how a test
        // changes the outcome of a refresh.
        repo.activeTenant().set(kFinancePageCompany);
        repo.answer("GET", kAnalytics, financePageAnalytics());
        repo.answer("GET", kFinancePageList, QJsonArray{paymentReview(u"pay-1"_s)});
        repo.answer("GET", kFinancePageSummary, declarationSummary());
        window.resize(1280, 860);
    }

    // Opened on the declared payments, as the workspace opens it with a declaration's record.
    void start(bool openDeclared = false, DeclaredPaymentRedirect record = {})
    {
        // The record reaches the page only through open(), after the build, and is ignored while
        // openDeclared is false.
        build(arguments());
        if (openDeclared)
            page->open(record);
    }
    // Starts and waits for the analytics.
    void startLoaded()
    {
        start();
        waitForAnalytics();
    }

    FinanceArguments arguments(const QString& company = kFinancePageCompany)
    {
        return {.scope = {&repo.client(), company}};
    }

    void waitForAnalytics()
    {
        // This tells only that no load is running, whatever its outcome. After a refresh the tests
        // first wait for the request count to rise, so that the idle state before the new load is
        // not taken for its end.
        waitUntil([this] { return !page->load().isLoading(); }, "the analytics did not load");
    }
    void waitForList()
    {
        // The review's view exists only while it is shown, so the pointer is checked each time
        // before its load is asked.
        waitUntil(
            [this] {
                return page->declaredPayments() && !page->declaredPayments()->load().isLoading();
            },
            "the declared payments did not load");
    }

    // Counts what the service received, so a request that hangs or is refused counts too.
    qsizetype analyticsLoads() { return repo.service().requestsTo("GET", kAnalytics).size(); }
    qsizetype listLoads() { return repo.service().requestsTo("GET", kFinancePageList).size(); }
    FinanceMetricCard* card(const QString& label) const
    {
        return page->findChild<FinanceMetricCard*>(u"metricCard-"_s + label);
    }
    void clickView(FinanceView view) const { page->viewButton(view)->click(); }
    void refresh() const { page->frame()->header()->refreshButton()->click(); }
    void remind() const { page->frame()->header()->actionButton()->click(); }
    // Searched from the window, as the dialog is not looked for inside the page. Null means no
    // reminder is open, which the tests wait for after cancelling or sending.
    DebtReminderForm* reminder() const { return window.findChild<DebtReminderForm*>(); }
};

QString keyOf(const devservice::RecordedRequest& request)
{
    return bodyOf(request).value(u"idempotency_key"_s).toString();
}

} // namespace

class TestFinancePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void openDeclaredPayments_showsTheReviewAtOnce_whileTheAnalyticsStillLoad()
    {
        FinancePageFixture f;
        // The analytics are never answered here, so nothing that appears can depend on them. The
        // first checks follow start() without waiting, because the review has to be there at once.
        f.repo.service().hang("GET", kAnalytics);
        f.start(true);
        QCOMPARE(f.page->view(), FinanceView::DeclaredPayments);
        QVERIFY(f.page->declaredPayments());
        QVERIFY(f.page->declaredPayments()->isVisible());
        QVERIFY(f.page->viewButton(FinanceView::DeclaredPayments)->isChecked());
        QVERIFY(!f.page->periodControl()->isVisible());
        // No declaration record: no banner.
        QVERIFY(!f.window.findChild<QWidget*>(u"paymentRedirectBanner"_s));
        f.waitForList();
        QTRY_COMPARE(f.analyticsLoads(), 1);
        QVERIFY(f.page->load().isLoading());
        // The page's own loading line is the analytics', which this view does not show.
        QVERIFY(!f.page->frame()->isLoadingLineShown());

        // A refresh on the review reloads its list, not the analytics.
        f.refresh();
        QTRY_COMPARE(f.listLoads(), 2);
        f.waitForList();
        QCOMPARE(f.analyticsLoads(), 1);
    }

    // The requested period comes from the real calendar, while the scripted answer is December
    // 2026 in any month. The label is compared with the answer's dates, so it shows the period the
    // service reports and not the one asked for.
    void start_asksForTheCurrentMonth()
    {
        FinancePageFixture f;
        f.startLoaded();
        const DateRange month = monthOf(QDate::currentDate());
        QCOMPARE(f.page->period(), month);
        QCOMPARE(f.repo.service().requestsTo("GET", kAnalytics).constFirst().query,
                 (QueryPairs{{u"tenant_id"_s, kFinancePageCompany},
                             {u"starts_on"_s, month.start.toString(Qt::ISODate)},
                             {u"ends_on"_s, month.end.toString(Qt::ISODate)}}));
        QCOMPARE(f.page->periodControl()->range(), std::optional(month));
        QCOMPARE(f.page->view(), FinanceView::Overview);
        QCOMPARE(f.page->findChild<QLabel*>(u"financeComparison"_s)->text(),
                 u"Mevcut dönem: 01.12.2026 – 31.12.2026 · Önceki karşılaştırma dönemi: "
                 u"01.11.2026 – 30.11.2026"_s);
    }

    void views_neverReloadTheAnalytics_andRefreshReloadsOnlyTheShownViewsData()
    {
        FinancePageFixture f;
        f.startLoaded();
        f.clickView(FinanceView::CashFlow);
        QVERIFY(f.page->findChild<MonthlyTrendChart*>());
        f.clickView(FinanceView::Aging);
        // Two agings, of sites and of services, with five buckets each give 10 tiles.
        QCOMPARE(f.page->findChildren<AgingBucketTile*>().size(), 10);
        f.clickView(FinanceView::DeclaredPayments);
        f.waitForList();
        QCOMPARE(f.listLoads(), 1);
        f.clickView(FinanceView::Overview);
        // Leaving the review forgets it.
        QTRY_VERIFY(!f.page->declaredPayments());
        QCOMPARE(f.analyticsLoads(), 1);
        QVERIFY(f.card(u"Operasyonel gider"_s));

        f.refresh();
        QTRY_COMPARE(f.analyticsLoads(), 2);
        f.waitForAnalytics();
        QCOMPARE(f.listLoads(), 1);
        // Entering the review again makes it anew, with its own load.
        f.clickView(FinanceView::DeclaredPayments);
        QTRY_COMPARE(f.listLoads(), 2);
    }

    // The colour follows what a change means and not its direction. Expense and revenue both fall
    // by 12.34 % with the same icon and text, yet the expense is green and the revenue has the
    // accent colour; without a percentage there is nothing to judge and the line is muted.
    void metricLine_showsTheChangeInTheColourOfItsNews_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour"); // "green", "accent" or "muted"
        QTest::addColumn<QString>("value");
        // The text gives the size of the change without its sign; the icon carries the direction.
        QTest::newRow("an operating expense that fell")
            << u"Operasyonel gider"_s << u"trending_down"_s << u"%12.3 · Önceki: ₺1.200,00"_s
            << u"green"_s << u"₺1.052,40"_s;
        QTest::newRow("revenue that fell")
            << u"Hizmet cirosu (tahakkuk)"_s << u"trending_down"_s << u"%12.3 · Önceki: ₺1.200,00"_s
            << u"accent"_s << u"₺1.052,40"_s;
        QTest::newRow("no change percent")
            << u"Site tahakkukları"_s << QString() << u"Önceki dönem: ₺1.750,50"_s << u"muted"_s
            << u"₺2.000,00"_s;
    }
    void metricLine_showsTheChangeInTheColourOfItsNews()
    {
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(QString, value);
        FinancePageFixture f;
        f.startLoaded();
        FinanceMetricCard* card = f.card(label);
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QCOMPARE(card->value(), value);
        MetricChangeLineView* line = card->changeLine();
        QCOMPARE(line->line().icon, icon);
        QCOMPARE(line->line().text, text);
        QCOMPARE(line->accessibleName(), text);
        // The table only names the colour, since two of the three have to be read from the theme
        // tokens of the built widget.
        const auto& tokens = velmoraTokens(line);
        const QColor expected = colour == u"green"    ? QColor::fromRgba(0xFF1B873F)
                                : colour == u"accent" ? tokens.accent
                                                      : tokens.textMuted;
        QCOMPARE(line->color(), expected);
    }

    void clearingThePeriod_changesNothing_butAnotherPeriodLoads()
    {
        FinancePageFixture f;
        f.startLoaded();
        const DateRange month = f.page->period();
        auto* clear = f.page->periodControl()->findChild<QAbstractButton*>(u"dateRangeClear"_s);
        QVERIFY(clear);
        // The analytics are always asked for with a start and an end, so clearing puts the control
        // back to the period it had.
        clear->click();
        QVERIFY(f.repo.settle()); // nothing is sent
        QCOMPARE(f.analyticsLoads(), 1);
        QCOMPARE(f.page->period(), month);
        QCOMPARE(f.page->periodControl()->range(), std::optional(month));

        const DateRange autumn{QDate(2026, 9, 1), QDate(2026, 11, 30)};
        // The picker is replaced by a function returning a finished future, so the click below
        // yields the autumn dates without a dialog to operate.
        f.page->periodControl()->setPicker(
            [autumn](QWidget*, const std::optional<DateRange>&, QDate, QDate) {
                return QtFuture::makeReadyFuture(std::optional(autumn));
            });
        f.page->periodControl()->findChild<QAbstractButton*>(u"dateRangeButton"_s)->click();
        QTRY_COMPARE(f.analyticsLoads(), 2);
        QCOMPARE(f.repo.service().requestsTo("GET", kAnalytics).last().query,
                 (QueryPairs{{u"tenant_id"_s, kFinancePageCompany},
                             {u"starts_on"_s, u"2026-09-01"_s},
                             {u"ends_on"_s, u"2026-11-30"_s}}));
        QCOMPARE(f.page->period(), autumn);
    }

    void anOlderAnswer_neverReplacesANewerPeriodsFigures()
    {
        FinancePageFixture f;
        // The current month answers slowly, the period chosen after it at once.
        f.repo.service().replyLater("GET", kAnalytics, financePageAnalytics(u"2026-12-01"_s), 200,
                                    400);
        f.start();
        // The first request has to reach the service before its answer is replaced below;
        // otherwise it could be answered with September too and nothing would arrive late.
        QTRY_COMPARE(f.analyticsLoads(), 1);
        f.repo.answer("GET", kAnalytics, financePageAnalytics(u"2026-09-01"_s, u"2026-09-30"_s));
        f.page->choosePeriod(DateRange{QDate(2026, 9, 1), QDate(2026, 9, 30)});
        f.waitForAnalytics();
        auto* comparison = f.page->findChild<QLabel*>(u"financeComparison"_s);
        QVERIFY(comparison->text().startsWith(u"Mevcut dönem: 01.09.2026 – 30.09.2026"_s));
        QVERIFY(f.repo.settle()); // the slow answer arrives and is dropped
        QVERIFY(comparison->text().startsWith(u"Mevcut dönem: 01.09.2026 – 30.09.2026"_s));
        // Two requests went out but the version is 1, so the late answer was not stored at all,
        // and not merely kept out of the label.
        QCOMPARE(f.page->load().version(), quint64(1));
    }

    void failedLoad_keepsTheFiguresBelowTheErrorLine()
    {
        FinancePageFixture f;
        f.startLoaded();
        // A refused refresh adds the service's own message from `detail` and leaves the figures of
        // the load before in place.
        f.repo.answer("GET", kAnalytics, QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}}, 403);
        f.refresh();
        QTRY_COMPARE(f.page->frame()->errorText()->message(), std::optional(u"Yetkiniz yok."_s));
        QVERIFY(f.card(u"Operasyonel gider"_s)->isVisible());
    }

    void aging_highlightsOnlyTheOldestBucket()
    {
        FinancePageFixture f;
        f.startLoaded();
        f.clickView(FinanceView::Aging);
        // The search is limited to the sites' part, as the other aging in this view has tiles of
        // its own.
        auto* sites = f.page->findChild<QWidget*>(u"propertyAging"_s);
        QVERIFY(sites);
        QCOMPARE(sites->findChild<QLabel*>(u"agingTotal"_s)->text(), u"₺1.500,00"_s);
        QCOMPARE(sites->findChild<QLabel*>(u"agingRecordCount"_s)->text(), u"7 açık kayıt"_s);
        // Collecting the highlighted tiles checks two things in one comparison: that the oldest
        // bucket stands out and that none of the other four does.
        QStringList highlighted;
        for (int index = 0; index < 5; ++index) {
            auto* tile =
                sites->findChild<AgingBucketTile*>(u"agingBucket-"_s + QString::number(index));
            QVERIFY(tile);
            if (tile->isHighlighted())
                highlighted.append(tile->label() + u": "_s + tile->amount());
        }
        QCOMPARE(highlighted, (QStringList{u"90+ gün: ₺500,00"_s}));
    }

    void trend_barsShareOneScale_andAnEmptyTrendShowsNoChart()
    {
        FinancePageFixture f;
        // With zero in every month the largest value is zero too, which leaves a shared scale
        // nothing to measure against. The bars must still be there, each 3 wide; two months give
        // six of them.
        f.repo.answer(
            "GET", kAnalytics,
            financePageAnalytics(u"2026-12-01"_s, u"2026-12-31"_s,
                                 {trendMonth(u"2026-11-01"_s, 0), trendMonth(u"2026-12-01"_s, 0)}));
        f.startLoaded();
        f.clickView(FinanceView::CashFlow);
        auto* chart = f.page->findChild<MonthlyTrendChart*>();
        QVERIFY(chart);
        QTRY_VERIFY(chart->isVisible());
        const auto bars = chart->findChildren<TrendBar*>();
        QCOMPARE(bars.size(), 6);
        for (TrendBar* bar : bars)
            QCOMPARE(bar->barWidth(), qreal(3));
        QCOMPARE(chart->findChild<QLabel*>(u"trendMonthLabel"_s)->text(), u"11/26"_s);

        // Without months there is no chart, but the view's six metric cards do not depend on the
        // trend and remain.
        f.repo.answer("GET", kAnalytics,
                      financePageAnalytics(u"2026-12-01"_s, u"2026-12-31"_s, {}));
        f.refresh();
        QTRY_COMPARE(f.analyticsLoads(), 2);
        f.waitForAnalytics();
        QVERIFY(!f.page->findChild<MonthlyTrendChart*>());
        QCOMPARE(f.page->findChildren<FinanceMetricCard*>().size(), 6);
    }

    void accountingBasis_startsCollapsed_andExpandsToItsNotes()
    {
        FinancePageFixture f;
        f.startLoaded();
        auto* basis = f.page->findChild<AccountingBasisPanel*>();
        QVERIFY(basis);
        QVERIFY(!basis->isExpanded());
        basis->toggle()->click();
        QVERIFY(basis->isExpanded());
        QCOMPARE(basis->findChildren<QLabel*>(u"accountingNote"_s).size(), 2);
    }

    // Only the recipients vary; the units in debt stay at 4 and those without an account at 1.
    // With nobody to tell the dialog still opens with its text, and just the send button is held
    // back.
    void reminder_previewShowsTheCounts_andNobodyToTellDisablesSending_data()
    {
        QTest::addColumn<int>("recipients");
        QTest::addColumn<bool>("canSend");
        QTest::newRow("three users") << 3 << true;
        QTest::newRow("nobody") << 0 << false;
    }
    void reminder_previewShowsTheCounts_andNobodyToTellDisablesSending()
    {
        QFETCH(int, recipients);
        QFETCH(bool, canSend);
        FinancePageFixture f;
        f.repo.answer("POST", kFinancePagePreview,
                      QJsonObject{{u"unit_count"_s, 4},
                                  {u"recipient_count"_s, recipients},
                                  {u"skipped_without_account"_s, 1}});
        f.startLoaded();
        f.remind();
        QTRY_VERIFY(f.reminder());
        QCOMPARE(modalTitles(f.window), (QStringList{u"Borç hatırlatması önizlemesi"_s}));
        QCOMPARE(labelText(f.reminder(), u"debtReminderText"_s),
                 u"4 borçlu bağımsız bölüm, "_s + QString::number(recipients)
                     + u" panel kullanıcısı bilgilendirilecek.\n\n1 bölümde aktif hesap "
                       u"bulunmadığı için mesaj gönderilmeyecek. Bildirimde tutar veya hassas "
                       u"finans detayı yer almaz.");
        QCOMPARE(f.reminder()->sendButton()->isEnabled(), canSend);
        QCOMPARE(f.reminder()->sendButton()->text(), u"Bildirimleri gönder"_s);
        const auto previews = f.repo.service().requestsTo("POST", kFinancePagePreview);
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first().header("X-Tenant-ID"), kFinancePageCompany.toUtf8());
        QCOMPARE(previews.first().query, (QueryPairs{{u"tenant_id"_s, kFinancePageCompany}}));

        // Cancelling has to end the whole flow: nothing is sent, and isReminding() falls back to
        // false, as a press during an open flow is ignored.
        f.reminder()->cancelButton()->click();
        QTRY_VERIFY(!f.reminder());
        QVERIFY(f.repo.service().requestsTo("POST", kFinancePageSend).isEmpty());
        QVERIFY(!f.page->isReminding());
    }

    // The key belongs to one opened reminder and not to one request. A service that honours
    // idempotency keys can then recognise a retry and avoid notifying twice, even if the first
    // attempt was carried out and only its answer was lost. Here the send fails with 503, is
    // repeated from the same dialog, and both bodies must hold the same key.
    void reminder_sendCarriesOneKey_andARetryReusesIt()
    {
        FinancePageFixture f;
        f.repo.answer("POST", kFinancePagePreview,
                      QJsonObject{{u"unit_count"_s, 4},
                                  {u"recipient_count"_s, 3},
                                  {u"skipped_without_account"_s, 1}});
        f.repo.answer("POST", kFinancePageSend,
                      QJsonObject{{u"detail"_s, u"Servis şu an yanıt vermiyor."_s}}, 503);
        f.startLoaded();
        // The key is made from the page's clock when the reminder opens.
        const QDateTime opened(QDate(2026, 3, 9), QTime(9, 30), Qt::UTC);
        // The clock has to be set before the button is pressed. This time is 1773048600000 in
        // milliseconds, so the key becomes remind-1773048600000.
        f.pages.now = opened;
        f.remind();
        QTRY_VERIFY(f.reminder());
        // A second press while the flow is open starts nothing.
        QVERIFY(f.page->isReminding());
        f.remind();
        QVERIFY(f.repo.settle());
        QCOMPARE(f.repo.service().requestsTo("POST", kFinancePagePreview).size(), 1);

        f.reminder()->sendButton()->click();
        auto* error = f.reminder()->findChild<TenantErrorText*>(u"debtReminderError"_s);
        QTRY_COMPARE(error->message(), std::optional(u"Servis şu an yanıt vermiyor."_s));
        // The dialog stays open with sending enabled after the failure; closing it and starting
        // over would give the retry a new key.
        QVERIFY(f.reminder()->sendButton()->isEnabled());

        f.repo.answer("POST", kFinancePageSend, QJsonObject{{u"queued_count"_s, 3}});
        f.reminder()->sendButton()->click();
        QTRY_VERIFY(!f.reminder());
        QTRY_COMPARE(f.snacks.last(), u"3 kullanıcı için borç hatırlatması kuyruğa alındı."_s);

        const auto sends = f.repo.service().requestsTo("POST", kFinancePageSend);
        QCOMPARE(sends.size(), 2);
        QCOMPARE(keyOf(sends.at(0)), u"remind-"_s + QString::number(opened.toMSecsSinceEpoch()));
        QCOMPARE(keyOf(sends.at(1)), keyOf(sends.at(0)));
        for (const auto& send : sends) {
            QCOMPARE(send.header("X-Tenant-ID"), kFinancePageCompany.toUtf8());
            QCOMPARE(send.query, (QueryPairs{{u"tenant_id"_s, kFinancePageCompany}}));
            QCOMPARE(bodyOf(send).value(u"minimum_balance"_s), QJsonValue(0.01));
            QCOMPARE(bodyOf(send).value(u"only_overdue"_s), QJsonValue(true));
        }
        QVERIFY(!f.page->isReminding());

        // The next reminder is another one, with a key of its own.
        f.pages.now = opened.addMSecs(1);
        f.remind();
        QTRY_VERIFY(f.reminder());
        f.reminder()->sendButton()->click();
        QTRY_COMPARE(f.repo.service().requestsTo("POST", kFinancePageSend).size(), 3);
        QCOMPARE(keyOf(f.repo.service().requestsTo("POST", kFinancePageSend).last()),
                 u"remind-"_s + QString::number(opened.toMSecsSinceEpoch() + 1));
    }

    // The failure comes before there is a dialog to show it in, so the service's message goes to a
    // snack. The flow has to be over afterwards, or the second press would send no preview.
    void reminder_failedPreview_showsItsMessage_andAllowsAnotherTry()
    {
        FinancePageFixture f;
        f.repo.answer("POST", kFinancePagePreview, QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}},
                      403);
        f.startLoaded();
        f.remind();
        QTRY_COMPARE(f.snacks.last(), u"Yetkiniz yok."_s);
        QVERIFY(!f.reminder());
        QVERIFY(!f.page->isReminding());
        f.remind();
        QTRY_COMPARE(f.repo.service().requestsTo("POST", kFinancePagePreview).size(), 2);
    }

    // The page is already built and on the overview, so open() has to change the view itself. The
    // same record again is ignored, another one reloads the list although the review is already
    // shown, and the analytics are left alone in both cases.
    void aNewDeclarationRecord_opensTheReview_andReloadsIt()
    {
        FinancePageFixture f;
        f.startLoaded();
        QCOMPARE(f.page->view(), FinanceView::Overview);
        const DeclaredPaymentRedirect first = financeRedirect(u"Mehmet"_s);
        f.page->open(first);
        QCOMPARE(f.page->view(), FinanceView::DeclaredPayments);
        f.waitForList();
        QVERIFY(f.window.findChild<QWidget*>(u"paymentRedirectBanner"_s));
        QCOMPARE(f.listLoads(), 1);

        f.page->open(first); // the same record: nothing
        QVERIFY(f.repo.settle());
        QCOMPARE(f.listLoads(), 1);

        f.page->open(financeRedirect(u"Selin"_s));
        QTRY_COMPARE(f.listLoads(), 2);
        QCOMPARE(f.analyticsLoads(), 1);
    }

    // The page is kept and only its arguments change. The active tenant is switched first, so that
    // repository and page name the same company when the request goes out. Setting equal arguments
    // again sends nothing.
    void anotherCompany_loadsItsAnalytics()
    {
        FinancePageFixture f;
        f.startLoaded();
        f.repo.activeTenant().set(u"t-bogazici"_s);
        f.page->setArguments(f.arguments(u"t-bogazici"_s));
        QTRY_COMPARE(f.analyticsLoads(), 2);
        QCOMPARE(f.repo.service().requestsTo("GET", kAnalytics).last().query.constFirst(),
                 (std::pair{u"tenant_id"_s, u"t-bogazici"_s}));
        f.waitForAnalytics();
        f.page->setArguments(f.arguments(u"t-bogazici"_s));
        QVERIFY(f.repo.settle());
        QCOMPARE(f.analyticsLoads(), 2);
    }
};

// Registers the class with the test runner. The moc file is included below because Q_OBJECT is
// used in a .cpp file; without it the class's meta-object would be missing at link time.
VELMORA_TEST(TestFinancePage)
#include "tst_finance_page.moc"
