/*
 * Drives the update gate through its check schedule, resume handling, offer dialog and banner,
 * against a test server and a clock that moves only when a test advances it. showGate() builds a
 * window with the gate around a ScreenStack, while publish() and m_failing set what the manifest
 * route answers and may change between checks. expectNextCheckAfter() moves the clock to the
 * moment a check falls due and waits for the real request to finish; then the tests read scope()
 * and the widgets. A release must be published before the check that should find it.
 */
#include "core/time/manual_timer_factory.h"
#include "features/app_update/presentation/app_update_banner.h"
#include "features/app_update/presentation/app_update_dialog.h"
#include "features/app_update/presentation/app_update_gate.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/screen_stack.h"
#include "test_registry.h"
#include "themed_application.h"
#include "update_fixture.h"

#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// No test here starts an install, so these bytes only feed the artifact data of the published
// payload.
const QByteArray kAppUpdateGateInstaller = installerBytes(8 * 1024);
// Zero point of the gate's clock: the gate sees this plus the manual timers' elapsed time, so 2 s
// in reads as 09:00:02.
const QDateTime kStart(QDate(2026, 1, 12), QTime(9, 0), Qt::UTC);

} // namespace

// Qt Test runs all test functions on one instance of this class, so a field that a test changes
// carries over unless init() sets it again.
class TestAppUpdateGate : public QObject {
    Q_OBJECT

private:
    // The gate's service is built from the fixture's settings and platform, and its timers and
    // clock come from m_timers, so both must outlive m_window.
    std::unique_ptr<UpdateFixture> m_fixture;
    std::unique_ptr<ManualTimerFactory> m_timers;
    std::unique_ptr<QWidget> m_window;
    // Both raw pointers belong to the widget tree under m_window. They dangle once cleanup() has
    // reset it, until showGate() sets them again.
    ScreenStack* m_screens = nullptr;
    AppUpdateGate* m_gate = nullptr;
    // What the manifest route answers: a failure (503) while set, else the published release.
    bool m_failing = false;
    // The route reads this at the time of each request, so a new publish() takes effect with the
    // next check and needs no new route.
    QJsonObject m_published;

    void showGate(bool withUpdates = true)
    {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        // With zero margins the gate gets the full width of the window, which the banner test
        // compares with the banner's width.
        layout->setContentsMargins(0, 0, 0, 0);
        m_screens = new ScreenStack;
        auto* page = new QLabel(u"Sayfa"_s);
        page->setObjectName(u"page"_s);
        m_screens->setBase(page);
        AppUpdateGate::ServiceFactory factory;
        // Without updates the factory stays empty, and the gate must then report itself as
        // unsupported.
        if (withUpdates) {
            factory = [this](QObject* parent) {
                return new AppUpdateService(m_fixture->settings(), m_fixture->platform(), parent);
            };
        }
        m_gate = new AppUpdateGate(m_screens, factory, *m_timers,
                                   [this] { return kStart.addMSecs(m_timers->elapsed().count()); });
        layout->addWidget(m_gate);
        m_window->resize(1000, 700);
        // isVisible() is true only inside a shown window, so bannerShown() depends on this call.
        m_window->show();
    }
    void publish(const QString& version, int build)
    {
        m_published =
            m_fixture->envelope(m_fixture->payload(version, build, kAppUpdateGateInstaller));
    }
    // Counts the requests that have reached the server, so it can lag behind scope().checking,
    // which turns true as soon as a check starts.
    int checks() const { return int(m_fixture->manifestRequests().size()); }
    // Moves the clock by `wait` and lets the check that falls due then finish.
    void advanceThroughCheck(milliseconds wait)
    {
        const int before = checks();
        m_timers->advance(wait);
        // Moving the clock fires the due timer at once, so the check has begun by now. Its request
        // runs in real time and needs the event loop to finish.
        QVERIFY(m_gate->scope().checking);
        QTRY_VERIFY_WITH_TIMEOUT(!m_gate->scope().checking, 15000);
        QCOMPARE(checks(), before + 1);
        // The next timer is armed only when a check has ended. A count of 2 would mean two
        // schedules running side by side.
        QCOMPARE(m_timers->pendingTimers(), 1);
    }
    // The next check falls due exactly `wait` from now: not a millisecond earlier.
    void expectNextCheckAfter(milliseconds wait)
    {
        // For a wait of 15 minutes, 14:59.999 must pass without a check and the last millisecond
        // must start one. The wait counts from the present clock, so callers subtract time they
        // have already advanced.
        m_timers->advance(wait - 1ms);
        QVERIFY2(!m_gate->scope().checking, "a check ran too early");
        advanceThroughCheck(1ms);
    }
    // Null while no offer is open, which is how the tests tell whether the user is being asked.
    AppUpdateDialog* offered() const { return m_window->findChild<AppUpdateDialog*>(); }
    AppUpdateBanner* banner() const { return m_gate->findChild<AppUpdateBanner*>(); }
    // A banner that does not exist and one that is merely hidden both count as not shown.
    bool bannerShown() const { return banner() && banner()->isVisible(); }

private slots:
    void initTestCase() { applyThemeForTest(); }

