/*
 * Checks a page header widget from the outside: its texts, refresh button, optional icon and
 * action, layout and accessibility. Each test fills a config, hands it to a fixture that shows the
 * header on a real page, then finds the parts by object name and reads their state or sends them
 * clicks and keys. The data functions supply rows to the test whose name they share, without the
 * suffix. No header is shared between tests, so a change made to one cannot leak into the next.
 */
#include "kit_test_support.h"
#include "painted_text.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shown_contrast.h"
#include "test_registry.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The header as a page holds it: at the top of a page of the given width.
struct HeaderOnPage {
    // The zero margins give the header the full page width, which the wrapping test relies on when
    // it compares the two. The stretch takes up the height left under the header. The page has to
    // be shown here because tests check isVisible(), which is false for a child of a hidden
    // window.
    explicit HeaderOnPage(TenantPageHeaderConfig config, int width = 1200)
    {
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        header = new TenantPageHeader(std::move(config));
        column->addWidget(header);
        column->addStretch();
        page.resize(width, 600);
        page.show();
    }

    // Looks the button up afresh on each call and returns null when the header has none, so
    // callers that may face that case must test the result first.
    ActionButton* refresh() const
    {
        return header->findChild<ActionButton*>(u"tenantPageHeaderRefresh"_s);
    }

    // Adding the header to the layout makes this page its parent. The page therefore deletes the
    // header when the fixture goes out of scope, and the raw pointer below must not be deleted
    // separately.
    QWidget page;
    TenantPageHeader* header = nullptr;
};

