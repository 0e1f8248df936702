#pragma once

#include "core/network/http_transport.h"
#include "plugins/network/exchange_state.h"

#include <functional>
#include <memory>
#include <QObject>

namespace velmora {

// An exchange seen from the thread that started it, while the network thread carries it (see
// ReplyRelay). Its events arrive here through the event loop, in the order the reply gave them;
// none fires once it has finished, been released or deleted. It belongs to the request's owner:
// deleting it abandons the reply on the network thread.
class QtHttpExchange final : public QObject, public HttpExchange {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtHttpExchange)

public:
    // `networkHome` lives on the network thread; what this side asks of the reply goes there.
    QtHttpExchange(std::shared_ptr<ExchangeState> state, QObject* networkHome,
                   HttpExchangeEvents events, QObject* owner);
    ~QtHttpExchange() override;

    // An event from the network thread, on this object's thread.
    void deliver(ExchangeState::Event event, qint64 received, qint64 total);

    QObject* context() override { return this; }
    bool isRunning() const override { return !m_finished; }
    bool hasFailed() const override;
    // Finishes at once, as aborted, like a QNetworkReply; the reply follows on its thread.
    void abort() override;

    std::optional<int> status() const override;
    std::optional<qint64> announcedLength() const override;
    HeaderList headers() const override;
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;
    void skipAvailable() override;
    std::optional<TransportFailure> breakage() const override;
    void release() override;

private:
    void fire(const std::function<void()>& event) const;
    void onNetworkThread(void (ReplyRelay::*action)()) const;

    std::shared_ptr<ExchangeState> m_state;
    QObject* m_networkHome;
    HttpExchangeEvents m_events;
    bool m_finished = false;
    bool m_released = false;
};

} // namespace velmora