    void init()
    {
        // Must come first: publish() builds its envelope with the fixture, and the route is set on
        // the fixture's server.
        m_fixture = std::make_unique<UpdateFixture>();
        m_timers = std::make_unique<ManualTimerFactory>();
        m_failing = false;
        publish(u"1.0.4"_s, 5); // nothing newer than what is installed
        m_fixture->server.route(
            "GET", u"/releases/latest.json"_s,
            [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                if (m_failing)
                    responder.detail(503, u"bakımda"_s);
                else
                    responder.json(m_published);
            });
    }
    void cleanup()
    {
        // The window goes first because its gate was given the timer factory and a service built
        // on the fixture.
        m_window.reset();
        m_timers.reset();
        m_fixture.reset();
    }

    void firstCheck_runsTwoSecondsAfterTheGateIsShown()
    {
        showGate();
        // One timer waits before any check has run: the one for the first check.
        QCOMPARE(m_timers->pendingTimers(), 1);
        QVERIFY(m_gate->scope().supported);
        QCOMPARE(m_gate->scope().installedVersion, std::optional(u"1.0.4"_s));
        expectNextCheckAfter(2s);
        // Exactly 2 s after kStart although the request took real time, because the gate's clock
        // stood still meanwhile.
        QCOMPARE(m_gate->scope().lastSuccessfulCheck, std::optional(kStart.addSecs(2)));
        QVERIFY(!m_gate->scope().release);
        // The screens below read the same state.
        QCOMPARE(AppUpdateGate::scopeOf(m_window->findChild<QLabel*>(u"page"_s)), &m_gate->scope());
    }

    void schedule_backsOffAfterFailuresAndReturnsToFifteenMinutes()
    {
        showGate();
        m_failing = true;
        // This check is the first failure. Each check in the loop below fails too, so the waits
        // follow failures one to four: 1, 2, 5 and 15 minutes.
        expectNextCheckAfter(2s);
        QVERIFY(m_gate->scope().lastCheckFailed);
        // The waits after the first, second, third and further failures in a row.
        for (const milliseconds wait : {1min, 2min, 5min, 15min})
            expectNextCheckAfter(wait);
        QVERIFY(m_gate->scope().lastCheckFailed);
        QVERIFY(!m_gate->scope().lastSuccessfulCheck);
        m_failing = false;
        // The fifth failure in a row is followed by 15 minutes as well, so the wait has stopped
        // growing. This check is the first to succeed.
        expectNextCheckAfter(15min);
        QVERIFY(!m_gate->scope().lastCheckFailed);
        QVERIFY(m_gate->scope().lastSuccessfulCheck);
        expectNextCheckAfter(15min);
        // A success resets the count: the next failure waits one minute again.
        m_failing = true;
        // The 15 minutes before this check still follow from the preceding success; the check
        // itself is the one that fails.
        expectNextCheckAfter(15min);
        expectNextCheckAfter(1min);
        // Failures stay silent.
        QVERIFY(!bannerShown());
        QVERIFY(!offered());
    }

    void resume_checksOnlyWhenTheLastCheckStartedThirtySecondsAgo_data()
    {
        QTest::addColumn<int>("secondsAfterStart");
        QTest::addColumn<bool>("checks");
        // The limit is inclusive: 20 s is too soon, exactly 30 s is enough.
        QTest::newRow("20 s") << 20 << false;
        QTest::newRow("30 s") << 30 << true;
        QTest::newRow("40 s") << 40 << true;
    }

