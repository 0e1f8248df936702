#pragma once

#include "core/network/api_client.h"
#include "scripted_service.h"

#include <memory>

namespace velmora::testing {

// Follows one client's exchanges as they start and end (answered, failed or cancelled), so that a
// test waits for the traffic it caused instead of a time: after settle() a count of requests
// sent is final and a late answer has been handled. Attach it once the client's own
// interceptors are in place; it sees every request they let through.
class ClientTraffic final {
public:
    explicit ClientTraffic(ApiClient& client);

    // Runs the events already queued, then waits until every exchange started has ended and
    // what its end set off has run. True once it has; false after `timeoutMs`.
    bool settle(int timeoutMs = 5000);
    // As settle(), for a test that holds an answer back: waits only until every request started
    // has reached `service`.
    bool deliveredTo(const ScriptedService& service, int timeoutMs = 5000);

private:
    struct Counter;
    std::shared_ptr<Counter> m_counter;
};

} // namespace velmora::testing
