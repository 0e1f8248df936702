#include "app/app_services.h"
#include "app/velmora_app.h"
#include "atspi_walker.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "features/auth/domain/auth_controller.h"
#include "features/notifications/presentation/notification_bell.h"
#include "features/notifications/presentation/notification_tile.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "shared/format/date_formats.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "test_registry.h"
#include "test_services.h"

#include <QAccessible>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kWalkRounds = 2;
constexpr int kWalkLoadTimeoutMs = 20000;
constexpr int kWalkPassTimeoutMs = 60000;

// The whole client, signed in as `email`, against the stand-in service with its demo data.
struct WalkedClient {
    DemoServiceFixture demo;
    std::unique_ptr<TestServices> app;
    std::unique_ptr<VelmoraApp> root;

    explicit WalkedClient(const QString& email)
    {
        const QJsonObject tokens =
            await(demo.client().post(
                      u"/auth/login"_s,
                      QJsonObject{{u"email"_s, email}, {u"password"_s, u"Velmora.2026"_s}}))
                .object();
        app = std::make_unique<TestServices>(demo.client().baseUrl(), TestServices::StartLater);
        app->storeTokens(tokens.value(u"access_token"_s).toString(),
                         tokens.value(u"refresh_token"_s).toString());
        app->start();
        // The session restore derives the active company when it ends: let it end first.
        if (!QTest::qWaitFor([this] { return app->services->auth().hasValue(); }, 10000))
            qWarning("the session restore did not finish");
        // An owner of several companies starts with none: the first the service lists is shown.
        demo.client().setAccessToken(tokens.value(u"access_token"_s).toString());
        const QJsonArray companies = await(demo.client().get(u"/users/me/tenants"_s)).array();
        if (!companies.isEmpty())
            app->services->activeTenant().set(
                companies.first().toObject().value(u"id"_s).toString());
        root = std::make_unique<VelmoraApp>(*app->services);
        root->resize(1280, 800);
        root->show();
    }

    DestinationWorkspace* workspace() const { return root->findChild<DestinationWorkspace*>(); }
};

// Waits in the event loop itself: QTest::qWaitFor sleeps between its looks, and every call of
// the walker waits for the UI thread to answer it.
bool walkWaitFor(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Whether the shown page has settled: built, and not loading.
bool walkPageSettled(DestinationWorkspace* workspace, int index)
{
    LazyIndexedStack* stack = workspace->pageStack();
    QWidget* page = stack ? stack->page(index) : nullptr;
    if (!page)
        return false;
    auto* frame = page->findChild<TenantPageFrame*>();
    return !frame || !frame->isLoadingLineShown();
}

// Starts the shown page's load again the way a user does, through its header's "Yenile".
bool walkReload(DestinationWorkspace* workspace, int index)
{
    QWidget* page = workspace->pageStack()->page(index);
    auto* frame = page ? page->findChild<TenantPageFrame*>() : nullptr;
    ActionButton* refresh = frame ? frame->header()->refreshButton() : nullptr;
    if (!refresh || !refresh->isVisible() || !refresh->isEnabled())
        return false;
    refresh->click();
    return true;
}

// Waits until the walker has begun and finished one more pass over the tree as it is now.
bool walkOneMorePass(const AtSpiWalker& walker)
{
    const int after = walker.passes() + 1;
    return walkWaitFor([&] { return walker.passes() > after; }, kWalkPassTimeoutMs);
}

} // namespace

