/*
 * Exercises the workspace frame from outside: which navigation it shows at which width, how it
 * reports picks and logouts, and how its sidebar, bottom bar, menu sheet, preview menu and theme
 * button behave. A typical test fills a FrameFixture, calls build() with a width on one side of
 * the 760 limit, clicks widgets found by object name and compares what the fixture recorded.
 * Control runs in a loop: the frame reports a pick through onSelect, and its mark moves when
 * setSelectedIndex is called. The brand theme belongs to the whole application, so a test that
 * changes it puts it back.
 */
#include "fake_preferences.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "markup_labels.h"
#include "named_widget.h"
#include "shared/navigation/shell_preview_labels.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/glass_surface.h"
#include "shared/workspace/bottom_bar_entry.h"
#include "shared/workspace/frame_icon_button.h"
#include "shared/workspace/mobile_menu_sheet.h"
#include "shared/workspace/mobile_navigation_bar.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/shell_preview_menu.h"
#include "shared/workspace/shell_preview_selector.h"
#include "shared/workspace/velmora_app_shell.h"
#include "shared/workspace/workspace_sidebar.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(velmora::UserShell)

namespace {

// A frame over the management workspace's fifteen destinations, recording what it reports.
struct FrameFixture {
    // Declaration order matters here. The controller is built from the preferences, and the frame
    // comes last so that it is destroyed first, while the lists and the controller its callbacks
    // use still exist.
    FakePreferences preferences;
    ThemeModeController themeMode{preferences};
    QList<int> picks;
    int logouts = 0;
    // Name and subtitle are copied into the configuration by build(), so a test that wants other
    // texts sets them before that call.
    QString userName = u"Ayşe Yılmaz"_s;
    QString subtitle = u"Firma sahibi"_s;
    QList<UserShell> previewPicks;
    std::unique_ptr<VelmoraAppShell> frame;

