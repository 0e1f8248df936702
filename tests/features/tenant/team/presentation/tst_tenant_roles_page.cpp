/*
 * Drives the tenant roles page against canned service answers and checks both what it shows and
 * what it sends. The fixture registers a role list and a permission catalogue, opens the page in a
 * window and offers lookups for cards, dialog and create button. Tests then click real widgets and
 * compare card ids, texts, geometry, painted colours and the requests recorded by the fake
 * service. Answers must be registered before the action that triggers the request; replacing one
 * after opening affects only later loads. Counting the GET requests on the roles route is how
 * tests tell a reload from a mere redraw.
 */
#include "await.h"
#include "features/tenant/team/presentation/permission_group_tile.h"
#include "features/tenant/team/presentation/tenant_role_card.h"
#include "features/tenant/team/presentation/tenant_role_dialog.h"
#include "features/tenant/team/presentation/tenant_roles_page.h"
#include "page_fixture.h"
#include "painted_text.h"
#include "repository_fixture.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shown_contrast.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The same id is the active tenant, the company in the page's arguments and the tenant_id of the
// sample roles. The load test expects it back in the X-Tenant-ID header, so these uses must stay
// in step.
const QString kRolesPageCompany = u"t-marmara"_s;
// Serves the list (GET) and creation (POST). Answers are keyed without the query, so the current
// list and the archive share one answer unless a test replaces it in between.
const QString kRolesRoute = u"/tenant-roles"_s;
const QString kCatalogRoute = u"/tenant-roles/permissions/catalog"_s;

// Builds one role as the service would send it. The kind picks at most one special trait: "owner"
// and "system" set their flag, "archived" fills deleted_at, and an empty kind leaves both flags
// false and deleted_at null, which is a plain custom role. The description is derived from the
// name, so "Denetçi" gets "Denetçi görevleri"; the search test relies on that.
QJsonObject rolesPageRole(const QString& id, const QString& name, const QString& kind = {},
                          const QJsonArray& permissions = {u"dues.read"_s})
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, kRolesPageCompany},
            {u"name"_s, name},
            {u"description"_s, QString(name + u" görevleri"_s)},
            {u"is_owner"_s, kind == u"owner"},
            {u"is_system"_s, kind == u"system"},
            {u"deleted_at"_s, kind == u"archived" ? QJsonValue(u"2026-09-30T09:15:00Z"_s)
                                                  : QJsonValue(QJsonValue::Null)},
            {u"permissions"_s, permissions}};
}

// One role of each current kind, in the order the cards are expected. The custom role carries
// "legacy.code", which the sample catalogue does not list, so tests can see how the page treats a
// code it has no entry for.
QJsonArray rolesPageRoles()
{
    return {rolesPageRole(u"r-owner"_s, u"Şirket sahibi"_s, u"owner"_s),
            rolesPageRole(u"r-system"_s, u"Denetçi"_s, u"system"_s),
            rolesPageRole(u"r-custom"_s, u"Muhasebe"_s, {},
                          QJsonArray{u"dues.read"_s, u"legacy.code"_s})};
}

// Each entry covers a different gap: the first has title and group, the second lacks a title, the
// third lacks a group. The order matters too, because tests address the dialog's groups by index
// and expect "select all" to follow it.
QJsonArray rolesPageCatalog()
{
    return {QJsonObject{{u"code"_s, u"dues.read"_s},
                        {u"title"_s, u"Aidatları görüntüleme"_s},
                        {u"group"_s, u"Aidat"_s}},
            QJsonObject{{u"code"_s, u"requests.manage"_s}, {u"group"_s, u"Talepler"_s}},
            QJsonObject{{u"code"_s, u"company_operations.manage"_s},
                        {u"title"_s, u"Personel"_s},
                        {u"description"_s, u"Personel kartları"_s}}};
}

// Tests read the cards straight after constructing this fixture, so a new test needs no wait of
// its own for the first load.
struct RolesPageFixture : PageFixture<TenantRolesPage> {
    explicit RolesPageFixture(bool canManage = true, QJsonArray roles = rolesPageRoles(),
                              int width = 1100)
    {
        // The tenant and both answers must be in place before open(), because opening the page
        // already sends the two GET requests.
        repo.activeTenant().set(kRolesPageCompany);
        repo.answer("GET", kRolesRoute, roles);
        repo.answer("GET", kCatalogRoute, rolesPageCatalog());
        window.resize(width, 800);
        open({{&repo.client(), kRolesPageCompany}, canManage});
    }

