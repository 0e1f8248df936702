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
#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"
#include "test_services.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <QWindow>
#include <typeinfo>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kWalkRounds = 2;
// Rounds of switches; the first waits for each page to load and for the bus reader, the others
// switch on at once. Under the address sanitizer two rounds find what it looks for (a read of
// freed memory) in the time its run allows; the many rounds are for the Debug and Release builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSwitchRounds = 2;
#else
constexpr int kSwitchRounds = 5;
#endif
constexpr int kSettledSwitchRounds = 1;
constexpr int kWalkLoadTimeoutMs = 20000;
constexpr int kWalkPassTimeoutMs = 60000;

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
    // A page whose load takes its place (the console's) has its refresh in its own content.
    ActionButton* refresh = frame && frame->header() ? frame->header()->refreshButton() : nullptr;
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

// What the accessibility bridge does inside the client: it keeps the id of every interface an
// update or a request has shown it, and answers later requests by those ids, whatever happened
// to the widgets in between. The reader keeps the ids the same way (from the tree and from every
// update), and reads the whole tree and every kept id at once, as a burst of requests would.
class BridgeLikeReader final {
public:
    BridgeLikeReader()
    {
        s_reader = this;
        m_previous = QAccessible::installUpdateHandler(&BridgeLikeReader::onUpdate);
    }
    ~BridgeLikeReader()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_reader = nullptr;
    }
    Q_DISABLE_COPY_MOVE(BridgeLikeReader)

    // Reads everything once; the ids whose interface the cache still hands out although its
    // object is gone are what a bridge would be answered with, and read through.
    void readAll()
    {
        const QList<QAccessible::Id> kept(m_kept.begin(), m_kept.end());
        for (QAccessible::Id id : kept) {
            QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
            if (!iface) {
                m_kept.remove(id);
                continue;
            }
            if (!iface->isValid()) {
                m_stale.insert(id);
                continue;
            }
            // A request by id asks about that node; the tree below is read from the root.
            read(iface, 0, false);
        }
        read(QAccessible::queryAccessibleInterface(qApp), 0, true);
        ++m_reads;
    }

    // Kept ids the cache answered for an object that is gone, as they were first seen.
    QStringList stale() const
    {
        QStringList seen;
        for (QAccessible::Id id : m_stale)
            seen << m_seenAs.value(id, u"?"_s);
        return seen;
    }
    // Nodes whose object the cache answers with no live interface of that object.
    QStringList misattributed() const { return m_misattributed; }
    qint64 nodesRead() const { return m_nodes; }
    int reads() const { return m_reads; }

private:
    static void onUpdate(QAccessibleEvent* event)
    {
        if (s_reader) {
            // The bridge turns every update into the path of its interface.
            if (QAccessibleInterface* iface = event->accessibleInterface()) {
                s_reader->keep(iface);
                const QAccessible::Id id = QAccessible::uniqueId(iface);
                if (id && !s_reader->m_seenAs.contains(id)) {
                    QObject* object = event->object();
                    s_reader->m_seenAs.insert(
                        id, u"event %1 about %2 %3"_s.arg(int(event->type()))
                                .arg(QString::fromLatin1(object ? object->metaObject()->className()
                                                                : "none"),
                                     object ? object->objectName() : QString()));
                }
            }
        }
        if (s_reader && s_reader->m_previous) {
            s_reader->m_previous(event);
            return;
        }
        // The platform's bridge hears the update as well, as it does without the reader.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&BridgeLikeReader::onUpdate);
    }

    static QString seenAs(QAccessibleInterface* iface)
    {
        const QObject* object = iface->object();
        return QString::fromLatin1(object ? object->metaObject()->className() : "(no object)")
               + u' ' + (object ? object->objectName() : QString()) + u" role "
               + QString::number(iface->role()) + u' ' + iface->text(QAccessible::Name);
    }

    void keep(QAccessibleInterface* iface)
    {
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        if (!id)
            return;
        m_kept.insert(id);
        if (!m_seenAs.contains(id) && iface->isValid())
            m_seenAs.insert(id, seenAs(iface));
    }

    void read(QAccessibleInterface* iface, int depth, bool withChildren)
    {
        if (!iface || !iface->isValid() || depth > 64)
            return;
        ++m_nodes;
        keep(iface);
        for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            iface->text(kind);
        iface->role();
        iface->state();
        iface->rect();
        if (QAccessibleActionInterface* actions = iface->actionInterface())
            actions->actionNames();
        if (QAccessibleTextInterface* text = iface->textInterface())
            text->text(0, text->characterCount());
        for (const auto& relation : iface->relations())
            keep(relation.first);
        if (QAccessibleInterface* parent = iface->parent())
            parent->indexOfChild(iface);
        // The bridge looks every object up in the cache (its children, its parent, the focus):
        // what the cache hands out for a live object must be a live interface of that object,
        // not one left behind by an object that was at the same address before.
        if (QObject* object = iface->object()) {
            QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(object);
            if (!cached || !cached->isValid() || cached->object() != object)
                m_misattributed << seenAs(iface);
        }
        iface->focusChild();
        if (const QRect area = iface->rect(); area.isValid())
            iface->childAt(area.center().x(), area.center().y());
        const int count = iface->childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (withChildren)
                read(child, depth + 1, true);
            else if (child)
                keep(child);
        }
    }

    static inline BridgeLikeReader* s_reader = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    QSet<QAccessible::Id> m_kept;
    QSet<QAccessible::Id> m_stale;
    QHash<QAccessible::Id, QString> m_seenAs;
    QStringList m_misattributed;
    qint64 m_nodes = 0;
    int m_reads = 0;
};

