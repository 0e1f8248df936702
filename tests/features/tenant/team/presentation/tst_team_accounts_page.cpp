/*
 * Opens the team accounts page in a real window over a service with scripted answers, works it
 * through its buttons, menus and dialogs, and checks the requests sent, the texts shown and when
 * the lists are read again. The JSON builders describe members, roles and employees;
 * TeamPageFixture registers them as answers before it opens the page, because opening it starts
 * the first load. A test that needs another answer registers it before the click that asks for it.
 * The service records the requests, so one members request means the opening load and two mean
 * that an action caused a reload.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "await.h"
#include "features/tenant/team/presentation/team_account_dialog.h"
#include "features/tenant/team/presentation/team_accounts_page.h"
#include "features/tenant/team/presentation/team_member_card.h"
#include "features/tenant/team/presentation/team_role_change_dialog.h"
#include "features/tenant/team/presentation/temporary_password_dialog.h"
#include "page_fixture.h"
#include "painted_text.h"
#include "repository_fixture.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/modal_barrier.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "test_values.h"
#include "themed_application.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The node under `iface` a screen reader reads as `name`, as it walks the tree.
QAccessibleInterface* accessibleNamed(QAccessibleInterface* iface, const QString& name)
{
    // Both the root query and child() can give null, so the check here covers every level of the
    // walk.
    if (!iface)
        return nullptr;
    // Depth first, with a node tested before its children: if a parent and a child share the name,
    // the parent is returned.
    if (iface->text(QAccessible::Name) == name)
        return iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* found = accessibleNamed(iface->child(i), name))
            return found;
    }
    return nullptr;
}

// How a person tells a menu entry's text colour apart.
QString colourFamily(const QColor& color)
{
    // Works on hue instead of exact values, so a shade may differ between themes and still count
    // as the same colour.
    const QColor hsv = color.toHsv();
    // Has to come before the hue tests. Qt reports hue -1 for greys, which would satisfy "hue <=
    // 12" and read as red.
    if (hsv.hsvSaturationF() < 0.25)
        return u"plain"_s;
    const int hue = hsv.hsvHue();
    // Red lies on both sides of the wrap at 360, so 350 and 5 both belong here.
    if (hue >= 345 || hue <= 12)
        return u"red"_s;
    // The ranges leave gaps. A hue of 15, between red and orange, ends up as "other", so a
    // doubtful colour fails its row instead of passing as its neighbour.
    if (hue >= 18 && hue <= 45)
        return u"orange"_s;
    if (hue >= 90 && hue <= 160)
        return u"green"_s;
    return u"other"_s;
}

// The text colour of the entry `area` of a menu grab: the pixel that stands out most from the
// entry's ground (a stroke of a letter), and that ground.
std::pair<QColor, QColor> entryInkAndGround(const QImage& grab, const QRect& area)
{
    // The ground is sampled four pixels in from the entry's left edge at half its height, a spot
    // that has to be clear of text and icon for the measurement to hold.
    const testing::PaintedText seen =
        testing::measurePaintedText(grab, QPoint(area.left() + 4, area.center().y()), area);
    return {seen.text, seen.fill};
}

const QString kTeamPageCompany = u"t-marmara"_s;
const QString kMembersRoute = u"/tenant-team/members"_s;
const QString kTeamRolesRoute = u"/tenant-roles"_s;
const QString kEmployeesRoute = u"/company-operations/employees"_s;

// The kind picks one deviation from an ordinary active account: "owner", "suspended", "new" or
// "archived". An empty kind gives the ordinary one. An archived member stays is_active, since only
// deleted_at marks it.
QJsonObject teamPageMember(const QString& id, const QString& name, const QString& kind = {},
                           const QJsonValue& employeeId = QJsonValue::Null)
{
    // The employee code is PER-2 for any linked employee, whatever the id, and the employee's name
    // repeats the member's. Without a link all three employee fields are null.
    return {{u"user_id"_s, id},
            {u"email"_s, QString(id + u"@velmora.test"_s)},
            {u"full_name"_s, name},
            {u"phone_number"_s, QJsonValue::Null},
            {u"is_active"_s, kind != u"suspended"},
            {u"must_change_password"_s, kind == u"new"},
            {u"tenant_role_id"_s, kind == u"owner" ? u"r-owner"_s : u"r-accounting"_s},
            {u"tenant_role_name"_s, kind == u"owner" ? u"Şirket sahibi"_s : u"Muhasebe"_s},
            {u"is_owner"_s, kind == u"owner"},
            {u"employee_id"_s, employeeId},
            {u"employee_code"_s, employeeId.isNull() ? QJsonValue() : QJsonValue(u"PER-2"_s)},
            {u"employee_name"_s, employeeId.isNull() ? QJsonValue() : QJsonValue(name)},
            {u"deleted_at"_s, kind == u"archived" ? QJsonValue(u"2026-12-01T10:00:00Z"_s)
                                                  : QJsonValue(QJsonValue::Null)}};
}

QJsonObject teamPageRole(const QString& id, const QString& name, bool owner = false)
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"is_owner"_s, owner},
            {u"is_system"_s, false},
            {u"deleted_at"_s, QJsonValue::Null},
            {u"permissions"_s, QJsonArray()}};
}

// Starts from the shared employee record and overwrites the fields these tests compare. The e-mail
// is a JSON value so that an employee without one can be described with null.
QJsonObject teamPageEmployee(const QString& id, const QString& name, const QJsonValue& email)
{
    using namespace company_operations_fixtures;
    QJsonObject record = employee(id);
    record.insert(u"full_name"_s, name);
    record.insert(u"employee_code"_s, QString(u"PER-"_s + id));
    record.insert(u"email"_s, email);
    record.insert(u"phone_e164"_s, u"+905551112233"_s);
    return record;
}

// The staff member is linked to emp-2 and still has to change the password. Tests on free
// employees and badges rely on both facts.
QJsonArray teamPageMembers()
{
    return {teamPageMember(u"u-owner"_s, u"Ayşe Yılmaz"_s, u"owner"_s),
            teamPageMember(u"u-staff"_s, u"Can Öztürk"_s, u"new"_s, u"emp-2"_s)};
}

// Of the three roles one is the owner's, so the account dialogs have two to offer, with
// r-accounting first.
QJsonArray teamPageRoles()
{
    return {teamPageRole(u"r-owner"_s, u"Şirket sahibi"_s, true),
            teamPageRole(u"r-accounting"_s, u"Muhasebe"_s),
            teamPageRole(u"r-site"_s, u"Site Müdürü"_s)};
}

// With emp-2 taken by u-staff, emp-1 and emp-3 are free. emp-1 has an e-mail to fill in and emp-3
// has none.
QJsonArray teamPageEmployees()
{
    return {teamPageEmployee(u"emp-1"_s, u"Elif Şahin"_s, u"elif@firma.com"_s),
            teamPageEmployee(u"emp-2"_s, u"Can Öztürk"_s, u"yeni@velmora.test"_s),
            teamPageEmployee(u"emp-3"_s, u"Murat Aydın"_s, QJsonValue::Null)};
}

// The page with its window and scripted service. The defaults describe a manager looking at the
// owner and one staff member, and a test passes its own members or roles to change that.
struct TeamPageFixture : PageFixture<TeamAccountsPage> {
    explicit TeamPageFixture(bool canManage = true, QJsonArray members = teamPageMembers(),
                             QJsonArray roles = teamPageRoles())
    {
        repo.activeTenant().set(kTeamPageCompany);
        // These three answers are registered before open(), which builds the page and so starts
        // the load that asks for them.
        repo.answer("GET", kMembersRoute, members);
        repo.answer("GET", kTeamRolesRoute, roles);
        repo.answer("GET", kEmployeesRoute, teamPageEmployees());
        window.resize(1100, 800);
        open({{&repo.client(), kTeamPageCompany}, canManage});
    }

    // Cards are found by object name, made of a prefix and the user id. The result is null when
    // the list shows no such card.
    TeamMemberCard* card(const QString& id) const
    {
        return page->findChild<TeamMemberCard*>(u"account_card_"_s + id);
    }
    // Reads the entries without showing the menu. Separators are actions too and are left out, so
    // the result can be compared with plain label lists. buildMenu() hands the menu to the caller,
    // hence the delete.
    QStringList menuOf(const QString& id)
    {
        QStringList labels;
        QMenu* menu = card(id)->buildMenu();
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                labels.append(action->text());
        }
        delete menu;
        return labels;
    }
    // Runs an entry by its object name without popping the menu up. trigger() emits before it
    // returns, so the menu can be deleted straight after.
    void choose(const QString& id, const QString& action)
    {
        QMenu* menu = card(id)->buildMenu();
        menu->findChild<QAction*>(action)->trigger();
        delete menu;
    }
    // The menu of the account `id` as it pops up for a person.
    QMenu* popUpMenu(const QString& id)
    {
        // The caller has to delete the returned menu. The tests hold it in a QPointer and delete
        // it from a scope guard.
        QMenu* menu = card(id)->buildMenu();
        menu->popup(window.mapToGlobal(QPoint(20, 20)));
        // Waits until the menu is really on screen, since its geometry, hover and painting are
        // tested next. qFatal ends the run because the bare return in QVERIFY does not suit a
        // function returning a pointer.
        if (!QTest::qWaitForWindowExposed(menu))
            qFatal("the account menu did not show");
        return menu;
    }
    // Searched from the window and not from the page, so a dialog opened over the page is found.
    // Null means that no such dialog is open.
    TeamAccountForm* form() const { return window.findChild<TeamAccountForm*>(); }
    TemporaryPasswordView* passwordView() const
    {
        return window.findChild<TemporaryPasswordView*>();
    }
    // Counts member requests since the fixture was built: 1 after opening, 2 once an action has
    // caused a reload.
    int memberLoads() { return int(repo.service().requestsTo("GET", kMembersRoute).size()); }
    // Clicks the header's action button and waits, since the dialog need not exist yet when
    // click() returns.
    TeamAccountForm* openForm()
    {
        page->frame()->header()->actionButton()->click();
        waitUntil([this] { return form() != nullptr; }, "the create dialog did not open");
        return form();
    }
};

} // namespace

class TestTeamAccountsPage : public QObject {
    Q_OBJECT

private slots:
    // Widgets take their colours from the theme, so it is applied once before the first page is
    // built.
    void initTestCase() { applyThemeForTest(); }

    void load_readsAccountsRolesAndEmployeesTogether()
    {
        TeamPageFixture f;
        const auto members = f.repo.service().requestsTo("GET", kMembersRoute);
        QCOMPARE(members.size(), 1);
        // The opening load asks for the accounts outside the archive, and the company travels as a
        // header instead of in the path.
        QCOMPARE(members.first().query, (QueryPairs{{u"trash"_s, u"false"_s}}));
        QCOMPARE(members.first().header("X-Tenant-ID"), QByteArray("t-marmara"));
        QCOMPARE(f.repo.service().requestsTo("GET", kTeamRolesRoute).first().query,
                 (QueryPairs{{u"trash"_s, u"false"_s}}));
        QCOMPARE(f.repo.service().requestsTo("GET", kEmployeesRoute).size(), 1);
        QCOMPARE(f.page->cards().size(), 2);
        TeamMemberCard* staff = f.card(u"u-staff"_s);
        QCOMPARE(staff->findChild<QLabel*>(u"memberEmployee"_s)->text(),
                 u"Özlük: PER-2 (Can Öztürk)"_s);
        QCOMPARE(staff->findChild<QLabel*>(u"memberRole"_s)->text(), u"Rol: Muhasebe"_s);
        QStringList badges;
        // The "new" kind brings the second badge. An account still waiting for its first sign-in
        // is active as well, so both are expected, in this order.
        for (StatusChip* badge : staff->findChildren<StatusChip*>())
            badges.append(badge->label());
        QCOMPARE(badges, (QStringList{u"Aktif"_s, u"İlk Giriş Bekleniyor"_s}));
        // Linked employees are not offered again.
        QStringList free;
        for (const EmployeeModel& employee : f.page->freeEmployees())
            free.append(employee.id);
        QCOMPARE(free, (QStringList{u"emp-1"_s, u"emp-3"_s}));
    }

    void menus_data()
    {
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasMenu");
        QTest::addColumn<QStringList>("entries");
        const QStringList full{u"Yeni Geçici Parola Üret"_s, u"Hesabı Askıya Al"_s,
                               u"Rolü Değiştir"_s, u"Tüm Cihazlardan Çıkış Yap"_s,
                               u"Hesabı Arşivle"_s};
        QTest::newRow("managed staff") << true << QString() << true << full;
        QTest::newRow("managed owner") << true << u"owner"_s << false << QStringList();
        QTest::newRow("managed archived")
            << true << u"archived"_s << true << QStringList{u"Hesabı Geri Yükle"_s};
        // A reader gets no menu button at all, as opposed to a menu without entries.
        QTest::newRow("read-only staff") << false << QString() << false << QStringList();
    }
    void menus()
    {
        QFETCH(bool, canManage);
        QFETCH(QString, kind);
        QFETCH(bool, hasMenu);
        QFETCH(QStringList, entries);
        TeamPageFixture f(canManage, {teamPageMember(u"u-1"_s, u"Ali Veli"_s, kind)});
        // The presence of the button is checked first. The entries are compared only where there
        // is one, so the empty lists in the other rows are mere fillers.
        QCOMPARE(f.card(u"u-1"_s)->menuButton() != nullptr, hasMenu);
        if (hasMenu)
            QCOMPARE(f.menuOf(u"u-1"_s), entries);
        // isVisibleTo() asks whether the button itself is hidden within the page, whatever the
        // state of the window around it.
        QCOMPARE(f.page->frame()->header()->actionButton()->isVisibleTo(f.page), canManage);
    }

    void toneEntries_areWrittenInTheirColour_readably_inBothThemes_data()
    {
        QTest::addColumn<ThemeMode>("theme");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("family");
        // Two themes times six entries make twelve rows, named like "dark archive".
        for (const auto& [theme, name] :
             {std::pair{ThemeMode::Light, "light"}, std::pair{ThemeMode::Dark, "dark"}}) {
            const auto row = [&](const char* what) -> QTestData& {
                // Returns the row with its theme already filled in. What is streamed after it must
                // follow the column order: kind, action, family.
                return QTest::addRow("%s %s", name, what) << theme;
            };
            row("suspend") << QString() << u"toggle_status"_s << u"red"_s;
            // The same action id as the suspend row. Its colour depends on the account's state:
            // red when it would suspend, green when it would activate.
            row("activate") << u"suspended"_s << u"toggle_status"_s << u"green"_s;
            row("archive") << QString() << u"archive"_s << u"orange"_s;
            row("restore") << u"archived"_s << u"restore"_s << u"green"_s;
            row("reset password") << QString() << u"reset_password"_s << u"plain"_s;
            row("change role") << QString() << u"change_role"_s << u"plain"_s;
        }
    }
    void toneEntries_areWrittenInTheirColour_readably_inBothThemes()
    {
        QFETCH(ThemeMode, theme);
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, family);
        // Applied before the page is built, so the card and its menu are created under the theme
        // being tested.
        applyThemeForTest(theme);
        // Runs on every way out, including the early return of a failed QVERIFY, so a dark row
        // does not leave its theme to the next test.
        const auto lightAgain = qScopeGuard([] { applyThemeForTest(); });
        TeamPageFixture f(true, {teamPageMember(u"u-1"_s, u"Ali Veli"_s, kind)});
        QPointer<QMenu> menu = f.popUpMenu(u"u-1"_s);
        // Declared after the fixture and so run before the fixture is destroyed. The QPointer is
        // null if the menu has already gone, and deleting null does nothing.
        const auto closeMenu = qScopeGuard([&menu] { delete menu; });
        QAction* entry = menu->findChild<QAction*>(action);
        QVERIFY(entry);
        const QRect area = menu->actionGeometry(entry);
        // Takes a new grab per call, so the same two checks can run at rest and highlighted. A
        // failing QVERIFY2 returns from this lambda only: the row is marked failed, but the steps
        // after the call still run.
        const auto check = [&](const char* state) {
            const auto [ink, ground] = entryInkAndGround(menu->grab().toImage(), area);
            QVERIFY2(colourFamily(ink) == family,
                     qPrintable(u"%1: %2 reads as %3"_s.arg(QString::fromLatin1(state), ink.name(),
                                                            colourFamily(ink))));
            // The right colour is not enough: it must also stand out from the ground it is painted
            // on, which changes when the entry is highlighted.
            QVERIFY2(contrastRatio(ink, ground) >= kReadableContrast,
                     qPrintable(u"%1: %2 on %3 is %4:1"_s
                                    .arg(QString::fromLatin1(state), ink.name(), ground.name())
                                    .arg(contrastRatio(ink, ground), 0, 'f', 2)));
        };
        check("at rest");
        // From the menu's edge (an earlier row may have left the pointer on this very spot).
        QTest::mouseMove(menu, QPoint(area.center().x(), 1));
        QTest::mouseMove(menu, area.center());
        // The highlight follows the pointer through events, so it is awaited before the second
        // grab. Otherwise the entry could be measured at rest twice.
        QTRY_COMPARE(menu->activeAction(), entry);
        check("highlighted");
        // A screen reader reads it as any other entry of the menu.
        QAccessibleInterface* read =
            accessibleNamed(QAccessible::queryAccessibleInterface(menu.data()), entry->text());
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::MenuItem);
    }

    void menuEntries_runTheirAction_byClickAndByKeyboard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("byKeyboard");
        // Each of the four actions is run in both ways, eight rows in all.
        for (const bool keyboard : {false, true}) {
            const char* how = keyboard ? "keyboard" : "click";
            QTest::addRow("suspend by %s", how) << QString() << u"toggle_status"_s << keyboard;
            QTest::addRow("archive by %s", how) << QString() << u"archive"_s << keyboard;
            QTest::addRow("restore by %s", how) << u"archived"_s << u"restore"_s << keyboard;
            QTest::addRow("revoke by %s", how) << QString() << u"revoke_sessions"_s << keyboard;
        }
    }
    void menuEntries_runTheirAction_byClickAndByKeyboard()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(bool, byKeyboard);
        TeamPageFixture f(true, {teamPageMember(u"u-1"_s, u"Ali Veli"_s, kind)});
        TeamMemberCard* card = f.card(u"u-1"_s);
        QStringList chosen;
        // Stops here: the page's own handling of each action is tested on its own.
        QObject::disconnect(card, &TeamMemberCard::actionChosen, nullptr, nullptr);
        // Connected after the disconnect above, which drops every receiver of the signal and would
        // have taken this one with it.
        QObject::connect(card, &TeamMemberCard::actionChosen, card,
                         [&chosen](const QString& id) { chosen.append(id); });
        QPointer<QMenu> menu = f.popUpMenu(u"u-1"_s);
        const auto closeMenu = qScopeGuard([&menu] { delete menu; });
        QAction* entry = menu->findChild<QAction*>(action);
        QVERIFY(entry);
        if (byKeyboard) {
            // Down is pressed until the wanted entry is active. The number of actions bounds the
            // loop, so an entry the keyboard cannot reach ends in the comparison below and not in
            // an endless loop.
            for (int step = 0; menu->activeAction() != entry && step < menu->actions().size();
                 ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), entry);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            const QPoint centre = menu->actionGeometry(entry).center();
            // An entry may be drawn by a widget inside the menu, which would then receive the
            // mouse in real use. childAt() gives null where the menu draws the entry itself, and
            // the events then go to the menu.
            QWidget* under = menu->childAt(centre);
            QWidget* target = under ? under : menu.data();
            // The centre is in menu coordinates and has to be translated when a child widget
            // receives the events.
            const QPoint at = target->mapFrom(menu, centre);
            QTest::mouseMove(target, at);
            // The entry must be active before the click, just as a pointer passes over an entry
            // before pressing it.
            QTRY_COMPARE(menu->activeAction(), entry);
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
        // Compares the whole list, so an action reported twice fails as well as one not reported.
        QTRY_COMPARE(chosen, QStringList{action});
        // The menu may be hidden or already deleted after the choice. The QPointer turns null in
        // the second case, so it is tested before it is used.
        QTRY_VERIFY(!menu || !menu->isVisible());
    }

    void oneOfThreeLoadsFailing_showsTheError_andKeepsTheLists()
    {
        TeamPageFixture f;
        f.repo.answer("GET", kEmployeesRoute, QJsonObject{{u"detail"_s, u"Bakımda."_s}}, 503);
        // This load succeeds with an empty list while the employees load fails. Since the page
        // must keep two members, the good answer may not be applied on its own.
        f.repo.answer("GET", kMembersRoute, QJsonArray());
        f.page->reload();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.page->frame()->errorText()->message(),
                 std::optional(u"Ekip hesapları yüklenirken hata oluştu: Bakımda."_s));
        QCOMPARE(f.page->load().value().members.size(), 2);
        QCOMPARE(f.page->load().value().employees.size(), 3);
        // The body is the error and its retry: no card of the kept lists can be acted on.
        QVERIFY(!f.page->frame()->content()->isVisible());
        QVERIFY(f.page->findChild<QWidget*>(u"retryTeam"_s)->isVisible());
        QVERIFY(f.page->frame()->header()->actionButton()->isEnabled());
        // The red text centred over "Yeniden Dene", as the page lays them out.
        auto* text = f.page->frame()->errorText()->findChild<QLabel*>(u"tenantErrorMessage"_s);
        auto* retry = f.page->findChild<QWidget*>(u"retryTeam"_s);
        auto* filters = f.page->findChild<QWidget*>(u"teamFilters"_s);
        // The widgets have different parents, so their centres are compared in page coordinates.
        const auto centreOf = [&](const QWidget* widget) {
            return widget->mapTo(f.page, widget->rect().center());
        };
        // The text may sit up to 14 pixels off the centre of the filters, while the button has to
        // match it within one.
        QVERIFY(qAbs(centreOf(text).x() - centreOf(filters).x()) <= 14);
        QVERIFY(qAbs(centreOf(retry).x() - centreOf(filters).x()) <= 1);
        // The lower edge of the text has to lie above the upper edge of the button, so the two
        // cannot overlap.
        QVERIFY(text->mapTo(f.page, QPoint(0, text->height())).y()
                < retry->mapTo(f.page, QPoint()).y());
    }

    // The heading is the badge icon and the title; the page offers no refresh of its own
    // ("Yeniden Dene" tries a failed load again).
    void heading_hasItsIcon_andNoRefresh()
    {
        TeamPageFixture f;
        TenantPageHeader* header = f.page->frame()->header();
        auto* icon = header->findChild<MaterialIconView*>(u"tenantPageHeaderIcon"_s);
        QVERIFY(icon);
        QCOMPARE(icon->name(), u"badge"_s);
        QVERIFY(icon->isVisible());
        auto* title = header->findChild<QLabel*>(u"tenantPageHeaderTitle"_s);
        QVERIFY(icon->geometry().right() < title->geometry().left());
        QVERIFY(!header->refreshButton());
        QVERIFY(!header->findChild<QWidget*>(u"tenantPageHeaderRefresh"_s));
    }

    void archiveView_asksForArchivedAccounts()
    {
        // Opened without the right to manage: looking at the archive is open to readers too.
        TeamPageFixture f(false);
        // Replaces the members answer before the chip is clicked, because that click starts the
        // new load.
        f.repo.answer("GET", kMembersRoute,
                      QJsonArray{teamPageMember(u"u-old"_s, u"Eski Personel"_s, u"archived"_s)});
        auto* chip = f.page->findChild<ChoicePill*>(u"team_trash_filter"_s);
        chip->click();
        QVERIFY(f.loadSettled());
        QCOMPARE(f.repo.service().requestsTo("GET", kMembersRoute).last().query,
                 (QueryPairs{{u"trash"_s, u"true"_s}}));
        QCOMPARE(f.page->frame()->header()->title(), u"Arşivdeki Ekip Hesapları"_s);
        // The chip now names the way back to the active accounts, while the title names what is
        // shown.
        QCOMPARE(chip->text(), u"Aktif Hesapları Gör"_s);
        QVERIFY(f.card(u"u-old"_s));
    }

    void search_matchesEveryField_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("shown");
        QTest::newRow("e-mail") << u"U-STAFF@"_s << 1;
        // Found in the owner's role name "Şirket sahibi", so the search covers the role and
        // ignores case.
        QTest::newRow("role") << u"SAHIBI"_s << 1;
        QTest::newRow("employee code") << u"per-2"_s << 1;
        QTest::newRow("nothing") << u"zzz"_s << 0;
    }
    void search_matchesEveryField()
    {
        QFETCH(QString, search);
        QFETCH(int, shown);
        TeamPageFixture f;
        // Typed as a user types: every change filters.
        QTest::keyClicks(
            f.page->findChild<AppTextField*>(u"teamSearchField"_s)->findChild<QLineEdit*>(),
            search);
        // Checked straight after the last key without waiting, so the filter has to work on the
        // loaded lists at once.
        QCOMPARE(f.page->cards().size(), shown);
        QCOMPARE(f.page->frame()->emptyState()->isVisibleTo(f.page), shown == 0);
    }

    void create_onlyTheOwnersRole_asksForARole_andSendsNothing()
    {
        TeamPageFixture f(true, teamPageMembers(),
                          {teamPageRole(u"r-owner"_s, u"Şirket sahibi"_s, true)});
        TeamAccountForm* form = f.openForm();
        QVERIFY(form);
        // The owner's role is the only one there is and may not be given to others, so the field
        // has nothing to offer.
        QCOMPARE(form->roleField()->count(), 0);
        // E-mail and name are filled in so that the absent role is the one thing left to complain
        // about.
        form->emailField()->setText(u"ali@x.com"_s);
        form->nameField()->setText(u"Ali"_s);
        f.window.findChild<QAbstractButton*>(u"save_account_button"_s)->click();
        QCOMPARE(form->findChild<TenantErrorText*>()->message(),
                 std::optional(u"Lütfen bir rol seçin"_s));
        // Now the e-mail is blank and the role is still absent. The message about e-mail and name
        // must come first, and spaces alone do not count as an address.
        form->emailField()->setText(u"  "_s);
        f.window.findChild<QAbstractButton*>(u"save_account_button"_s)->click();
        QCOMPARE(form->findChild<TenantErrorText*>()->message(),
                 std::optional(u"E-posta ve ad soyad zorunludur"_s));
        // Lets any request still under way arrive first. Without it, an empty list of POSTs could
        // merely mean that the check came too early.
        QVERIFY(f.repo.settle());
        QVERIFY(f.repo.service().requestsTo("POST", u"/tenant-team/accounts"_s).isEmpty());
    }

    void chosenEmployee_keepsATypedName_andFillsTheEmptyEmail()
    {
        TeamPageFixture f;
        TeamAccountForm* form = f.openForm();
        QVERIFY(form);
        QCOMPARE(form->employeeField()->count(), 3); // unlinked + the two free employees
        // Typed before the employee is chosen. The choice may fill empty fields but must not
        // replace this with the employee's full name "Elif Şahin".
        form->nameField()->setText(u"Elif Ş."_s);
        form->chooseEmployee(u"emp-1"_s);
        QCOMPARE(form->nameField()->text(), u"Elif Ş."_s);
        QCOMPARE(form->emailField()->text(), u"elif@firma.com"_s);
        QCOMPARE(form->phoneField()->text(), u"+905551112233"_s);
        // No role was picked in this test: the form starts on the first one it may offer, passing
        // over the owner's role that heads the list.
        QCOMPARE(form->roleField()->value<QString>(), std::optional(u"r-accounting"_s));
    }

    void create_sendsTheTypedAccount_thenHandsThePasswordOverAfterTheReload()
    {
        TeamPageFixture f;
        f.repo.answer("POST", u"/tenant-team/accounts"_s,
                      QJsonObject{{u"member"_s, teamPageMember(u"u-new"_s, u"Ali Veli"_s)},
                                  {u"temporary_password"_s, u"Kx7-Pq29"_s}},
                      201);
        TeamAccountForm* form = f.openForm();
        QVERIFY(form);
        form->emailField()->setText(u"  Ali@X.COM "_s);
        form->nameField()->setText(u" Ali Veli "_s);
        f.window.findChild<QAbstractButton*>(u"save_account_button"_s)->click();
        QTRY_VERIFY(f.passwordView());
        const auto posts = f.repo.service().requestsTo("POST", u"/tenant-team/accounts"_s);
        QCOMPARE(posts.size(), 1);
        // Compares the whole body, so an extra field fails too. The untouched phone field is sent
        // as null and not as an empty text, and a new account is active by default.
        QCOMPARE(QJsonDocument::fromJson(posts.first().body).object(),
                 (QJsonObject{{u"email"_s, u"ali@x.com"_s},
                              {u"full_name"_s, u"Ali Veli"_s},
                              {u"phone_number"_s, QJsonValue::Null},
                              {u"tenant_role_id"_s, u"r-accounting"_s},
                              {u"is_active"_s, true}}));
        // The list was read again before the password was shown.
        QCOMPARE(f.memberLoads(), 2);
        QVERIFY(!f.page->load().isLoading());
        QCOMPARE(f.passwordView()->shownPassword(), u"Kx7-Pq29"_s);
        // A screen reader reaches the password itself in the dialog, not only what it is.
        QAccessibleInterface* password = accessibleNamed(
            QAccessible::queryAccessibleInterface(AppModal::containing(f.passwordView())),
            u"Kx7-Pq29"_s);
        QVERIFY(password);
        QCOMPARE(password->text(QAccessible::Description), u"Geçici parola"_s);
        // The intro shows the address as typed, without its outer spaces but with its capitals.
        // Neither the lowered form that was sent nor the address in the service's answer appears
        // here.
        QVERIFY(f.window.findChild<QLabel*>(u"temporaryPasswordIntro"_s)
                    ->text()
                    .startsWith(u"Ali Veli (Ali@X.COM) için"_s));
    }

    void passwordDialog_closesOnlyByItsButton_andCopiesASecret()
    {
        TeamPageFixture f;
        f.repo.answer("POST", u"/tenant-team/accounts/{id}/reset-temporary-password"_s,
                      QJsonObject{{u"temporary_password"_s, u"Zr4-Lm81"_s}});
        // A reset replaces a working password, so the menu entry first opens a confirmation, and
        // the request waits for its button.
        f.choose(u"u-staff"_s, u"reset_password"_s);
        QAbstractButton* confirm = nullptr;
        // The assignment sits inside the condition so that each retry looks the button up again
        // until the dialog exists. The extra parentheses keep it a single macro argument.
        QTRY_VERIFY((confirm = f.window.findChild<QAbstractButton*>(u"resetPasswordConfirm"_s)));
        confirm->click();
        QTRY_VERIFY(f.passwordView());
        // The reload has already been sent by the time the password appears, as it is after
        // creating an account.
        QCOMPARE(f.memberLoads(), 2);
        TemporaryPasswordView* view = f.passwordView();
        auto* modal = AppModal::containing(view);
        QVERIFY(modal);
        QVERIFY(!modal->closesOnBarrier());
        QVERIFY(!modal->closesOnEscape());
        // The password is shown in this dialog alone, so a stray dismissal must not lose it. Both
        // ways out are tried, and the view has to be there still.
        AppModal::dismiss(view);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(f.repo.settle());
        QVERIFY(f.passwordView());

        view->copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Zr4-Lm81"_s);
        // KDE's clipboard history reads this entry and leaves content marked "secret" out, so the
        // password does not linger there.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(u"x-kde-passwordManagerHint"_s),
                 QByteArray("secret"));
        QCOMPARE(f.snacks.last(), u"Geçici parola panoya kopyalandı!"_s);

        // Emptied before closing, since the copied password would otherwise still be there and
        // hide whether closing copies anything.
        QGuiApplication::clipboard()->clear();
        view->closeButton()->click();
        QTRY_VERIFY(!f.passwordView());
        // Closing copies nothing.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void revoke_saysSo_withoutReloading()
    {
        TeamPageFixture f;
        // Answers are registered for a route pattern with {id}, while recorded requests carry the
        // real id, as the path checked below shows.
        f.repo.answer("POST", u"/tenant-team/accounts/{id}/revoke-sessions"_s, QJsonValue());
        f.choose(u"u-staff"_s, u"revoke_sessions"_s);
        QTRY_COMPARE(f.snacks.last(), u"Can Öztürk kullanıcısının tüm oturumları kapatıldı."_s);
        // The revoke is still the last request after the message has appeared. Ending sessions
        // changes nothing the list shows, so no reload follows.
        QCOMPARE(f.repo.service().last().path,
                 u"/api/v1/tenant-team/accounts/u-staff/revoke-sessions"_s);
        QCOMPARE(f.memberLoads(), 1);
    }

    void statusToggle_namesTheNewState_andReloads_data()
    {
        QTest::addColumn<QString>("kind");
        // The value expected in the request is the state the account should get, the opposite of
        // the one it has.
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("suspend") << QString() << false
                                 << u"Ali Veli hesabı askıya alındı ve oturumları kapatıldı."_s;
        QTest::newRow("activate") << u"suspended"_s << true
                                  << u"Ali Veli hesabı etkinleştirildi."_s;
    }
    void statusToggle_namesTheNewState_andReloads()
    {
        QFETCH(QString, kind);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        TeamPageFixture f(true, {teamPageMember(u"u-1"_s, u"Ali Veli"_s, kind)});
        f.repo.answer("PUT", u"/tenant-team/accounts/{id}/status"_s, QJsonValue());
        f.choose(u"u-1"_s, u"toggle_status"_s);
        QTRY_COMPARE(f.snacks.last(), message);
        const auto puts = f.repo.service().requestsTo("PUT", u"/tenant-team/accounts/u-1/status"_s);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(puts.first().body).object(),
                 (QJsonObject{{u"is_active"_s, sent}}));
        // Waited for, since the message may appear before the second read of the list has been
        // sent.
        QTRY_COMPARE(f.memberLoads(), 2);
    }

    void changeRole_offersAnArchivedCurrentRoleFirst_andSendsItUnchanged()
    {
        QJsonObject member = teamPageMember(u"u-1"_s, u"Ali Veli"_s);
        // This id is not among the roles the page loads, as happens when the member's role has
        // been archived.
        member.insert(u"tenant_role_id"_s, u"r-gone"_s);
        member.insert(u"tenant_role_name"_s, u"Güvenlik Şefi"_s);
        TeamPageFixture f(true, {member});
        f.repo.answer("PUT", u"/tenant-team/accounts/{id}/role"_s, QJsonValue());
        f.choose(u"u-1"_s, u"change_role"_s);
        TeamRoleChangeForm* form = nullptr;
        QTRY_VERIFY((form = f.window.findChild<TeamRoleChangeForm*>()));
        QCOMPARE(form->roleField()->itemText(0), u"Güvenlik Şefi"_s);
        QCOMPARE(form->roleField()->count(), 3); // the current one, then the two offered
        // The current role stays selected although it is no longer offered. Starting on the first
        // offered role would change the member's role on a save without a choice.
        QCOMPARE(form->roleField()->value<QString>(), std::optional(u"r-gone"_s));
        f.window.findChild<QAbstractButton*>(u"saveRoleChange"_s)->click();
        // The dialog goes away once the service has accepted the change. Saving an unchanged role
        // still sends its request.
        QTRY_VERIFY(!f.window.findChild<TeamRoleChangeForm*>());
        const auto puts = f.repo.service().requestsTo("PUT", u"/tenant-team/accounts/u-1/role"_s);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(puts.first().body).object(),
                 (QJsonObject{{u"tenant_role_id"_s, u"r-gone"_s}}));
        QTRY_COMPARE(f.memberLoads(), 2);
    }

    // A refused save says which action failed before the service's message, and the dialog
    // stays with what was typed; the list is not read again.
    void failedSave_saysWhichActionFailed_andKeepsTheDialog_data()
    {
        QTest::addColumn<bool>("newAccount");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("shown");
        // The part before the colon comes from the page and names the action. The rest is the
        // detail text of the service's answer.
        QTest::newRow("new account") << true << QByteArray("POST") << u"/tenant-team/accounts"_s
                                     << u"Hesap açılamadı: Bu işlem yapılamaz."_s;
        QTest::newRow("role change")
            << false << QByteArray("PUT") << u"/tenant-team/accounts/{id}/role"_s
            << u"Rol güncelleme hatası: Bu işlem yapılamaz."_s;
    }

    void failedSave_saysWhichActionFailed_andKeepsTheDialog()
    {
        QFETCH(bool, newAccount);
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(QString, shown);
        QJsonObject member = teamPageMember(u"u-1"_s, u"Ali Veli"_s);
        member.insert(u"tenant_role_id"_s, u"r-accounting"_s);
        TeamPageFixture f(true, {member});
        // Registered for the save route alone, so the opening load works as usual and the refusal
        // meets the save.
        f.repo.answer(method, route, QJsonObject{{u"detail"_s, u"Bu işlem yapılamaz."_s}}, 409);
        // The two dialogs share the checks below through the base class and the object name of
        // their save button.
        QWidget* form = nullptr;
        QString save;
        if (newAccount) {
            TeamAccountForm* account = f.openForm();
            QVERIFY(account);
            // Typed into the inner editor key by key, so the check at the end is about what a
            // person entered.
            QTest::keyClicks(account->emailField()->editor(), u"ali@x.com"_s);
            QTest::keyClicks(account->nameField()->editor(), u"Ali Veli"_s);
            form = account;
            save = u"save_account_button"_s;
        } else {
            f.choose(u"u-1"_s, u"change_role"_s);
            QTRY_VERIFY((form = f.window.findChild<TeamRoleChangeForm*>()));
            save = u"saveRoleChange"_s;
        }
        f.window.findChild<QAbstractButton*>(save)->click();
        auto* line = form->findChild<TenantErrorText*>(u"dialogErrorText"_s);
        QVERIFY(line);
        QTRY_COMPARE(line->message(), std::optional(shown));
        // Form and button must be usable again after the refusal, so that the person can correct
        // the entry and save once more.
        QVERIFY(form->isEnabled());
        QVERIFY(f.window.findChild<QAbstractButton*>(save)->isEnabled());
        // The cast is valid in this branch only, where form was set from a TeamAccountForm.
        if (newAccount)
            QCOMPARE(static_cast<TeamAccountForm*>(form)->emailField()->text(), u"ali@x.com"_s);
        QCOMPARE(f.memberLoads(), 1);
        QVERIFY(!f.passwordView());
    }

    void failedArchive_saysSo_andChangesNothing()
    {
        TeamPageFixture f;
        f.repo.answer("DELETE", u"/tenant-team/accounts/{id}"_s,
                      QJsonObject{{u"detail"_s, u"Firma sahibinin hesabı değiştirilemez."_s}}, 409);
        // The staff account is used, so the menu offers the entry, while the refusal text comes
        // from the scripted answer. The page has to pass on whatever reason the service gives.
        f.choose(u"u-staff"_s, u"archive"_s);
        QAbstractButton* confirm = nullptr;
        QTRY_VERIFY((confirm = f.window.findChild<QAbstractButton*>(u"archiveAccountConfirm"_s)));
        confirm->click();
        QTRY_COMPARE(f.snacks.last(),
                     u"Arşivleme hatası: Firma sahibinin hesabı değiştirilemez."_s);
        // Still the opening load alone: after a refusal the list on screen remains right and is
        // not read again.
        QCOMPARE(f.memberLoads(), 1);
    }
};

// Registered with VELMORA_TEST and not with the guiless macro, since these tests open windows and
// use the clipboard.
VELMORA_TEST(TestTeamAccountsPage)
#include "tst_team_accounts_page.moc"
