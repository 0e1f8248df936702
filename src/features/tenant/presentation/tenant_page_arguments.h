#pragma once

#include "features/resident/domain/declared_payment_redirect_info.h"

#include <functional>
#include <optional>
#include <QSet>
#include <QString>

namespace velmora {

class ApiClient;

// What the management workspace hands the page of a destination, afresh whenever the workspace
// changes (another company, another shown destination, new permissions).
struct TenantPageArguments {
    ApiClient* client = nullptr;
    QString company; // the shown company: the previewed one in preview, else the active one
    int destination = 0;
    bool isShown = false; // the destination is on screen
    // Overview: the user's full name, the destination selector, the permissions, full access.
    QString userFullName;
    std::function<void(int)> selectDestination;
    QSet<QString> permissions;
    bool fullAccess = false;
    // Office expenses, report centre, roles and team accounts: whether changes are allowed.
    std::optional<bool> canManage;
    // Property hub: its identity; a new key means a new hub from its start.
    QString propertyHubKey;
    // Security and cleaning services: "SECURITY" or "CLEANING".
    std::optional<QString> serviceType;
    // Finance: opened on the declared payments, with the declaration that led here.
    bool openDeclaredPayments = false;
    DeclaredPaymentRedirect paymentRedirect;
};

// A destination page of the management workspace. The shown page stays on screen when the
// company changes and receives the new company here; it reloads for it itself.
class TenantDestinationPage {
public:
    virtual ~TenantDestinationPage() = default;
    virtual void setArguments(const TenantPageArguments& arguments) = 0;
};

} // namespace velmora