// Every interface the accessibility cache holds, read by id as the bridge reads it: each must
// belong to a live object. One kept for an object that is gone (its object cleared, or a widget
// that no longer exists) is what the bridge answers a later request with, or what the cache
// hands out for the next object at the same address. The ids are handed out in order: a probe
// widget's interface takes the highest one in use.
QMap<QAccessible::Id, QString> cachedInterfacesOfGoneObjects()
{
    QSet<const QObject*> live{qApp};
    const QWidgetList widgets = QApplication::allWidgets();
    for (const QWidget* widget : widgets)
        live.insert(widget);
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* window : windows)
        live.insert(window);
    QWidget probe;
    const QAccessible::Id last =
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&probe));
    QMap<QAccessible::Id, QString> gone;
    for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id && id < last; ++id) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
        if (!iface)
            continue;
        // Only the pointer is compared: an object that is gone is never touched. Interfaces
        // without an object of their own (a tab, a cell) are valid while their owner is.
        const QObject* object = iface->object();
        if (object ? live.contains(object) : iface->isValid())
            continue;
        gone.insert(id, QString::fromLatin1(typeid(*iface).name())
                            + (object ? u" of a deleted object"_s : u" of a cleared object"_s));
    }
    return gone;
}

// Asks for the interface of every child added to the widget it watches, as the child is being
// made: the interface is made for the child's QWidget part.
class AsksForNewChildren final : public QObject {
public:
    using QObject::QObject;
    Q_DISABLE_COPY_MOVE(AsksForNewChildren)
    QList<QAccessible::Id> asked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            asked << QAccessible::uniqueId(QAccessible::queryAccessibleInterface(child));
        }
        return QObject::eventFilter(watched, event);
    }
};

// A child that asks for its parent's interface as it goes, when the parent has already told the
// cache it is destroyed, as an update sent from a child's destruction makes the bridge do.
class AsksForItsParentWhenDestroyed final : public QWidget {
public:
    using QWidget::QWidget;
    Q_DISABLE_COPY_MOVE(AsksForItsParentWhenDestroyed)
    ~AsksForItsParentWhenDestroyed() override
    {
        QAccessible::queryAccessibleInterface(parentWidget());
    }
};

// Gives the focus to the last control of the built page at `index` that takes it, as a person
// who used the page leaves it.
void walkFocusAControl(DestinationWorkspace* workspace, int index)
{
    QWidget* page = workspace->pageStack()->page(index);
    if (!page)
        return;
    QWidget* focused = nullptr;
    const QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            focused = widget;
    }
    if (focused)
        focused->setFocus(Qt::TabFocusReason);
}