    // Returns void because QVERIFY leaves its function with a plain return. A second call replaces
    // the former frame.
    void build(int width, const QList<int>& mobileIndices = TenantDestinations::mobileIndices(),
               int selected = 0, bool withSelector = false)
    {
        VelmoraAppShell::Config config{
            .title = u"Gayrimenkul & Site Yönetimi"_s,
            .subtitle = subtitle,
            .userName = userName,
            .items = TenantDestinations::navItems(),
            .onLogout = [this] { ++logouts; },
            .previewChoice = std::nullopt,
            .onSelect = [this](int index) { picks.append(index); },
            .mobileIndices = mobileIndices,
            .selectedIndex = selected,
        };
        // Without a choice the configuration keeps std::nullopt, and the frame then has no preview
        // selector.
        if (withSelector)
            config.previewChoice = ShellPreviewChoice{
                UserShell::Tenant, [this](UserShell shell) { previewPicks.append(shell); }};
        frame =
            std::make_unique<VelmoraAppShell>(themeMode, std::move(config), new QLabel(u"Sayfa"_s));
        // The height of 720 is the base of the menu sheet's fractions, and tests that resize keep
        // it.
        frame->resize(width, 720);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // The texts of the bottom bar, in bar order.
    QStringList barLabels() const
    {
        QStringList labels;
        // The entries include the closing "Daha fazla" button, so the expected lists are one
        // longer than the destinations offered.
        for (BottomBarEntry* entry : frame->bottomBar()->entries())
            labels.append(entry->text());
        return labels;
    }
};

} // namespace

class TestVelmoraAppShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Loads the fonts from the directory named in the environment, and stops the suite here if
        // that fails, before texts are measured with some other font.
        QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR")));
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
    }

    void width_choosesSidebarOrBottomBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("narrow");
        // 759 and 760 sit on both sides of the limit, which shows that 760 itself already counts
        // as wide.
        QTest::newRow("759 -> bottom bar") << 759 << true;
        QTest::newRow("760 -> sidebar") << 760 << false;
        QTest::newRow("1280 -> sidebar") << 1280 << false;
        QTest::newRow("420 -> bottom bar") << 420 << true;
    }

    void width_choosesSidebarOrBottomBar()
    {
        QFETCH(int, width);
        QFETCH(bool, narrow);
        FrameFixture f;
        f.build(width);
        QCOMPARE(f.frame->isNarrow(), narrow);
        QCOMPARE(f.frame->sidebar()->isVisible(), !narrow);
        QCOMPARE(f.frame->bottomBar()->isVisible(), narrow);
        // Checked in the wide rows too, so the bar must have its fixed height even while it is
        // hidden.
        QCOMPARE(f.frame->bottomBar()->height(), MobileNavigationBar::kHeight);
        QVERIFY(findNamed<QWidget>(f.frame.get(), u"notificationBellSlot"_s)->isVisible());
        QCOMPARE(findNamed<ElidedLabel>(f.frame.get(), u"frameTitle"_s)->textFont().pixelSize(),
                 narrow ? 18 : 22);
        QCOMPARE(findNamed<GlassSurface>(f.frame.get(), u"frameTitleBar"_s)->radius(),
                 narrow ? 15 : 18);

        // Crossing the line back and forth swaps them again.
        f.frame->resize(narrow ? 760 : 759, 720);
        // There is no waiting after the resize: the frame has to swap its navigation while it
        // handles the resize event, with no moment in which both or neither are shown.
        QCOMPARE(f.frame->isNarrow(), !narrow);
        QCOMPARE(f.frame->sidebar()->isVisible(), narrow);
        QCOMPARE(f.frame->bottomBar()->isVisible(), !narrow);
    }

    void bottomBar_marksTheShownDestinationOrMore_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("marked");
        // The four destinations take positions 0 to 3 and "Daha fazla" takes 4. Longer labels are
        // cut after twelve characters and end in an ellipsis.
        const QStringList standard{u"Genel bakış"_s, u"Yönetilen ya…"_s, u"Finans"_s, u"Talepler"_s,
                                   u"Daha fazla"_s};
        // The mark is a position in the bar, not a destination index: 8 is the last of the four
        // numbers and so has position 3. Destination 3 in the next row is not offered, which moves
        // the mark to position 4.
        QTest::newRow("[0,1,12,8] showing 8 -> fourth entry")
            << QList<int>{0, 1, 12, 8} << 8 << standard << 3;
        QTest::newRow("[0,1,12,8] showing 3 -> Daha fazla")
            << QList<int>{0, 1, 12, 8} << 3 << standard << 4;
        QTest::newRow("[0,1,12,8] showing 0 -> first entry")
            << QList<int>{0, 1, 12, 8} << 0 << standard << 0;
        // The repeated 0 is dropped before positions are given out, so destination 1 is marked at
        // position 1 and not at 2.
        QTest::newRow("[0,0,1] -> two entries")
            << QList<int>{0, 0, 1} << 1
            << QStringList{u"Genel bakış"_s, u"Yönetilen ya…"_s, u"Daha fazla"_s} << 1;
        // There are fifteen destinations, so valid indexes run from 0 to 14. Both 15 and -1 fall
        // away, which leaves 0 and 12, and 12 is then at position 1.
        QTest::newRow("index equal to the count is dropped")
            << QList<int>{15, 0, -1, 12} << 12
            << QStringList{u"Genel bakış"_s, u"Finans"_s, u"Daha fazla"_s} << 1;
        // All five indexes are valid, but the bar keeps the first four. Destination 4 is the one
        // cut off, so "Daha fazla" carries the mark.
        QTest::newRow("at most four")
            << QList<int>{0, 1, 2, 3, 4} << 4
            << QStringList{u"Genel bakış"_s, u"Yönetilen ya…"_s, u"Güvenlik hiz…"_s,
                           u"Temizlik hiz…"_s, u"Daha fazla"_s}
            << 4;
    }

    void bottomBar_marksTheShownDestinationOrMore()
    {
        QFETCH(QList<int>, indices);
        QFETCH(int, shown);
        QFETCH(QStringList, labels);
        QFETCH(int, marked);
        FrameFixture f;
        f.build(700, indices, shown);
        QCOMPARE(f.barLabels(), labels);
        QCOMPARE(f.frame->bottomBar()->markedPosition(), marked);
        const auto& entries = f.frame->bottomBar()->entries();
        // Looks at every entry, so a second mark left on another button would fail even with the
        // right position reported.
        for (qsizetype position = 0; position < entries.size(); ++position)
            QCOMPARE(entries.at(position)->isMarked(), position == marked);

        // The shell moves to the first offered destination: the mark follows.
        f.frame->setSelectedIndex(f.frame->bottomBar()->navigation().entries().constFirst().index);
        // The index comes from the bar's own cleaned-up list and not from the raw input. In the
        // row that starts with 15 the first offered destination is 0.
        QCOMPARE(f.frame->bottomBar()->markedPosition(), 0);
    }

    void bottomBar_showsShortenedLabels_andPicksWhatItOffers()
    {
        FrameFixture f;
        // The given order is kept and not sorted: 6 comes first and 4 second. Destination 0 is on
        // show and is not among them.
        f.build(700, {6, 4});
        QCOMPARE(f.barLabels(),
                 (QStringList{u"İletişim oto…"_s, u"Personel özl…"_s, u"Daha fazla"_s}));
        // Bar entries are named by position, so entry 1 stands for destination 4 and entry 0 for
        // destination 6. That is why the picks read 4, 6.
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"bottomBarEntry-1"_s),
                          Qt::LeftButton);
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"bottomBarEntry-0"_s),
                          Qt::LeftButton);
        QCOMPARE(f.picks, (QList<int>{4, 6}));
        // The frame only reports: the shell decides what is shown.
        QCOMPARE(f.frame->selectedIndex(), 0);
        // The two picks opened no sheet. The "Daha fazla" button pressed next does, and it adds no
        // pick of its own.
        QVERIFY(!f.frame->menuSheet());
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"bottomBarMore"_s),
                          Qt::LeftButton);
        QVERIFY(f.frame->menuSheet());
    }

    void sidebar_belowInnerWidth180_showsIconsWithTooltips_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("labels");
        // Expanded padding is 15 on each side.
        QTest::newRow("inner 179 -> icons") << 209 << false;
        // 210 less 15 on both sides leaves exactly 180, the first inner width with labels. One
        // pixel less gives 179 and the icons.
        QTest::newRow("inner 180 -> labels") << 210 << true;
        QTest::newRow("full width -> labels") << 250 << true;
    }

    void sidebar_belowInnerWidth180_showsIconsWithTooltips()
    {
        QFETCH(int, width);
        QFETCH(bool, labels);
        FakePreferences preferences;
        ThemeModeController themeMode(preferences);
        WorkspaceSidebar sidebar(themeMode, TenantDestinations::navItems());
        sidebar.resize(250, 700);
        sidebar.show();
        // The sidebar is shown at 250 first, so the narrow rows test a change of width and not
        // just the state at the first show.
        sidebar.setFixedWidth(width);
        // The sidebar still counts as expanded at 209, although its labels are gone. The labels
        // depend on the width as well as on this flag.
        QVERIFY(sidebar.isExpanded());
        QCOMPARE(sidebar.showsLabels(), labels);
        auto* tile = sidebar.findChild<NavTile*>(u"sidebarTile-6"_s);
        QCOMPARE(tile->showsLabel(), labels);
        // The tooltip stands in for the missing label and is empty while the label can be read.
        QCOMPARE(tile->toolTip(), labels ? QString() : u"İletişim & otomasyon"_s);
        QCOMPARE(sidebar.findChild<QWidget*>(u"sidebarSection-6"_s)->isVisible(), labels);
        QCOMPARE(sidebar.findChild<QWidget*>(u"sidebarUserName"_s)->isVisible(), labels);
        QCOMPARE(sidebar.findChild<QWidget*>(u"sidebarWordmark"_s)->isVisible(), labels);
        // The wordmark and the icon logo take turns, so one of the two is visible in either state.
        QCOMPARE(sidebar.findChild<QWidget*>(u"sidebarIconLogo"_s)->isVisible(), !labels);
    }

    void sidebar_collapseAndExpandButtons_flipTheWidth()
    {
        FrameFixture f;
        f.build(1280);
        WorkspaceSidebar* sidebar = f.frame->sidebar();
        QCOMPARE(sidebar->width(), WorkspaceSidebar::kExpandedWidth);
        QVERIFY(sidebar->showsLabels());
        auto* toggle = findNamed<QAbstractButton>(f.frame.get(), u"sidebarToggleButton"_s);
        QCOMPARE(toggle->accessibleName(), u"Menüyü daralt"_s);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!sidebar->isExpanded());
        QVERIFY(!sidebar->showsLabels()); // at once, before the width has shrunk
        // The width changes over time, so it is polled, while the expanded flag and the labels are
        // checked right after the click.
        QTRY_COMPARE(sidebar->width(), WorkspaceSidebar::kCollapsedWidth);
        // The button's name tells what the next press will do, so it changes with the state.
        QCOMPARE(toggle->accessibleName(), u"Menüyü genişlet"_s);
        QCOMPARE(findNamed<NavTile>(f.frame.get(), u"sidebarTile-0"_s)->toolTip(),
                 u"Genel bakış"_s);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(sidebar->isExpanded());
        QTRY_COMPARE(sidebar->width(), WorkspaceSidebar::kExpandedWidth);
        // The labels are checked after the full width is reached, since they need an inner width
        // of 180 to come back.
        QVERIFY(sidebar->showsLabels());
        QCOMPARE(toggle->accessibleName(), u"Menüyü daralt"_s);
    }

    void sidebar_tilesAndLogo_reportPicks_andMarkTheShownDestination()
    {
        FrameFixture f;
        // Starts on destination 12, so that the mark is seen to follow the given index and not
        // just to rest on the first tile.
        f.build(1280, TenantDestinations::mobileIndices(), 12);
        QVERIFY(findNamed<NavTile>(f.frame.get(), u"sidebarTile-12"_s)->isShown());
        QVERIFY(!findNamed<NavTile>(f.frame.get(), u"sidebarTile-0"_s)->isShown());
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"sidebarTile-8"_s),
                          Qt::LeftButton);
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"sidebarWordmark"_s),
                          Qt::LeftButton);
        // Tiles are named by destination index, so tile 8 reports 8. The wordmark acts as a way
        // home and reports destination 0.
        QCOMPARE(f.picks, (QList<int>{8, 0}));
        f.frame->setSelectedIndex(8);
        QVERIFY(findNamed<NavTile>(f.frame.get(), u"sidebarTile-8"_s)->isShown());
        QVERIFY(!findNamed<NavTile>(f.frame.get(), u"sidebarTile-12"_s)->isShown());
        // The bottom bar is hidden at this width but still follows the selection, so it is right
        // as soon as the frame gets narrow. Destination 8 has position 3 there.
        QCOMPARE(f.frame->bottomBar()->markedPosition(), 3);
    }

    void logout_fromSidebarAndMenuSheet_runsTheLogoutAction()
    {
        FrameFixture f;
        f.build(1280);
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"logoutButton"_s),
                          Qt::LeftButton);
        QCOMPARE(f.logouts, 1);

        // The same frame is made narrow, so both logout buttons lead to one action and the count
        // goes from 1 to 2.
        f.frame->resize(700, 720);
        MobileMenuSheet* sheet = f.frame->openMenuSheet();
        QTest::mouseClick(sheet->findChild<QAbstractButton*>(u"sheetLogoutButton"_s),
                          Qt::LeftButton);
        QCOMPARE(f.logouts, 2);
        QVERIFY(!sheet->isVisible()); // closed before the logout runs
    }

    void menuSheet_opensAt86Percent_andDragsBetween55And94()
    {
        FrameFixture f;
        f.build(700);
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"bottomBarMore"_s),
                          Qt::LeftButton);
        MobileMenuSheet* sheet = f.frame->menuSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->heightFraction(), MobileMenuSheet::kInitialFraction);
        // 720 x 0.86 is 619.2, which rounds to a panel 619 high.
        QCOMPARE(sheet->panel()->height(), qRound(720 * 0.86));
        // QRect::bottom() is the last row inside the rectangle, so a panel that reaches the lower
        // edge of a 720 high frame ends at 719.
        QCOMPARE(sheet->panel()->geometry().bottom(), 719);

        // Drag the sheet's top edge (where the grab handle is) up a long way, then down. The
        // panel moves under the pointer, so the pointer is placed in screen coordinates.
        QWidget* panel = sheet->panel();
        // Eight pixels below the top edge, in the middle: a point on the strip by which the sheet
        // is dragged.
        const QPoint grip(panel->width() / 2, 8);
        const QPoint pressed = panel->mapToGlobal(grip);
        // Offsets count from the point of the press and not from the last move, so the three drags
        // below do not add up.
        const auto dragTo = [&](int dy) {
            QTest::mouseMove(panel, panel->mapFromGlobal(pressed + QPoint(0, dy)));
        };
        QTest::mousePress(panel, Qt::LeftButton, {}, grip);
        // 300 up would be 0.86 + 300 / 720, about 1.28 of the height, so the sheet stops at its
        // upper limit. The same distance down would be about 0.44 and stops at the lower one.
        dragTo(-300);
        QCOMPARE(sheet->heightFraction(), MobileMenuSheet::kMaxFraction);
        dragTo(300);
        QCOMPARE(sheet->heightFraction(), MobileMenuSheet::kMinFraction);
        QCOMPARE(panel->height(), qRound(720 * MobileMenuSheet::kMinFraction));
        // 36 pixels are 0.05 of 720, so the result is 0.91. It is reckoned from the height at the
        // press, not from the limit just reached, so the sheet stays with the pointer after an
        // overshoot.
        dragTo(-36);
        QCOMPARE(sheet->heightFraction(), 0.86 + 36.0 / 720);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromGlobal(pressed));
        // Letting go keeps the dragged height, 720 x 0.91 = 655.2 rounded to 655, and does not
        // snap back to a preset one.
        QCOMPARE(panel->height(), qRound(720 * (0.86 + 36.0 / 720)));
    }

    void menuSheet_listsEveryDestination_andPickClosesItFirst()
    {
        FrameFixture f;
        f.build(700, TenantDestinations::mobileIndices(), 5);
        MobileMenuSheet* sheet = f.frame->openMenuSheet();
        // The sheet offers the full list, including the destinations that the bar has no room for.
        QCOMPARE(sheet->entries().size(), TenantDestinations::kCount);
        for (int index = 0; index < TenantDestinations::kCount; ++index)
            QCOMPARE(sheet->entries().at(index)->isShown(), index == 5);
        // A heading is named after the first destination of its section, so there is one for 4 and
        // none for 5.
        QCOMPARE(sheet->findChild<QLabel*>(u"sheetSection-4"_s)->text(), u"ŞİRKET OPERASYONLARI"_s);
        QVERIFY(!sheet->findChild<QLabel*>(u"sheetSection-5"_s)); // same section as 4
        QCOMPARE(sheet->findChild<QLabel*>(u"sheetUserName"_s)->text(), u"Ayşe Yılmaz"_s);
        QVERIFY(sheet->findChild<QAbstractButton*>(u"sheetThemeButton"_s));

        QPointer<MobileMenuSheet> guard(sheet);
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"sheetEntry-13"_s),
                          Qt::LeftButton);
        QCOMPARE(f.picks, QList<int>{13});
        // The raw pointer can still be used here: closing hides the sheet at once, and its
        // deletion waits for the event loop, which the next check lets run.
        QVERIFY(!sheet->isVisible());
        QTRY_VERIFY(!guard);
        QVERIFY(!f.frame->menuSheet());
    }

    void menuSheet_escape_closesWithoutAPick()
    {
        FrameFixture f;
        f.build(700);
        QPointer<MobileMenuSheet> sheet = f.frame->openMenuSheet();
        // Opening the sheet moves the focus to its first entry, but not necessarily at once.
        // Escape is then sent to whatever holds the focus, as a real key press would be.
        QTRY_VERIFY(sheet->findChild<NavTile*>(u"sheetEntry-0"_s)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet);
        // Closing by key must not count as choosing the focused entry.
        QVERIFY(f.picks.isEmpty());
    }

    void userTexts_withMarkup_showAsPlainText_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("sidebar") << 1280;
        QTest::newRow("menu sheet") << 700;
    }

    void userTexts_withMarkup_showAsPlainText()
    {
        QFETCH(int, width);
        FrameFixture f;
        // A QLabel left to detect the format itself would take this for rich text and hide the
        // tags. The name and the subtitle both contain "<b>", the text the sweep looks for.
        f.userName = u"<b>Ayşe</b> <img src=\"file:///etc/hostname\">"_s;
        f.subtitle = u"<i>Firma</i> <b>sahibi</b>"_s;
        f.build(width);
        QWidget* shown = f.frame.get();
        // Below 760 the sidebar with the user's name is hidden, and these texts are in the menu
        // sheet, so that is where the sweep starts.
        if (width < 760)
            shown = f.frame->openMenuSheet();
        const MarkupSweep sweep = sweepLabels(*shown, u"<b>"_s);
        // Two labels must show the tags literally, the name and the subtitle. Requiring the count
        // keeps the empty list below from passing because no label was found.
        QCOMPARE(sweep.showing, 2);
        QCOMPARE(sweep.readingMarkup, QStringList());
    }

    void sidebarFooterButtons_showWhole_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("expanded") << true;
        QTest::newRow("collapsed") << false;
    }

    void sidebarFooterButtons_showWhole()
    {
        QFETCH(bool, expanded);
        FrameFixture f;
        f.build(1280);
        WorkspaceSidebar* sidebar = f.frame->sidebar();
        if (!expanded) {
            sidebar->setExpanded(false);
            // The footer is measured after the sidebar has stopped shrinking, since positions
            // taken on the way would mean nothing.
            QTRY_COMPARE(sidebar->width(), WorkspaceSidebar::kCollapsedWidth);
        }
        for (const QString& name :
             {u"themeButton"_s, u"sidebarToggleButton"_s, u"logoutButton"_s}) {
            auto* button = sidebar->findChild<FrameIconButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->size(), QSize(FrameIconButton::kSize, FrameIconButton::kSize));
            QVERIFY2(button->parentWidget()->rect().contains(button->geometry()),
                     qPrintable(name + u" lies inside its row"_s));
            // Lying inside its row is not enough, because the row itself could reach beyond the
            // sidebar. The button is therefore measured again in the sidebar's coordinates.
            const QRect inSidebar(button->mapTo(sidebar, QPoint(0, 0)), button->size());
            QVERIFY2(sidebar->rect().contains(inSidebar), qPrintable(name));
            // The visible region leaves out what an ancestor clips or a sibling covers, so
            // equality with the full rectangle means that no edge is cut off.
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
        }
    }

    // A frame inside a window, as the dashboard holds it: a company choice replaces the frame
    // (hidden at once, deleted later) while its menu sheet may be open.
    void menuSheet_closesWithTheFrameThatOpenedIt_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("frame hidden") << false;
        QTest::newRow("frame destroyed") << true;
    }

    void menuSheet_closesWithTheFrameThatOpenedIt()
    {
        QFETCH(bool, destroyed);
        FakePreferences preferences;
        // Preferences and controller are declared before the window, so they are still there when
        // the window destroys the frame it holds.
        ThemeModeController themeMode(preferences);
        QWidget window;
        window.resize(700, 720);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the frame gets the full 700 of the window, which is below the 760 limit.
        layout->setContentsMargins(0, 0, 0, 0);
        int logouts = 0;
        QPointer<VelmoraAppShell> frame =
            new VelmoraAppShell(themeMode,
                                {.title = u"Gayrimenkul & Site Yönetimi"_s,
                                 .subtitle = u"Firma sahibi"_s,
                                 .userName = u"Ayşe Yılmaz"_s,
                                 .items = TenantDestinations::navItems(),
                                 .onLogout = [&logouts] { ++logouts; },
                                 .previewChoice = std::nullopt,
                                 .onSelect = [](int) {},
                                 .mobileIndices = TenantDestinations::mobileIndices(),
                                 .selectedIndex = 0},
                                new QLabel(u"Sayfa"_s), &window);
        layout->addWidget(frame);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(frame->isNarrow());
        QPointer<MobileMenuSheet> sheet = frame->openMenuSheet();
        QVERIFY(sheet->isVisible());

        if (destroyed)
            delete frame;
        else
            frame->hide();
        // The sheet must be gone from view right away. It may be deleted already or just hidden,
        // so the null check comes before the call.
        QVERIFY(!sheet || !sheet->isVisible());
        QTRY_VERIFY(!sheet);
        // Closing together with the frame is not a logout, so the sheet's logout action must not
        // have run.
        QCOMPARE(logouts, 0);
    }

    void previewSelector_faceAndMenu_followTheShownShell()
    {
        FrameFixture f;
        f.build(1280, TenantDestinations::mobileIndices(), 0, true);
        ShellPreviewSelector* face = f.frame->sidebar()->previewSelector();
        QVERIFY(face);
        // The face uses a shorter wording than the tooltip, and both name the shell on show.
        QCOMPARE(face->text(), u"Önizleme: Yönetim şirketi paneli"_s);
        QCOMPARE(face->toolTip(), u"Panel önizleme: Yönetim şirketi paneli"_s);
        QVERIFY(!face->isNarrow());

        QTest::mouseClick(face, Qt::LeftButton);
        ShellPreviewMenu* menu = face->menu();
        QVERIFY(menu);
        QStringList labels;
        for (QAbstractButton* entry : menu->entries()) {
            labels.append(entry->text());
            QCOMPARE(entry->height(), ShellPreviewMenu::kEntryHeight);
        }
        QCOMPARE(labels, (QStringList{u"Velmora sistem yönetimi"_s, u"Yönetim şirketi paneli"_s,
                                      u"Sakin paneli"_s}));
        // Face and menu panel have different parents, so both are mapped into the frame's
        // coordinates before their heights are compared.
        const QPoint faceTop = face->mapTo(f.frame.get(), QPoint(0, 0));
        QCOMPARE(menu->panel()->mapTo(f.frame.get(), QPoint(0, 0)).y(),
                 faceTop.y() - ShellPreviewMenu::kOpensAbove);

        QPointer<ShellPreviewMenu> guard(menu);
        QTest::mouseClick(menu->entries().at(2), Qt::LeftButton);
        // The third entry is the resident panel. The pick is recorded through the callback, and
        // the menu then goes away by itself.
        QCOMPARE(f.previewPicks, QList<UserShell>{UserShell::Resident});
        QTRY_VERIFY(!guard);

        // Collapsed, the face is narrower than 130 and shows only the eye.
        QTest::mouseClick(findNamed<QAbstractButton>(f.frame.get(), u"sidebarToggleButton"_s),
                          Qt::LeftButton);
        QTRY_VERIFY(f.frame->sidebar()->previewSelector()->isNarrow());
        // The menu sheet has its own selector.
        f.frame->resize(700, 720);
        // The sheet builds a selector of its own, so the choice stays within reach when the
        // sidebar is hidden.
        QVERIFY(f.frame->openMenuSheet()->findChild<ShellPreviewSelector*>());
    }

    void noSelector_withoutPreviewChoice()
    {
        FrameFixture f;
        f.build(1280);
        QVERIFY(!f.frame->sidebar()->previewSelector());
        f.frame->resize(700, 720);
        // Both places are checked, since the sidebar and the sheet make their selectors
        // separately.
        QVERIFY(!f.frame->openMenuSheet()->findChild<ShellPreviewSelector*>());
    }

    void themeButton_togglesTheMode_andShowsTheModeItSwitchesTo()
    {
        FrameFixture f;
        f.build(1280);
        auto* button = findNamed<QAbstractButton>(f.frame.get(), u"themeButton"_s);
        QCOMPARE(button->accessibleName(), u"Temayı değiştir"_s);
        QCOMPARE(button->toolTip(), u"Temayı değiştir"_s);
        // The icon shows the mode a press leads to: dark_mode while the light theme is on,
        // light_mode after the switch.
        QCOMPARE(static_cast<FrameIconButton*>(button)->shownIconName(), u"dark_mode"_s);
        const auto* title = findNamed<ElidedLabel>(f.frame.get(), u"frameTitle"_s);
        QCOMPARE(title->textFont().pixelSize(), 22);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.themeMode.mode(), ThemeMode::Dark);
        // The button changes the controller's mode. Nothing in this test listens to that, so the
        // matching theme is applied by hand.
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Dark));
        // The re-applied style sheet leaves the title's size alone.
        QCOMPARE(title->textFont().pixelSize(), 22);
        QCOMPARE(title->textFont().weight(), QFont::Black);
        QCOMPARE(static_cast<FrameIconButton*>(button)->shownIconName(), u"light_mode"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.themeMode.mode(), ThemeMode::Light);
        // The style sheet belongs to the whole application, so the light theme is restored for the
        // tests that run after this one.
        applyBrandTheme(*qApp, buildBrandTheme(ThemeMode::Light));
    }

    void interactivePieces_areKeyboardReachableButtons_namedByTheirText_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide, expanded sidebar") << 1280;
        QTest::newRow("narrow, bottom bar and menu sheet") << 700;
    }

    void interactivePieces_areKeyboardReachableButtons_namedByTheirText()
    {
        QFETCH(int, width);
        FrameFixture f;
        f.build(width, TenantDestinations::mobileIndices(), 0, true);
        if (width < 760)
            f.frame->openMenuSheet();
        QList<QAbstractButton*> buttons;
        // The search starts at the window, so it also reaches the open menu sheet if that is a
        // sibling of the frame's content.
        for (auto* button : f.frame->window()->findChildren<QAbstractButton*>()) {
            // The menu sheet's logo is a picture, not a control.
            const auto* logo = qobject_cast<BrandLogo*>(button);
            // The navigation hidden at this width is left out, because a hidden button cannot be
            // reached by keyboard.
            if (button->isVisible() && (!logo || logo->focusPolicy() != Qt::NoFocus))
                buttons.append(button);
        }
        // A lower bound on the number found, so that a search that comes back nearly empty cannot
        // pass the loop below.
        QVERIFY(buttons.size() > 10);
        for (QAbstractButton* button : std::as_const(buttons)) {
            const QString name = button->objectName();
            QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(name));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(accessible, qPrintable(name));
            QCOMPARE(accessible->role(), QAccessible::Button);
            const QString spoken = accessible->text(QAccessible::Name);
            QVERIFY2(!spoken.isEmpty(), qPrintable(name));
            // A button with text must be announced by exactly that text. One that shows just an
            // icon has no text, and for it any non-empty name will do.
            QVERIFY2(spoken == button->text() || button->text().isEmpty(), qPrintable(name));
        }
    }

    void keyboard_spaceOnAFocusedTile_picksIt()
    {
        FrameFixture f;
        f.build(1280);
        // The tile can hold the keyboard focus only in an active window, so the window is
        // activated first and the focus is polled before the key is sent.
        f.frame->activateWindow();
        auto* tile = findNamed<NavTile>(f.frame.get(), u"sidebarTile-9"_s);
        tile->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tile->hasFocus());
        QTest::keyClick(tile, Qt::Key_Space);
        QCOMPARE(f.picks, QList<int>{9});
    }

    // No invisible stop between the logo and the destinations: the list scrolls to the tile that
    // takes the focus, and has nothing of its own to show.
    void keyboard_tabGoesFromTheLogoStraightToTheFirstDestination()
    {
        FrameFixture f;
        f.build(1280);
        f.frame->activateWindow();
        // Tab moves along the window's focus chain, which needs the window to be active, so the
        // test waits for that and not only for the request.
        QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
        auto* logo = findNamed<BrandLogo>(f.frame.get(), u"sidebarWordmark"_s);
        auto* first = findNamed<NavTile>(f.frame.get(), u"sidebarTile-0"_s);
        logo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(logo->hasFocus());
        QTest::keyClick(logo, Qt::Key_Tab);
        QTRY_VERIFY(first->hasFocus());
        // Goes back the same way, since an extra stop between the two could show in one direction
        // only.
        QTest::keyClick(first, Qt::Key_Backtab);
        QTRY_VERIFY(logo->hasFocus());
    }

    // A page control hidden with the focus (a list reloaded, a view replaced) leaves the focus
    // in the page: not on the sidebar's logo or the bottom bar's first entry, where Tab would
    // have handed it with a keyboard ring.
    void hiddenPageControl_leavesTheFocusInThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("sidebar") << 1280;
        QTest::newRow("bottom bar") << 700;
    }
    void hiddenPageControl_leavesTheFocusInThePage()
    {
        QFETCH(int, width);
        FakePreferences preferences;
        ThemeModeController themeMode{preferences};
        // The body is made without a parent and handed to the frame, which is the only link
        // between the test's buttons and the frame around them.
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        auto* first = new QPushButton(u"Kaydet"_s);
        auto* last = new QPushButton(u"Tahsilat"_s);
        column->addWidget(first);
        column->addWidget(last);
        VelmoraAppShell frame(themeMode,
                              {.title = u"Gayrimenkul & Site Yönetimi"_s,
                               .subtitle = u"Firma sahibi"_s,
                               .userName = u"Ayşe Yılmaz"_s,
                               .items = TenantDestinations::navItems(),
                               .onLogout = [] {},
                               .previewChoice = std::nullopt,
                               .onSelect = [](int) {},
                               .mobileIndices = TenantDestinations::mobileIndices()},
                              body);
        frame.resize(width, 720);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // The last button is chosen because the step after it in the focus chain could lead out of
        // the page and into the frame's navigation.
        last->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(last->hasFocus());
        last->hide();
        // Read straight after hide() and without polling, so the focus must already have its new
        // place by then.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The page body itself is as good as one of its children. A failure prints the name and
        // class of the widget that took the focus instead.
        QVERIFY2(focused == body || body->isAncestorOf(focused),
                 qPrintable(focused->objectName() + u' '
                            + QString::fromLatin1(focused->metaObject()->className())));
        // Tab goes on from within the page.
        QTest::keyClick(focused, Qt::Key_Tab);
        QTRY_VERIFY(first->hasFocus());
    }
};

VELMORA_TEST(TestVelmoraAppShell)
#include "tst_velmora_app_shell.moc"
