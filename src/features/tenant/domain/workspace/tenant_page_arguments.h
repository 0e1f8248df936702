#pragma once

#include "features/resident/domain/declared_payment_redirect_info.h"
#include "features/tenant/domain/workspace/tenant_workspace_access.h"

#include <functional>
#include <optional>
#include <QSet>
#include <QString>

namespace velmora {

class ApiClient;
class PdfViewFactory;
class PlatformRegistry;
class TimerFactory;

// What every page of the management workspace works with: the shared client and the shown
// company. A page builds its repositories from it and builds them anew when it changes.
struct TenantPageScope {
    ApiClient* client = nullptr;
    QString company;

    bool operator==(const TenantPageScope&) const = default;
};

// The management workspace's state of the moment, from which each page's own arguments are
// derived (afresh whenever it changes).
struct TenantWorkspaceState {
    TenantPageScope scope;
    QString userFullName;
    TenantWorkspaceAccess access;
    int shownDestination = 0;
    int propertyHubResets = 0; // times "Yönetilen yapılar" was picked while shown
    bool openDeclaredPayments = false;
    DeclaredPaymentRedirect paymentRedirect;
    std::function<void(int)> selectDestination;
    TimerFactory* timers = nullptr;
    const PlatformRegistry* platform = nullptr;
};

// The pages' own argument records, one per kind of page.
struct ManagementOverviewArguments {
    TenantPageScope scope;
    QString userName;
    std::function<void(int)> onSelectDestination;
    QSet<QString> permissions;
    bool fullAccess = false;
    bool isShown = false; // the overview is the shown destination
};

struct PropertyHubArguments {
    TenantPageScope scope;
    // The hub's identity: a new key is a new hub, from its start.
    QString identityKey;
};

struct ServiceContractsArguments {
    TenantPageScope scope;
    QString serviceType; // "SECURITY" or "CLEANING"
};

// Office expenses, roles and team accounts: pages that may be read-only.
struct ManagedPageArguments {
    TenantPageScope scope;
    bool canManage = false;
};

struct ReportCenterArguments {
    TenantPageScope scope;
    bool canManage = false;
    bool isShown = false;                       // the report centre is the shown destination
    TimerFactory* timers = nullptr;             // the refresh while a report is being prepared
    const PlatformRegistry* platform = nullptr; // the document viewer and the file dialogs

    bool operator==(const ReportCenterArguments&) const = default;
};

struct FinanceArguments {
    TenantPageScope scope;
    bool openDeclaredPayments = false;
    DeclaredPaymentRedirect paymentRedirect;
    PdfViewFactory* pdfViews = nullptr; // what receipts open with; none without a renderer
};

// The charge-run history of one property, or of one block of it; the property hub opens it for
// the property (and block) it shows. It is no destination of its own.
struct DuesPageArguments {
    TenantPageScope scope;
    QString propertyId;
    std::optional<QString> blockId; // none: the whole property
    // Called once a run was applied or reversed, so that the opener shows the new balances.
    std::function<void()> onChanged = {};

    // The same history: the same company, property and block (the action aside).
    bool showsSameAs(const DuesPageArguments& other) const
    {
        return scope == other.scope && propertyId == other.propertyId && blockId == other.blockId;
    }
};

ManagementOverviewArguments overviewArguments(const TenantWorkspaceState& state);
PropertyHubArguments propertyHubArguments(const TenantWorkspaceState& state);
// Destination 2 is the security services, 3 the cleaning services.
ServiceContractsArguments serviceContractsArguments(const TenantWorkspaceState& state,
                                                    int destination);
// Destinations 5, 13 and 14, each with its own rule.
ManagedPageArguments managedPageArguments(const TenantWorkspaceState& state, int destination);
ReportCenterArguments reportCenterArguments(const TenantWorkspaceState& state);
FinanceArguments financeArguments(const TenantWorkspaceState& state);

} // namespace velmora
