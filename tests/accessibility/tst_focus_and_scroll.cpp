#include "await.h"
#include "features/super_admin/tenants/presentation/white_label_media_section.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "page_views.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"

#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kFocusLoadTimeoutMs = 20000;

bool focusPageSettled(DestinationWorkspace* workspace, int index)
{
    LazyIndexedStack* stack = workspace->pageStack();
    QWidget* page = stack ? stack->page(index) : nullptr;
    if (!page || !page->isVisible())
        return false;
    const QList<TenantPageFrame*> frames = page->findChildren<TenantPageFrame*>();
    return std::none_of(frames.cbegin(), frames.cend(), [](const TenantPageFrame* frame) {
        return frame->isVisible() && frame->isLoadingLineShown();
    });
}

// The frame's navigation (the sidebar with its logo, the bottom bar) holds the keyboard focus:
// where the focus lands only when a person tabs there.
QString focusInTheFrame(QWidget* window)
{
    QWidget* focused = QApplication::focusWidget();
    for (const QString& name : {u"workspaceSidebar"_s, u"mobileNavigationBar"_s}) {
        QWidget* frame = window->findChild<QWidget*>(name);
        if (frame && focused && (focused == frame || frame->isAncestorOf(focused)))
            return name + u" › "_s + focused->objectName() + u" \""_s + focused->accessibleName()
                   + u'"';
    }
    return {};
}

bool dialogShown(QWidget* window)
{
    const QList<AppModal*> dialogs = window->findChildren<AppModal*>();
    return std::any_of(dialogs.cbegin(), dialogs.cend(),
                       [](const AppModal* dialog) { return dialog->isVisible(); });
}

} // namespace

