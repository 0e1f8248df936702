/*
 * Gives each request an id built from a clock reading and four random numbers, so two ids made in
 * the same microsecond still differ in practice.
 */
#include "core/network/request_id_interceptor.h"

#include <chrono>
#include <QRandomGenerator>

namespace velmora {

RequestIdInterceptor::RequestIdInterceptor(MicrosecondClock clock)
    : m_clock(std::move(clock))
{
    // Calling an empty std::function throws, so the system clock fills in.
    if (!m_clock) {
        m_clock = [] {
            using namespace std::chrono;
            return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        };
    }
}

QString RequestIdInterceptor::nextId() const
{
    QString id = kPrefix.toString() + u'-' + QString::number(m_clock(), 16) + u'-';
    // The system generator is the operating system's cryptographically secure source.
    auto* random = QRandomGenerator::system();
    // Zero-padding keeps each number 8 digits wide: 0x1f becomes 0000001f.
    for (int i = 0; i < 4; ++i)
        id += QStringLiteral("%1").arg(random->bounded(0xFFFFFFFFu), 8, 16, QLatin1Char('0'));
    return id;
}

std::optional<HttpError> RequestIdInterceptor::onRequest(ApiRequest& request)
{
    request.setHeader("X-Request-ID", nextId().toLatin1());
    return std::nullopt;
}

} // namespace velmora
