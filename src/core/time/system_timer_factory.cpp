#include "core/time/system_timer_factory.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

namespace {

class SystemScheduledCall final : public ScheduledCall {
public:
    SystemScheduledCall(std::chrono::milliseconds delay, std::function<void()> callback)
        : m_timer(new QTimer)
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setInterval(delay);
        QObject::connect(m_timer, &QTimer::timeout, m_timer,
                         [callback = std::move(callback)] { callback(); });
        m_timer->start();
    }

    ~SystemScheduledCall() override
    {
        // The callback may be the one destroying this handle, i.e. we may be inside the timer's
        // own signal: stop it now, free it once control is back in the event loop.
        m_timer->stop();
        m_timer->disconnect();
        // While the application closes no event loop runs again, and no timer fires.
        if (!QCoreApplication::instance() || QCoreApplication::closingDown())
            delete m_timer;
        else
            m_timer->deleteLater();
    }

    Q_DISABLE_COPY_MOVE(SystemScheduledCall)

private:
    QTimer* m_timer;
};

} // namespace

TimerHandle SystemTimerFactory::singleShot(std::chrono::milliseconds delay,
                                           std::function<void()> callback)
{
    return std::make_unique<SystemScheduledCall>(delay, std::move(callback));
}

TimerHandle SystemTimerFactory::afterNextFrame(std::function<void()> callback)
{
    return std::make_unique<SystemScheduledCall>(std::chrono::milliseconds(0), std::move(callback));
}

} // namespace velmora
