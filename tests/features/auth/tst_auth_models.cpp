/*
 * Checks how the signed-in user is read from JSON and what is derived from it, and how two small
 * choices, the login portal and the theme, survive in the preferences. The user tests build JSON
 * with userJson() and membership(), pass it through User::fromJson(), and look at the fields, the
 * primary shell or the active company. The portal and theme tests put a text into FakePreferences,
 * build a controller on it, and compare both the controller's state and the text it stores.
 */
#include "core/network/http_error.h"
#include "fake_preferences.h"
#include "features/auth/domain/active_tenant_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/domain/user.h"
#include "shared/theme/theme_mode_controller.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Keys that a test does not care about are left out, must_change_password among them. The
// super-admin flag and the shells are set apart from each other, so a caller who wants a
// consistent super-admin passes both.
QJsonObject userJson(const QJsonArray& shells, const QJsonArray& memberships = {},
                     bool superadmin = false)
{
    return QJsonObject{{u"id"_s, u"u-1"_s},
                       {u"email"_s, u"ali@x.com"_s},
                       {u"full_name"_s, u"Ali Veli"_s},
                       {u"is_superadmin"_s, superadmin},
                       {u"shells"_s, shells},
                       {u"memberships"_s, memberships}};
}

QJsonObject membership(const QString& tenant, const QString& type = u"TENANT"_s)
{
    return QJsonObject{{u"tenant_id"_s, tenant}, {u"membership_type"_s, type}};
}

} // namespace

class TestAuthModels : public QObject {
    Q_OBJECT

private slots:
    void userShell_readsCaseInsensitivelyAndNamesUnknownTextAsReceived()
    {
        QCOMPARE(userShellFromString(u"tenant"_s), UserShell::Tenant);
        QCOMPARE(userShellFromString(u"SuperAdmin"_s), UserShell::SuperAdmin);
        try {
            // If this returns instead of throwing, the next line fails the test. Without it, an
            // accepted unknown shell would pass unnoticed.
            userShellFromString(u"Foo"_s);
            QFAIL("an unknown shell must fail");
        } catch (const DecodeError& error) {
            // The message repeats the text as it came, `Foo`, although the comparison itself
            // ignores case.
            QCOMPARE(error.message(), u"Unknown user shell: Foo"_s);
        }
    }

