#include "await.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "page_views.h"
#include "seeded_copies.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"

#include <algorithm>
#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

const QString kOpensMenu = u"menu"_s;
const QString kDemoCompany = u"t-marmara"_s;
constexpr int kSeededRecords = 1000;

// A long list of a page: its records seeded by a thousand, the item a person clicks in an item far
// down the list, and what that click opens.
struct LongListRow {
    const char* name;
    QString email;
    int destination;
    QStringList steps; // controls clicked first, in turn (a tab, a view)
    std::function<void(devservice::DemoState&)> seed;
    QString list; // the grid's object name
    // The control of the item clicked ("…_" or "…-": by the start of its name); empty: the item.
    QString target;
    // kOpensDialog, kOpensMenu, or the name of the widget the click shows; empty: nothing opens,
    // the click lands on the item.
    QString opens;
    // The label of the item holding its record's name, which what opened shows too; may be empty.
    QString nameLabel;
    // Where the click shows in the service's data instead (a request sent): a count that changes.
    std::function<int(devservice::DemoState&)> counted = {};
    // How many the page lists of the records: the service answers the history's last fifty.
    int listed = kSeededRecords;
};

bool ofDemoCompany(const QJsonObject& record)
{
    return record.value(u"tenant_id"_s).toString() == kDemoCompany;
}

// Seeds `count` copies as `seed` says.
std::function<void(devservice::DemoState&)> copies(SeededCopies seed)
{
    return [seed](devservice::DemoState& state) { seedCopies(state, seed, kSeededRecords); };
}

// Adds a thousand manual payments to every company, copies of its own first one.
void seedManualPayments(devservice::DemoState& state)
{
    QJsonArray& tenants = state.collection(u"tenants"_s);
    for (qsizetype at = 0; at < tenants.size(); ++at) {
        QJsonObject tenant = tenants.at(at).toObject();
        QJsonArray payments = tenant.value(u"manual_payments"_s).toArray();
        if (payments.isEmpty())
            continue;
        const QJsonObject first = payments.first().toObject();
        for (int index = 1; index <= kSeededRecords; ++index) {
            QJsonObject copy = first;
            copy.insert(
                u"payment_record_id"_s,
                u"%1-copy-%2"_s.arg(first.value(u"payment_record_id"_s).toString()).arg(index));
            copy.insert(u"period"_s,
                        u"%1 %2"_s.arg(first.value(u"period"_s).toString()).arg(index));
            payments.append(copy);
        }
        tenant.insert(u"manual_payments"_s, payments);
        tenants.replace(at, tenant);
    }
}

bool notArchived(const QJsonObject& record)
{
    const auto unset = [&record](const QString& field) {
        return record.value(field).isNull() || record.value(field).isUndefined();
    };
    return unset(u"deleted_at"_s) && unset(u"archived_at"_s)
           && !record.value(u"is_archived"_s).toBool();
}

// The demo company's live contracts that give the service `type`.
std::function<bool(const QJsonObject&)> contractsOf(const QString& type)
{
    return [type](const QJsonObject& record) {
        const QJsonArray services = record.value(u"services"_s).toArray();
        return ofDemoCompany(record) && notArchived(record)
               && std::any_of(services.begin(), services.end(), [&type](const QJsonValue& service) {
                      return service[u"service_type"_s] == type;
                  });
    };
}