// Where the keyboard focus and the page's scroll stand after what a person does with the mouse,
// in the whole client against the demo service: a view opened in a page's place or a dialog
// closed hands the focus back to what opened it, never on to the frame's first control (which
// would show its keyboard ring); a change in a company's media library leaves the page where it
// was scrolled to.
class TestFocusAndScroll : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }
    void cleanup() { m_client.reset(); }

    void contractCard_openedAndClosed_focusNeverOnTheFrame()
    {
        QWidget* window =
            open(u"yonetim@velmora.test"_s, TenantDestinations::SecurityServices, 1600);
        QVERIFY(window);
        QWidget* card = shownNamed(window, u"serviceContractCard-"_s).value(0);
        QVERIFY(card);
        const QString cardName = card->objectName();
        scrollToShow(card);
        clickInWindow(window, seenPart(card, window).center());
        QWidget* back = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((back = shownNamed(window, u"contractDetailsView"_s).value(0))
                                     != nullptr,
                                 kFocusLoadTimeoutMs);
        QCOMPARE(focusInTheFrame(window), QString());
        QVERIFY(QApplication::focusWidget());
        QVERIFY(back->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == back);

        // The way back, clicked: the focus is on the card that opened the details.
        QWidget* close = nullptr;
        QTRY_VERIFY((close = shownNamed(back, u"contractBack"_s).value(0)) != nullptr);
        clickInWindow(window, seenPart(close, window).center());
        QTRY_VERIFY(shownNamed(window, cardName).value(0));
        QCOMPARE(focusInTheFrame(window), QString());
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QString(),
                     cardName);
    }

    void dialogClosed_focusBackWhereItWas_neverOnTheFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1600") << 1600;
        QTest::newRow("700") << 700;
    }
    void dialogClosed_focusBackWhereItWas_neverOnTheFrame()
    {
        QFETCH(int, width);
        QWidget* window =
            open(u"yonetim@velmora.test"_s, TenantDestinations::ServiceRequests, width);
        QVERIFY(window);
        QWidget* card = shownNamed(window, u"serviceRequestCard-"_s).value(0);
        QVERIFY(card);
        scrollToShow(card);
        clickInWindow(window, seenPart(card, window).center());
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(window), kFocusLoadTimeoutMs);
        QWidget* before = card->hasFocus() ? card : nullptr;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Escape);
        QTRY_VERIFY(!dialogShown(window));
        QCOMPARE(focusInTheFrame(window), QString());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    // The window narrowed under a person who last clicked in the sidebar: the bottom bar that
    // comes in its place does not take the focus, so none of its entries shows a ring.
    void narrowedAfterAClickInTheSidebar_noBottomBarEntryTakesTheFocus()
    {
        QWidget* window = open(u"yonetim@velmora.test"_s, TenantDestinations::Overview, 1600);
        QVERIFY(window);
        QWidget* tile = shownNamed(window, u"sidebarTile-1"_s).value(0);
        QVERIFY(tile);
        clickInWindow(window, seenPart(tile, window).center());
        QTRY_VERIFY_WITH_TIMEOUT(focusPageSettled(m_client->workspace(), 1), kFocusLoadTimeoutMs);
        window->resize(700, 900);
        QTRY_VERIFY(shownNamed(window, u"mobileNavigationBar"_s).value(0));
        QCOMPARE(focusInTheFrame(window), QString());
    }

    // A bind or an unbind in a white-label company's media library reads the list again in its
    // place: the page stays where it was scrolled to, the row under the pointer where it was in
    // the window.
    void mediaBindAndUnbind_keepTheDetailWhereItWasScrolled_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::newRow("bind") << false;
        QTest::newRow("unbind") << true;
    }
    void mediaBindAndUnbind_keepTheDetailWhereItWasScrolled()
    {
        QFETCH(bool, bound);
        QWidget* window =
            open(u"admin@velmora.test"_s, SuperAdminDestinations::TenantCompanies, 1600);
        QVERIFY(window);
        // The white-label company with bound and unbound files.
        QLabel* name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QLabel*> labels = window->findChildren<QLabel*>();
                for (QLabel* label : labels) {
                    if (label->isVisible()
                        && label->text() == u"Ege Profesyonel Yönetim Ltd. Şti."_s)
                        name = label;
                }
                return name != nullptr;
            }(),
            kFocusLoadTimeoutMs);
        scrollToShow(name);
        clickInWindow(window, seenPart(name, window).center());
        WhiteLabelMediaSection* section = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((section = window->findChild<WhiteLabelMediaSection*>())
                                     && section->isVisible() && !section->isLoading()
                                     && !section->media().isEmpty(),
                                 kFocusLoadTimeoutMs);
        settlePendingLayouts();
        QCoreApplication::processEvents();
        QString id;
        for (const WhiteLabelMediaItemModel& item : section->media()) {
            if (item.isBound == bound && item.category.isBindable())
                id = item.id;
        }
        QVERIFY(!id.isEmpty());
        QWidget* button = shownNamed(window, u"wl_bind_btn_"_s + id).value(0);
        QVERIFY(button);
        scrollToShow(button);
        const auto rowTop = [&] {
            QWidget* row = shownNamed(window, u"wl_media_item_"_s + id).value(0);
            return row ? row->mapTo(window, QPoint(0, 0)).y() : -1;
        };
        const int before = rowTop();
        QVERIFY(before > 0 && before < window->height());
        clickInWindow(window, seenPart(button, window).center());
        // The list read again, the file's state turned.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<WhiteLabelMediaItemModel> media = section->media();
                return !section->isLoading()
                       && std::any_of(media.cbegin(), media.cend(),
                                      [&](const WhiteLabelMediaItemModel& item) {
                                          return item.id == id && item.isBound != bound;
                                      });
            }(),
            kFocusLoadTimeoutMs);
        settlePendingLayouts();
        QCoreApplication::processEvents();
        QCOMPARE(rowTop(), before);
    }

private:
    // The destination shown in a window `width` wide with its load ended; none when it did not.
    QWidget* open(const QString& email, int destination, int width)
    {
        m_client = std::make_unique<SignedInClient>(email, QSize(width, 900));
        if (!waitUntil(
                [this] { return m_client->workspace() && m_client->workspace()->pageStack(); },
                "the workspace did not open", kFocusLoadTimeoutMs))
            return nullptr;
        m_client->workspace()->selectDestination(destination);
        if (!waitUntil([&] { return focusPageSettled(m_client->workspace(), destination); },
                       "the page did not load", kFocusLoadTimeoutMs))
            return nullptr;
        settlePendingLayouts();
        QCoreApplication::processEvents();
        return m_client->root.get();
    }

    std::unique_ptr<SignedInClient> m_client;
};

VELMORA_TEST(TestFocusAndScroll)
#include "tst_focus_and_scroll.moc"
