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
{
}

SystemHealthState::~SystemHealthState() = default;

void SystemHealthState::watch()
{
    if (m_phase == Phase::Idle)
        refresh();
}

QFuture<void> SystemHealthState::refresh()
{
    const quint64 generation = ++m_generation;
    m_phase = Phase::Loading;
    m_report.reset();
    m_error = nullptr;
    emit changed();

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    QPointer<SystemHealthState> self(this);
    m_repository().fetch().then([self, generation, promise](QFuture<SystemHealthModel> answer) {
        if (self && generation == self->m_generation) {
            try {
                self->m_report = answer.result();
                self->m_phase = Phase::Ready;
            } catch (...) {
                self->m_error = std::current_exception();
                self->m_phase = Phase::Failed;
            }
            emit self->changed();
        }
        promise->finish();
    });
    return done;
}

QFuture<void> SystemHealthState::retryDelivery(const QString& deliveryId)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    QPointer<SystemHealthState> self(this);
    m_repository().retryDelivery(deliveryId).then([self, promise](QFuture<void> retried) {
        try {
            retried.waitForFinished();
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        if (!self) {
            promise->finish();
            return;
        }
        self->refresh().then([promise] { promise->finish(); });
    });
    return done;
}

} // namespace velmora

#include "moc_system_health_state.cpp"