    void user_requiredKeysAndDefaults()
    {
        // Just the three required keys. The flags and lists checked below are absent and must come
        // out as false and empty.
        const User user = User::fromJson(
            QJsonObject{{u"id"_s, u"u"_s}, {u"email"_s, u"e"_s}, {u"full_name"_s, u"Ad Soyad"_s}});
        QVERIFY(!user.mustChangePassword);
        QVERIFY(!user.isSuperadmin);
        QVERIFY(user.shells.isEmpty());
        QVERIFY(user.memberships.isEmpty());
        QVERIFY_THROWS_EXCEPTION(DecodeError, User::fromJson(QJsonObject{{u"id"_s, u"u"_s}}));
        // The required keys are all here, so the failure can only come from is_active being a
        // text: a wrong type is an error, not a reason to use the default.
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 User::fromJson(QJsonObject{{u"id"_s, u"u"_s},
                                                            {u"email"_s, u"e"_s},
                                                            {u"full_name"_s, u"x"_s},
                                                            {u"is_active"_s, u"yes"_s}}));
    }

    void membershipPermissions_ignoreElementsThatAreNotTexts()
    {
        QJsonObject company = membership(u"t-1"_s);
        // Of five elements the number, the null and the object are dropped. The two texts stay in
        // their order, and the membership itself is still accepted.
        company.insert(u"permissions"_s, QJsonArray{u"finance.read"_s, 7, QJsonValue::Null,
                                                    QJsonObject{}, u"company.operations"_s});
        const User user = User::fromJson(userJson({u"TENANT"_s}, {company}));
        // The count comes first because constFirst() must not be called on an empty list.
        QCOMPARE(user.memberships.size(), 1);
        QCOMPARE(user.memberships.constFirst().permissions,
                 QStringList({u"finance.read"_s, u"company.operations"_s}));
    }

    void primaryShell_data()
    {
        QTest::addColumn<QJsonArray>("shells");
        QTest::addColumn<int>("expected"); // -1: none
        // RESIDENT stands first in the list and Tenant still wins, so the choice goes by rank and
        // not by position.
        QTest::newRow("resident and tenant")
            << QJsonArray{u"RESIDENT"_s, u"TENANT"_s} << int(UserShell::Tenant);
        QTest::newRow("all three") << QJsonArray{u"RESIDENT"_s, u"TENANT"_s, u"SUPERADMIN"_s}
                                   << int(UserShell::SuperAdmin);
        QTest::newRow("resident") << QJsonArray{u"resident"_s} << int(UserShell::Resident);
        QTest::newRow("none") << QJsonArray{} << -1;
    }

    void primaryShell()
    {
        QFETCH(QJsonArray, shells);
        QFETCH(int, expected);
        const auto shell = User::fromJson(userJson(shells)).primaryShell();
        // -1 stands for no shell, which works as long as no UserShell value is negative.
        QCOMPARE(shell.has_value(), expected >= 0);
        if (shell)
            QCOMPARE(int(*shell), expected);
    }

    void activeCompany_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("one TENANT membership")
            << userJson({u"TENANT"_s}, {membership(u"t-1"_s)}) << u"t-1"_s;
        // With two companies to choose from none is picked; the user has to choose.
        QTest::newRow("two TENANT memberships")
            << userJson({u"TENANT"_s}, {membership(u"t-1"_s), membership(u"t-2"_s)}) << QString();
        QTest::newRow("no memberships") << userJson({u"TENANT"_s}) << QString();
        QTest::newRow("only a resident membership")
            << userJson({u"RESIDENT"_s}, {membership(u"t-1"_s, u"RESIDENT"_s)}) << QString();
        // Only TENANT memberships are counted, so the resident one neither makes the choice
        // unclear nor becomes the company.
        QTest::newRow("one TENANT and one RESIDENT")
            << userJson({u"TENANT"_s}, {membership(u"t-1"_s), membership(u"t-9"_s, u"RESIDENT"_s)})
            << u"t-1"_s;
        // The same single membership as in the first row, but a super-admin gets no company from
        // it.
        QTest::newRow("super-admin with one")
            << userJson({u"SUPERADMIN"_s}, {membership(u"t-1"_s)}, true) << QString();
    }

    void activeCompany()
    {
        QFETCH(QJsonObject, user);
        QFETCH(QString, expected);
        const User parsed = User::fromJson(user);
        const auto derived = ActiveTenantController::derive(&parsed);
        QCOMPARE(derived.value_or(QString()), expected);
        // value_or() turns a missing company into an empty text, so the line above cannot tell it
        // from a company with an empty id. This one can.
        QCOMPARE(derived.has_value(), !expected.isEmpty());
    }

    void portal_readsStoredWireValueOnly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("management") << u"MANAGEMENT"_s << int(LoginPortal::Management);
        QTest::newRow("resident") << u"RESIDENT"_s << int(LoginPortal::Resident);
        // Unlike a shell, the stored portal must match exactly: `RESIDENT` is read and `resident`
        // counts as no choice.
        QTest::newRow("lower case") << u"resident"_s << -1;
        QTest::newRow("other") << u"ADMIN"_s << -1;
    }

    void portal_readsStoredWireValueOnly()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        FakePreferences preferences;
        // The text is stored before the controller exists, as it would be when the app starts with
        // an earlier choice.
        preferences.setValue(u"parlune.login_portal"_s, stored);
        LoginPortalController portal(preferences);
        QCOMPARE(portal.portal().has_value(), expected >= 0);
        if (expected >= 0)
            QCOMPARE(int(*portal.portal()), expected);
    }

    void portal_selectStoresAndClearRemoves()
    {
        FakePreferences preferences;
        LoginPortalController portal(preferences);
        QVERIFY(!portal.portal());
        portal.select(LoginPortal::Resident);
        QCOMPARE(preferences.values.value(u"parlune.login_portal"_s), u"RESIDENT"_s);
        portal.clear();
        QVERIFY(!portal.portal());
        // Clearing takes the key away; an empty text left behind would fail here.
        QVERIFY(!preferences.values.contains(u"parlune.login_portal"_s));
    }

    void themeMode_data()
    {
        // An optional column keeps a preference that was never written apart from one that holds
        // some text.
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << std::optional(u"dark"_s) << true;
        QTest::newRow("light") << std::optional(u"light"_s) << false;
        // The match is exact here too: `Dark` with a capital is not the dark theme.
        QTest::newRow("other text") << std::optional(u"Dark"_s) << false;
        QTest::newRow("none") << std::optional<QString>() << false;
    }

    void themeMode()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, dark);
        FakePreferences preferences;
        if (stored)
            preferences.setValue(u"parlune.theme_mode"_s, *stored);
        ThemeModeController theme(preferences);
        QCOMPARE(theme.mode() == ThemeMode::Dark, dark);

        // Two toggles must lead back to the start, and each one stores its result. With nothing
        // stored the theme starts as not dark, the first toggle stores `dark`, and the second
        // stores `light`.
        const ThemeMode first = theme.mode();
        theme.toggle();
        QVERIFY(theme.mode() != first);
        QCOMPARE(preferences.values.value(u"parlune.theme_mode"_s), dark ? u"light"_s : u"dark"_s);
        theme.toggle();
        QCOMPARE(theme.mode(), first);
        QCOMPARE(preferences.values.value(u"parlune.theme_mode"_s), dark ? u"dark"_s : u"light"_s);
    }
};

VELMORA_GUILESS_TEST(TestAuthModels)
#include "tst_auth_models.moc"
