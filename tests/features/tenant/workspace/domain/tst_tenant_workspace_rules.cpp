/*
 * Checks which company a workspace shows, what a user may manage there, and where its pages and
 * notifications lead. The access tests build memberships with two small helpers, put them into a
 * TenantWorkspaceAccess together with the preview, super-admin and company inputs, and compare its
 * answers. Those answers depend on the shown company being settled first and a membership then
 * being looked up in it. The navigation tests query TenantDestinations directly and tie its
 * indices to labels, action keys and the mobile selection. Slots ending in _data fill the rows for
 * the slot of the same name.
 */
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/domain/tenant_workspace_access.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lets QtTest carry lists of this type in its data columns. The macro has to stand outside any
// namespace, which is why the type name is qualified.
Q_DECLARE_METATYPE(velmora::TenantMembership)

namespace {

// The two ids must differ from each other and must not be empty, since an empty company id counts
// as no company.
const QString kTenantWorkspaceRulesCompany = u"tenant-1"_s;
const QString kOtherCompany = u"tenant-2"_s;

// Builds a membership in which whatever a row leaves out grants nothing: no permissions and no
// role name. A row therefore states just the facts its result depends on.
TenantMembership membership(QString company, QString type, bool owner, QStringList permissions = {},
                            std::optional<QString> roleName = std::nullopt)
{
    // Designated initializers must follow the order in which the struct declares its fields, so
    // reordering those fields breaks this call.
    return {.tenantId = std::move(company),
            .membershipType = std::move(type),
            .tenantRoleId = std::nullopt,
            .tenantRoleName = std::move(roleName),
            .isOwner = owner,
            .permissions = std::move(permissions)};
}

// A TENANT membership without ownership in the main company. The flags it produces in the rows
// below can then be traced to the permissions passed in.
TenantMembership staff(QStringList permissions)
{
    return membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, false, std::move(permissions));
}

} // namespace