    // Finds a card by its object name, "role_card_" followed by the role id. The result is null
    // when the page holds no such card, and most callers dereference it directly, so the id must
    // be one the test has listed.
    TenantRoleCard* card(const QString& id) const
    {
        return page->findChild<TenantRoleCard*>(u"role_card_"_s + id);
    }
    // Keeps the order of the page's cards, so comparisons against it check the sorting as well as
    // the selection.
    QStringList shownIds() const
    {
        QStringList ids;
        for (TenantRoleCard* card : page->cards())
            ids.append(card->role().id);
        return ids;
    }
    // Searches the whole window rather than the page, since the dialog is looked for outside the
    // page's own widgets. Null means no dialog is open, and tests use that to see it close.
    TenantRoleForm* form() const { return window.findChild<TenantRoleForm*>(); }
    AppButton* createButton() const { return page->frame()->header()->actionButton(); }
    // Opens the dialog of a listed role and waits for it.
    TenantRoleForm* openEditor(const QString& id)
    {
        // A card without an edit button makes the helper return null, which callers check with
        // QVERIFY. Any answer for the role's detail request has to be registered before this
        // click.
        auto* edit = card(id)->findChild<TextButton*>(u"editRole"_s);
        if (!edit)
            return nullptr;
        edit->click();
        waitUntil([this] { return form() != nullptr; }, "the role dialog did not open");
        return form();
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in "_data" fills the rows for the slot of
// the same name, which then runs once per row, so the two names must change together. As the
// Q_OBJECT class is declared in a source file, the .moc include at the end is needed for it to
// link.
class TestTenantRolesPage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. A test that switches the theme therefore has to put this one
    // back itself.
    void initTestCase() { applyThemeForTest(); }

    void load_asksForCurrentRolesByHeader_andShowsACardEach()
    {
        RolesPageFixture f;
        const auto lists = f.repo.service().requestsTo("GET", kRolesRoute);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().query, (QueryPairs{{u"trash"_s, u"false"_s}}));
        QCOMPARE(lists.first().header("X-Tenant-ID"), QByteArray("t-marmara"));
        QCOMPARE(f.repo.service().requestsTo("GET", kCatalogRoute).size(), 1);
        QCOMPARE(f.shownIds(), (QStringList{u"r-owner"_s, u"r-system"_s, u"r-custom"_s}));
        // The owner's role lists one permission in the sample data, yet the card must not say "1":
        // ownership replaces the count with a sentence.
        QCOMPARE(f.card(u"r-owner"_s)->findChild<QLabel*>(u"rolePermissionCount"_s)->text(),
                 u"Tüm sistem yetkilerine sahiptir"_s);
        // Both codes count, "dues.read" and the uncatalogued "legacy.code", so the number comes
        // from the role's own list and not from matches in the catalogue.
        QCOMPARE(f.card(u"r-custom"_s)->findChild<QLabel*>(u"rolePermissionCount"_s)->text(),
                 u"2 atanmış yetki"_s);
        QCOMPARE(f.card(u"r-system"_s)->findChild<StatusChip*>(u"roleBadge"_s)->label(),
                 u"Sistem"_s);
    }

    void cardActions_data()
    {
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("actions");
        // The comparison is sensitive to order, so edit has to come before archive among the
        // card's child buttons.
        const QStringList changeable{u"editRole"_s, u"archiveRole"_s};
        QTest::newRow("managed custom role") << true << QString() << changeable;
        QTest::newRow("managed owner's role") << true << u"owner"_s << QStringList();
        QTest::newRow("managed system role") << true << u"system"_s << QStringList();
        QTest::newRow("managed archived role")
            << true << u"archived"_s << QStringList{u"restoreRole"_s};
        QTest::newRow("read-only custom role") << false << QString() << QStringList();
        QTest::newRow("read-only archived role") << false << u"archived"_s << QStringList();
    }
    void cardActions()
    {
        QFETCH(bool, canManage);
        QFETCH(QString, kind);
        QFETCH(QStringList, actions);
        RolesPageFixture f(canManage, {rolesPageRole(u"r-1"_s, u"Rol"_s, kind)});
        QStringList shown;
        // Collects the text buttons without filtering by name, so an unexpected extra action fails
        // the test just as a missing one does.
        for (auto* button : f.card(u"r-1"_s)->findChildren<TextButton*>())
            shown.append(button->objectName());
        QCOMPARE(shown, actions);
    }