// The smallest config the tests start from. The empty lambda still counts as a refresh callback,
// so the button appears; tests that count calls or want no button replace it.
TenantPageHeaderConfig collectionsHeader()
{
    return {.title = u"Tahsilatlar"_s,
            .subtitle = u"Mart ayında kaydedilen ödemeler"_s,
            .onRefresh = [] {}};
}

} // namespace

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, as on the last line;
// without it the slots would not link.
class TestTenantPageHeader : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the theme is in place before any header is
    // built.
    void initTestCase() { testing::applyThemeForTest(); }

    void header_showsTitleAsHeadingAndSubtitleMuted()
    {
        HeaderOnPage shown(collectionsHeader());
        auto* title = shown.header->findChild<QLabel*>(u"tenantPageHeaderTitle"_s);
        auto* subtitle = shown.header->findChild<QLabel*>(u"tenantPageHeaderSubtitle"_s);
        QCOMPARE(title->text(), u"Tahsilatlar"_s);
        QCOMPARE(subtitle->text(), u"Mart ayında kaydedilen ödemeler"_s);
        QCOMPARE(title->font().pixelSize(), 28);
        QCOMPARE(title->font().weight(), QFont::Black);
        // The muted grey, at 4.5:1 on what lies behind it.
        const testing::ShownContrast seen = testing::shownContrast(subtitle);
        QVERIFY(testing::keepsHueAndReads(seen.ink, QColor::fromRgba(0xFF6B6B6B), seen.ground));
        QCOMPARE(shown.header->findChild<QWidget*>(u"tenantPageHeaderTitleBlock"_s)->width(), 430);
        QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(title);
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Name), u"Tahsilatlar"_s);
    }

    void refreshButton_isAnIconButtonNamedYenile()
    {
        HeaderOnPage shown(collectionsHeader());
        ActionButton* refresh = shown.refresh();
        // QVERIFY returns from the test on failure, so the pointer is known to be non-null in the
        // lines below.
        QVERIFY(refresh && refresh->isVisible());
        QCOMPARE(refresh->toolTip(), u"Yenile"_s);
        QCOMPARE(refresh->iconName(), u"refresh"_s);
        // With no text on the button, the accessible name checked below cannot come from a visible
        // label.
        QVERIFY(refresh->text().isEmpty());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(refresh);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), u"Yenile"_s);
    }

    // A page that gives no refresh has no refresh button; one that gives an icon shows it before
    // the title, centred on the title's line.
    void refreshAndTitleIcon_onlyWhereThePageGivesThem_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("icon");
        QTest::newRow("refresh, no icon") << true << QString();
        QTest::newRow("no refresh, no icon") << false << QString();
        QTest::newRow("no refresh, an icon") << false << u"admin_panel_settings"_s;
    }
    void refreshAndTitleIcon_onlyWhereThePageGivesThem()
    {
        QFETCH(bool, refresh);
        QFETCH(QString, icon);
        TenantPageHeaderConfig config = collectionsHeader();
        if (!refresh)
            config.onRefresh = {};
        config.titleIcon = icon;
        HeaderOnPage shown(std::move(config));
        // The button is checked both as a child widget and through the header's own accessor, so
        // the two cannot disagree.
        QCOMPARE(shown.refresh() != nullptr, refresh);
        QCOMPARE(shown.header->refreshButton() != nullptr, refresh);
        // In two of the three rows there is no button to hold the loading state, so the header has
        // to keep it itself.
        shown.header->setRefreshing(true); // a page's load, whether it has a refresh or not
        QVERIFY(shown.header->isRefreshing());
        auto* drawn = shown.header->findChild<MaterialIconView*>(u"tenantPageHeaderIcon"_s);
        QCOMPARE(drawn != nullptr, !icon.isEmpty());
        if (!drawn)
            return;
        QCOMPARE(drawn->name(), icon);
        auto* title = shown.header->findChild<QLabel*>(u"tenantPageHeaderTitle"_s);
        // Layout can settle after show(), so this runs the event loop until the title has a width;
        // the positions below mean nothing before that.
        QTRY_VERIFY(drawn->isVisible() && title->width() > 0);
        QVERIFY(drawn->geometry().right() < title->geometry().left());
        // Two pixels of slack allow for whole-pixel rounding when items of different heights are
        // centred.
        QVERIFY(qAbs(drawn->geometry().center().y() - title->geometry().center().y()) <= 2);
    }

    void refreshClick_emitsOncePerClick()
    {
        // The callback captures the counter by reference, so the counter is declared before the
        // fixture and outlives the header that holds the callback.
        int callbacks = 0;
        TenantPageHeaderConfig config = collectionsHeader();
        config.onRefresh = [&] { ++callbacks; };
        HeaderOnPage shown(std::move(config));
        // Signal and callback are counted separately: a click must reach both, once each. The
        // counts add up over the test, hence 2 after the second click.
        QSignalSpy requested(shown.header, &TenantPageHeader::refreshRequested);

        QTest::mouseClick(shown.refresh(), Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(callbacks, 1);
        QTest::mouseClick(shown.refresh(), Qt::LeftButton);
        QCOMPARE(requested.count(), 2);
        QCOMPARE(callbacks, 2);
    }

    void refreshWhileLoading_isDisabledSpinningAndSendsNothing()
    {
        int callbacks = 0;
        TenantPageHeaderConfig config = collectionsHeader();
        config.onRefresh = [&] { ++callbacks; };
        HeaderOnPage shown(std::move(config));
        QSignalSpy requested(shown.header, &TenantPageHeader::refreshRequested);
        ActionButton* refresh = shown.refresh();

        shown.header->setRefreshing(true);
        QVERIFY(shown.header->isRefreshing());
        QVERIFY(refresh->isLoading());
        QVERIFY(!refresh->isEnabled());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(refresh);
        QVERIFY(accessible->state().disabled);
        QCOMPARE(accessible->text(QAccessible::Name), u"Yenile"_s);
        // A disabled widget takes neither mouse nor key input, so both routes are tried and both
        // counters must stay at zero.
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTest::keyClick(refresh, Qt::Key_Space);
        QCOMPARE(requested.count(), 0);
        QCOMPARE(callbacks, 0);

        shown.header->setRefreshing(false);
        QVERIFY(!refresh->isLoading());
        QVERIFY(refresh->isEnabled());
        // Shows that the zero counts above came from the loading state and not from a button that
        // was never connected.
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(callbacks, 1);
    }

    // A page whose loads are not serialised keeps its refresh pressable while it loads: every
    // press, by mouse or key, asks for a newer load.
    void refreshWhileLoading_onAPageThatAllowsIt_takesEveryPress()
    {
        int callbacks = 0;
        TenantPageHeaderConfig config = collectionsHeader();
        config.onRefresh = [&] { ++callbacks; };
        config.refreshWhileLoading = true;
        HeaderOnPage shown(std::move(config));
        QSignalSpy requested(shown.header, &TenantPageHeader::refreshRequested);
        ActionButton* refresh = shown.refresh();

        shown.header->setRefreshing(true);
        QVERIFY(shown.header->isRefreshing());
        QVERIFY(refresh->isEnabled());
        QVERIFY(!QAccessible::queryAccessibleInterface(refresh)->state().disabled);
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTest::keyClick(refresh, Qt::Key_Space);
        // One mouse click plus one key press, both sent before refreshing is switched off, make
        // two.
        QCOMPARE(requested.count(), 2);
        QCOMPARE(callbacks, 2);
        shown.header->setRefreshing(false);
        QVERIFY(!shown.header->isRefreshing());
    }

    void actionButton_onlyWithBothLabelAndIcon_data()
    {
        // The column type must match the type in QFETCH exactly. The missing values are unset
        // optionals, not empty strings.
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<std::optional<QString>>("icon");
        QTest::addColumn<bool>("shown");
        QTest::newRow("label and icon")
            << std::optional(u"Yapı ekle"_s) << std::optional(u"add_business"_s) << true;
        QTest::newRow("label without icon")
            << std::optional(u"Yapı ekle"_s) << std::optional<QString>() << false;
        QTest::newRow("icon without label")
            << std::optional<QString>() << std::optional(u"add_business"_s) << false;
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>() << false;
    }

    void actionButton_onlyWithBothLabelAndIcon()
    {
        QFETCH(std::optional<QString>, label);
        QFETCH(std::optional<QString>, icon);
        QFETCH(bool, shown);
        int pressed = 0;
        TenantPageHeaderConfig config = collectionsHeader();
        config.actionLabel = label;
        config.actionIcon = icon;
        config.onAction = [&] { ++pressed; };
        HeaderOnPage page(std::move(config));

        auto* action = page.header->findChild<AppButton*>(u"tenantPageHeaderAction"_s);
        QCOMPARE(action != nullptr, shown);
        // Counting by type would also catch an action button created without its object name. The
        // refresh button is looked up as an ActionButton and is not part of this count.
        QCOMPARE(page.header->findChildren<AppButton*>().size(), shown ? 1 : 0);
        // The refresh button is there whatever else is.
        QVERIFY(page.refresh()->isVisible());
        if (!shown)
            return;
        // Dereferencing is fine here: only the row that sets both optionals gets past the return
        // above.
        QCOMPARE(action->text(), *label);
        QCOMPARE(action->iconName(), *icon);
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }

    void controls_sitInOrderActionTrailingRefresh()
    {
        // Created without a parent; the header must adopt it, as checked below, and it is then
        // deleted along with the page.
        auto* trailing = new QLabel(u"Mart 2026"_s);
        trailing->setObjectName(u"periodLabel"_s);
        TenantPageHeaderConfig config = collectionsHeader();
        config.actionLabel = u"Tahsilat ekle"_s;
        config.actionIcon = u"add"_s;
        config.onAction = [] {};
        config.trailing = trailing;
        HeaderOnPage shown(std::move(config));
        QCOMPARE(trailing->parentWidget(), shown.header);
        auto* action = shown.header->findChild<QWidget*>(u"tenantPageHeaderAction"_s);
        const QWidget* block = shown.header->findChild<QWidget*>(u"tenantPageHeaderTitleBlock"_s);
        // QRect::right() is the last pixel inside, so 1 is added to reach the first one outside. A
        // block at 0 that is 430 wide has right() 429, and with a spacing of 12 the action starts
        // at 442.
        QCOMPARE(action->x(), block->geometry().right() + 1 + TenantPageHeader::kSpacing);
        QCOMPARE(trailing->x(), action->geometry().right() + 1 + TenantPageHeader::kSpacing);
        QCOMPARE(shown.refresh()->x(),
                 trailing->geometry().right() + 1 + TenantPageHeader::kSpacing);
    }

    void narrowPage_movesTheButtonsBelowTheTitle_data()
    {
        // Page widths relative to the room the row needs: all of it (title block, action and
        // refresh) or the part up to the action.
        QTest::addColumn<bool>("measureToAction");
        // Pixels added to the measured room. If the action were 150 wide and the refresh button
        // 40, with a spacing of 12, the full row would need 430 + 12 + 150 + 12 + 40 = 644, and
        // the part up to the action 592. The rows would then try 1244, 644, 643, 591 and 292.
        QTest::addColumn<int>("spare");
        QTest::addColumn<bool>("actionBelow");
        QTest::addColumn<bool>("refreshBelow");
        QTest::newRow("wide page: one row") << false << 600 << false << false;
        QTest::newRow("exactly room for the row") << false << 0 << false << false;
        QTest::newRow("one pixel short: the refresh button wraps") << false << -1 << false << true;
        QTest::newRow("no room for the action: both below") << true << -1 << true << true;
        QTest::newRow("narrower than the title block") << true << -300 << true << true;
    }

    void narrowPage_movesTheButtonsBelowTheTitle()
    {
        QFETCH(bool, measureToAction);
        QFETCH(int, spare);
        QFETCH(bool, actionBelow);
        QFETCH(bool, refreshBelow);
        TenantPageHeaderConfig config = collectionsHeader();
        config.actionLabel = u"Tahsilat ekle"_s;
        config.actionIcon = u"add"_s;
        config.onAction = [] {};
        HeaderOnPage shown(std::move(config));
        auto* action = shown.header->findChild<QWidget*>(u"tenantPageHeaderAction"_s);
        // Built from the buttons' own size hints, so the thresholds follow the font and label
        // instead of being fixed numbers.
        int room = TenantPageHeader::kTitleBlockWidth + TenantPageHeader::kSpacing
                   + action->sizeHint().width();
        if (!measureToAction)
            room += TenantPageHeader::kSpacing + shown.refresh()->sizeHint().width();
        shown.page.resize(room + spare, 600);
        // Waits for the layout to pass the new width on. It also fails if the header's minimum
        // width stops the page from shrinking that far.
        QTRY_COMPARE(shown.header->width(), room + spare);

        const QRect block =
            shown.header->findChild<QWidget*>(u"tenantPageHeaderTitleBlock"_s)->geometry();
        const QRect refresh = shown.refresh()->geometry();
        // Below means wholly under the title block, with no shared pixel row; a tall button
        // centred beside the block does not count.
        QCOMPARE(action->geometry().top() > block.bottom(), actionBelow);
        QCOMPARE(refresh.top() > block.bottom(), refreshBelow);
        // The line below starts at the left, 12 under the title block.
        if (actionBelow) {
            QCOMPARE(action->x(), 0);
            QVERIFY(action->y() >= block.bottom() + 1 + TenantPageHeader::kSpacing);
        } else if (refreshBelow) {
            // Only the refresh button has wrapped here, so it is the one that starts the lower
            // line.
            QCOMPARE(refresh.left(), 0);
            QVERIFY(refresh.top() >= block.bottom() + 1 + TenantPageHeader::kSpacing);
        }
        if (!refreshBelow) {
            // Items on one row are centred on it.
            QVERIFY(qAbs(refresh.center().y() - block.center().y()) <= 1);
        }
        // Never wider than the page, and tall enough for what it holds.
        QVERIFY(block.width() <= room + spare);
        // bottom() is the last pixel row inside, so a part ending at row 71 needs a height of 72.
        QVERIFY(shown.header->height() >= qMax(refresh.bottom(), block.bottom()) + 1);
    }

    void setters_updateTextsAndName()
    {
        HeaderOnPage shown(collectionsHeader());
        shown.header->setTitle(u"Finans"_s);
        shown.header->setSubtitle({});
        QCOMPARE(shown.header->title(), u"Finans"_s);
        // The label is hidden, not deleted, so it can still be found. isHidden() tells that it was
        // hidden itself, whatever the state of its parents.
        QVERIFY(shown.header->findChild<QLabel*>(u"tenantPageHeaderSubtitle"_s)->isHidden());
        // The header's own accessible name must follow setTitle(), not keep the title it was built
        // with.
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.header)->text(QAccessible::Name),
                 u"Finans"_s);
    }
};

VELMORA_TEST(TestTenantPageHeader)
#include "tst_tenant_page_header.moc"
