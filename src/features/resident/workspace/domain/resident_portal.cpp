/*
 * Runs the portal's single load and shares how it ends with every caller that waits for it. A load
 * reads the overview first and the announcements after it, and stores both as one value. Callers
 * of outcome() are queued while a load runs and are answered together when it ends, or when the
 * portal is destroyed.
 */
#include "features/resident/workspace/domain/resident_portal.h"

#include "core/async/futures.h"

#include <utility>

namespace velmora {

ResidentPortal::ResidentPortal(Repository repository, QObject* parent)
    : QObject(parent)
    , m_repository(std::move(repository))
    , m_load(this, [this] { loadChanged(); })
{
}

ResidentPortal::~ResidentPortal()
{
    // Whoever still waits hears that the load was called off, not nothing at all.
    for (const auto& promise : std::exchange(m_waiting, {})) {
        promise->setException(std::make_exception_ptr(OperationCancelled()));
        promise->finish();
    }
}

// The load starts before the signal, because a follower answers loadStarted by calling outcome().
// Emitted first, the signal would find no running load and give the follower the previous result.
void ResidentPortal::reload()
{
    m_load.start(fetch());
    emit loadStarted(false);
}

void ResidentPortal::loadAfresh()
{
    m_load.startAfresh(fetch());
    emit loadStarted(true);
}

QFuture<ResidentPortal::Data> ResidentPortal::outcome()
{
    auto promise = std::make_shared<QPromise<Data>>();
    promise->start();
    QFuture<Data> future = promise->future();
    if (m_load.isLoading())
        m_waiting.append(std::move(promise));
    else
        settle(*promise);
    return future;
}

// The continuations take the finished future rather than its value, so they also run after a
// failure; result() then rethrows it and the catch passes it on.
QFuture<ResidentPortal::Data> ResidentPortal::fetch() const
{
    // The announcements are those of the first unit's property, so they wait for the overview;
    // each read is for the company of its moment.
    auto promise = std::make_shared<QPromise<Data>>();
    promise->start();
    m_repository().overview().then(
        [promise, repository = m_repository](QFuture<ResidentOverviewModel> overviewDone) {
            ResidentOverviewModel overview;
            try {
                overview = overviewDone.result();
            } catch (...) {
                promise->setException(std::current_exception());
                promise->finish();
                return;
            }
            // Without units the property stays unset and the announcements are still asked for.
            std::optional<QString> property;
            if (!overview.units.isEmpty())
                property = overview.units.first().propertyId;
            repository().announcements(property).then(
                [promise, overview](QFuture<QList<AnnouncementModel>> announcementsDone) {
                    try {
                        promise->addResult(Data{overview, announcementsDone.result()});
                    } catch (...) {
                        promise->setException(std::current_exception());
                    }
                    promise->finish();
                });
        });
    return promise->future();
}

void ResidentPortal::loadChanged()
{
    // The list is emptied before any promise is settled, so an outcome() call made by a woken
    // waiter joins a fresh list instead of changing the one being walked.
    if (!m_load.isLoading()) {
        for (const auto& promise : std::exchange(m_waiting, {}))
            settle(*promise);
    }
    emit changed();
}

// Failure is tested first: when a reload fails over stored data, waiters get the error and not the
// older data.
void ResidentPortal::settle(QPromise<Data>& promise) const
{
    if (m_load.failure())
        promise.setException(m_load.failure());
    else if (m_load.hasLoaded())
        promise.addResult(m_load.value());
    else
        promise.setException(std::make_exception_ptr(OperationCancelled()));
    promise.finish();
}

} // namespace velmora

#include "moc_resident_portal.cpp"
