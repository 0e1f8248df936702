#pragma once

#include "features/super_admin/tenants/data/tenant_admin_inputs.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/tenant_admin_results.h"
#include "shared/loading/page_load.h"

#include <exception>
#include <functional>
#include <QFuture>
#include <QList>
#include <QObject>

namespace velmora {

class TenantAdminRepository;

// The list of every tenant company, shared by the console's pages for the life of the console
// workspace: loading, the list in the service's order, or the failure of the last load (which
// drops the list it replaces). It loads when a page first watches it; the newest load wins (an
// older answer arriving later is dropped). The list-changing operations reload it after the service
// accepted the change and hand their result over once that reload has ended, whether or not it
// succeeded. The console's pages find it in their context (the shell provides it there).
class TenantsListState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantsListState)

public:
    static constexpr const char* kServiceName = "console_tenants_list";

    enum class Phase { Idle, Loading, Ready, Failed };

    // `repository` is asked for each time one is needed (a new client gives a new repository).
    explicit TenantsListState(std::function<TenantAdminRepository()> repository,
                              QObject* parent = nullptr);
    ~TenantsListState() override;

    Phase phase() const;
    bool isLoading() const { return phase() == Phase::Loading || phase() == Phase::Idle; }
    // The last list loaded (kept while a reload runs, dropped when it fails).
    const QList<TenantAdminModel>& tenants() const { return m_load.value(); }
    // The failure of the last load; null unless the phase is Failed.
    std::exception_ptr error() const { return m_load.failure(); }
    bool isStale() const { return m_stale; }
    // The list's load, for a page's frame to show.
    const PageLoad<QList<TenantAdminModel>>& load() const { return m_load; }

    // A page shows the list: the first watch, and the first after invalidate(), load it.
    void watch();
    // Loads again, through Loading. The future never fails: a failure becomes the state's.
    QFuture<void> refresh();
    // The list is out of date: it loads again when a page next watches it.
    void invalidate();

    QFuture<TenantCreationResult> createTenant(const TenantCreationInput& input);
    QFuture<void> deleteTenant(const QString& tenantId);
    QFuture<TenantAdminModel> recordPayment(const ManualPaymentInput& input);
    QFuture<TenantAdminModel> toggleLock(const QString& tenantId);
    QFuture<TenantAdminModel> dismissQuotaWarning(const QString& tenantId);

signals:
    void changed();

private:
    // Runs `operation`; on success reloads, then hands over the operation's result.
    template <typename T> QFuture<T> thenRefresh(QFuture<T> operation);

    std::function<TenantAdminRepository()> m_repository;
    PageLoad<QList<TenantAdminModel>> m_load;
    bool m_started = false;
    bool m_stale = true;
};

} // namespace velmora