    void resume_checksOnlyWhenTheLastCheckStartedThirtySecondsAgo()
    {
        QFETCH(int, secondsAfterStart);
        QFETCH(bool, checks);
        showGate();
        expectNextCheckAfter(2s); // started and ended at 2 s on the gate's clock
        // At most 40 s pass here, far short of 15 minutes, so the scheduled check cannot fire by
        // itself.
        m_timers->advance(std::chrono::seconds(secondsAfterStart));
        m_gate->applicationResumed();
        QCOMPARE(m_gate->scope().checking, checks);
        // In the 20 s row 14 min 40 s remain: a resume that is turned down must not restart the
        // timer.
        if (!checks) {
            // The pending check stays where it was: 15 minutes after the last one.
            expectNextCheckAfter(15min - std::chrono::seconds(secondsAfterStart));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_gate->scope().checking, 15000);
        // The fetched bool `checks` hides the method, hence `this->`. The two requests are the
        // scheduled check and the resumed one.
        QCOMPARE(this->checks(), 2);
        // The timer is armed again from the end of the resumed check.
        QCOMPARE(m_timers->pendingTimers(), 1);
        expectNextCheckAfter(15min);
    }

    void resume_whileACheckRuns_startsNoOther()
    {
        // Takes the place of the answer set in init(): the request is held without a reply, so the
        // check stays open for the rest of the test.
        m_fixture->server.route(
            "GET", u"/releases/latest.json"_s,
            [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                m_fixture->server.hold(std::move(responder));
            });
        showGate();
        m_timers->advance(2s);
        QTRY_COMPARE(checks(), 1);
        // Goes past the 30 s limit, so only the running check can be the reason why the resume
        // starts nothing.
        m_timers->advance(1min);
        const int started = m_fixture->transport->started;
        m_gate->applicationResumed();
        QCoreApplication::processEvents();
        QCOMPARE(m_fixture->transport->started, started);
        QCOMPARE(checks(), 1);
        QVERIFY(m_gate->scope().checking);
        // No timer waits while a check runs.
        QCOMPARE(m_timers->pendingTimers(), 0);
    }

    void newRelease_isOfferedOncePerBuildAndTheBannerStays()
    {
        publish(u"1.0.5"_s, 6);
        showGate();
        expectNextCheckAfter(2s);
        QVERIFY(bannerShown());
        QCOMPARE(banner()->text(), u"Yeni güncelleme var: Velmora 1.0.5"_s);
        // Layout settles in the event loop, hence the retry. QRect::bottom() is the last pixel row
        // inside the banner, so a strict comparison rules out any overlap.
        QTRY_VERIFY(banner()->geometry().bottom() < m_screens->geometry().top()); // above the page
        QVERIFY(offered());
        QCOMPARE(offered()->findChild<QLabel*>(u"updateVersion"_s)->text(), u"Velmora 1.0.5"_s);

        QTest::mouseClick(offered()->window()->findChild<QWidget*>(u"updateLaterButton"_s),
                          Qt::LeftButton);
        // The dialog closes with a delay. Without this wait a later look for an offer could still
        // find the old one.
        QTRY_VERIFY(!offered());
        QVERIFY(bannerShown());

        // Build 6 again: the banner only.
        expectNextCheckAfter(15min);
        QVERIFY(!offered());
        QVERIFY(bannerShown());

        // The banner offers it on demand.
        QTest::mouseClick(m_gate->findChild<QWidget*>(u"appUpdateBannerButton"_s), Qt::LeftButton);
        QVERIFY(offered());
        QTest::mouseClick(m_window->findChild<QWidget*>(u"updateLaterButton"_s), Qt::LeftButton);
        QTRY_VERIFY(!offered());

        // Another build is offered by itself.
        publish(u"1.0.6"_s, 7);
        expectNextCheckAfter(15min);
        QVERIFY(offered());
        QCOMPARE(offered()->findChild<QLabel*>(u"updateVersion"_s)->text(), u"Velmora 1.0.6"_s);
        QCOMPARE(banner()->text(), u"Yeni güncelleme var: Velmora 1.0.6"_s);
    }

    void releaseFoundUnderAnotherScreen_showsTheBannerAndIsOfferedLater_data()
    {
        QTest::addColumn<QString>("above");
        QTest::newRow("a screen opened over the page") << u"screen"_s;
        QTest::newRow("a dialog") << u"dialog"_s;
    }

