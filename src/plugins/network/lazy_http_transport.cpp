/*
 * Puts off making the real transport until the first start(), or a prepare() on a pool worker,
 * runs the one-time load; after that each request is handed straight to the transport it made.
 */
#include "plugins/network/lazy_http_transport.h"

#include "core/async/background_pool.h"
#include "plugins/module_entry.h"

namespace velmora {

LazyHttpTransport::LazyHttpTransport(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

LazyHttpTransport::~LazyHttpTransport() = default;

HttpTransport* LazyHttpTransport::loaded()
{
    std::call_once(m_tried, [this] {
        using Entry = HttpTransport* (*)();
        if (auto entry = moduleEntry<Entry>(m_libraryPath, "velmora_create_http_transport",
                                            "network library"))
            m_loaded.reset(entry());
        // Set after a failed load too, so prepare() queues no more work. start() doesn't rely on
        // it: call_once makes threads wait and then see m_loaded.
        m_ready.store(true, std::memory_order_release);
    });
    return m_loaded.get();
}

HttpExchange* LazyHttpTransport::start(HttpOutgoing request, HttpExchangeEvents events,
                                       QObject* owner)
{
    HttpTransport* transport = loaded();
    return transport ? transport->start(std::move(request), std::move(events), owner) : nullptr;
}

void LazyHttpTransport::prepare()
{
    // Made here, the transport starts its own thread and readies its manager on it.
    if (!m_ready.load(std::memory_order_acquire))
        backgroundPool().start([self = shared_from_this()] { self->loaded(); });
}

} // namespace velmora
