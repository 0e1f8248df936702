#include "await.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "laid_out_sizes.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"

#include <algorithm>
#include <QDate>
#include <QScrollArea>
#include <QtTest>
#include <QWindow>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kContentLoadTimeoutMs = 20000;
const QString kManager = u"yonetim@velmora.test"_s;
const QString kResident = u"sakin@velmora.test"_s;
const QString kConsole = u"admin@velmora.test"_s;

// What a click on a page's first item opens: a dialog over the window, another destination, or
// the shown widget of that name.
const QString kOpensDialog = u"dialog"_s;
const QString kOpensDestination = u"destination"_s;

// Whether `widget` is named `name`: exactly, or by its start where `name` ends in "-" or "_".
bool named(const QWidget* widget, const QString& name)
{
    if (name.endsWith(u'-') || name.endsWith(u'_'))
        return widget->objectName().startsWith(name);
    return widget->objectName() == name;
}

// The shown widgets under `root` named `name` ("a/b": those named b inside one named a), in the
// order of their place on screen (top to bottom, then left to right).
QList<QWidget*> shownNamed(QWidget* root, const QString& name)
{
    QList<QWidget*> within{root};
    const QStringList path = name.split(u'/');
    for (const QString& step : path) {
        QList<QWidget*> found;
        for (QWidget* parent : std::as_const(within)) {
            const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                if (named(widget, step) && widget->isVisible() && !found.contains(widget))
                    found << widget;
            }
        }
        within = found;
    }
    std::stable_sort(within.begin(), within.end(), [root](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(root, QPoint()), pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return within;
}

// The part of `widget` a person sees inside the window, in the window's coordinates.
QRect seenPart(const QWidget* widget, const QWidget* window)
{
    const QRect visible = widget->visibleRegion().boundingRect();
    if (visible.isEmpty())
        return {};
    return QRect(widget->mapTo(window, visible.topLeft()), visible.size())
        .intersected(window->rect());
}

// Scrolls every scrolling area that holds `widget` so that it comes into view, as a person
// scrolls to what they look for.
void scrollIntoView(QWidget* widget)
{
    QWidget* inner = widget;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(above); area && area->widget()) {
            area->ensureWidgetVisible(inner, 0, 0);
            inner = area;
        }
    }
    QCoreApplication::processEvents();
}

// A person's click: pressed and released at `point` of the window, so that whatever lies there
// on screen takes it.
void clickInWindow(QWidget* window, const QPoint& point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

bool anyDialogShown(QWidget* root)
{
    const QList<AppModal*> dialogs = root->findChildren<AppModal*>();
    return std::any_of(dialogs.cbegin(), dialogs.cend(),
                       [](const AppModal* dialog) { return dialog->isVisible(); });
}

// The page at `index` is built and none of its frames is loading.
bool contentPageSettled(DestinationWorkspace* workspace, int index)
{
    LazyIndexedStack* stack = workspace->pageStack();
    QWidget* page = stack ? stack->page(index) : nullptr;
    if (!page)
        return false;
    const QList<TenantPageFrame*> frames = page->findChildren<TenantPageFrame*>();
    return std::none_of(frames.cbegin(), frames.cend(), [](const TenantPageFrame* frame) {
        return frame->isVisible() && frame->isLoadingLineShown();
    });
}

// What the test saw of the window when a check failed: the shown named widgets and their boxes,
// written to the log (a check's own message is cut short).
void shownWidgets(QWidget* root)
{
    QStringList lines;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->objectName().isEmpty()
            || widget->objectName().startsWith(u"qt_"_s))
            continue;
        const QRect box(widget->mapTo(root, QPoint()), widget->size());
        lines << u"%1 %2,%3 %4x%5"_s.arg(widget->objectName())
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height());
    }
    qInfo("shown in the window:\n  %s", qPrintable(lines.join(u"\n  "_s)));
}

struct SweepRow {
    QString email;
    int destination;
    QStringList steps; // controls clicked first, in turn (a dialog or view the page opens)
    QString item;      // the page's main content: its cards, rows or tiles
    QString opens;     // what a click on the first item opens; empty where items open nothing
};

void addRows(const QString& workspace, const QList<SweepRow>& rows)
{
    for (const SweepRow& row : rows) {
        for (int width : {1600, 700}) {
            const QString what = row.steps.isEmpty() ? row.item : row.steps.join(u" › "_s);
            QTest::addRow("%s %d %s at %d", qPrintable(workspace), row.destination,
                          qPrintable(what), width)
                << row.email << row.destination << row.steps << row.item << row.opens << width;
        }
    }
}

} // namespace