// The shown widget under `root` named `name`, or whose name begins with it when it ends in "-".
QWidget* shownControl(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    const bool prefix = name.endsWith(u'-');
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const bool named =
            prefix ? widget->objectName().startsWith(name) : widget->objectName() == name;
        if (named && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The built page named `name` and its destination.
std::pair<int, QWidget*> builtPage(DestinationWorkspace* workspace, const QString& name)
{
    LazyIndexedStack* stack = workspace->pageStack();
    for (int index = 0; stack && index < stack->options().itemCount; ++index) {
        QWidget* page = stack->page(index);
        if (page && (page->objectName() == name || page->findChild<QWidget*>(name)))
            return {index, page};
    }
    return {-1, nullptr};
}

// Operates `control` through its accessible interface alone, as assistive technology does:
// "press", "toggle", or "text=<text>" (the editable text replaced as a whole).
bool operateAccessibly(QWidget* control, const QString& action)
{
    if (action.startsWith(u"text="_s)) {
        auto* line = qobject_cast<QLineEdit*>(control);
        if (!line)
            line = control->findChild<QLineEdit*>();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
        QAccessibleEditableTextInterface* editable =
            iface ? iface->editableTextInterface() : nullptr;
        if (!editable)
            return false;
        editable->replaceText(0, iface->textInterface()->characterCount(), action.mid(5));
        return true;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    const QString name = action == u"press"_s ? QAccessibleActionInterface::pressAction()
                                              : QAccessibleActionInterface::toggleAction();
    if (!actions || !actions->actionNames().contains(name))
        return false;
    actions->doAction(name);
    return true;
}

int shownCount(QWidget* root, const QString& prefix)
{
    int count = 0;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets)
        count += widget->objectName().startsWith(prefix) && widget->isVisible() ? 1 : 0;
    return count;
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
        SignedInClient client(email, {1280, 800});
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

    // The check the switches rely on finds an interface left in the cache after its widget is
    // gone: a label with two interfaces (one made while it was being made, one after), the first
    // deleted by hand, which makes the cache forget the label's second one as well.
    void cacheCheck_interfaceLeftBehindByItsWidget_isFound()
    {
        QTRY_VERIFY(QAccessible::isActive());
        QVERIFY(cachedInterfacesOfGoneObjects().isEmpty());
        QWidget parent;
        AsksForNewChildren asker;
        parent.installEventFilter(&asker);
        auto* label = new QLabel(u"Aidat"_s, &parent);
        QCOMPARE(asker.asked.size(), 1);
        QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(label);
        QVERIFY(whole && QAccessible::uniqueId(whole) != asker.asked.constFirst());
        QAccessible::deleteAccessibleInterface(asker.asked.constFirst());
        delete label;
        const QMap<QAccessible::Id, QString> gone = cachedInterfacesOfGoneObjects();
        QCOMPARE(gone.size(), 1);
        QVERIFY2(gone.first().endsWith(u" of a cleared object"_s), qPrintable(gone.first()));
        QAccessible::deleteAccessibleInterface(gone.firstKey());
        QVERIFY(cachedInterfacesOfGoneObjects().isEmpty());
    }

    // No interface is made for a widget whose destruction has begun, by Qt or by the kit's own
    // interfaces: one made then would stay in the cache after the widget is gone.
    void kitWidget_askedForWhileItIsDestroyed_leavesNoInterfaceBehind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain widget") << u"widget"_s;
        QTest::newRow("tappable surface") << u"surface"_s;
        QTest::newRow("choice") << u"choice"_s;
        QTest::newRow("heading") << u"heading"_s;
    }
    void kitWidget_askedForWhileItIsDestroyed_leavesNoInterfaceBehind()
    {
        QFETCH(QString, kind);
        QTRY_VERIFY(QAccessible::isActive());
        QVERIFY(cachedInterfacesOfGoneObjects().isEmpty());
        QWidget* widget = nullptr;
        if (kind == u"surface"_s) {
            auto* surface = new TappableSurface;
            surface->setTappable(true);
            widget = surface;
        } else if (kind == u"choice"_s) {
            auto* button = new QPushButton(u"Araçlar"_s);
            button->setCheckable(true);
            exposeAsChoice(button, QAccessible::PageTab);
            widget = button;
        } else if (kind == u"heading"_s) {
            widget = headingLabel(u"Ofis giderleri"_s, 20, nullptr);
        } else {
            widget = new QWidget;
        }
        new AsksForItsParentWhenDestroyed(widget);
        QVERIFY(QAccessible::queryAccessibleInterface(widget));
        delete widget;
        const QStringList gone = cachedInterfacesOfGoneObjects().values();
        QVERIFY2(gone.isEmpty(), qPrintable(gone.join(u" | "_s)));
    }

    void neighbouringDestinations_switchedBackAndForth_treeReadAtOnceAfterEachSwitch_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("management workspace") << u"yonetim@velmora.test"_s;
        QTest::newRow("resident portal") << u"sakin@velmora.test"_s;
        QTest::newRow("console") << u"admin@velmora.test"_s;
    }
    // Every pair of neighbouring destinations, switched back and forth (with a theme change now
    // and then), with the whole tree and every id seen before read at once after each switch, again
    // once the dropped pages are gone and on every turn of the loop while the new page loads:
    // nothing may crash, and no id may lead to an interface whose widget is gone.
    void neighbouringDestinations_switchedBackAndForth_treeReadAtOnceAfterEachSwitch()
    {
        QFETCH(QString, email);
        SignedInClient client(email, {1280, 800});
        QTRY_VERIFY_WITH_TIMEOUT(client.workspace() && client.workspace()->pageStack(),
                                 kWalkLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), kWalkLoadTimeoutMs);
        DestinationWorkspace* workspace = client.workspace();
        const int destinations = workspace->pageStack()->options().itemCount;
        QVERIFY(destinations > 1);

        // A screen reader on the bus asks the bridge at the same time, between the switches.
        AtSpiWalker walker;
        walker.start();
        BridgeLikeReader reader;
        reader.readAll();
        int switches = 0;
        for (int round = 0; round < kSwitchRounds; ++round) {
            for (int index = 0; index + 1 < destinations; ++index) {
                for (const int shown : {index + 1, index}) {
                    // A person worked on the page they leave: a control of it has the focus.
                    walkFocusAControl(workspace, shown == index ? index + 1 : index);
                    workspace->selectDestination(shown);
                    reader.readAll();
                    // Now and then the theme changes with the page, and every panel repaints.
                    if ((index + round) % 4 == 0) {
                        client.app->services->themeMode().toggle();
                        reader.readAll();
                    }
                    // The bridge's requests are answered on the next turns of the loop.
                    QCoreApplication::processEvents();
                    reader.readAll();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    reader.readAll();
                    // The screen reader asks over the bus while the page loads; the later rounds
                    // do not wait for the loads at all.
                    if (round < kSettledSwitchRounds) {
                        const int passes = walker.passes();
                        walkWaitFor(
                            [&] {
                                return walker.passes() > passes
                                       && walkPageSettled(workspace, shown);
                            },
                            kWalkLoadTimeoutMs);
                        reader.readAll();
                    }
                    ++switches;
                    QVERIFY2(reader.stale().isEmpty(), qPrintable(reader.stale().join(u" | "_s)));
                    QVERIFY2(reader.misattributed().isEmpty(),
                             qPrintable(reader.misattributed().join(u" | "_s)));
                    const QStringList gone = cachedInterfacesOfGoneObjects().values();
                    QVERIFY2(gone.isEmpty(), qPrintable(u"after %1 switches: "_s.arg(switches)
                                                        + gone.join(u" | "_s)));
                }
            }
        }
        QVERIFY(reader.nodesRead() > 0);
        qInfo("%d switches, %d reads, %lld nodes read, %d passes over the bus", switches,
              reader.reads(), reader.nodesRead(), walker.passes());
        // The walker may be waiting for this thread to answer it: answer while it stops.
        walker.stop();
        QVERIFY(walkWaitFor([&] { return walker.isFinished(); }, kWalkPassTimeoutMs));
    }

    void controls_operatedThroughAccessibleActionsOnly_pageReactsAsToAPerson_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("page");
        // "control:action" in order; a control named with a final "-" is the first shown one.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("control");  // the control read afterwards
        QTest::addColumn<QString>("expected"); // "shown", "hidden", "name=<text>" or "fewer"
        const QString manager = u"yonetim@velmora.test"_s;
        const QString resident = u"sakin@velmora.test"_s;
        QTest::newRow("section segment shows its section")
            << manager << u"officeExpensesPage"_s << QStringList{u"segment-3:toggle"_s}
            << u"tenantPageHeaderAction"_s << u"name=Araç ekle"_s;
        QTest::newRow("filter chip shows the archive")
            << manager << u"officeExpensesPage"_s
            << QStringList{u"segment-5:toggle"_s, u"officeArchiveChip:toggle"_s}
            << u"tenantPageHeaderAction"_s << u"hidden"_s;
        QTest::newRow("contract card opens the contract")
            << manager << u"serviceContractsPage"_s << QStringList{u"serviceContractCard-:press"_s}
            << u"contractDetailsView"_s << u"shown"_s;
        QTest::newRow("resident request card opens the request")
            << resident << u"residentRequestsPage"_s << QStringList{u"residentRequestCard-:press"_s}
            << u"residentRequestDetail"_s << u"shown"_s;
        QTest::newRow("shortcut tile opens its destination")
            << resident << u"residentOverviewPage"_s
            << QStringList{u"shortcut-support_agent:press"_s} << u"residentRequestCard-"_s
            << u"shown"_s;
        QTest::newRow("search field filters the personnel")
            << manager << u"personnelPage"_s << QStringList{u"personnelSearch:text=zzzz"_s}
            << u"employeeFileCard-"_s << u"fewer"_s;
    }
    void controls_operatedThroughAccessibleActionsOnly_pageReactsAsToAPerson()
    {
        QFETCH(QString, email);
        QFETCH(QString, page);
        QFETCH(QStringList, steps);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        SignedInClient client(email, {1280, 800});
        QTRY_VERIFY_WITH_TIMEOUT(client.workspace() && client.workspace()->pageStack(),
                                 kWalkLoadTimeoutMs);
        DestinationWorkspace* workspace = client.workspace();
        // The page is built when its destination is first shown, as a person opens it.
        for (int destination = 0; !builtPage(workspace, page).second
                                  && destination < workspace->pageStack()->options().itemCount;
             ++destination) {
            workspace->selectDestination(destination);
            QTRY_VERIFY_WITH_TIMEOUT(workspace->pageStack()->page(destination), kWalkLoadTimeoutMs);
        }
        const auto [index, shownPage] = builtPage(workspace, page);
        QVERIFY2(shownPage, qPrintable(page));
        workspace->selectDestination(index);
        QWidget* root = client.root.get();

        const QString firstTarget = steps.constFirst().section(u':', 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownControl(root, firstTarget), kWalkLoadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(walkPageSettled(workspace, index), kWalkLoadTimeoutMs);
        int before = 0;
        for (const QString& step : std::as_const(steps)) {
            const QString target = step.section(u':', 0, 0);
            // What the last step is to change, as it was before it.
            before = shownCount(root, control);
            QTRY_VERIFY_WITH_TIMEOUT(shownControl(root, target), kWalkLoadTimeoutMs);
            QWidget* widget = shownControl(root, target);
            QVERIFY2(operateAccessibly(widget, step.section(u':', 1)), qPrintable(step));
            const QAccessible::State state = QAccessible::queryAccessibleInterface(widget)->state();
            // What a screen reader announces is what the screen shows: a choice is checked only
            // once the page has made it.
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && state.checkable)
                QTRY_COMPARE(QAccessible::queryAccessibleInterface(widget)->state().checked,
                             button->isChecked());
        }
        if (expected == u"shown"_s) {
            QTRY_VERIFY_WITH_TIMEOUT(shownControl(root, control), kWalkLoadTimeoutMs);
        } else if (expected == u"hidden"_s) {
            QVERIFY(before > 0);
            QTRY_VERIFY(!shownControl(root, control));
        } else if (expected == u"fewer"_s) {
            QVERIFY(before > 0);
            QTRY_VERIFY(shownCount(root, control) < before);
        } else {
            QVERIFY(expected.startsWith(u"name="_s));
            QTRY_VERIFY(shownControl(root, control));
            QWidget* shown = shownControl(root, control);
            // The name follows what the control shows.
            QTRY_COMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name),
                         expected.mid(5));
            if (auto* button = qobject_cast<QAbstractButton*>(shown))
                QCOMPARE(button->text(), expected.mid(5));
        }
        Q_UNUSED(shownPage);
    }

    void inboxEntries_areReadByTheirTitleBodyAndTime()
    {
        SignedInClient client(u"yonetim@velmora.test"_s, {1280, 800});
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