class TestTenantWorkspaceRules : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the user's situation and four flags, in the order of the destination list in
    // the test slot. fullAccess is a separate column because it does not follow from the flags.
    void canManage_perDestination_data()
    {
        QTest::addColumn<bool>("isPreview");
        QTest::addColumn<bool>("isSuperadmin");
        QTest::addColumn<QList<TenantMembership>>("memberships");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<std::optional<QString>>("previewed");
        // Expected flags of destinations 5 (office), 10 (reports), 13 (roles), 14 (team).
        QTest::addColumn<QList<bool>>("expected");
        QTest::addColumn<bool>("fullAccess");

        // Typed optionals are needed because QtTest compares the streamed type with the column
        // type. A bare QString or std::nullopt would not match.
        const std::optional<QString> company = kTenantWorkspaceRulesCompany;
        const std::optional<QString> none;
        QTest::newRow("owner of the shown company")
            << false << false << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true)}
            << company << none << QList<bool>{true, true, true, true} << true;
        // One permission opens two pages, roles and team, so the last two flags are true together.
        // It still does not amount to full access.
        QTest::newRow("tenant_roles.manage only")
            << false << false << QList{staff({u"tenant_roles.manage"_s})} << company << none
            << QList<bool>{false, false, true, true} << false;
        QTest::newRow("reports.manage only")
            << false << false << QList{staff({u"reports.manage"_s})} << company << none
            << QList<bool>{false, true, false, false} << false;
        QTest::newRow("company_operations.manage only")
            << false << false << QList{staff({u"company_operations.manage"_s})} << company << none
            << QList<bool>{true, false, false, false} << false;
        // A read permission opens none of the four management gates.
        QTest::newRow("staff without permissions")
            << false << false << QList{staff({u"dues.read"_s})} << company << none
            << QList<bool>{false, false, false, false} << false;
        QTest::newRow("super-admin without membership")
            << false << true << QList<TenantMembership>{} << none << company
            << QList<bool>{true, true, true, true} << true;
        // Preview gives full access and yet keeps the office closed, so fullAccess() must not be
        // used in place of canManage() for that page.
        QTest::newRow("preview without membership: all but the office")
            << true << false << QList<TenantMembership>{} << none << company
            << QList<bool>{false, true, true, true} << true;
        // The office opens here, unlike in the row above, because the user owns tenant-1, the
        // previewed company. The active company is tenant-2, so the membership has to be looked up
        // in the shown company rather than the active one.
        QTest::newRow("preview, owner of the previewed company through another active one")
            << true << false << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true)}
            << std::optional(kOtherCompany) << company << QList<bool>{true, true, true, true}
            << true;
        // The membership type is decisive before ownership is considered: a RESIDENT entry marked
        // as owner is passed over. The next row shows the same for its permissions.
        QTest::newRow("RESIDENT membership with is_owner grants nothing")
            << false << false
            << QList{membership(kTenantWorkspaceRulesCompany, u"RESIDENT"_s, true)} << company
            << none << QList<bool>{false, false, false, false} << false;
        QTest::newRow("RESIDENT membership with every permission grants nothing")
            << false << false
            << QList{membership(
                   kTenantWorkspaceRulesCompany, u"RESIDENT"_s, true,
                   {u"company_operations.manage"_s, u"reports.manage"_s, u"tenant_roles.manage"_s})}
            << company << none << QList<bool>{false, false, false, false} << false;
        QTest::newRow("owner of another company only")
            << false << false << QList{membership(kOtherCompany, u"TENANT"_s, true)} << company
            << none << QList<bool>{false, false, false, false} << false;
        // Ownership counts only for a company that is shown. With neither an active nor a
        // previewed one there is nothing to match tenant-1 against, and access stays closed.
        QTest::newRow("owner, but no active company")
            << false << false << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true)}
            << none << none << QList<bool>{false, false, false, false} << false;
    }

    void canManage_perDestination()
    {
        QFETCH(bool, isPreview);
        QFETCH(bool, isSuperadmin);
        QFETCH(QList<TenantMembership>, memberships);
        QFETCH(std::optional<QString>, active);
        QFETCH(std::optional<QString>, previewed);
        QFETCH(QList<bool>, expected);
        QFETCH(bool, fullAccess);

        const TenantWorkspaceAccess access({.isPreview = isPreview,
                                            .isSuperadmin = isSuperadmin,
                                            .memberships = memberships,
                                            .activeCompany = active,
                                            .previewedCompany = previewed});
        // The order here fixes the meaning of the expected flags. {false, true, false, false}, for
        // example, means that just the report centre can be managed.
        const QList<int> gated{TenantDestinations::OfficeExpenses, TenantDestinations::ReportCenter,
                               TenantDestinations::TenantRoles, TenantDestinations::TeamAccounts};
        QList<bool> flags;
        // value() throws when a destination has no gate, so losing one of these gates fails the
        // row instead of being read as false.
        for (const int destination : gated)
            flags.append(access.canManage(destination).value());
        QCOMPARE(flags, expected);
        QCOMPARE(access.fullAccess(), fullAccess);
    }

    // canManage() has three outcomes: true, false, and empty for a page that has no gate. Callers
    // must not treat empty as a refusal.
    void canManage_isNothingForPagesWithoutAGate()
    {
        // A super-admin passes the gates, so an empty answer below cannot be confused with a lack
        // of rights.
        const TenantWorkspaceAccess access({.isPreview = false,
                                            .isSuperadmin = true,
                                            .memberships = {},
                                            .activeCompany = kTenantWorkspaceRulesCompany,
                                            .previewedCompany = std::nullopt});
        for (int destination = 0; destination < TenantDestinations::kCount; ++destination) {
            // The literal indices also pin the numbering of the gated pages. Giving another page a
            // gate, or moving one of these, requires changing this condition.
            const bool gated =
                destination == 5 || destination == 10 || destination == 13 || destination == 14;
            QCOMPARE(access.canManage(destination).has_value(), gated);
        }
    }

    void membershipLookup_takesTheFirstManagementMembershipInTheActiveCompany()
    {
        // The order of the list matters. The first entry has the right company but the wrong type,
        // the second the wrong company, and the third and fourth both match, so the third must win
        // even though the fourth is an owner.
        const QList<TenantMembership> memberships{
            membership(kTenantWorkspaceRulesCompany, u"RESIDENT"_s, true, {}, u"Sakin"_s),
            membership(kOtherCompany, u"TENANT"_s, false, {}, u"Muhasebe"_s),
            membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, false, {u"dues.read"_s},
                       u"Saha ekibi"_s),
            membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true, {}, u"İkinci"_s),
        };
        const auto found =
            TenantWorkspaceAccess::findMembership(memberships, kTenantWorkspaceRulesCompany);
        // QVERIFY leaves the test on failure, which keeps the dereference below from touching an
        // empty result.
        QVERIFY(found);
        QCOMPARE(found->tenantRoleName, std::optional(u"Saha ekibi"_s));

        // An absent, an empty and an unknown company each find no membership, and none of them
        // falls back to the first entry.
        QVERIFY(!TenantWorkspaceAccess::findMembership(memberships, std::nullopt));
        QVERIFY(!TenantWorkspaceAccess::findMembership(memberships, u""_s));
        QVERIFY(!TenantWorkspaceAccess::findMembership(memberships, u"tenant-3"_s));

        const TenantWorkspaceAccess access({.isPreview = false,
                                            .isSuperadmin = false,
                                            .memberships = memberships,
                                            .activeCompany = kTenantWorkspaceRulesCompany,
                                            .previewedCompany = std::nullopt});
        // The permissions come from the membership found above. Had the fourth entry been picked,
        // this set would be empty.
        QCOMPARE(access.permissions(), QSet<QString>{u"dues.read"_s});
    }

    void shownCompany_isPreviewedInPreviewElseActive_andNeverEmpty_data()
    {
        QTest::addColumn<bool>("isPreview");
        QTest::addColumn<std::optional<QString>>("previewed");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::newRow("preview -> previewed")
            << true << std::optional(kOtherCompany) << std::optional(kTenantWorkspaceRulesCompany)
            << std::optional(kOtherCompany);
        QTest::newRow("preview without previewed -> none, not the active one")
            << true << none << std::optional(kTenantWorkspaceRulesCompany) << none;
        // A previewed company is set here as well, but it is ignored once preview is off.
        QTest::newRow("outside preview -> active")
            << false << std::optional(kOtherCompany) << std::optional(kTenantWorkspaceRulesCompany)
            << std::optional(kTenantWorkspaceRulesCompany);
        // An empty id is turned into an empty optional, so code using the result needs to test
        // just has_value().
        QTest::newRow("empty active -> none") << false << none << std::optional(u""_s) << none;
    }

    void shownCompany_isPreviewedInPreviewElseActive_andNeverEmpty()
    {
        QFETCH(bool, isPreview);
        QFETCH(std::optional<QString>, previewed);
        QFETCH(std::optional<QString>, active);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(TenantWorkspaceAccess::shownCompany(isPreview, previewed, active), expected);
    }

    // The rows fix an order of precedence: preview text first, then ownership, then the role name,
    // and finally a general team-member text.
    void roleLine_data()
    {
        QTest::addColumn<bool>("isPreview");
        QTest::addColumn<QList<TenantMembership>>("memberships");
        QTest::addColumn<QString>("expected");
        QTest::newRow("preview, even as owner")
            << true << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true)}
            << u"Velmora sistem yönetimi · şirket görünümü"_s;
        // The role name is set on purpose: ownership must win over it, so "Yönetici" does not
        // appear.
        QTest::newRow("owner") << false
                               << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, true,
                                                   {}, u"Yönetici"_s)}
                               << u"Firma sahibi"_s;
        QTest::newRow("role name") << false
                                   << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s,
                                                       false, {}, u"Muhasebe"_s)}
                                   << u"Muhasebe"_s;
        // A name made of two spaces counts as missing, so a plain isEmpty() check would not be
        // enough here.
        QTest::newRow("blank role name")
            << false
            << QList{membership(kTenantWorkspaceRulesCompany, u"TENANT"_s, false, {}, u"  "_s)}
            << u"Yönetim ekibi üyesi"_s;
        QTest::newRow("no membership")
            << false << QList<TenantMembership>{} << u"Yönetim ekibi üyesi"_s;
        // The RESIDENT entry is not accepted as a management membership, so neither its ownership
        // nor its role name "Sakin" reaches the line.
        QTest::newRow("resident owner is no company owner")
            << false
            << QList{membership(kTenantWorkspaceRulesCompany, u"RESIDENT"_s, true, {}, u"Sakin"_s)}
            << u"Yönetim ekibi üyesi"_s;
    }

    void roleLine()
    {
        QFETCH(bool, isPreview);
        QFETCH(QList<TenantMembership>, memberships);
        QFETCH(QString, expected);
        // The active and previewed companies are the same, so switching isPreview changes the mode
        // but not which company the memberships are matched against.
        const TenantWorkspaceAccess access({.isPreview = isPreview,
                                            .isSuperadmin = false,
                                            .memberships = memberships,
                                            .activeCompany = kTenantWorkspaceRulesCompany,
                                            .previewedCompany = kTenantWorkspaceRulesCompany});
        QCOMPARE(access.roleLine(), expected);
    }

    void notificationAction_opensItsDestination_orIsIgnored_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<int>("expected"); // -1: ignored
        QTest::newRow("payments -> Finans") << std::optional(u"tenant.payments"_s) << 12;
        // Two different keys, this one and the request detail below, lead to the same destination
        // 8.
        QTest::newRow("service requests -> Talepler")
            << std::optional(u"tenant.service_requests"_s) << 8;
        QTest::newRow("request detail -> Talepler")
            << std::optional(u"service_request.detail"_s) << 8;
        QTest::newRow("communication") << std::optional(u"tenant.communication"_s) << 6;
        QTest::newRow("resident key ignored") << std::optional(u"resident.debts"_s) << -1;
        QTest::newRow("console key ignored") << std::optional(u"system.health"_s) << -1;
        QTest::newRow("inbox refresh key ignored") << std::optional(u"notifications"_s) << -1;
        QTest::newRow("empty ignored") << std::optional(u""_s) << -1;
        QTest::newRow("none ignored") << std::optional<QString>() << -1;
    }

    void notificationAction_opensItsDestination_orIsIgnored()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(int, expected);
        // Destination indices start at 0, so -1 can stand for an ignored key without clashing with
        // a real page.
        QCOMPARE(TenantDestinations::forAction(key).value_or(-1), expected);
    }

    void destinations_areFifteenWithDistinctLabelsAndTheirNamedIcons()
    {
        const auto& all = TenantDestinations::all();
        QCOMPARE(all.size(), TenantDestinations::kCount);
        // A set drops duplicates, so two destinations sharing a label would leave it smaller than
        // kCount in the check after the loop.
        QSet<QString> labels;
        for (const auto& destination : all) {
            labels.insert(destination.nav.label);
            QVERIFY(!destination.nav.icon.isEmpty());
            QVERIFY(!destination.nav.icon.contains(u' ')); // icon names, not prose
            QVERIFY(destination.nav.section.has_value());
            QVERIFY(!destination.title.isEmpty());
        }
        QCOMPARE(labels.size(), TenantDestinations::kCount);
        // Looking up entries by their named index checks that the list is in the same order as the
        // named values. Inserting a page in the middle of one but not the other would break this.
        QCOMPARE(all.at(TenantDestinations::Finance).nav.label, u"Finans"_s);
        QCOMPARE(all.at(TenantDestinations::ServiceRequests).title,
                 u"Talepler & Arıza Kayıtları"_s);
        // The comparison is sensitive to order, so 12 must come before 8. The extra parentheses
        // keep the macro from splitting the braced list at its commas.
        QCOMPARE(TenantDestinations::mobileIndices(), (QList<int>{0, 1, 12, 8}));
    }
};

VELMORA_GUILESS_TEST(TestTenantWorkspaceRules)
#include "tst_tenant_workspace_rules.moc"
