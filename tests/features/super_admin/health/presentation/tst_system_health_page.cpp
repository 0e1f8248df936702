/*
 * Runs the real page in a window against a scripted service and reads back what its labels, icons
 * and buttons show. A test creates a HealthPageFixture, which scripts the answer to GET
 * /health/admin and then opens the page; the answer arrives through the event loop, so the first
 * look at a result waits with a QTRY macro. Answers for a later fetch are scripted before the
 * click that causes it. Widgets are found by object name, which makes those names a contract
 * between the page and these tests.
 */
#include "../../console_failure_panel.h"
#include "features/super_admin/health/data/system_health_repository.h"
#include "features/super_admin/health/data/system_health_state.h"
#include "features/super_admin/health/domain/system_health_display.h"
#include "features/super_admin/health/presentation/system_health_page.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "page_fixture.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "test_registry.h"

#include <memory>
#include <QBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;
namespace display = velmora::system_health_display;

namespace {

// Being a local time, it prints as 15.12.2026 09:41:07 on the identity line whatever zone the
// machine is in.
const QDateTime kHealthPageNow(QDate(2026, 12, 15), QTime(9, 41, 7), Qt::LocalTime);

// Builds one failure entry with 3 attempts and no next attempt, so its detail line ends at "3
// deneme". The explicit QString makes the joined title a plain string before it becomes a JSON
// value, which matters when Qt's string builder is enabled.
QJsonObject healthPageFailure(const QString& id, const QString& channel,
                              const QString& status = u"FAILED"_s)
{
    return {{u"id"_s, id},
            {u"channel"_s, channel},
            {u"status"_s, status},
            {u"title"_s, QString(u"Teslim "_s + id)},
            {u"attempt_count"_s, 3}};
}

// The page on its own window (its snack bars show there), over the console's report state, which
// reads from the scripted service and dates reports by a fixed clock.
struct HealthPageFixture : PageFixture<SystemHealthPage> {
    // repo belongs to the base, so it exists before this member is built. The factory captures
    // this, so a fixture must stay where it was created and not be copied or moved.
    SystemHealthState health{
        [this] { return SystemHealthRepository(repo.client(), [] { return kHealthPageNow; }); }};

    // The state is shared in the constructor so that it is in place before a test calls openWith.
    HealthPageFixture() { share(health); }

    // Opens the page `width` wide over what GET /health/admin answers; true once it settled.
    bool openWith(const QJsonValue& report, int width = 1280, int status = 200)
    {
        // The answer is scripted and the window sized before the page opens, so the first fetch
        // finds its answer and the first layout already has the wanted width.
        repo.answer("GET", u"/health/admin"_s, report, status);
        window.resize(width, 900);
        return open({});
    }

