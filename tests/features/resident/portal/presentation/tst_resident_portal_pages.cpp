/*
 * Drives the three pages of the resident portal against a scripted service and checks what they
 * put on screen as one shared load starts, ends, fails, repeats or starts afresh. A test scripts
 * the answers first, starts the load on the portal rather than on the page, then builds the page
 * and reads its frame: loading line, error line, empty state and content. Tests that hold for more
 * than one page run from data tables, where an int kind selects the page type and a templated
 * fixture runs the same body on it. In these, a place name put into the answers (Lale first, Gül
 * later) shows which load's data is on screen. The remaining tests check one page or the balance
 * card on its own.
 */
#include "../data/resident_fixtures.h"
#include "await.h"
#include "features/resident/portal/presentation/resident_announcements_page.h"
#include "features/resident/portal/presentation/resident_balance_card.h"
#include "features/resident/portal/presentation/resident_building_info_page.h"
#include "features/resident/portal/presentation/resident_overview_page.h"
#include "features/resident/portal/presentation/shortcut_tile.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "resident_page_fixture.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "test_values.h"

#include <deque>
#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// The keys under which answers are scripted and requests counted. An answer scripted under another
// path would not reach the portal's load.
const QString kOverviewRoute = u"/resident/overview"_s;
const QString kAnnouncementsRoute = u"/resident/announcements"_s;

// The overview of a resident with `units` units (each of `property`), the pending payments and
// as many latest announcements.
QJsonObject portalOverview(int units, int pendingPayments = 0, int announcements = 1,
                           const QString& property = u"Lale Bahçesi Sitesi"_s)
{
    // Ids run from u-0, so two units are u-0 and u-1. They differ by id alone, and each one
    // carries the same property name.
    QJsonArray unitList;
    for (int i = 0; i < units; ++i)
        unitList.append(
            with(residentUnit(u"u-"_s + QString::number(i)), u"property_name"_s, property));
    // The list sent has exactly this many entries. Asking for five lets a test see that the page
    // cuts the list itself.
    QJsonArray latest;
    for (int i = 0; i < announcements; ++i)
        latest.append(residentAnnouncement(u"an-"_s + QString::number(i)));
    // The rest, such as the resident's name and the announcement and request counts, stays as the
    // shared fixture gives it. The counts on the tiles therefore don't follow the lists inserted
    // here.
    QJsonObject json = residentOverview();
    json.insert(u"units"_s, unitList);
    json.insert(u"pending_payment_count"_s, pendingPayments);
    json.insert(u"latest_announcements"_s, latest);
    return json;
}

QJsonArray announcementsOf(const QString& title)
{
    // The braces build an array of one element, the whole answer of the announcements route.
    return {with(residentAnnouncement(), u"title"_s, title)};
}

QStringList portalTexts(QWidget* root, const QString& objectName)
{
    // Visibility is taken relative to the root, so a label counts if it would show once the root
    // does, even when the window itself is hidden. Hidden labels are left out, which lets a test
    // count only what a reader would see.
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>(objectName)) {
        if (label->isVisibleTo(root))
            texts.append(label->text());
    }
    return texts;
}

// The three pages that show the portal's one load, for tables that run over them.
enum class PortalPageKind { Overview, Announcements, BuildingInfo };
// Plain ints, because a value streamed into a data row has to have the type its column was
// declared with, and the kind columns are int.
constexpr int kOverviewKind = int(PortalPageKind::Overview);
constexpr int kAnnouncementsKind = int(PortalPageKind::Announcements);
constexpr int kBuildingInfoKind = int(PortalPageKind::BuildingInfo);

// Runs `run.template operator()<Page>()` for the page of `kind`.
template <typename Run> void onPortalPage(int kind, Run run)
{
    // A kind outside the three matches no case and runs nothing, so a further page needs its own
    // case here as well as its constant.
    switch (PortalPageKind(kind)) {
    case PortalPageKind::Overview:
        // The type of the callable depends on the template parameter, so the word template is
        // needed for the following angle bracket to be read as a template argument.
        run.template operator()<ResidentOverviewPage>();
        break;
    case PortalPageKind::Announcements:
        run.template operator()<ResidentAnnouncementsPage>();
        break;
    case PortalPageKind::BuildingInfo:
        run.template operator()<ResidentBuildingInfoPage>();
        break;
    }
}

// What a page shows of the portal's data: the place and the announcement it names (each load of
// these tests names other ones).
QString shownData(ResidentOverviewPage* page)
{
    // The overload is picked by the static type of the page pointer, so the fixture template can
    // ask any of the three pages for its data with the same call.
    return page->frame()->header()->subtitle();
}
QString shownData(ResidentAnnouncementsPage* page)
{
    return portalTexts(page, u"residentAnnouncementTitle"_s).join(u", ");
}
QString shownData(ResidentBuildingInfoPage* page)
{
    return portalTexts(page, u"residentInformationTitle"_s).join(u", ");
}

