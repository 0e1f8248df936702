#include "plugins/network/qt_http_exchange.h"

#include "plugins/network/reply_relay.h"

namespace velmora {

namespace {

HttpErrorKind kindOf(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ContentReSendError: // the connection broke and the body may not go again
        return HttpErrorKind::ConnectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpErrorKind::ConnectTimeout;
    case QNetworkReply::OperationCanceledError:
        return HttpErrorKind::Cancel;
    default:
        return HttpErrorKind::Unknown;
    }
}

// Whether Qt's error says the exchange itself failed (connection broken, answer cut short or
// unreadable) rather than naming the error status of an answer that arrived whole.
bool exchangeBroke(QNetworkReply::NetworkError code, int status)
{
    if (code == QNetworkReply::NoError)
        return false;
    // Qt readies the body for a 307 or 308 redirect even when it will not follow it, and reports
    // a body that cannot be sent again; the answer itself arrived whole.
    if (code == QNetworkReply::ContentReSendError && (status == 307 || status == 308))
        return false;
    // Qt derives errors from statuses of 400 and above only.
    if (status < 400)
        return true;
    switch (code) {
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolFailure:
        return true;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return status != 407;
    default:
        // Network and proxy failures are numbered below the errors Qt derives from statuses.
        return code < QNetworkReply::ContentAccessDenied;
    }
}

} // namespace

void ExchangeState::post(Event event, qint64 received, qint64 total)
{
    // Under the lock, so that the receiver cannot be deleted meanwhile; once it is, Qt drops
    // what was posted to it.
    const std::lock_guard lock(mutex);
    if (!receiver)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [receiver = receiver, event, received, total] {
            receiver->deliver(event, received, total);
        },
        Qt::QueuedConnection);
}

QtHttpExchange::QtHttpExchange(std::shared_ptr<ExchangeState> state, QObject* networkHome,
                               HttpExchangeEvents events, QObject* owner)
    : QObject(owner)
    , m_state(std::move(state))
    , m_networkHome(networkHome)
    , m_events(std::move(events))
{
    m_state->wantsProgress = bool(m_events.downloadProgress);
    const std::lock_guard lock(m_state->mutex);
    m_state->receiver = this;
}

QtHttpExchange::~QtHttpExchange()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->receiver = nullptr;
    }
    onNetworkThread(&ReplyRelay::discard);
}

void QtHttpExchange::deliver(ExchangeState::Event event, qint64 received, qint64 total)
{
    using Event = ExchangeState::Event;
    if (m_finished || m_released)
        return;
    switch (event) {
    case Event::RequestSent:
        fire(m_events.requestSent);
        break;
    case Event::BodySending:
        fire(m_events.bodySending);
        break;
    case Event::HeadArrived:
        fire(m_events.headArrived);
        break;
    case Event::BodyArriving: {
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->arrivalPosted = false;
        }
        fire(m_events.bodyArriving);
        break;
    }
    case Event::Progress:
        if (m_events.downloadProgress)
            m_events.downloadProgress(received, total);
        break;
    case Event::Finished:
        m_finished = true;
        fire(m_events.finished);
        break;
    }
}

bool QtHttpExchange::hasFailed() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->error != QNetworkReply::NoError;
}

void QtHttpExchange::abort()
{
    if (m_finished)
        return;
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->error == QNetworkReply::NoError) {
            m_state->error = QNetworkReply::OperationCanceledError;
            m_state->errorText = QStringLiteral("Operation canceled");
        }
        m_state->abortedHere = true;
    }
    onNetworkThread(&ReplyRelay::abort);
    m_finished = true;
    fire(m_events.finished);
}

std::optional<int> QtHttpExchange::status() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->status;
}

std::optional<qint64> QtHttpExchange::announcedLength() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->announced;
}

HeaderList QtHttpExchange::headers() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->headers;
}

qint64 QtHttpExchange::bytesAvailable() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->arrived.size();
}

QByteArray QtHttpExchange::readAll()
{
    const std::lock_guard lock(m_state->mutex);
    return std::exchange(m_state->arrived, QByteArray());
}

void QtHttpExchange::skipAvailable()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->arrived.clear();
}

std::optional<TransportFailure> QtHttpExchange::breakage() const
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->status && !exchangeBroke(m_state->error, *m_state->status))
        return std::nullopt;
    return TransportFailure{kindOf(m_state->error), m_state->errorText};
}

void QtHttpExchange::release()
{
    // Nothing of the exchange's may run once its owner has let it go.
    m_released = true;
    deleteLater();
}

void QtHttpExchange::fire(const std::function<void()>& event) const
{
    if (event && !m_released)
        event();
}

void QtHttpExchange::onNetworkThread(void (ReplyRelay::*action)()) const
{
    // Queued behind the request itself, so the relay is there unless the request never went.
    QMetaObject::invokeMethod(
        m_networkHome,
        [state = m_state, action] {
            if (state->relay)
                (state->relay->*action)();
        },
        Qt::QueuedConnection);
}

} // namespace velmora

#include "moc_qt_http_exchange.cpp"
