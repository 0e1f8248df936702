/*
 * Holds the shared tenant list and runs the changes made to it. A watch of a stale list, or an
 * operation that succeeded while the state lives, leads to refresh(), which asks the factory for a
 * repository and gives its listTenants() future to m_load. phase() is worked out from m_load and
 * m_started rather than stored.
 */
#include "features/super_admin/tenants/data/tenants_list_state.h"

#include "features/super_admin/tenants/data/tenant_admin_repository.h"

#include <memory>
#include <QPointer>
#include <QPromise>

namespace velmora {

TenantsListState::TenantsListState(std::function<TenantAdminRepository()> repository,
                                   QObject* parent)
    : QObject(parent)
    , m_repository(std::move(repository))
    , m_load(
          this, [this] { emit changed(); }, decltype(m_load)::OnFailure::DropData)
{
}

TenantsListState::~TenantsListState() = default;

void TenantsListState::watch()
{
    // m_stale starts true, so the first watch loads. Later watches do nothing until invalidate()
    // sets it again, even after a failed load.
    if (m_stale)
        refresh();
}

void TenantsListState::invalidate()
{
    m_stale = true;
}

TenantsListState::Phase TenantsListState::phase() const
{
    // Without this test a list that was never asked for could pass for Ready.
    if (!m_started)
        return Phase::Idle;
    if (m_load.isLoading())
        return Phase::Loading;
    return m_load.failure() ? Phase::Failed : Phase::Ready;
}

QFuture<void> TenantsListState::refresh()
{
    // Cleared before the load starts, so an invalidate() that comes while it runs is kept and the
    // next watch loads again.
    m_stale = false;
    m_started = true;
    return m_load.start(m_repository().listTenants());
}

template <typename T> QFuture<T> TenantsListState::thenRefresh(QFuture<T> operation)
{
    // QPromise can only be moved, while the callbacks below are copied and all need it, hence the
    // shared pointer.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> result = promise->future();
    QPointer<TenantsListState> self(this);
    // Taking the future instead of its value lets this run for a failed operation too; reading it
    // then rethrows the exception.
    operation.then([self, promise](QFuture<T> done) {
        std::shared_ptr<T> value;
        if constexpr (!std::is_void_v<T>) {
            try {
                value = std::make_shared<T>(done.result());
            } catch (...) {
                // A failed operation passes its exception on and skips the reload.
                promise->setException(std::current_exception());
                promise->finish();
                return;
            }
        } else {
            try {
                done.waitForFinished();
            } catch (...) {
                promise->setException(std::current_exception());
                promise->finish();
                return;
            }
        }
        const auto handOver = [promise, value] {
            if constexpr (!std::is_void_v<T>)
                promise->addResult(*value);
            promise->finish();
        };
        // The state may be destroyed while the request runs; the caller still gets the result,
        // without a reload.
        if (!self) {
            handOver();
            return;
        }
        // The reload ends cancelled when the state goes first; the result is handed over all the
        // same.
        self->refresh().then([handOver] { handOver(); }).onCanceled([handOver] { handOver(); });
    });
    return result;
}

QFuture<TenantCreationResult> TenantsListState::createTenant(const TenantCreationInput& input)
{
    return thenRefresh(m_repository().createTenant(input));
}

QFuture<void> TenantsListState::deleteTenant(const QString& tenantId)
{
    return thenRefresh(m_repository().deleteTenant(tenantId));
}

QFuture<TenantAdminModel> TenantsListState::recordPayment(const ManualPaymentInput& input)
{
    return thenRefresh(m_repository().recordPayment(input));
}

QFuture<TenantAdminModel> TenantsListState::toggleLock(const QString& tenantId)
{
    return thenRefresh(m_repository().toggleLockTenant(tenantId));
}

QFuture<TenantAdminModel> TenantsListState::dismissQuotaWarning(const QString& tenantId)
{
    return thenRefresh(m_repository().dismissQuotaWarning(tenantId));
}

} // namespace velmora

#include "moc_tenants_list_state.cpp"
