#include "client_traffic.h"

#include "core/network/api_interceptor.h"
#include "slow_build.h"

#include <QSet>
#include <QtTest>

namespace velmora::testing {

// Exchanges are told apart by the request id the client gives each one, so that one that started
// before the counter was attached is never taken for one of its own.
struct ClientTraffic::Counter final : ApiInterceptor {
    static constexpr const char* kRequestId = "X-Request-ID";

    QSet<QByteArray> running;

    std::optional<HttpError> onRequest(ApiRequest& request) override
    {
        running.insert(request.header(kRequestId));
        return std::nullopt;
    }
    std::optional<HttpError> onResponse(const ApiRequest& sent, const ApiResponse&) override
    {
        running.remove(sent.header(kRequestId));
        return std::nullopt;
    }
    void onError(const ApiRequest& sent, HttpError&) override
    {
        running.remove(sent.header(kRequestId));
    }
};

namespace {

// Posted events that post more (a future's continuation resolving another) need a pass each;
// widgets closed meanwhile are deleted as a return to the event loop would.
void runQueuedEvents()
{
    for (int pass = 0; pass < 8; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename Done> bool waitPastQueuedEvents(Done done, int timeoutMs)
{
    runQueuedEvents();
    if (!QTest::qWaitFor(done, stretched(timeoutMs)))
        return false;
    runQueuedEvents();
    return done();
}

} // namespace

ClientTraffic::ClientTraffic(ApiClient& client)
    : m_counter(std::make_shared<Counter>())
{
    client.addInterceptor(m_counter);
}

bool ClientTraffic::settle(int timeoutMs)
{
    return waitPastQueuedEvents([this] { return m_counter->running.isEmpty(); }, timeoutMs);
}

bool ClientTraffic::deliveredTo(const ScriptedService& service, int timeoutMs)
{
    const auto reached = [this, &service] {
        QSet<QByteArray> received;
        for (const auto& request : service.requests())
            received.insert(request.header(Counter::kRequestId));
        return received.contains(m_counter->running);
    };
    return waitPastQueuedEvents(reached, timeoutMs);
}

} // namespace velmora::testing