QList<LongListRow> longListRows()
{
    using T = TenantDestinations;
    return {
        {"personnel",
         kManager,
         T::Personnel,
         {},
         copies({u"employees"_s,
                 [](const QJsonObject& r) {
                     return ofDemoCompany(r) && notArchived(r)
                            && r.value(u"status"_s) == u"ACTIVE"_s;
                 },
                 {u"full_name"_s, u"employee_code"_s}}),
         u"personnelGrid"_s,
         {},
         u"employeeFile"_s,
         u"employeeCardName"_s},
        {"security contracts",
         kManager,
         T::SecurityServices,
         {},
         copies({u"service_contracts"_s, contractsOf(u"SECURITY"_s), {u"client_name"_s}}),
         u"serviceContractGrid"_s,
         {},
         u"contractDetailsView"_s,
         u"contractClient"_s},
        {"cleaning contracts",
         kManager,
         T::CleaningServices,
         {},
         copies({u"service_contracts"_s, contractsOf(u"CLEANING"_s), {u"client_name"_s}}),
         u"serviceContractGrid"_s,
         {},
         u"contractDetailsView"_s,
         u"contractClient"_s},
        {"roles",
         kManager,
         T::TenantRoles,
         {},
         copies({u"tenant_roles"_s,
                 [](const QJsonObject& r) {
                     return ofDemoCompany(r) && notArchived(r) && !r.value(u"is_owner"_s).toBool()
                            && !r.value(u"is_system"_s).toBool();
                 },
                 {u"name"_s}}),
         u"roleCards"_s,
         u"editRole"_s,
         kOpensDialog,
         u"roleName"_s},
        {"team accounts",
         kManager,
         T::TeamAccounts,
         {},
         copies({u"users"_s,
                 [](const QJsonObject& r) {
                     const QJsonArray memberships = r.value(u"memberships"_s).toArray();
                     return std::any_of(memberships.begin(), memberships.end(),
                                        [](const QJsonValue& m) {
                                            return m[u"tenant_id"_s] == kDemoCompany
                                                   && m[u"membership_type"_s] == u"TENANT"_s
                                                   && !m[u"is_owner"_s].toBool();
                                        });
                 },
                 {u"full_name"_s, u"email"_s}}),
         u"teamCards"_s,
         u"memberMenuButton"_s,
         kOpensMenu,
         {}},
        {"templates",
         kManager,
         T::Communication,
         {u"tab-1"_s},
         copies({u"communication_templates"_s, ofDemoCompany, {u"name"_s}}),
         u"templateCards"_s,
         u"editTemplate"_s,
         kOpensDialog,
         {}},
        {"automations",
         kManager,
         T::Communication,
         {u"tab-2"_s},
         copies({u"communication_automations"_s, ofDemoCompany, {u"name"_s}}),
         u"automationCards"_s,
         u"deleteAutomation"_s,
         {},
         {},
         // The rule is deleted at once.
         [](devservice::DemoState& state) {
             return int(state.collection(u"communication_automations"_s).size());
         }},
        {"history",
         kManager,
         T::Communication,
         {u"tab-4"_s},
         copies({u"message_logs"_s,
                 ofDemoCompany,
                 {u"recipient_name"_s},
                 [](QJsonObject& r) { r.insert(u"status"_s, u"FAILED"_s); }}),
         u"historyRows"_s,
         u"historyRetry"_s,
         {},
         {},
         [](devservice::DemoState& state) {
             const QJsonArray& logs = state.collection(u"message_logs"_s);
             return int(std::count_if(logs.begin(), logs.end(), [](const QJsonValue& log) {
                 return log[u"status"_s] == u"FAILED"_s;
             }));
         },
         50},
        {"declared payments",
         kManager,
         T::Finance,
         {u"financeView-3"_s},
         copies({u"payments"_s,
                 [](const QJsonObject& r) {
                     return ofDemoCompany(r) && r.value(u"status"_s) == u"PENDING_REVIEW"_s;
                 },
                 {u"bank_reference"_s}}),
         u"paymentCards"_s,
         u"showDetail"_s,
         kOpensDialog,
         {}},
        // The console: a white-label company's media library and a company's payments.
        {"media library",
         kConsole,
         SuperAdminDestinations::TenantCompanies,
         {u"tenantTab-WHITE_LABEL"_s, u"tenantCardSurface"_s},
         [](devservice::DemoState& state) {
             // A thousand for each white-label company, whichever the list shows first.
             for (const QString& company : {u"t-ege"_s, u"t-kapadokya"_s})
                 seedCopies(state,
                            {u"white_label_media"_s,
                             [company](const QJsonObject& r) {
                                 return r.value(u"tenant_id"_s) == company
                                        && !r.value(u"id"_s).toString().contains(u"-copy-"_s);
                             },
                             {u"title"_s}},
                            kSeededRecords);
         },
         u"mediaList"_s,
         u"wl_edit_btn_"_s,
         kOpensDialog,
         {}},
        {"console payment history",
         kConsole,
         SuperAdminDestinations::TenantCompanies,
         {u"tenantCardSurface"_s},
         seedManualPayments,
         u"paymentHistoryRows"_s,
         {},
         {},
         {}},
    };
}