// A screen reader walks the client's tree over the accessibility bus while every page of every
// workspace loads and reloads: nothing may crash, and what the tree reports is what is shown.
class TestAccessibilityWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        QVERIFY2(!AtSpiWalker::busAddress().isEmpty(),
                 "no accessibility bus: run through with_accessibility_bus.sh");
    }

    void everyPage_loadsAndReloads_whileTheTreeIsWalked_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("refreshable"); // pages with a "Yenile" of their own
        QTest::newRow("management workspace") << u"yonetim@velmora.test"_s << true;
        QTest::newRow("resident portal") << u"sakin@velmora.test"_s << true;
        QTest::newRow("console") << u"admin@velmora.test"_s << false;
    }
    void everyPage_loadsAndReloads_whileTheTreeIsWalked()
    {
        QFETCH(QString, email);
        QFETCH(bool, refreshable);
        WalkedClient client(email);
        QTRY_VERIFY_WITH_TIMEOUT(client.workspace() && client.workspace()->pageStack(),
                                 kWalkLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), kWalkLoadTimeoutMs);
        DestinationWorkspace* workspace = client.workspace();

        AtSpiWalker walker;
        walker.start();
        QVERIFY(walkWaitFor([&] { return walker.passes() > 0 || !walker.failure().isEmpty(); },
                            kWalkPassTimeoutMs));
        QVERIFY2(walker.failure().isEmpty(), qPrintable(walker.failure()));
        QVERIFY2(walker.lastPass().size() > 20, "the walker does not see the client's window");

        const int destinations = workspace->pageStack()->options().itemCount;
        QVERIFY(destinations > 0);
        int reloads = 0;
        for (int round = 0; round < kWalkRounds; ++round) {
            for (int index = 0; index < destinations; ++index) {
                workspace->selectDestination(index);
                QVERIFY2(walkWaitFor([&] { return walkPageSettled(workspace, index); },
                                     kWalkLoadTimeoutMs),
                         qPrintable(u"destination %1 did not load"_s.arg(index)));
                if (walkReload(workspace, index)) {
                    ++reloads;
                    QVERIFY(walkWaitFor([&] { return walkPageSettled(workspace, index); },
                                        kWalkLoadTimeoutMs));
                }
                QVERIFY(walkOneMorePass(walker));
            }
        }
        // Pages load again when shown again (the second round) and through their "Yenile".
        QCOMPARE(reloads > 0, refreshable);
        qInfo("%d passes, %lld nodes read", walker.passes(), walker.nodesRead());
        // The walker may be waiting for this thread to answer it: answer while it stops.
        walker.stop();
        QVERIFY(walkWaitFor([&] { return walker.isFinished(); }, kWalkPassTimeoutMs));
    }

    void inboxEntries_areReadByTheirTitleBodyAndTime()
    {
        WalkedClient client(u"yonetim@velmora.test"_s);
        QTRY_VERIFY_WITH_TIMEOUT(client.workspace(), kWalkLoadTimeoutMs);
        AtSpiWalker walker;
        walker.start();

        client.workspace()->notificationBell()->click();
        QVERIFY(
            walkWaitFor([&] { return client.root->findChildren<NotificationTile*>().size() > 2; },
                        kWalkLoadTimeoutMs));
        QVERIFY(walkOneMorePass(walker));
        const QList<AtSpiWalker::Node> read = walker.lastPass();
        const QList<NotificationTile*> tiles = client.root->findChildren<NotificationTile*>();
        for (NotificationTile* tile : tiles) {
            const AppNotification& entry = tile->entry();
            // Entries may share a title ("Yeni ödeme bildirimi") and even a body: the entry is
            // the node that reads all three of its texts.
            const QString time = formatDayTime(entry.createdAt);
            const auto found = std::find_if(read.begin(), read.end(), [&](const auto& node) {
                return node.name == entry.title && node.description.contains(entry.body)
                       && node.description.contains(time);
            });
            QVERIFY2(found != read.end(),
                     qPrintable(entry.title + u" · "_s + entry.body + u" · "_s + time));
            QCOMPARE(found->role, u"push button"_s);
        }
        // The walker may be waiting for this thread to answer it: answer while it stops.
        walker.stop();
        QVERIFY(walkWaitFor([&] { return walker.isFinished(); }, kWalkPassTimeoutMs));
    }
};

VELMORA_TEST(TestAccessibilityWalk)
#include "tst_accessibility_walk.moc"