// Every destination of the three workspaces, and the heavy dialogs and views opened on them,
// with the demo data in the real window at 1600 and at 700 pixels: the page's main content
// (its cards, rows or tiles) has a visible, non-zero area inside the window; where its items open
// something, a person's click at the first one's centre opens it; and no widget is measured by
// its layout otherwise than it measures itself. Nothing is sized by the test but the window.
class TestVisibleContentSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }
    void cleanupTestCase() { m_client.reset(); }

    void everyPage_mainContentShownAndItsFirstItemOpens_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("width");
        using T = TenantDestinations;
        const QString day = QDate::currentDate().toString(u"yyyy-MM-15"_s);
        addRows(
            u"management"_s,
            {
                {kManager, T::Overview, {}, u"todo-"_s, kOpensDestination},
                {kManager, T::PropertyHub, {}, u"propertyTile-"_s, u"blockTile-"_s},
                {kManager,
                 T::SecurityServices,
                 {},
                 u"serviceContractCard-"_s,
                 u"contractDetailsView"_s},
                {kManager,
                 T::CleaningServices,
                 {},
                 u"serviceContractCard-"_s,
                 u"contractDetailsView"_s},
                {kManager, T::Personnel, {}, u"employeeFileCard-"_s, u"closeEmployeeFile"_s},
                {kManager, T::OfficeExpenses, {}, u"officeCategoryRow-"_s, {}},
                {kManager, T::Communication, {}, u"sendMessageTab/channel-"_s, {}},
                {kManager, T::Announcements, {}, u"announcementCard-"_s, {}},
                {kManager, T::ServiceRequests, {}, u"serviceRequestCard-"_s, kOpensDialog},
                {kManager, T::BankAccounts, {}, u"bankAccountCard-"_s, {}},
                {kManager, T::ReportCenter, {}, u"reportJobRow-"_s, {}},
                {kManager, T::SupportTools, {}, u"documentRow-"_s, kOpensDialog},
                {kManager, T::Finance, {}, u"metricCard-"_s, {}},
                {kManager, T::TenantRoles, {}, u"role_card_"_s, {}},
                {kManager, T::TeamAccounts, {}, u"account_card_"_s, {}},
                // The heavy dialogs and views the page benchmark opens.
                {kManager, T::Personnel, {u"employeeFileCard-"_s}, u"employeeProfileGroup"_s, {}},
                {kManager,
                 T::OfficeExpenses,
                 {u"officeSections/segment-2"_s, u"subscriptionDetailOpen"_s},
                 u"officeRecordDetail"_s,
                 {}},
                {kManager,
                 T::SecurityServices,
                 {u"serviceContractCard-"_s},
                 u"contractDetailsColumn"_s,
                 {}},
                {kManager, T::SupportTools, {u"tab-1"_s}, u"decisionRow-"_s, {}},
                {kManager, T::SupportTools, {u"tab-2"_s}, u"periodRow-"_s, kOpensDialog},
                {kManager,
                 T::Personnel,
                 {u"personnelSegments/segment-1"_s, u"employee-calendar-day-"_s + day},
                 u"agendaRow-"_s,
                 {}},
            });
        using R = ResidentDestinations;
        addRows(
            u"resident portal"_s,
            {
                {kResident, R::Overview, {}, u"shortcut-"_s, kOpensDestination},
                {kResident, R::Statement, {}, u"residentMovements"_s, {}},
                {kResident, R::Payments, {}, u"residentPaymentTile"_s, {}},
                {kResident, R::Announcements, {}, u"residentAnnouncementCard"_s, {}},
                {kResident, R::Requests, {}, u"residentRequestCard-"_s, u"residentRequestDetail"_s},
                {kResident, R::BuildingInfo, {}, u"residentInformationCard"_s, {}},
            });
        using C = SuperAdminDestinations;
        addRows(
            u"console"_s,
            {
                {kConsole, C::Overview, {}, u"metricTotal"_s, kOpensDestination},
                {kConsole, C::TenantCompanies, {}, u"tenantCardSurface"_s, u"tenantDetailPage"_s},
                {kConsole, C::FoundingTeam, {}, u"consoleModuleText"_s, {}},
                {kConsole, C::BrandedInstallations, {}, u"consoleModuleText"_s, {}},
                {kConsole, C::SystemHealth, {}, u"healthComponentRow"_s, {}},
                {kConsole, C::AuditLogs, {}, u"consoleModuleText"_s, {}},
                {kConsole,
                 C::TenantCompanies,
                 {u"tenantCardSurface"_s},
                 u"tenantDetailRecord"_s,
                 {}},
            });
    }

    void everyPage_mainContentShownAndItsFirstItemOpens()
    {
        QFETCH(QString, email);
        QFETCH(int, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, item);
        QFETCH(QString, opens);
        QFETCH(int, width);
        SignedInClient& client = clientFor(email);
        QWidget* window = client.root.get();
        window->resize(width, 900);
        DestinationWorkspace* workspace = client.workspace();
        workspace->selectDestination(destination);
        QTRY_VERIFY_WITH_TIMEOUT(contentPageSettled(workspace, destination), kContentLoadTimeoutMs);
        // What was opened by a step is left behind by the row: the next starts afresh.
        m_touched = !steps.isEmpty() || !opens.isEmpty();

        for (const QString& step : std::as_const(steps)) {
            QWidget* control = shownOnceThere(window, step);
            if (!control)
                return;
            scrollIntoView(control);
            const QRect seen = seenPart(control, window);
            QVERIFY2(!seen.isEmpty(), qPrintable(step + u" is not seen in the window"_s));
            clickInWindow(window, seen.center());
        }

        // The content stands once the answers it waited for have been laid out.
        QWidget* first = shownOnceThere(window, item);
        if (!first)
            return;
        settlePendingLayouts();
        QCoreApplication::processEvents();
        first = shownNamed(window, item).value(0);
        QVERIFY(first);
        QVERIFY2(first->width() > 0 && first->height() > 0,
                 qPrintable(u"%1 is %2x%3"_s.arg(first->objectName())
                                .arg(first->width())
                                .arg(first->height())));
        scrollIntoView(first);
        const QRect seen = seenPart(first, window);
        if (seen.isEmpty())
            shownWidgets(window);
        QVERIFY2(seen.width() > 0 && seen.height() > 0,
                 qPrintable(first->objectName() + u" has no area inside the window"_s));
        QCOMPARE(sizesContradictingTheirLayout(window), QStringList());

        if (opens.isEmpty())
            return;
        // The first item's centre, where a person clicks it, is on screen and is the item's.
        const QPoint centre = first->mapTo(window, first->rect().center());
        QVERIFY2(window->rect().contains(centre),
                 qPrintable(first->objectName() + u"'s centre is outside the window"_s));
        QWidget* under = window->childAt(centre);
        QVERIFY2(under && (under == first || first->isAncestorOf(under)),
                 qPrintable(first->objectName() + u"'s centre is covered by "_s
                            + (under ? under->objectName() : u"nothing"_s)));
        const int before = workspace->shownDestination();
        clickInWindow(window, centre);
        if (opens == kOpensDialog)
            QTRY_VERIFY_WITH_TIMEOUT(anyDialogShown(window), kContentLoadTimeoutMs);
        else if (opens == kOpensDestination)
            QTRY_VERIFY_WITH_TIMEOUT(workspace->shownDestination() != before,
                                     kContentLoadTimeoutMs);
        else
            QVERIFY(shownOnceThere(window, opens));
    }

    void cleanup()
    {
        if (m_touched)
            m_client.reset();
        m_touched = false;
    }

private:
    // The first shown widget named `name` once there is one; none (and the test failed, with what
    // was shown in the log) when none came.
    QWidget* shownOnceThere(QWidget* window, const QString& name)
    {
        QWidget* found = nullptr;
        if (QTest::qWaitFor([&] { return (found = shownNamed(window, name).value(0)); },
                            stretched(kContentLoadTimeoutMs)))
            return found;
        shownWidgets(window);
        QTest::qFail(qPrintable(u"no shown "_s + name), __FILE__, __LINE__);
        return nullptr;
    }

    SignedInClient& clientFor(const QString& email)
    {
        if (!m_client || m_client->email != email) {
            m_client.reset();
            m_client = std::make_unique<SignedInClient>(email, QSize(1600, 900));
        }
        waitUntil([this] { return m_client->workspace() && m_client->workspace()->pageStack(); },
                  "the workspace did not open", kContentLoadTimeoutMs);
        return *m_client;
    }

    std::unique_ptr<SignedInClient> m_client;
    bool m_touched = false;
};

VELMORA_TEST(TestVisibleContentSweep)
#include "tst_visible_content_sweep.moc"
