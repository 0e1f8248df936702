#include "plugins/network/lazy_http_transport.h"

#include "core/async/background_pool.h"

#include <QLibrary>

namespace velmora {

LazyHttpTransport::LazyHttpTransport(QString libraryPath)
    : m_libraryPath(std::move(libraryPath))
{
}

LazyHttpTransport::~LazyHttpTransport() = default;

HttpTransport* LazyHttpTransport::loaded()
{
    std::call_once(m_tried, [this] {
        // The library stays loaded for the life of the application.
        QLibrary library(m_libraryPath);
        using Entry = HttpTransport* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve("velmora_create_http_transport")))
            m_loaded.reset(entry());
        else
            qWarning("velmora: network library unavailable: %s", qPrintable(library.errorString()));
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
    // The transport makes its Qt objects on the first request's thread, never here.
    if (!m_ready.load(std::memory_order_acquire))
        backgroundPool().start([self = shared_from_this()] { self->loaded(); });
}

} // namespace velmora