    // A card's footer line sits where its neighbour's does, whether it holds icon buttons or not.
    void cardFooters_withAndWithoutButtons_lineUp()
    {
        // The custom role has edit and archive buttons and the system role has none, which gives
        // one footer of each sort to compare.
        RolesPageFixture f(true, {rolesPageRole(u"r-custom"_s, u"Muhasebe"_s, {}),
                                  rolesPageRole(u"r-system"_s, u"Denetçi"_s, u"system"_s)});
        QTRY_COMPARE(f.shownIds().size(), 2);
        QTRY_VERIFY(f.card(u"r-custom"_s)->isVisible());
        QVERIFY(f.card(u"r-custom"_s)->findChild<TextButton*>(u"editRole"_s));
        QVERIFY(!f.card(u"r-system"_s)->findChild<TextButton*>());
        // Positions are mapped into the card's own coordinates, so the result does not depend on
        // which row or column the card landed in.
        const auto footerLine = [&](const QString& id) {
            TenantRoleCard* card = f.card(id);
            const auto* count = card->findChild<QLabel*>(u"rolePermissionCount"_s);
            return QRect(count->mapTo(card, QPoint()), count->size());
        };
        QCOMPARE(footerLine(u"r-custom"_s).center().y(), footerLine(u"r-system"_s).center().y());
        QCOMPARE(f.card(u"r-custom"_s)->height(), f.card(u"r-system"_s)->height());
    }

    void createButton_onlyWithRightsOutsideTheArchive_data()
    {
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<bool>("offered");
        QTest::newRow("managed, current") << true << false << true;
        QTest::newRow("managed, archive") << true << true << false;
        QTest::newRow("read-only, current") << false << false << false;
    }
    void createButton_onlyWithRightsOutsideTheArchive()
    {
        QFETCH(bool, canManage);
        QFETCH(bool, archive);
        QFETCH(bool, offered);
        RolesPageFixture f(canManage);
        if (archive) {
            // Switching to the archive starts another load, so the button is judged only after
            // that load has settled.
            f.page->findChild<ChoicePill*>(u"roles_trash_filter"_s)->click();
            QVERIFY(f.loadSettled());
        }
        // isVisibleTo() asks whether the button would show if the page did, so a hidden window
        // cannot distort the result.
        QCOMPARE(f.createButton()->isVisibleTo(f.page), offered);
    }

    void archiveChip_readOnlyToo_listsArchivedRoles()
    {
        RolesPageFixture f(false);
        // Replaced after the fixture has loaded the default list, so only the reload caused by the
        // chip receives the archived role.
        f.repo.answer("GET", kRolesRoute,
                      QJsonArray{rolesPageRole(u"r-old"_s, u"Güvenlik Şefi"_s, u"archived"_s)});
        auto* chip = f.page->findChild<ChoicePill*>(u"roles_trash_filter"_s);
        chip->click();
        QVERIFY(f.loadSettled());
        // The chip's reload has to be the last request sent, and it asks for trash=true where the
        // first load asked for trash=false.
        QCOMPARE(f.repo.service().last().query, (QueryPairs{{u"trash"_s, u"true"_s}}));
        QCOMPARE(f.page->frame()->header()->title(), u"Arşivdeki Roller"_s);
        // Once checked, the chip names where the next click leads, back to the active roles, while
        // the page title names the list now shown.
        QCOMPARE(chip->text(), u"Aktif Rolleri Gör"_s);
        QVERIFY(chip->isChecked());
        QCOMPARE(f.shownIds(), QStringList{u"r-old"_s});
        QCOMPARE(f.card(u"r-old"_s)->findChild<StatusChip*>(u"roleBadge"_s)->label(),
                 u"Arşivlendi"_s);
    }