// The portal's page on the scripted service, whose portal load names `place` in the unit's
// property and in the announcement's title.
template <typename Page> struct PortalPageFixture : ResidentPageFixture<Page> {
    // Overview requests caught by hold(), oldest first. Each is answered by taking the front one
    // and popping it, so an empty queue means that no request is waiting.
    std::deque<devservice::Responder> held;

    // Both routes have an answer from the start, so a test that scripts nothing more gets a load
    // naming Lale.
    PortalPageFixture() { answer(u"Lale"_s); }

    void answer(const QString& place)
    {
        // Members of the base have to be reached through this, since the base depends on the page
        // type and its names are not looked up otherwise. For Gül the property becomes "Gül
        // Bahçesi Sitesi" and the title "Gül duyurusu".
        this->repo.answer("GET", kOverviewRoute,
                          portalOverview(1, 0, 1, place + u" Bahçesi Sitesi"_s));
        this->repo.answer("GET", kAnnouncementsRoute, announcementsOf(place + u" duyurusu"_s));
    }
    // Only the overview turns to failure. The announcements route keeps its answer, so an error
    // seen afterwards comes from the overview.
    void fail() { this->repo.answer("GET", kOverviewRoute, serviceDown(), 503); }
    // The overview's answers wait for release().
    void hold()
    {
        // Takes the place of the overview's scripted answer until answer() or fail() scripts the
        // route again. It has to be set before the load that a test wants to catch.
        this->repo.service().handle(
            "GET", kOverviewRoute,
            [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                held.push_back(std::move(responder));
            });
    }
    void release(const QString& place)
    {
        // The request reaches the service through the event loop, so the queue may still be empty
        // when this is called. On failure the macro returns from this function only, and the
        // caller goes on to its own checks.
        QTRY_VERIFY(!held.empty());
        // Scripted before the held request is answered, because the announcements are asked for by
        // the property of the first unit and so follow the overview. The other way round they
        // could still bring the former place. It also ends the hold for later loads.
        answer(place);
        // Taken out of the queue before it answers, so the queue holds only requests that are
        // still waiting by the time the answer has any effect.
        devservice::Responder responder = std::move(held.front());
        held.pop_front();
        responder.json(portalOverview(1, 0, 1, place + u" Bahçesi Sitesi"_s));
    }
    static QJsonObject serviceDown() { return {{u"detail"_s, u"Servis bakımda."_s}}; }

    // The portal's load (the first one) has ended and the page shows how.
    bool portalSettled()
    {
        // Two waits in order: the portal's load has to end before the page can be asked whether it
        // shows the outcome. If the first times out, the second is not tried.
        return waitUntil([this] { return !this->portal.load().isLoading(); },
                         "the portal's load did not end")
               && this->loadSettled();
    }
    TenantPageFrame* frame() const { return this->page->frame(); }
    bool emptyShown() const
    {
        // A frame may have no empty state of its own, hence the null check. The building
        // information keeps its one among the cards, so this says false there whatever is on
        // screen; emptyTitle() covers that page.
        return frame()->emptyState() && frame()->emptyState()->isVisibleTo(this->page);
    }
    bool contentShown() const { return frame()->content()->isVisibleTo(this->page); }
    // The title of the empty state shown, the frame's or one in the page's cards; none: empty.
    QString emptyTitle() const
    {
        // Searches the whole page instead of asking the frame, so that an empty state inside a
        // card is found too. Hidden ones are skipped, as the widget may exist while its page has
        // data.
        for (const TenantEmptyState* empty :
             this->page->template findChildren<TenantEmptyState*>()) {
            if (empty->isVisibleTo(this->page))
                return empty->title();
        }
        // Compares equal to the QString() that the tables use for "no empty state".
        return {};
    }
    bool errorShown() const { return frame()->errorText()->isVisibleTo(this->page); }
    QString data() const { return shownData(this->page); }
    // Goes through the button in the header, so the tests cover the path from the click to the
    // portal's reload and not only the reload itself.
    void refresh() const { QTest::mouseClick(frame()->header()->refreshButton(), Qt::LeftButton); }
};

} // namespace

class TestResidentPortalPages : public QObject {
    Q_OBJECT

private:
    // Parent of the balance cards that are built without a page. It is shown once for the whole
    // run, because the contrast check needs a card that is really painted in a window.
    QWidget m_window;

    // The overview page showing the portal's load of `overview`.
    static bool openOverview(ResidentPageFixture<ResidentOverviewPage>& f,
                             const QJsonObject& overview)
    {
        // Both answers have to stand before the load starts, and the load before the page opens.
        // The announcements are empty here, so whatever a test sees of them comes from the
        // overview's own latest list.
        f.repo.answer("GET", kOverviewRoute, overview);
        f.repo.answer("GET", kAnnouncementsRoute, QJsonArray{});
        f.portal.loadAfresh();
        return f.open({});
    }

private slots:
    void initTestCase()
    {
        // A failure here stops the whole run, since QtTest runs no test function after a failed
        // initTestCase(). The tile heights and contrast are measured on text, so the fonts have to
        // be registered before any widget is built.
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        m_window.resize(1100, 1400);
        m_window.show();
    }