    void releaseFoundUnderAnotherScreen_showsTheBannerAndIsOfferedLater()
    {
        QFETCH(QString, above);
        publish(u"1.0.5"_s, 6);
        showGate();
        // Filled only in the dialog case. No result is read from it, since the dialog is dismissed
        // from outside.
        QFuture<std::optional<int>> otherDialog;
        if (above == u"screen")
            m_screens->push(new QLabel(u"Şifre sıfırlama"_s));
        else
            otherDialog = AppModal::show<int>(m_screens->base(), {.title = u"Başka"_s});
        expectNextCheckAfter(2s);
        QVERIFY(bannerShown());
        QVERIFY(!offered());

        if (above == u"screen") {
            m_screens->pop();
        } else {
            AppModal::dismiss(m_window->findChild<AppModal*>());
            // Waits until the barrier has left the widget tree, so that the next check finds the
            // page uncovered.
            QTRY_VERIFY(!m_window->findChild<ModalBarrier*>());
        }
        // Build 6 was held back the first time, and that does not count as offered, so the next
        // check still has to offer it.
        expectNextCheckAfter(15min);
        QVERIFY(offered());
    }

    void failedCheck_keepsWhatTheUserSees()
    {
        publish(u"1.0.5"_s, 6);
        showGate();
        expectNextCheckAfter(2s);
        QTest::mouseClick(m_window->findChild<QWidget*>(u"updateLaterButton"_s), Qt::LeftButton);
        QTRY_VERIFY(!offered());

        m_failing = true;
        expectNextCheckAfter(15min);
        QVERIFY(m_gate->scope().lastCheckFailed);
        QVERIFY(m_gate->scope().release);
        QVERIFY(bannerShown());
        QVERIFY(!offered());

        // A later check that finds nothing newer takes the banner away.
        m_failing = false;
        publish(u"1.0.4"_s, 5);
        // One minute, because the check before this one was the first failure in a row.
        expectNextCheckAfter(1min);
        QVERIFY(!m_gate->scope().release);
        QVERIFY(!bannerShown());
    }

    void withoutUpdateServices_theGateOnlyHoldsItsContent()
    {
        showGate(false);
        QVERIFY(m_window->findChild<QLabel*>(u"page"_s)->isVisible());
        QCOMPARE(m_timers->pendingTimers(), 0);
        QVERIFY(!m_gate->scope().supported);
        // A resume must also do nothing when there is no service to run a check with.
        m_gate->applicationResumed();
        QCOMPARE(checks(), 0);
    }

    void banner_putsTheButtonBesideTheTextFrom600Pixels_data()
    {
        QTest::addColumn<int>("width");
        // 600 is the first width that gives one row; 599 is the last that puts the button below
        // the text.
        QTest::addColumn<bool>("oneRow");
        QTest::newRow("600") << 600 << true;
        QTest::newRow("1000") << 1000 << true;
        QTest::newRow("599") << 599 << false;
        QTest::newRow("360") << 360 << false;
    }

    void banner_putsTheButtonBesideTheTextFrom600Pixels()
    {
        QFETCH(int, width);
        QFETCH(bool, oneRow);
        publish(u"1.0.5"_s, 6);
        showGate();
        AppModal::show<int>(m_screens->base(), {.title = u"Başka"_s}); // keeps the offer away
        expectNextCheckAfter(2s);
        m_window->resize(width, 700);
        // The resize has to reach the banner before its row mode is read.
        QTRY_COMPARE(banner()->width(), width);
        QCOMPARE(banner()->isOneRow(), oneRow);
        const auto* text = banner()->findChild<QLabel*>(u"appUpdateBannerText"_s);
        const auto* button = banner()->findChild<QWidget*>(u"appUpdateBannerButton"_s);
        // Beside the text, or below it; at the end of its row either way.
        QTRY_VERIFY(oneRow ? button->x() > text->geometry().right()
                                 && button->y() < text->geometry().bottom()
                           : button->y() > text->geometry().bottom());
        QVERIFY(button->geometry().right() < banner()->width());
        // At most 40 pixels may remain at the end of the row: at a width of 600 the button's right
        // edge lies between 560 and 599.
        QVERIFY(button->geometry().right() >= banner()->width() - 40);
    }
};

// The .moc include must stay below the class, since a Q_OBJECT class declared in a .cpp file needs
// its meta-object code compiled in the same file.
VELMORA_TEST(TestAppUpdateGate)
#include "tst_app_update_gate.moc"
