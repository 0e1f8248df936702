/*
 * Keeps the health report its watchers share and runs its loads and retries. watch() starts the
 * first load and refresh() any later one, while PageLoad's callback becomes changed(). The phase
 * is worked out from m_started and the load, not stored.
 */
#include "features/super_admin/health/data/system_health_state.h"

#include "features/super_admin/health/data/system_health_repository.h"

#include <memory>
#include <QPointer>
#include <QPromise>

namespace velmora {

SystemHealthState::SystemHealthState(std::function<SystemHealthRepository()> repository,
                                     QObject* parent)
    : QObject(parent)
    , m_repository(std::move(repository))
    , m_load(
          this, [this] { emit changed(); }, decltype(m_load)::OnFailure::DropData)
{
}

SystemHealthState::~SystemHealthState() = default;

void SystemHealthState::watch()
{
    if (!m_started)
        refresh();
}

SystemHealthState::Phase SystemHealthState::phase() const
{
    if (!m_started)
        return Phase::Idle;
    if (m_load.isLoading())
        return Phase::Loading;
    return m_load.failure() ? Phase::Failed : Phase::Ready;
}

QFuture<void> SystemHealthState::refresh()
{
    // Set before the load starts, so a watch() called from a changed() handler does not start
    // another one.
    m_started = true;
    return m_load.startAfresh(m_repository().fetch().then(
        [](const SystemHealthModel& report) { return std::optional<SystemHealthModel>(report); }));
}

QFuture<void> SystemHealthState::retryDelivery(const QString& deliveryId)
{
    // Shared because a QPromise cannot be copied, and the continuations below each need to finish
    // it.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    QPointer<SystemHealthState> self(this);
    // Taking the future instead of its result lets this run after a failure too; waitForFinished()
    // then rethrows it.
    m_repository().retryDelivery(deliveryId).then([self, promise](QFuture<void> retried) {
        try {
            retried.waitForFinished();
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        // The state may be destroyed while the request runs. There is nothing to reload then, but
        // the caller's future must still end.
        if (!self) {
            promise->finish();
            return;
        }
        // The reload ends cancelled when the state goes first; the retry has ended all the same.
        self->refresh().then([promise] { promise->finish(); }).onCanceled([promise] {
            promise->finish();
        });
    });
    return done;
}

} // namespace velmora

#include "moc_system_health_state.cpp"