    // The portal's first load, each page as its description gives it: the loading line alone while
    // it runs (on the building information nothing but the header: it never shows a load), then
    // its data; a failed one leaves the empty overview the portal holds, with its empty states,
    // under the error line where the page shows one. A page built once the load failed shows the
    // same at once. The page sends no request of its own.
    void page_firstLoad_showsWhatThePageGives_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("builtAfter"); // the page built once the load has ended
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("errorLine");
        QTest::addColumn<bool>("content");
        QTest::addColumn<QString>("emptyTitle"); // none: no empty state
        // Each page words its empty state differently, so comparing the title also tells which
        // page's empty state came up.
        const QString noUnit = u"Bağlı bağımsız bölüm bulunamadı"_s;
        const QString noAnnouncement = u"Aktif duyuru yok"_s;
        const QString noBuilding = u"Bağlı bölüm bulunamadı"_s;
        QTest::newRow("overview, answered")
            << kOverviewKind << false << false << true << false << true << QString();
        QTest::newRow("announcements, answered")
            << kAnnouncementsKind << false << false << true << false << true << QString();
        QTest::newRow("building information, answered")
            << kBuildingInfoKind << false << false << false << false << true << QString();
        // A failed load leaves the same picture whether the page watched it fail or was built
        // afterwards, so both orders share their expected values. The loading line column is read
        // only for the page built before.
        for (const bool builtAfter : {false, true}) {
            const char* when = builtAfter ? "built after it" : "built before it";
            QTest::addRow("overview, failed, %s", when)
                << kOverviewKind << true << builtAfter << true << true << false << noUnit;
            QTest::addRow("announcements, failed, %s", when)
                << kAnnouncementsKind << true << builtAfter << true << true << false
                << noAnnouncement;
            // Content stays true after a failure because this page shows its empty state among its
            // cards. On the other two the frame's empty state takes the place of the content.
            QTest::addRow("building information, failed, %s", when)
                << kBuildingInfoKind << true << builtAfter << false << false << true << noBuilding;
        }
    }
    void page_firstLoad_showsWhatThePageGives()
    {
        QFETCH(int, kind);
        QFETCH(bool, fails);
        QFETCH(bool, builtAfter);
        QFETCH(bool, loadingLine);
        QFETCH(bool, errorLine);
        QFETCH(bool, content);
        QFETCH(QString, emptyTitle);
        // The test macros return from this lambda when a check fails, so each run ends at its
        // first failed check and the fixture is torn down with it.
        onPortalPage(kind, [=]<typename Page>() {
            PortalPageFixture<Page> f;
            // Set before the load starts. Otherwise the answer scripted by the fixture's
            // constructor could end the load before its running state is looked at.
            f.hold();
            f.portal.loadAfresh();
            if (!builtAfter) {
                f.build({});
                // These checks can run without waiting, since the held request keeps the load
                // running until the test answers it.
                QCOMPARE(f.frame()->isLoadingLineShown(), loadingLine);
                QVERIFY(f.frame()->header()->isVisibleTo(f.page));
                // Content, empty state and error all have to be absent: before the first answer
                // the page must not claim that there is no data.
                QVERIFY(!f.contentShown());
                QCOMPARE(f.emptyTitle(), QString());
                QVERIFY(!f.errorShown());
            }

            if (fails) {
                // Accessing the front of an empty queue is undefined, so the arrival of the
                // request is awaited first.
                QTRY_VERIFY(!f.held.empty());
                f.held.front().detail(503, u"Servis bakımda."_s);
                f.held.pop_front();
            } else {
                f.release(u"Lale"_s);
            }
            if (builtAfter) {
                // There is no page yet to ask whether it has settled, so the portal's own state is
                // awaited. Only then is the page built on a load that has already ended.
                QVERIFY(waitUntil([&f] { return !f.portal.load().isLoading(); }, "no load"));
                QVERIFY(f.open({}));
            } else {
                QVERIFY(f.portalSettled());
            }
            // Holds for every row, also where the line was never shown.
            QVERIFY(!f.frame()->isLoadingLineShown());
            QCOMPARE(f.errorShown(), errorLine);
            if (errorLine)
                QCOMPARE(f.frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
            QCOMPARE(f.contentShown(), content);
            QCOMPARE(f.emptyTitle(), emptyTitle);
            // Retried because the announcements are a request of their own and may arrive after
            // the overview. In the failed rows the expected value is false, which an empty
            // overview meets at once.
            QTRY_COMPARE(f.data().contains(u"Lale"_s), !fails);
            // One load, the one the test started: building the page, before or after it ended,
            // added none.
            QCOMPARE(f.portalLoads(), 1);
        });
    }

    // A reload keeps the data on screen: under the loading line and then the error line where the
    // page shows them, with neither on the building information (its data only changes).
    void page_reload_keepsItsData_underTheLinesThePageShows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("linesShown");
        QTest::newRow("overview") << kOverviewKind << true;
        QTest::newRow("announcements") << kAnnouncementsKind << true;
        QTest::newRow("building information") << kBuildingInfoKind << false;
    }
    void page_reload_keepsItsData_underTheLinesThePageShows()
    {
        QFETCH(int, kind);
        QFETCH(bool, linesShown);
        onPortalPage(kind, [linesShown]<typename Page>() {
            // The first load gets the constructor's answer, so the page has Lale on screen before
            // hold() catches the reload. Holding earlier would make this a first load, which shows
            // no content while it runs.
            PortalPageFixture<Page> f;
            f.portal.loadAfresh();
            QVERIFY(f.open({}));
            f.hold();
            f.refresh();
            // Exactly one request for one click. The checks that follow describe the page while
            // this request is unanswered.
            QTRY_COMPARE(f.held.size(), std::size_t(1));
            QCOMPARE(f.frame()->isLoadingLineShown(), linesShown);
            QVERIFY(f.contentShown());
            QTRY_VERIFY(f.data().contains(u"Lale"_s));

            // The failure has to leave the content alone and change only the lines: the loading
            // line goes, and the error line comes on the pages that have one.
            f.held.front().detail(503, u"Servis bakımda."_s);
            f.held.pop_front();
            QVERIFY(f.portalSettled());
            QVERIFY(!f.frame()->isLoadingLineShown());
            QCOMPARE(f.errorShown(), linesShown);
            if (linesShown)
                QCOMPARE(f.frame()->errorText()->message(), std::optional(u"Servis bakımda."_s));
            QVERIFY(f.contentShown());
            QTRY_VERIFY(f.data().contains(u"Lale"_s));

            // The next load clears the error and brings its own data.
            f.answer(u"Gül"_s);
            // The route was scripted again just before, which ended the hold, so this reload is
            // answered at once.
            f.refresh();
            QVERIFY(f.portalSettled());
            QVERIFY(!f.errorShown());
            QTRY_VERIFY2(f.data().contains(u"Gül"_s), qPrintable(f.data()));
            // The first load, the failed reload and the answered one.
            QCOMPARE(f.portalLoads(), 3);
        });
    }

    // Another company: what the page showed of the one before goes at once, whatever the new
    // load does; it runs as a first load and its failure leaves the empty overview, as the
    // first load's does.
    void page_anotherCompany_dropsItsDataAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("loadingLine");
        QTest::addColumn<bool>("errorLine");
        QTest::addColumn<bool>("content");
        for (const bool fails : {false, true}) {
            const char* how = fails ? "failed" : "answered";
            // The flag fills two more columns: a failed load shows the error line and no content,
            // an answered one the reverse. For "overview, failed" the row reads fails true,
            // loading line true, error line true, content false.
            QTest::addRow("overview, %s", how) << kOverviewKind << fails << true << fails << !fails;
            QTest::addRow("announcements, %s", how)
                << kAnnouncementsKind << fails << true << fails << !fails;
            // Content is true in both rows, since the page has its cards to show even when they
            // hold only the empty state. It shows neither line.
            QTest::addRow("building information, %s", how)
                << kBuildingInfoKind << fails << false << false << true;
        }
    }
    void page_anotherCompany_dropsItsDataAtOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, fails);
        QFETCH(bool, loadingLine);
        QFETCH(bool, errorLine);
        QFETCH(bool, content);
        onPortalPage(kind, [=]<typename Page>() {
            PortalPageFixture<Page> f;
            f.portal.loadAfresh();
            QVERIFY(f.open({}));
            f.hold();
            // Loading afresh stands for the change of company. Unlike the reload behind the
            // refresh button it drops the data held, which is the difference this test is about.
            f.portal.loadAfresh();
            // Checked without waiting, so the old data has to be gone by the time loadAfresh()
            // returns. A retried check would also pass for a page that drops it later.
            QVERIFY(!f.contentShown());
            QVERIFY(!f.emptyShown());
            QCOMPARE(f.frame()->isLoadingLineShown(), loadingLine);
            QVERIFY(!f.data().contains(u"Lale"_s));

            if (fails) {
                QTRY_VERIFY(!f.held.empty());
                f.held.front().detail(503, u"Servis bakımda."_s);
                f.held.pop_front();
            } else {
                f.release(u"Gül"_s);
            }
            QVERIFY(f.portalSettled());
            QCOMPARE(f.errorShown(), errorLine);
            QCOMPARE(f.contentShown(), content);
            // A failed load brings no name to look for, so all that can be checked is that the
            // former one did not return. An answered load has to show the new name.
            if (fails)
                QVERIFY(!f.data().contains(u"Lale"_s));
            else
                QTRY_VERIFY(f.data().contains(u"Gül"_s));
        });
    }

    // A page built after the portal's load ended (the pages built ahead, one opened later) shows
    // how it ended as it is built, and reads nothing itself.
    void page_builtAfterTheLoadEnded_showsHowItEndedAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reloadFailed");
        QTest::addColumn<bool>("errorShown");
        // Each page appears twice, after a stored load and after a failed reload. Only the
        // building information expects no error in both, as it has no error line to show.
        QTest::newRow("overview, stored") << kOverviewKind << false << false;
        QTest::newRow("overview, a reload failed") << kOverviewKind << true << true;
        QTest::newRow("announcements, stored") << kAnnouncementsKind << false << false;
        QTest::newRow("announcements, a reload failed") << kAnnouncementsKind << true << true;
        QTest::newRow("building information, stored") << kBuildingInfoKind << false << false;
        QTest::newRow("building information, a reload failed")
            << kBuildingInfoKind << true << false;
    }
    void page_builtAfterTheLoadEnded_showsHowItEndedAtOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, reloadFailed);
        QFETCH(bool, errorShown);
        onPortalPage(kind, [reloadFailed, errorShown]<typename Page>() {
            PortalPageFixture<Page> f;
            f.portal.loadAfresh();
            QVERIFY(waitUntil([&f] { return !f.portal.load().isLoading(); }, "no first load"));
            if (reloadFailed) {
                // Only a reload leaves data and an error side by side: the first load stored Lale
                // and the failure keeps it. The page built next has to show both.
                f.fail();
                f.portal.reload();
                QVERIFY(waitUntil([&f] { return !f.portal.load().isLoading(); }, "no reload"));
            }
            // Taken before the page is built, so that the later comparison isolates what the page
            // itself causes: one load so far, or two when the reload failed.
            const qsizetype loads = f.portalLoads();
            f.build({});
            // No event loop runs between building the page and these checks, so it has to take
            // over the finished state while it is constructed.
            QVERIFY(f.frame()->isSettled());
            QVERIFY(!f.frame()->isLoadingLineShown());
            QVERIFY(f.contentShown());
            QTRY_VERIFY(f.data().contains(u"Lale"_s));
            QCOMPARE(f.errorShown(), errorShown);
            // Lets any request still on its way arrive before counting. Without it a load started
            // by the page could be missed.
            QVERIFY(f.repo.settle());
            QCOMPARE(f.portalLoads(), loads);
        });
    }

    // The pages share the portal's load: a refresh on one reads the overview once, and every
    // page shows what it brought.
    void pages_shareOneReload()
    {
        PortalPageFixture<ResidentOverviewPage> f;
        f.portal.loadAfresh();
        QVERIFY(f.open({}));
        // Both pages get the fixture's context and with it the same portal. The window is their
        // parent and deletes them; adding them to its layout makes them part of what is shown.
        auto* announcements = new ResidentAnnouncementsPage({}, f.context(), &f.window);
        auto* building = new ResidentBuildingInfoPage({}, f.context(), &f.window);
        f.window.layout()->addWidget(announcements);
        f.window.layout()->addWidget(building);
        QTRY_VERIFY(shownData(announcements).contains(u"Lale"_s));

        f.answer(u"Gül"_s);
        // Clicked on a page other than the fixture's own, so the overview page can get the new
        // data only through the shared portal.
        QTest::mouseClick(announcements->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.portalSettled());
        QVERIFY(f.repo.settle());
        // The first load and the refresh. Had each of the three pages reloaded for itself, the
        // count would be higher.
        QCOMPARE(f.portalLoads(), 2);
        // The announcements are read once for each load as well, however many pages show them.
        QCOMPARE(f.repo.service().requestsTo("GET", kAnnouncementsRoute).size(), 2);
        QTRY_VERIFY(f.data().contains(u"Gül"_s));
        QTRY_VERIFY(shownData(announcements).contains(u"Gül"_s));
        QTRY_VERIFY(shownData(building).contains(u"Gül"_s));
    }

    void overview_withoutUnits_showsTheEmptyStateAndNoAction()
    {
        ResidentPageFixture<ResidentOverviewPage> f;
        QVERIFY(openOverview(f, portalOverview(0)));
        TenantPageFrame* frame = f.page->frame();
        QCOMPARE(frame->header()->title(), u"Merhaba, Mehmet Demir"_s);
        QCOMPARE(frame->header()->subtitle(),
                 u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
        // With no unit there is nothing to pay for, so the payment button is off. The balance card
        // and the shortcut tiles are not merely hidden but absent.
        QVERIFY(!frame->header()->actionButton()->isEnabled());
        QVERIFY(frame->emptyState()->isVisible());
        QCOMPARE(frame->emptyState()->title(), u"Bağlı bağımsız bölüm bulunamadı"_s);
        QVERIFY(!f.page->balanceCard());
        QVERIFY(f.page->findChildren<ShortcutTile*>().isEmpty());

        // While the overview loads again there is no empty state, only the loading line.
        f.repo.service().hang("GET", kOverviewRoute);
        QTest::mouseClick(frame->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(!frame->emptyState()->isVisible());
        QVERIFY(frame->isLoadingLineShown());
    }

    void overview_balanceTitleAndUnitPanels_followTheUnitCount_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("panels");
        // With one unit the card already tells its balance and no unit panel is listed. With two
        // the title gives the count and each unit gets a panel.
        QTest::newRow("one unit") << 1 << u"Güncel bakiyeniz"_s << 0;
        QTest::newRow("two units") << 2 << u"2 bölüm için toplam bakiye"_s << 2;
    }
    void overview_balanceTitleAndUnitPanels_followTheUnitCount()
    {
        QFETCH(int, units);
        QFETCH(QString, title);
        QFETCH(int, panels);
        ResidentPageFixture<ResidentOverviewPage> f;
        QVERIFY(openOverview(f, portalOverview(units)));
        // Checked before the card is used, since the page has none when the overview lists no
        // units.
        QVERIFY(f.page->balanceCard());
        QCOMPARE(f.page->balanceCard()->title(), title);
        QCOMPARE(portalTexts(f.page, u"residentUnitTitle"_s).size(), panels);
        QVERIFY(f.page->frame()->header()->actionButton()->isEnabled());
        // The same in both rows: the header names the first unit even when there are two.
        QCOMPARE(f.page->frame()->header()->subtitle(),
                 u"Lale Bahçesi Sitesi · A Blok · No 5 · Ev sahibi oturuyor"_s);
    }

    void overview_tiles_showTheCounts_andOpenTheirDestinations_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("paymentSubtitle");
        // With nothing pending the subtitle explains how to pay; otherwise it gives the number of
        // notices under review, here 2.
        QTest::newRow("none pending") << 0 << u"IBAN ile öde, dekont yükle"_s;
        QTest::newRow("two pending") << 2 << u"2 bildirim incelemede"_s;
    }
    void overview_tiles_showTheCounts_andOpenTheirDestinations()
    {
        QFETCH(int, pending);
        QFETCH(QString, paymentSubtitle);
        ResidentPageFixture<ResidentOverviewPage> f;
        QVERIFY(openOverview(f, portalOverview(1, pending)));
        // A reference to the record the fixture's pages keep, so clearing it below restarts the
        // same list that later clicks append to.
        QList<int>& opened = f.pages.opened;
        const auto tiles = f.page->findChildren<ShortcutTile*>();
        QCOMPARE(tiles.size(), 4);
        QStringList titles;
        QStringList subtitles;
        for (ShortcutTile* tile : tiles) {
            titles.append(tile->title());
            subtitles.append(tile->subtitle());
            // Clicked while the texts are gathered, so the opened destinations come in the same
            // order as the titles and the two lists can be matched by position.
            QTest::mouseClick(tile, Qt::LeftButton);
        }
        QCOMPARE(titles, (QStringList{u"Hesap özetim"_s, u"Ödeme bildir"_s, u"Duyurular"_s,
                                      u"Taleplerim"_s}));
        QCOMPARE(subtitles, (QStringList{u"Borç ve ödeme dökümü"_s, paymentSubtitle,
                                         u"4 aktif duyuru"_s, u"2 açık talep"_s}));
        // The first tile opens destination 1, the last one 4. A tile opening a wrong destination,
        // or opening it twice, changes the list.
        QCOMPARE(opened, (QList<int>{1, 2, 3, 4}));
        // One height for the four, whether a subtitle fills one line or two.
        for (ShortcutTile* tile : tiles)
            QCOMPARE(tile->height(), tiles.constFirst()->height());

        // A screen reader finds each tile as a button and can press it.
        opened.clear();
        for (ShortcutTile* tile : tiles) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tile);
            QCOMPARE(accessible->role(), QAccessible::Button);
            QCOMPARE(accessible->text(QAccessible::Name), tile->title());
            QVERIFY(accessible->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            // The press made through the accessibility interface has to open the same destination
            // as a mouse click, so the list expected afterwards is the same.
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(opened, (QList<int>{1, 2, 3, 4}));
        QTest::mouseClick(f.page->frame()->header()->actionButton(), Qt::LeftButton);
        // Only the last entry is compared, since the four presses before it are still in the list.
        QCOMPARE(opened.last(), int(ResidentDestinations::Payments));
    }

    void overview_listsTheFirstThreeLatestAnnouncements_data()
    {
        QTest::addColumn<int>("latest");
        QTest::addColumn<int>("rows"); // -1: no panel
        // The service sends five and the page shows three. With none the whole panel is missing,
        // which -1 marks as different from a panel with zero rows.
        QTest::newRow("five: the first three") << 5 << 3;
        QTest::newRow("none: no panel") << 0 << -1;
    }
    void overview_listsTheFirstThreeLatestAnnouncements()
    {
        QFETCH(int, latest);
        QFETCH(int, rows);
        ResidentPageFixture<ResidentOverviewPage> f;
        QVERIFY(openOverview(f, portalOverview(1, 0, latest)));
        auto* panel = f.page->findChild<QWidget*>(u"residentLatestAnnouncements"_s);
        // For rows = 3 both sides are true, for -1 both are false. The rows are counted only when
        // there is a panel.
        QCOMPARE(panel != nullptr, rows >= 0);
        if (panel)
            QCOMPARE(portalTexts(f.page, u"residentLatestAnnouncementTitle"_s).size(), rows);
    }

    // While the first load runs nothing is known of the units: the header says nothing of them
    // and "Ödeme bildir" stays off. A failed first load leaves the empty overview: the header
    // says the resident is linked to no unit, under it the error and the empty state; a retry
    // keeps it under the loading line until an overview comes.
    void overview_firstLoad_saysNothingOfTheUnits_andAFailedOneLeavesTheEmptyOverview()
    {
        PortalPageFixture<ResidentOverviewPage> f;
        f.hold();
        f.portal.loadAfresh();
        f.build({});
        // Kept for the whole test: the page updates this one header from load to load, so the
        // pointer stays good through the failure and the retry.
        TenantPageHeader* header = f.page->frame()->header();
        QVERIFY(f.frame()->isLoadingLineShown());
        QVERIFY(header->subtitle().isEmpty());
        QVERIFY(!header->actionButton()->isEnabled());
        QTRY_VERIFY(!f.held.empty());
        f.held.front().detail(503, u"Servis bakımda."_s);
        f.held.pop_front();
        QVERIFY(f.portalSettled());
        // The greeting ends after the comma because the empty overview holds no name.
        QCOMPARE(header->title(), u"Merhaba, "_s);
        QCOMPARE(header->subtitle(), u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
        QVERIFY(!header->actionButton()->isEnabled());
        QVERIFY(f.errorShown());
        QVERIFY(f.emptyShown());
        QCOMPARE(f.emptyTitle(), u"Bağlı bağımsız bölüm bulunamadı"_s);
        QVERIFY(!f.page->balanceCard());

        // "Yenile": the empty overview under the loading line, no empty state while it runs.
        f.refresh();
        // Waits until the retry has reached the service. From here to release() the load is
        // certainly still running.
        QTRY_VERIFY(!f.held.empty());
        QVERIFY(f.frame()->isLoadingLineShown());
        QVERIFY(!f.errorShown());
        QVERIFY(!f.emptyShown());
        QCOMPARE(header->subtitle(), u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
        f.release(u"Gül"_s);
        QVERIFY(f.portalSettled());
        // The answer replaces only the property's name, so block, number and occupancy are those
        // of the shared fixture's unit.
        QCOMPARE(header->subtitle(), u"Gül Bahçesi Sitesi · A Blok · No 5 · Ev sahibi oturuyor"_s);
        QVERIFY(header->actionButton()->isEnabled());
        QVERIFY(!f.emptyShown());
        QVERIFY(f.page->balanceCard());
    }

    void balanceCard_showsTheAmountItsMeaningAndChip()
    {
        // Amounts are in hundredths of a lira and a negative one is a credit: -15000 is shown as
        // ₺150,00, without its sign. The cards live on the stack and are destroyed before their
        // parent window, which drops them from its children.
        ResidentBalanceCard credit(lira(-15000), lira(0), u"Güncel bakiyeniz"_s,
                                   QDateTime(QDate(2027, 1, 10), QTime(0, 0)), &m_window);
        QCOMPARE(credit.icon()->iconName(), u"check_circle"_s);
        QCOMPARE(credit.icon()->color(), QColor::fromRgba(kPositiveToneRgb));
        QCOMPARE(credit.amountText(), u"₺150,00"_s);
        // The credit's green hue, at 4.5:1 on what is painted behind it in the window.
        QCOMPARE(credit.amount()->palette().color(QPalette::WindowText),
                 readableOn(QColor::fromRgba(kPositiveToneRgb), credit.amount()));
        // At least 600 wide and as tall as its hint, then shown and raised, so that the amount is
        // painted uncovered when its contrast is measured.
        credit.resize(credit.sizeHint().expandedTo(QSize(600, 0)));
        credit.show();
        credit.raise();
        const testing::ShownContrast seen = testing::shownContrast(credit.amount());
        QVERIFY2(seen.ratio >= kReadableContrast,
                 qPrintable(seen.ink.name() + u" on "_s + seen.ground.name()));
        // Making the ink readable may change how light it is but has to keep its hue, so the
        // amount still reads as the positive tone.
        QCOMPARE(credit.amount()->palette().color(QPalette::WindowText).hslHue(),
                 QColor::fromRgba(kPositiveToneRgb).hslHue());
        QCOMPARE(credit.caption(), u"Gelecek aidatlardan düşülecek alacağınız"_s);
        // No chip, although a due date was passed in: a credit leaves nothing to pay by that date.
        QVERIFY(!credit.chip());

        // A debt with nothing overdue: the chip gives the due date, 10 January 2027 as 10.01.2027,
        // in the warning tone.
        ResidentBalanceCard due(lira(10000), lira(0), u"Güncel bakiyeniz"_s,
                                QDateTime(QDate(2027, 1, 10), QTime(0, 0)), &m_window);
        QCOMPARE(due.icon()->iconName(), u"account_balance_wallet"_s);
        QVERIFY(due.chip());
        QCOMPARE(due.chip()->label(), u"Son ödeme 10.01.2027"_s);
        QCOMPARE(due.chip()->tone(), StatusTone::warning);

        // With 5000 of the 10000 overdue the chip names that part, ₺50,00, and turns to danger. It
        // needs no due date for this.
        ResidentBalanceCard overdue(lira(10000), lira(5000), u"x"_s, std::nullopt, &m_window);
        QCOMPARE(overdue.chip()->label(), u"₺50,00 vadesi geçmiş"_s);
        QCOMPARE(overdue.chip()->tone(), StatusTone::danger);
    }

    void announcements_showCardsWithTheirCategory_orTheEmptyState()
    {
        ResidentPageFixture<ResidentAnnouncementsPage> f;
        f.repo.answer("GET", kOverviewRoute, portalOverview(1));
        // One category the page knows and one it does not. URGENT gets its own label and the
        // danger tone, while X is shown as it came in the neutral tone. Only the second is
        // unpinned, so one pin is expected.
        f.repo.answer("GET", kAnnouncementsRoute,
                      QJsonArray{with(residentAnnouncement(), u"category"_s, u"URGENT"_s),
                                 with(with(residentAnnouncement(u"an-2"_s), u"category"_s, u"X"_s),
                                      u"is_pinned"_s, false)});
        f.portal.loadAfresh();
        QVERIFY(f.open({}));
        const auto chips = f.page->findChildren<StatusChip*>(u"residentAnnouncementCategory"_s);
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0)->label(), u"Acil"_s);
        QCOMPARE(chips.at(0)->tone(), StatusTone::danger);
        QCOMPARE(chips.at(1)->label(), u"X"_s);
        QCOMPARE(chips.at(1)->tone(), StatusTone::neutral);
        QCOMPARE(f.page->findChildren<QWidget*>(u"residentAnnouncementPin"_s).size(), 1);
        QVERIFY(!f.page->frame()->emptyState()->isVisible());
        // The announcements of the first unit's property.
        QCOMPARE(f.repo.service().last().queryValue(u"property_id"_s), u"p-lale"_s);

        // Only the announcements change to an empty list; the overview still has its unit. The
        // empty state here therefore comes from the missing announcements alone.
        f.repo.answer("GET", kAnnouncementsRoute, QJsonArray{});
        QTest::mouseClick(f.page->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.loadSettled());
        QCOMPARE(f.portalLoads(), 2);
        QVERIFY(f.page->frame()->emptyState()->isVisible());
        QCOMPARE(f.page->frame()->emptyState()->title(), u"Aktif duyuru yok"_s);
    }

    void buildingInfo_listsUnits_andEveryAccount()
    {
        ResidentPageFixture<ResidentBuildingInfoPage> f;
        QJsonObject json = residentOverview();
        // Two accounts at the same bank that differ in id and IBAN, so a page that merged them by
        // bank name or listed only the first would fail the counts below.
        json.insert(u"bank_accounts"_s, QJsonArray{residentBankAccount(u"ba-1"_s),
                                                   with(residentBankAccount(u"ba-2"_s), u"iban"_s,
                                                        u"TR330001000912345678015099"_s)});
        f.repo.answer("GET", kOverviewRoute, json);
        f.repo.answer("GET", kAnnouncementsRoute, QJsonArray{});
        f.portal.loadAfresh();
        QVERIFY(f.open({}));
        QCOMPARE(
            portalTexts(f.page, u"residentInformationTitle"_s),
            (QStringList{u"Lale Bahçesi Sitesi · A Blok · No 5"_s, u"Ödeme yapılacak hesaplar"_s}));
        const QStringList labels = portalTexts(f.page, u"residentInformationLabel"_s);
        // The bank's name appears once for each account, so two labels mean that both are listed.
        QCOMPARE(labels.count(u"T.C. Ziraat Bankası"_s), 2);
        // The IBAN is sent without spaces and shown in groups of four from the left: its 26
        // characters make six groups and a last one of two.
        QVERIFY(portalTexts(f.page, u"residentInformationValue"_s)
                    .contains(u"TR33 0001 0009 1234 5678 0150 99"_s));
        // With a unit linked the empty state is not built at all, so the search by name finds
        // nothing. After the reload without units it has to exist and be visible.
        QVERIFY(!f.page->findChild<TenantEmptyState*>(u"residentBuildingInfoEmpty"_s));

        f.repo.answer("GET", kOverviewRoute, portalOverview(0));
        QTest::mouseClick(f.page->frame()->header()->refreshButton(), Qt::LeftButton);
        // Waits on the portal's load alone, so the page may still be changing when the empty state
        // is looked up; its visibility is retried for that reason.
        QVERIFY(waitUntil([&f] { return !f.portal.load().isLoading(); }, "no reload"));
        auto* empty = f.page->findChild<TenantEmptyState*>(u"residentBuildingInfoEmpty"_s);
        QVERIFY(empty);
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->title(), u"Bağlı bölüm bulunamadı"_s);
    }
};

// Hands the class to the test registry. The moc output included after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
VELMORA_TEST(TestResidentPortalPages)

#include "tst_resident_portal_pages.moc"
