#pragma once

#include "core/network/http_transport.h"

class QNetworkAccessManager;

namespace velmora {

// HTTP over QtNetwork. Requests without a body share one manager (and its open connections),
// made on the thread of the first request; the transport is used from that thread only.
class QtHttpTransport final : public HttpTransport {
public:
    QtHttpTransport();
    ~QtHttpTransport() override;

    HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events, QObject* owner) override;

private:
    QNetworkAccessManager* m_shared = nullptr;
};

} // namespace velmora
