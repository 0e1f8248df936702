#include "await.h"
#include "dialog_probe.h"
#include "features/super_admin/tenants/presentation/white_label_media_section.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "page_views.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/pending_layouts.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "signed_in_client.h"
#include "test_registry.h"

#include <algorithm>
#include <QApplication>
#include <QLabel>
#include <QPointer>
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
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("width");
        for (const int width : {1600, 700}) {
            // A card takes the focus with the click that opens its dialog; the header's button
            // does not, and the dialog opens over a window where nothing has it.
            QTest::addRow("a request's card at %d", width)
                << int(TenantDestinations::ServiceRequests) << u"serviceRequestCard-"_s << width;
            QTest::addRow("the header's button at %d", width)
                << int(TenantDestinations::BankAccounts) << u"tenantPageHeaderAction"_s << width;
        }
    }
    void dialogClosed_focusBackWhereItWas_neverOnTheFrame()
    {
        QFETCH(int, destination);
        QFETCH(QString, opener);
        QFETCH(int, width);
        QWidget* window = open(u"yonetim@velmora.test"_s, destination, width);
        QVERIFY(window);
        QWidget* control = shownNamed(window, opener).value(0);
        QVERIFY(control);
        scrollToShow(control);
        // Where the focus belongs once the dialog is gone: where the click put it, on the
        // control or the nearest box round it that takes the focus on a click (the page's
        // scrolling column), else where it was.
        QWidget* before = QApplication::focusWidget();
        for (QWidget* taker = control; taker && taker != window; taker = taker->parentWidget()) {
            if (taker->focusPolicy() & Qt::ClickFocus) {
                before = taker;
                break;
            }
        }
        clickInWindow(window, seenPart(control, window).center());
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(window), kFocusLoadTimeoutMs);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Escape);
        QTRY_VERIFY(!dialogShown(window));
        QCOMPARE(focusInTheFrame(window), QString());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    // A reply sent from a request's dialog reads the list again and builds its cards anew: the
    // card that opened the dialog is gone when it closes, and the focus goes nowhere, neither to
    // a control of the closed dialog nor on to the frame's (the sidebar's logo, the bottom bar's
    // first entry).
    void dialogClosedAfterItsOpenerWasRebuilt_focusNeverOnTheFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1600") << 1600;
        QTest::newRow("700") << 700;
    }
    void dialogClosedAfterItsOpenerWasRebuilt_focusNeverOnTheFrame()
    {
        QFETCH(int, width);
        QWidget* window =
            open(u"yonetim@velmora.test"_s, TenantDestinations::ServiceRequests, width);
        QVERIFY(window);
        QPointer<QWidget> card = shownNamed(window, u"serviceRequestCard-"_s).value(0);
        QVERIFY(card);
        scrollToShow(card);
        clickInWindow(window, seenPart(card, window).center());
        AppTextField* reply = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((reply = window->findChild<AppTextField*>(u"replyField"_s))
                                     && reply->isVisible(),
                                 kFocusLoadTimeoutMs);
        scrollToShow(reply);
        clickInWindow(window, seenPart(reply->editor(), window).center());
        typeInto(reply, u"Ekip yarın sabah gelecek."_s);
        QWidget* send = shownNamed(window, u"sendReplyButton"_s).value(0);
        QVERIFY(send);
        scrollToShow(send);
        clickInWindow(window, seenPart(send, window).center());
        QTRY_VERIFY_WITH_TIMEOUT(!card, kFocusLoadTimeoutMs);
        QTRY_VERIFY(reply->text().isEmpty());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Escape);
        QTRY_VERIFY(!dialogShown(window));
        // No key goes to the closed dialog, before it is deleted or after.
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(focusInTheFrame(window), QString());
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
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
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("bound");
        QTest::newRow("bind") << u"Kapadokya Marka Yönetim A.Ş."_s << false;
        QTest::newRow("unbind") << u"Ege Profesyonel Yönetim Ltd. Şti."_s << true;
    }
    void mediaBindAndUnbind_keepTheDetailWhereItWasScrolled()
    {
        QFETCH(QString, company);
        QFETCH(bool, bound);
        QWidget* window =
            open(u"admin@velmora.test"_s, SuperAdminDestinations::TenantCompanies, 1600);
        QVERIFY(window);
        // A white-label company with files of its own.
        QLabel* name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QLabel*> labels = window->findChildren<QLabel*>();
                for (QLabel* label : labels) {
                    if (label->isVisible() && label->text() == company)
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
            if (item.isBound == bound && item.category.isBindable()) {
                id = item.id;
                break;
            }
        }
        QVERIFY(!id.isEmpty());
        // The list builds its rows as they come into sight, as a person scrolls to them.
        scrollToShow(section);
        QWidget* button = nullptr;
        QTRY_VERIFY((button = shownNamed(window, u"wl_bind_btn_"_s + id).value(0)));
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