    void search_filtersAtOnce_andNothingFoundShowsTheEmptyText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("name") << u"muha"_s << QStringList{u"r-custom"_s};
        QTest::newRow("description, any case") << u"DENETÇI GÖREV"_s << QStringList{u"r-system"_s};
        QTest::newRow("nothing") << u"xyz"_s << QStringList();
    }
    void search_filtersAtOnce_andNothingFoundShowsTheEmptyText()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, ids);
        RolesPageFixture f;
        // Typed as a user types: every change filters.
        QTest::keyClicks(
            f.page->findChild<AppTextField*>(u"roleSearchField"_s)->findChild<QLineEdit*>(),
            search);
        QCOMPARE(f.shownIds(), ids);
        auto* empty = f.page->frame()->emptyState();
        QCOMPARE(empty->isVisibleTo(f.page), ids.isEmpty());
        // Checked for the rows with matches as well, since the title is set even while the empty
        // state is hidden.
        QCOMPARE(empty->title(), u"Henüz tanımlanmış özel bir rol yok."_s);
        // One load only: the search never asks the service.
        QCOMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 1);
    }

    // The columns follow the page's own width, whatever the window around it.
    void twoColumns_fromThePagesOwnWidth_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("columns");
        // The rows fix the switch only as lying above 700 and at most at 800 pixels. The last row
        // repeats the 700 pixel page in a 1400 pixel window, so a layout that measured the window
        // would show two columns and fail.
        QTest::newRow("wide page") << 800 << 800 << 2;
        QTest::newRow("narrow page") << 700 << 700 << 1;
        QTest::newRow("narrow page in a wide window") << 1400 << 700 << 1;
    }
    void twoColumns_fromThePagesOwnWidth()
    {
        QFETCH(int, window);
        QFETCH(int, page);
        QFETCH(int, columns);
        RolesPageFixture f(true, rolesPageRoles(), window);
        // Resizes the page alone, after the window has been sized, so that the two widths can
        // differ.
        f.page->resize(page, f.page->height());
        QTRY_COMPARE(f.page->columnCount(), columns);
        // The card height is the same constant with one column or two.
        QCOMPARE(f.card(u"r-owner"_s)->height(), TenantRoleCard::kHeight);
    }

    void roleName_takesTheCardsWidth_cutOnlyWhenItDoesNotFit_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("whole");
        QTest::newRow("wide window: the whole name") << 1600 << true;
        QTest::newRow("narrow window: cut with an ellipsis") << 500 << false;
    }
    void roleName_takesTheCardsWidth_cutOnlyWhenItDoesNotFit()
    {
        QFETCH(int, window);
        QFETCH(bool, whole);
        const QString name = u"Site Müdürü ve Güvenlik Operasyonları Bölge Sorumlusu"_s;
        RolesPageFixture f(true, {rolesPageRole(u"r-long"_s, name)}, window);
        auto* label = f.card(u"r-long"_s)->findChild<ElidedLabel*>(u"roleName"_s);
        QVERIFY(label);
        // text() stays whole however little room there is; only shownText() is shortened. The
        // tooltip carries the full name so that a cut one can still be read.
        QCOMPARE(label->text(), name);
        QCOMPARE(label->toolTip(), name);
        if (whole) {
            QTRY_COMPARE(label->shownText(), name);
        } else {
            // Waits for the layout to settle, then accepts any cut that ends in an ellipsis and
            // still begins with "Site Müdürü". The exact cut is left open because it depends on
            // the font.
            QTRY_VERIFY2(label->shownText().endsWith(u"…"_s), qPrintable(label->shownText()));
            QVERIFY(label->shownText().startsWith(u"Site Müdürü"_s));
        }
    }

    void failedLoad_showsItsTextAndRetry_keepingNoStaleCards()
    {
        RepositoryFixture repo;
        PageContextFixture pages;
        // Declared last, so it is destroyed first, together with the page it owns, while the
        // repository and page context they use still exist.
        QWidget window;
        repo.activeTenant().set(kRolesPageCompany);
        repo.answer("GET", kRolesRoute, rolesPageRoles());
        // The catalogue has to fail on the very first load, and the shared fixture answers it
        // successfully before opening, so this test assembles its own window. The role list
        // succeeds here: one failure of the two is enough to put the whole page in its error
        // state.
        repo.answer("GET", kCatalogRoute, QJsonObject{{u"detail"_s, u"Bakımda."_s}}, 503);
        window.resize(1000, 700);
        auto* page = new TenantRolesPage({{&repo.client(), kRolesPageCompany}, true},
                                         pages.context(repo.client(), &window), &window);
        // The page fills its window, as in the workspace: the cards come in sight.
        (new QVBoxLayout(&window))->addWidget(page);
        window.show();
        QTRY_VERIFY(page->frame()->errorText()->message().has_value());
        QVERIFY(page->frame()->errorText()->message()->startsWith(
            u"Roller yüklenirken hata oluştu: "_s));
        // The roles did arrive, yet no card may be built from a load that failed in part.
        QVERIFY(page->cards().isEmpty());
        auto* retry = page->findChild<AppButton*>(u"retryRoles"_s);
        QVERIFY(retry->isVisibleTo(page));
        // Only the catalogue answer changes, so the three cards after the retry show that the load
        // as a whole was tried again.
        repo.answer("GET", kCatalogRoute, rolesPageCatalog());
        retry->click();
        QTRY_COMPARE(page->cards().size(), 3);
        QVERIFY(!page->frame()->errorText()->message());
    }

    // A reload that fails makes the body the error and "Yeniden Dene": the cards of the list
    // before it do not stay under the error to be acted on; creating stays offered.
    void failedReload_showsOnlyTheErrorAndRetry()
    {
        RolesPageFixture f;
        QVERIFY(f.card(u"r-owner"_s)->isVisible());
        // The reload after an archive fails.
        f.repo.answer("DELETE", u"/tenant-roles/{id}"_s, QJsonValue());
        // Set after the first load, so the page already shows cards when the error arrives.
        f.repo.answer("GET", kRolesRoute, QJsonObject{{u"detail"_s, u"Bakımda."_s}}, 503);
        f.card(u"r-custom"_s)->findChild<TextButton*>(u"archiveRole"_s)->click();
        QAbstractButton* confirm = nullptr;
        QTRY_VERIFY((confirm = f.window.findChild<QAbstractButton*>(u"confirmRoleArchive"_s)));
        confirm->click();
        QTRY_VERIFY(f.page->frame()->errorText()->message().has_value());
        // The error is checked again once everything has settled, so a message that appears
        // briefly and is then cleared does not pass.
        QVERIFY(f.loadSettled());
        QVERIFY(f.page->frame()->errorText()->message().has_value());
        QVERIFY(!f.page->frame()->content()->isVisible());
        // After a failed reload the card objects may still exist; what counts is that none of them
        // is visible.
        for (TenantRoleCard* card : f.page->cards())
            QVERIFY(!card->isVisible());
        auto* retry = f.page->findChild<AppButton*>(u"retryRoles"_s);
        QVERIFY(retry->isVisible());
        QVERIFY(f.createButton()->isEnabled());

        f.repo.answer("GET", kRolesRoute, rolesPageRoles());
        retry->click();
        QVERIFY(f.loadSettled());
        // The card may be missing while the list is rebuilt, so the null check has to come before
        // the visibility check on each try.
        QTRY_VERIFY(f.card(u"r-owner"_s) && f.card(u"r-owner"_s)->isVisible());
    }

    // The heading is the administrator-panel icon and the title; the page offers no refresh of
    // its own ("Yeniden Dene" tries a failed load again).
    void heading_hasItsIcon_andNoRefresh()
    {
        RolesPageFixture f;
        TenantPageHeader* header = f.page->frame()->header();
        auto* icon = header->findChild<MaterialIconView*>(u"tenantPageHeaderIcon"_s);
        QVERIFY(icon);
        QCOMPARE(icon->name(), u"admin_panel_settings"_s);
        QVERIFY(icon->isVisible());
        auto* title = header->findChild<QLabel*>(u"tenantPageHeaderTitle"_s);
        // geometry() is relative to the parent widget, so these two comparisons hold only while
        // icon and title share one parent.
        QVERIFY(icon->geometry().right() < title->geometry().left());
        QVERIFY(qAbs(icon->geometry().center().y() - title->geometry().center().y()) <= 2);
        QVERIFY(!header->refreshButton());
        QVERIFY(!header->findChild<QWidget*>(u"tenantPageHeaderRefresh"_s));
    }

    // After a failed load the body is the red error text centred over "Yeniden Dene", both in
    // the middle of the page's room below the search, as the page lays them out.
    void failedLoad_errorCentredOverItsRetry_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1600 px") << 1600;
        QTest::newRow("700 px") << 700;
    }
    void failedLoad_errorCentredOverItsRetry()
    {
        QFETCH(int, width);
        RolesPageFixture f(true, rolesPageRoles(), width);
        // The fixture's first load has succeeded by now; the archive chip then triggers the load
        // that fails.
        f.repo.answer("GET", kRolesRoute, QJsonObject{{u"detail"_s, u"Bakımda."_s}}, 503);
        f.page->findChild<ChoicePill*>(u"roles_trash_filter"_s)->click();
        QVERIFY(f.loadSettled());
        TenantErrorText* error = f.page->frame()->errorText();
        QVERIFY(error->isVisible());
        auto* text = error->findChild<QLabel*>(u"tenantErrorMessage"_s);
        auto* retry = f.page->findChild<AppButton*>(u"retryRoles"_s);
        auto* search = f.page->findChild<QWidget*>(u"roleFilters"_s);
        QVERIFY(text && retry && search);
        QTRY_VERIFY(retry->isVisible());
        // The error colour's hue, at 4.5:1 on what lies behind it.
        const testing::ShownContrast seen = testing::shownContrast(text);
        QVERIFY(testing::keepsHueAndReads(seen.ink, brandTheme(f.page).error, seen.ground));
        // Maps the widgets into page coordinates, because search row, message and button may sit
        // under different parents.
        const auto inPage = [&](const QWidget* widget) {
            return QRect(widget->mapTo(f.page, QPoint()), widget->size());
        };
        // In the middle of the room between the search and the page's bottom, once laid out.
        const auto above = [&] { return inPage(text).top() - inPage(search).bottom(); };
        const auto below = [&] { return f.page->height() - inPage(retry).bottom(); };
        QTRY_VERIFY2(qAbs(above() - below()) <= 40,
                     qPrintable(u"%1 above, %2 below"_s.arg(above()).arg(below())));
        const QRect column = inPage(search);
        const QRect message = inPage(text);
        const QRect button = inPage(retry);
        QVERIFY2(qAbs(message.center().x() - column.center().x()) <= 14,
                 qPrintable(u"message at %1, column at %2"_s.arg(message.center().x())
                                .arg(column.center().x())));
        QVERIFY(qAbs(button.center().x() - column.center().x()) <= 1);
        QVERIFY(message.bottom() < button.top());
    }

    // A role's archive is orange and its restore green, drawn readable on the card in both themes.
    void cardActions_archiveOrange_restoreGreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("hueFrom");
        QTest::addColumn<int>("hueTo");
        QTest::addColumn<int>("mode");
        // Two themes with two actions give four rows. The bounds are hues in degrees, 15 to 40 for
        // orange and 90 to 160 for green, so the exact shade may differ between themes.
        for (const auto& [theme, mode] :
             {std::pair{"light", ThemeMode::Light}, std::pair{"dark", ThemeMode::Dark}}) {
            QTest::addRow("archive, orange, %s", theme)
                << QString() << u"archiveRole"_s << 15 << 40 << int(mode);
            QTest::addRow("restore, green, %s", theme)
                << u"archived"_s << u"restoreRole"_s << 90 << 160 << int(mode);
        }
    }
    void cardActions_archiveOrange_restoreGreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(int, hueFrom);
        QFETCH(int, hueTo);
        QFETCH(int, mode);
        // The theme is set before the fixture is built, so the page is created under it.
        applyThemeForTest(ThemeMode(mode));
        // A failing check returns from the test early, and the guard still restores the default
        // theme for the tests that follow.
        const auto restoreTheme = qScopeGuard([] { applyThemeForTest(); });
        RolesPageFixture f(true, {rolesPageRole(u"r-1"_s, u"Rol"_s, kind)});
        auto* button = f.card(u"r-1"_s)->findChild<TextButton*>(action);
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        const QImage picture = f.window.grab().toImage();
        // The grabbed picture is in device pixels while widget positions are logical. At a ratio
        // of 2, a button at (100, 50) starts at (200, 100) in the picture.
        const qreal ratio = f.window.devicePixelRatioF();
        const QRect box(button->mapTo(&f.window, QPoint()) * ratio, button->size() * ratio);
        // The measured area is drawn in by two pixels on each side, which keeps the button's outer
        // edge and its surroundings out of the reading.
        const PaintedText seen =
            measurePaintedText(picture, box.topLeft() + QPoint(1, 1), box.adjusted(2, 2, -2, -2));
        // Qt reports a hue of -1 for a colour without one, so grey text fails both ranges.
        const int hue = seen.text.hslHue();
        QVERIFY2(hue >= hueFrom && hue <= hueTo,
                 qPrintable(u"%1 has the hue %2"_s.arg(seen.text.name()).arg(hue)));
        QVERIFY2(seen.contrast >= kReadableContrast,
                 qPrintable(u"%1 on %2 is %3:1"_s.arg(seen.text.name(), seen.fill.name())
                                .arg(seen.contrast, 0, 'f', 2)));
    }

    void newRole_blankName_saysSo_andSendsNothing()
    {
        RolesPageFixture f;
        f.createButton()->click();
        QTRY_VERIFY(f.form());
        // Three spaces, not an empty string: the name has to be judged after trimming.
        f.form()->findChild<AppTextField*>(u"role_name_field"_s)->setText(u"   "_s);
        f.window.findChild<QAbstractButton*>(u"save_role_button"_s)->click();
        // Read directly after the click with no wait, so the check must happen in the dialog
        // before anything is sent.
        QCOMPARE(f.form()->findChild<AppTextField*>(u"role_name_field"_s)->errorText(),
                 std::optional(u"Lütfen bir rol adı girin"_s));
        // Gives a request sent by mistake the time to be recorded; without it the empty list below
        // could pass too early.
        QVERIFY(f.repo.settle());
        QVERIFY(f.repo.service().requestsTo("POST", kRolesRoute).isEmpty());
        QVERIFY(f.form());
    }

    void newRole_sendsTrimmedTextsAndCodesInTheOrderChosen_thenReloads()
    {
        RolesPageFixture f;
        // Needed before saving, since the dialog closes only when the creation succeeds.
        f.repo.answer("POST", kRolesRoute, rolesPageRole(u"r-new"_s, u"Site Müdürü"_s));
        f.createButton()->click();
        QTRY_VERIFY(f.form());
        TenantRoleForm* form = f.form();
        form->findChild<AppTextField*>(u"role_name_field"_s)->setText(u" Site Müdürü "_s);
        const auto groups = form->groups();
        QCOMPARE(groups.size(), 3);
        QVERIFY(!groups[0]->isExpanded());
        // The second group is ticked before the first on purpose: the codes must be sent in the
        // order chosen, "requests.manage" then "dues.read", which is the reverse of the
        // catalogue's order.
        groups[1]->findChild<CheckRow*>(u"permission-requests.manage"_s)->box()->click();
        groups[0]->findChild<CheckRow*>(u"permission-dues.read"_s)->box()->click();
        // Chosen over available within this group alone. "Aidat" holds one permission, so the tick
        // in the other group does not count here.
        QCOMPARE(groups[0]->subtitle(), u"1 / 1 yetki seçili"_s);
        f.window.findChild<QAbstractButton*>(u"save_role_button"_s)->click();
        QTRY_VERIFY(!f.form());
        const auto posts = f.repo.service().requestsTo("POST", kRolesRoute);
        QCOMPARE(posts.size(), 1);
        // Parsing the body makes the order of keys irrelevant, while the permissions array is
        // still compared in order. The untouched description is sent as an empty string instead of
        // being left out.
        QCOMPARE(
            QJsonDocument::fromJson(posts.first().body).object(),
            (QJsonObject{{u"name"_s, u"Site Müdürü"_s},
                         {u"description"_s, u""_s},
                         {u"permissions"_s, QJsonArray{u"requests.manage"_s, u"dues.read"_s}}}));
        // One request from opening the page and one from the reload after saving.
        QTRY_COMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 2);
    }

    void catalogueGroups_noGroupIsGenel_noTitleShowsTheCode()
    {
        RolesPageFixture f;
        f.createButton()->click();
        QTRY_VERIFY(f.form());
        QStringList names;
        for (PermissionGroupTile* tile : f.form()->groups())
            names.append(tile->group().name);
        // Groups follow the catalogue's order, and the entry that names no group falls under
        // "Genel".
        QCOMPARE(names, (QStringList{u"Aidat"_s, u"Talepler"_s, u"Genel"_s}));
        QCOMPARE(f.form()->findChild<CheckRow*>(u"permission-requests.manage"_s)->label(),
                 u"requests.manage"_s);
        QCOMPARE(f.form()->findChild<CheckRow*>(u"permission-dues.read"_s)->label(),
                 u"Aidatları görüntüleme"_s);
    }

    void removeAll_withAForeignCode_emptiesTheSelection()
    {
        RolesPageFixture f;
        // The detail differs from the listed role: four codes instead of two. The dialog has to
        // start from the detail, or the toggle below would not read "remove all" at first.
        f.repo.answer(
            "GET", u"/tenant-roles/{id}"_s,
            rolesPageRole(u"r-custom"_s, u"Muhasebe"_s, {},
                          QJsonArray{u"legacy.code"_s, u"dues.read"_s, u"requests.manage"_s,
                                     u"company_operations.manage"_s}));
        TenantRoleForm* form = f.openEditor(u"r-custom"_s);
        QVERIFY(form);
        TextButton* toggle = form->selectAllButton();
        // All three catalogue codes are selected, and the extra "legacy.code" does not keep the
        // toggle from counting that as complete.
        QCOMPARE(toggle->text(), u"Tümünü Kaldır"_s);
        toggle->click();
        // Clearing must also drop "legacy.code", although it has no row of its own to untick.
        QCOMPARE(form->selection(), QStringList());
        QVERIFY(!form->findChild<CheckRow*>(u"permission-dues.read"_s)->box()->isChecked());
        QCOMPARE(toggle->text(), u"Tümünü Seç"_s);
        toggle->click();
        // Selecting all takes the catalogue's codes in catalogue order, so "legacy.code" does not
        // come back once removed.
        QCOMPARE(form->selection(), (QStringList{u"dues.read"_s, u"requests.manage"_s,
                                                 u"company_operations.manage"_s}));
        // One short of the catalogue: select all.
        form->findChild<CheckRow*>(u"permission-dues.read"_s)->box()->click();
        QCOMPARE(toggle->text(), u"Tümünü Seç"_s);
    }

    void failedDetail_opensWithTheListedCodes()
    {
        RolesPageFixture f;
        // When the detail cannot be fetched, the dialog still opens and falls back on the role as
        // listed, with "legacy.code" and the order of codes intact.
        f.repo.answer("GET", u"/tenant-roles/{id}"_s, QJsonObject{{u"detail"_s, u"Yok."_s}}, 404);
        TenantRoleForm* form = f.openEditor(u"r-custom"_s);
        QVERIFY(form);
        QCOMPARE(form->selection(), (QStringList{u"dues.read"_s, u"legacy.code"_s}));
        QCOMPARE(form->findChild<AppTextField*>(u"role_name_field"_s)->text(), u"Muhasebe"_s);
    }

    void failedSave_explainsInTheDialog_andKeepsIt()
    {
        RolesPageFixture f;
        f.repo.answer("GET", u"/tenant-roles/{id}"_s, rolesPageRole(u"r-custom"_s, u"Muhasebe"_s));
        // The conflict's detail text is what the dialog has to show after its own "Kayıt
        // başarısız: " prefix.
        f.repo.answer("PUT", u"/tenant-roles/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Bu rol değiştirilemez."_s}}, 409);
        TenantRoleForm* form = f.openEditor(u"r-custom"_s);
        QVERIFY(form);
        form->findChild<AppTextField*>(u"role_name_field"_s)->setText(u"Muhasebe 2"_s);
        f.window.findChild<QAbstractButton*>(u"save_role_button"_s)->click();
        QTRY_COMPARE(form->findChild<TenantErrorText*>()->message(),
                     std::optional(u"Kayıt başarısız: Bu rol değiştirilemez."_s));
        // The dialog stays open with the typed name, so the user can correct it and save again.
        // The list is not reloaded, because nothing was changed.
        QVERIFY(f.form());
        QCOMPARE(form->findChild<AppTextField*>(u"role_name_field"_s)->text(), u"Muhasebe 2"_s);
        QCOMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 1);
    }

    void archive_asksFirst_thenSaysSoAndReloads()
    {
        RolesPageFixture f;
        // The answer is registered for the route pattern, while the recorded request is looked up
        // below by its real path with the role id filled in.
        f.repo.answer("DELETE", u"/tenant-roles/{id}"_s, QJsonValue());
        f.card(u"r-custom"_s)->findChild<TextButton*>(u"archiveRole"_s)->click();
        QAbstractButton* confirm = nullptr;
        QTRY_VERIFY((confirm = f.window.findChild<QAbstractButton*>(u"confirmRoleArchive"_s)));
        QCOMPARE(f.window.findChild<QLabel*>(u"roleArchiveText"_s)->text(),
                 u"Muhasebe rolü arşive kaldırılacaktır. Bu role bağlı kullanıcılar yetkisiz "
                 u"kalabilir. Devam etmek istiyor musunuz?"_s);
        // Opening the confirmation must not send anything; the DELETE waits for the confirm
        // button.
        QVERIFY(f.repo.service().requestsTo("DELETE", u"/tenant-roles/r-custom"_s).isEmpty());
        confirm->click();
        QTRY_COMPARE(f.snacks.last(), u"Muhasebe rolü arşivlendi."_s);
        QTRY_COMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 2);
    }

    void failedRestore_saysSoWithoutReloading()
    {
        // The page opened on the current list still draws an archived card here, because the card
        // goes by the role's deleted_at and not by the filter in use. That spares the test a
        // switch to the archive.
        RolesPageFixture f(true, {rolesPageRole(u"r-old"_s, u"Eski"_s, u"archived"_s)});
        f.repo.answer("POST", u"/tenant-roles/{id}/restore"_s,
                      QJsonObject{{u"detail"_s, u"Bu rol değiştirilemez."_s}}, 409);
        f.card(u"r-old"_s)->findChild<TextButton*>(u"restoreRole"_s)->click();
        QTRY_COMPARE(f.snacks.last(), u"Geri yükleme hatası: Bu rol değiştirilemez."_s);
        // A failed restore leaves the list as it was, so the first load remains the only one.
        QCOMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 1);
    }

    void otherRights_redrawTheCards_withoutAnotherLoad()
    {
        RolesPageFixture f(true);
        QVERIFY(f.card(u"r-custom"_s)->findChild<TextButton*>(u"editRole"_s));
        // Client and company stay the same and only the right to manage changes. The buttons are
        // checked without waiting, so the cards must be redrawn within this call.
        f.page->setArguments({{&f.repo.client(), kRolesPageCompany}, false});
        QVERIFY(!f.card(u"r-custom"_s)->findChild<TextButton*>(u"editRole"_s));
        QVERIFY(!f.createButton()->isVisibleTo(f.page));
        QCOMPARE(f.repo.service().requestsTo("GET", kRolesRoute).size(), 1);
    }
};

VELMORA_TEST(TestTenantRolesPage)
#include "tst_tenant_roles_page.moc"
