#pragma once

#include "core/network/http_transport.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <QString>

namespace velmora {

// Loads the network library (`network.so` in the data folder, with QtNetwork and what it
// brings) for the first request, or ahead of it on a worker (prepare()). A start that sends no
// request, the portal gate's, neither loads nor relocates it. When the library cannot be
// loaded, no request starts. Made with std::make_shared (prepare() keeps it alive).
class LazyHttpTransport final : public HttpTransport,
                                public std::enable_shared_from_this<LazyHttpTransport> {
public:
    explicit LazyHttpTransport(QString libraryPath);
    ~LazyHttpTransport() override;

    HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events, QObject* owner) override;
    void prepare() override;

private:
    // The library's transport: loaded on whichever thread asks first, the others waiting.
    HttpTransport* loaded();

    QString m_libraryPath;
    std::once_flag m_tried;
    std::atomic<bool> m_ready = false; // tried, whatever came of it
    std::unique_ptr<HttpTransport> m_loaded;
};

} // namespace velmora