    // A label that is missing, hidden or blank gives an empty string alike. Tests use this both
    // ways: they wait until the text is no longer empty, and they compare with QString() to show
    // that something is not on screen.
    QString text(const QString& name) const
    {
        auto* label = page->findChild<QLabel*>(name);
        return label && label->isVisible() ? label->text() : QString();
    }
    // Unlike text(), this includes hidden labels. The list follows the order of the object tree,
    // and the tests that look at a position or compare a whole list depend on that.
    QStringList texts(const QString& name) const
    {
        QStringList all;
        for (auto* label : page->findChildren<QLabel*>(name))
            all.append(label->text());
        return all;
    }
    // Returns null as long as the page has no such tile, which a test can wait on.
    AccentIconTile* icon(const QString& name) const
    {
        return page->findChild<AccentIconTile*>(name);
    }
    QList<ActionButton*> retryButtons() const
    {
        return page->findChildren<ActionButton*>(u"healthRetry"_s);
    }
    // Dereferences the result directly, so the page must own its error view from the start and
    // merely hide it. isVisible() also needs the parents to be shown.
    bool showsError() const { return page->findChild<QWidget*>(u"healthError"_s)->isVisible(); }
    // The check comes before the click, so a missing or hidden button is reported by its name
    // instead of crashing. QVERIFY2 returns from this helper only, and the calling test carries on
    // with its next line.
    void press(const QString& name) const
    {
        auto* button = page->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Counts from the creation of the fixture, so the load on opening is already one of them.
    qsizetype fetches() const
    {
        return repo.service().requestsTo("GET", u"/health/admin"_s).size();
    }
};

} // namespace

// The system health page: the report as the administrator reads it, the error view, the cards'
// arrangement by width, and the retry of a failed e-mail with its two outcomes.
class TestSystemHealthPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and skips them all if it fails. The fonts matter to
    // the tests below that count the lines a title takes, since text width depends on them.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void emptyReport_showsEveryDefault()
    {
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject()));
        // Once the title has text the report has been applied, so the checks after this line need
        // no waiting of their own.
        QTRY_VERIFY(!bench.text(u"healthTitle"_s).isEmpty());
        // A missing status is neither "healthy" nor "critical", so it takes the amber wording and
        // colour.
        QCOMPARE(bench.text(u"healthTitle"_s), u"Kontrol edilmesi gereken servis var"_s);
        QCOMPARE(bench.icon(u"healthStatusIcon"_s)->color(),
                 QColor::fromRgba(console_palette::kAmber));
        QCOMPARE(bench.text(u"healthIdentity"_s), u"Velmora API v- · - · 15.12.2026 09:41:07"_s);
        QCOMPARE(bench.text(u"healthUptime"_s), u"0 dk çalışma"_s);
        // The keys come from the same table that the page's tiles are named after, so a new figure
        // is checked here without a change to this test.
        for (const auto& metric : display::metrics())
            QCOMPARE(bench.text(u"healthMetricValue_"_s + metric.key), u"0"_s);
        QCOMPARE(bench.text(u"healthMigration"_s), u"Okunamadı"_s);
        QVERIFY(bench.page->findChildren<QWidget*>(u"healthComponentRow"_s).isEmpty());
        const QStringList states = bench.texts(u"healthIntegrationState"_s);
        // Nine copies stand for the nine integrations of the fixed table: each one is listed and
        // off even when the report has no configuration at all.
        QCOMPARE(states, QStringList(9, u"Kapalı"_s));
        QCOMPARE(bench.text(u"healthNoFailures"_s), u"Başarısız bildirim teslimi yok"_s);
        QVERIFY(bench.retryButtons().isEmpty());
    }

    void fullReport_showsItsValues()
    {
        HealthPageFixture bench;
        // The values are picked for their edges: 90000 seconds is a day and an hour, paytr_enabled
        // is the string "true" and not the boolean, and Redis has neither a latency nor the exact
        // word "healthy".
        QVERIFY(bench.openWith(QJsonObject{
            {u"status"_s, u"healthy"_s},
            {u"uptime_seconds"_s, 90000},
            {u"migration_revision"_s, u"rev-42"_s},
            {u"metrics"_s, QJsonObject{{u"total_tenants"_s, 8}, {u"failed_emails"_s, 1}}},
            {u"configuration"_s,
             QJsonObject{{u"fcm_ready"_s, true}, {u"paytr_enabled"_s, u"true"_s}}},
            {u"components"_s,
             QJsonArray{QJsonObject{{u"name"_s, u"PostgreSQL"_s},
                                    {u"status"_s, u"healthy"_s},
                                    {u"latency_ms"_s, 2.37}},
                        QJsonObject{{u"name"_s, u"Redis"_s}, {u"status"_s, u"Healthy"_s}}}}}));
        QTRY_COMPARE(bench.text(u"healthTitle"_s), u"Tüm sistemler çalışıyor"_s);
        QCOMPARE(bench.icon(u"healthStatusIcon"_s)->color(),
                 QColor::fromRgba(console_palette::kGreen));
        // 90000 / 86400 is 1.04, and the remaining hour is dropped.
        QCOMPARE(bench.text(u"healthUptime"_s), u"1 gün"_s);
        QCOMPARE(bench.text(u"healthMetricValue_total_tenants"_s), u"8"_s);
        QCOMPARE(bench.text(u"healthMigration"_s), u"rev-42"_s);
        // Redis sent no latency and gets no latency label, not an empty one or a zero, so the list
        // has a single entry.
        QCOMPARE(bench.texts(u"healthComponentLatency"_s), QStringList{u"2.4 ms"_s});
        // "Healthy" differs from "healthy" in case only, and is not healthy.
        QStringList icons;
        // Icon name and colour are joined into one string, such as "check_circle #10b981", so that
        // a mismatch in either shows up in a single comparison. QColor::name() writes lower-case
        // hex without alpha.
        for (auto* icon : bench.page->findChildren<AccentIconTile*>(u"healthComponentIcon"_s))
            icons.append(icon->iconName() + u" "_s + icon->color().name());
        QCOMPARE(icons, (QStringList{u"check_circle #10b981"_s, u"error #ef4444"_s}));
        // Only a JSON true is ready; the order is the fixed one.
        QStringList states = bench.texts(u"healthIntegrationState"_s);
        // The size is checked first because at() and removeAt() need a valid index. Index 2 is
        // fcm_ready; with it taken out, the remaining eight must all be off, and paytr_enabled
        // with its string "true" is among them.
        QCOMPARE(states.size(), 9);
        QCOMPARE(states.at(2), u"Hazır"_s);
        states.removeAt(2);
        QCOMPARE(states, QStringList(8, u"Kapalı"_s));
    }

    // A service gone wrong: figures near 9e18 and beyond keep the tiles and rows readable.
    void hugeFigures_showTheCapWithAPlus()
    {
        HealthPageFixture bench;
        QJsonObject failure = healthPageFailure(u"d1"_s, u"EMAIL"_s);
        // insert() replaces the 3 attempts the helper put there.
        failure.insert(u"attempt_count"_s, 9.2e18);
        // The figures cover three cases: 9.2e18 still fits in a qint64, 1e308 does not, and
        // 999999999 is exactly the cap and must stay without a plus.
        QVERIFY(bench.openWith(QJsonObject{
            {u"uptime_seconds"_s, 1e308},
            {u"metrics"_s, QJsonObject{{u"total_tenants"_s, 9.2e18},
                                       {u"active_sessions"_s, 1e308},
                                       {u"pending_emails"_s, 999999999}}},
            {u"components"_s,
             QJsonArray{QJsonObject{{u"name"_s, u"PostgreSQL"_s}, {u"latency_ms"_s, 9e18}}}},
            {u"notification_failures"_s, QJsonArray{failure}}}));
        QTRY_COMPARE(bench.text(u"healthUptime"_s), u"999999999+ gün"_s);
        QCOMPARE(bench.text(u"healthMetricValue_total_tenants"_s), u"999999999+"_s);
        QCOMPARE(bench.text(u"healthMetricValue_active_sessions"_s), u"999999999+"_s);
        QCOMPARE(bench.text(u"healthMetricValue_pending_emails"_s), u"999999999"_s);
        // The accessible name has to carry the same capped text as the tile, so a screen reader
        // does not read out the raw figure.
        QCOMPARE(bench.page->findChild<QWidget*>(u"healthMetric_total_tenants"_s)->accessibleName(),
                 u"Toplam müşteri: 999999999+"_s);
        QCOMPARE(bench.texts(u"healthComponentLatency"_s), QStringList{u"999999999.0+ ms"_s});
        QCOMPARE(bench.texts(u"healthFailureDetail"_s),
                 QStringList{u"EMAIL · FAILED · 999999999+ deneme"_s});
    }

    void failedEmails_turnTheWarningRedAboveZero_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("red");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
    }
    void failedEmails_turnTheWarningRedAboveZero()
    {
        QFETCH(int, failed);
        QFETCH(bool, red);
        HealthPageFixture bench;
        QVERIFY(
            bench.openWith(QJsonObject{{u"metrics"_s, QJsonObject{{u"failed_emails"_s, failed}}}}));
        // The tile appears only after the answer has been applied, so the test waits for the
        // pointer before using it.
        QTRY_VERIFY(bench.icon(u"healthMetricIcon_failed_emails"_s));
        // Comparing "is it red" with the expected flag serves both rows. With 0 failed e-mails the
        // colour may be anything but red.
        QCOMPARE(bench.icon(u"healthMetricIcon_failed_emails"_s)->color()
                     == QColor::fromRgba(console_palette::kRed),
                 red);
        // Only the colour changes with the count; the icon stays the same in both rows.
        QCOMPARE(bench.icon(u"healthMetricIcon_failed_emails"_s)->iconName(), u"warning"_s);
    }

    void unreadableReport_showsTheErrorView_andTryAgainLoads()
    {
        HealthPageFixture bench;
        // The answer has status 200, but a figure sent as the string "3" makes the whole report
        // unreadable. That is stricter than the configuration block, where a value of the wrong
        // type simply counts as off.
        QVERIFY(
            bench.openWith(QJsonObject{{u"metrics"_s, QJsonObject{{u"failed_emails"_s, u"3"_s}}}}));
        QTRY_VERIFY(bench.showsError());
        QVERIFY(!bench.page->findChild<QLabel*>(u"healthErrorText"_s)->text().isEmpty());
        QVERIFY(!bench.page->findChild<QWidget*>(u"healthContent"_s)->isVisible());
        QCOMPARE(bench.text(u"healthErrorTitle"_s), u"Sistem sağlık bilgileri alınamadı"_s);
        // The new answer must be in place before the press, or the second fetch would meet the
        // unreadable report again.
        bench.repo.answer("GET", u"/health/admin"_s, QJsonObject{{u"status"_s, u"critical"_s}});
        bench.press(u"healthTryAgain"_s);
        QTRY_COMPARE(bench.text(u"healthTitle"_s), u"Kritik servis sorunu"_s);
        // One fetch from opening the page and one from the button.
        QCOMPARE(bench.fetches(), 2);
    }

    void refusedReport_showsTheServiceText()
    {
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 1280,
                               403));
        QTRY_VERIFY(bench.showsError());
        // The "detail" of a refused request is shown word for word, in contrast to the fixed title
        // above it.
        QCOMPARE(bench.page->findChild<QLabel*>(u"healthErrorText"_s)->text(),
                 u"Bu işlem için yetkiniz yok."_s);
    }

    // The failure panel stands centred in the page, as wide as the page lets it up to 560, and
    // its title shows whole, on every line it takes (a panel as narrow as its texts' first guess
    // wrapped "Sistem sağlık bilgileri / alınamadı" and lost the second line).
    void failure_panelIsCentredAtMost560Wide_andShowsItsWholeTitle_data()
    {
        // 560 is the panel's upper limit. Windows of 1600 and 700 both leave room for it, while
        // 300 forces the panel below the limit and the title onto two lines.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("titleLines");
        QTest::newRow("1600 wide: 560, one line") << 1600 << 1;
        QTest::newRow("700 wide: 560, one line") << 700 << 1;
        QTest::newRow("300 wide: narrower, both lines") << 300 << 2;
    }
    void failure_panelIsCentredAtMost560Wide_andShowsItsWholeTitle()
    {
        QFETCH(int, width);
        QFETCH(int, titleLines);
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, width, 503));
        // The helper describes what is wrong with the panel and returns an empty string when
        // nothing is. Comparing with QString() therefore prints that description when the test
        // fails.
        QCOMPARE(failurePanelFault(
                     bench.window, bench.page, bench.page->findChild<QWidget*>(u"healthError"_s),
                     bench.page->findChild<QLabel*>(u"healthErrorTitle"_s), titleLines),
                 QString());
    }

    void refresh_failing_replacesTheReportWithThePanel_andTryAgainBringsItBack()
    {
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject{{u"status"_s, u"healthy"_s}}));
        bench.repo.answer("GET", u"/health/admin"_s,
                          QJsonObject{{u"detail"_s, u"Servis bakımda."_s}}, 503);
        // This refresh starts with a good report on screen, so what follows shows that a failure
        // takes the report away and does not leave old figures standing beside an error.
        bench.press(u"healthRefresh"_s);
        QTRY_VERIFY(bench.showsError());
        QCOMPARE(bench.text(u"healthErrorText"_s), u"Servis bakımda."_s);
        // The earlier report is not shown with it.
        QCOMPARE(bench.text(u"healthTitle"_s), QString());
        bench.repo.answer("GET", u"/health/admin"_s, QJsonObject{{u"status"_s, u"healthy"_s}});
        bench.press(u"healthTryAgain"_s);
        QTRY_COMPARE(bench.text(u"healthTitle"_s), u"Tüm sistemler çalışıyor"_s);
        QVERIFY(!bench.showsError());
        // The three fetches are the opening, the failed refresh and the successful second try.
        QCOMPARE(bench.fetches(), 3);
    }

    void cards_standSideBySideFrom900_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("direction");
        QTest::newRow("899 stacks") << 899 << int(QBoxLayout::TopToBottom);
        QTest::newRow("900 side by side") << 900 << int(QBoxLayout::LeftToRight);
    }
    void cards_standSideBySideFrom900()
    {
        QFETCH(int, available);
        QFETCH(int, direction);
        HealthPageFixture bench;
        // The side margins are added to the window's width so that the cards themselves get
        // exactly 899 or 900, the two sides of the switch.
        QVERIFY(bench.openWith(QJsonObject(), available + 2 * SystemHealthPage::kSideMargin));
        QTRY_VERIFY(bench.page->findChild<QWidget*>(u"healthCards"_s));
        auto* cards =
            qobject_cast<QBoxLayout*>(bench.page->findChild<QWidget*>(u"healthCards"_s)->layout());
        QCOMPARE(int(cards->direction()), direction);
    }

    void retry_onlyForExactlyEmail()
    {
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject{
            {u"notification_failures"_s,
             QJsonArray{healthPageFailure(u"a"_s, u"EMAIL"_s, u"DEAD_LETTER"_s),
                        healthPageFailure(u"b"_s, u"email"_s), healthPageFailure(u"c"_s, u"SMS"_s),
                        healthPageFailure(u"d"_s, u"PUSH"_s)}}}));
        // Waits for all four rows first; counting buttons earlier could find too few simply
        // because the rows were not there yet.
        QTRY_COMPARE(bench.page->findChildren<QWidget*>(u"healthFailureRow"_s).size(), 4);
        // The channel is compared with its letter case, so "email" gets no button although "EMAIL"
        // does.
        QCOMPARE(bench.retryButtons().size(), 1);
        QCOMPARE(bench.retryButtons().first()->property("deliveryId").toString(), u"a"_s);
        QCOMPARE(bench.retryButtons().first()->toolTip(), u"Yeniden kuyruğa al"_s);
        QStringList icons;
        for (auto* icon : bench.page->findChildren<AccentIconTile*>(u"healthFailureIcon"_s))
            icons.append(icon->iconName());
        // The icon follows the status and not the channel: the DEAD_LETTER entry has "error", and
        // the three FAILED ones share an icon across e-mail, SMS and push.
        QCOMPARE(icons, (QStringList{u"error"_s, u"schedule_send"_s, u"schedule_send"_s,
                                     u"schedule_send"_s}));
        QCOMPARE(bench.texts(u"healthFailureDetail"_s).first(),
                 u"EMAIL · DEAD_LETTER · 3 deneme"_s);
    }

    void retry_disablesEveryRetry_thenReloadsAndSays_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<int>("fetchesAfter");
        // An accepted retry loads the report again, giving two fetches. A refused one leaves the
        // report as it is, so the count stays at one.
        QTest::newRow("accepted") << 200 << u"Teslim yeniden kuyruğa alındı."_s << 2;
        QTest::newRow("refused") << 409 << u"Teslim yeniden kuyruğa alınamadı."_s << 1;
    }
    void retry_disablesEveryRetry_thenReloadsAndSays()
    {
        QFETCH(int, status);
        QFETCH(QString, snack);
        QFETCH(int, fetchesAfter);
        HealthPageFixture bench;
        const QJsonObject report{
            {u"notification_failures"_s, QJsonArray{healthPageFailure(u"a"_s, u"EMAIL"_s),
                                                    healthPageFailure(u"b"_s, u"EMAIL"_s)}}};
        QVERIFY(bench.openWith(report));
        QTRY_COMPARE(bench.retryButtons().size(), 2);
        // The route handler and the test share this list. Keeping the responder leaves the request
        // unanswered, which holds the page in its waiting state for as long as the checks need it.
        auto held = std::make_shared<std::vector<devservice::Responder>>();
        // A route on the raw server takes the full path with /api/v1, while answer() and
        // requestsTo() are given the path without it.
        bench.repo.service().server().route(
            "POST", u"/api/v1/health/admin/notification-deliveries/{id}/retry"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->push_back(std::move(responder));
            });
        // The second button is pressed, not the first, so a page that always marked the first row
        // as loading would fail.
        QTest::mouseClick(bench.retryButtons().at(1), Qt::LeftButton);
        QTRY_COMPARE(held->size(), std::size_t(1));
        // These pointers are used only while the request is held. After the answer the rows may
        // have been rebuilt, so the last loop asks for the buttons again.
        const auto buttons = bench.retryButtons();
        QVERIFY(!buttons.at(0)->isEnabled());
        QVERIFY(!buttons.at(1)->isEnabled());
        QVERIFY(!buttons.at(0)->isLoading());
        // Both buttons are disabled, but only the pressed one shows that it is working.
        QVERIFY(buttons.at(1)->isLoading());
        // A second press while one runs sends nothing.
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        QCOMPARE(bench.repo.service()
                     .requestsTo("POST", u"/health/admin/notification-deliveries/b/retry"_s)
                     .size(),
                 1);
        QCOMPARE(bench.repo.service()
                     .requestsTo("POST", u"/health/admin/notification-deliveries/a/retry"_s)
                     .size(),
                 0);

        // The refusal carries a text from the service, yet the expected snack bar is the page's
        // own sentence, unlike the error view, which repeats the service's words.
        if (status == 200)
            (*held)[0].json(QJsonObject{{u"status"_s, u"PENDING"_s}});
        else
            (*held)[0].detail(status, u"Yalnız e-posta teslimleri yeniden kuyruğa alınabilir."_s);
        QTRY_COMPARE(bench.snacks.last(), snack);
        // This is compared without waiting, so the reload must already have reached the service
        // when the snack bar appears.
        QCOMPARE(bench.fetches(), fetchesAfter);
        QTRY_COMPARE(bench.retryButtons().size(), 2);
        // Each button must be usable again after either outcome, including the one that was never
        // pressed.
        for (auto* button : bench.retryButtons()) {
            QVERIFY(button->isEnabled());
            QVERIFY(!button->isLoading());
        }
    }

    void leavingAndComingBack_asksNothing()
    {
        HealthPageFixture bench;
        QVERIFY(bench.openWith(QJsonObject()));
        QTRY_VERIFY(!bench.text(u"healthTitle"_s).isEmpty());
        bench.page->setShown(false);
        bench.page->setShown(true);
        // Hiding and showing the page keeps the report it has; only the refresh button asks for a
        // new one.
        QCOMPARE(bench.fetches(), 1);
        bench.press(u"healthRefresh"_s);
        QTRY_COMPARE(bench.fetches(), 2);
        QTRY_VERIFY(!bench.text(u"healthTitle"_s).isEmpty());
    }
};

VELMORA_TEST(TestSystemHealthPage)

#include "tst_system_health_page.moc"
