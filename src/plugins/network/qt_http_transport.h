#pragma once

#include "core/async/resident_thread.h"
#include "core/network/http_transport.h"

#include <memory>

class QNetworkAccessManager;

namespace velmora {

struct ExchangeState;

// HTTP over QtNetwork, on a thread of its own: the replies are followed there and their bodies
// gathered there, so that the thread that asked (the UI thread) never copies an answer out of
// the network stack piece by piece, and is handed each body whole once it has arrived (see
// QtHttpExchange). Requests without a body share one manager and its open connections. Its
// exchanges must not outlive it (clients hold it as long as they have requests).
class QtHttpTransport final : public HttpTransport {
public:
    QtHttpTransport();
    ~QtHttpTransport() override;
    Q_DISABLE_COPY_MOVE(QtHttpTransport)

    HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events, QObject* owner) override;

private:
    // On the network thread: sends the request and follows its reply.
    void open(const std::shared_ptr<ExchangeState>& state, const HttpOutgoing& request);

    QObject* m_home; // lives on m_thread: the parent of everything made there
    QNetworkAccessManager* m_shared = nullptr; // m_thread's own
    // Last: it ends first, and m_home with it.
    ResidentThread m_thread;
};

} // namespace velmora