// Whether a shown label or field under `root` reads `text`.
bool showsText(const QWidget* root, const QString& text)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    return std::any_of(widgets.cbegin(), widgets.cend(), [&text](const QWidget* widget) {
        if (!widget->isVisible())
            return false;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text().contains(text);
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            return field->text() == text;
        return false;
    });
}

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

    // Every long list above with a thousand records more: the reader is told the list and its
    // count, and a person who scrolled far down clicks an item at its centre (or the control of
    // the item that acts), which opens that item's record.
    void longList_itemFarDownOpensOnAClick_data()
    {
        QTest::addColumn<int>("row");
        const QList<LongListRow> rows = longListRows();
        for (int row = 0; row < rows.size(); ++row)
            QTest::addRow("%s", rows.at(row).name) << row;
    }
    void longList_itemFarDownOpensOnAClick()
    {
        QFETCH(int, row);
        const LongListRow list = longListRows().at(row);
        m_client.reset();
        m_touched = true;
        m_client = std::make_unique<SignedInClient>(list.email, QSize(1600, 900), list.seed);
        QWidget* window = m_client->root.get();
        DestinationWorkspace* workspace = m_client->workspace();
        QVERIFY(workspace);
        workspace->selectDestination(list.destination);
        QTRY_VERIFY_WITH_TIMEOUT(contentPageSettled(workspace, list.destination),
                                 kContentLoadTimeoutMs);
        for (const QString& step : list.steps) {
            QWidget* control = shownOnceThere(window, step);
            if (!control)
                return;
            scrollIntoView(control);
            clickInWindow(window, seenPart(control, window).center());
        }
        ItemGrid* grid = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (grid = qobject_cast<ItemGrid*>(shownNamed(window, list.list).value(0)))
                && grid->count() >= list.listed,
            kContentLoadTimeoutMs);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(reader->role(), QAccessible::List);
        QCOMPARE(reader->text(QAccessible::Description), u"%1 öğe"_s.arg(grid->count()));
        // Far fewer widgets than records.
        QVERIFY2(grid->builtItems().size() < 100,
                 qPrintable(QString::number(grid->builtItems().size())));

        // Dragged to 60 % of the list: the item at the middle of the view is the one clicked.
        scrollListTo(grid, 0.6);
        QWidget* viewport = scrollAreaOf(grid)->viewport();
        const auto atTheMiddle = [grid, viewport]() -> QWidget* {
            const QPoint middle = viewport->rect().center();
            QWidget* nearest = nullptr;
            int distance = 0;
            for (QWidget* built : grid->builtItems()) {
                const QRect box(built->mapTo(viewport, QPoint(0, 0)), built->size());
                if (!built->isVisible() || !box.intersects(viewport->rect()))
                    continue;
                const int away = (box.center() - middle).manhattanLength();
                if (!nearest || away < distance) {
                    nearest = built;
                    distance = away;
                }
            }
            return nearest;
        };
        QTRY_VERIFY(atTheMiddle());
        QWidget* item = atTheMiddle();
        int index = 0;
        while (index < grid->count() && grid->builtItem(index) != item)
            ++index;
        QVERIFY2(index > grid->count() / 2, qPrintable(QString::number(index)));
        QCOMPARE(itemsNotAtTheirHeight(grid), QStringList());
        const QString name =
            list.nameLabel.isEmpty() ? QString() : item->findChild<QLabel*>(list.nameLabel)->text();
        QWidget* target = list.target.isEmpty() ? item : shownNamed(item, list.target).value(0);
        QVERIFY(target && target->isVisible());
        scrollIntoView(target);
        QVERIFY2(grid->builtItem(index) == item, "the item clicked left the list");
        const QPoint centre = target->mapTo(window, target->rect().center());
        QWidget* under = window->childAt(centre);
        QVERIFY2(under && (under == target || target->isAncestorOf(under)),
                 qPrintable(u"the centre is covered by "_s
                            + (under ? under->objectName() : u"nothing"_s)));
        const int before = list.counted ? list.counted(m_client->demo.state()) : 0;
        clickInWindow(window, centre);

        QWidget* opened = nullptr;
        if (list.counted) {
            QTRY_VERIFY_WITH_TIMEOUT(list.counted(m_client->demo.state()) != before,
                                     kContentLoadTimeoutMs);
        } else if (list.opens.isEmpty()) {
            // Nothing to open: the click landed on the item (above), and the list stayed.
            QCOMPARE(grid->builtItem(index), item);
        } else if (list.opens == kOpensMenu) {
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            opened = QApplication::activePopupWidget();
            QVERIFY(opened->isVisible());
            opened->close();
        } else if (list.opens == kOpensDialog) {
            QTRY_VERIFY_WITH_TIMEOUT(anyDialogShown(window), kContentLoadTimeoutMs);
            const QList<AppModal*> dialogs = window->findChildren<AppModal*>();
            for (AppModal* dialog : dialogs) {
                if (dialog->isVisible())
                    opened = dialog;
            }
        } else {
            opened = shownOnceThere(window, list.opens);
            QVERIFY(opened);
        }
        if (!name.isEmpty())
            QTRY_VERIFY2(showsText(opened, name), qPrintable(name + u" is not shown"_s));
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
