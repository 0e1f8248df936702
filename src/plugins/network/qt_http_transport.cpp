#include "plugins/network/qt_http_transport.h"

#include "plugins/network/single_use_body.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace velmora {

namespace {

QNetworkAccessManager* newManager(QObject* parent)
{
    auto* manager = new QNetworkAccessManager(parent);
    // Qt 6 follows redirects by default, with the bearer and the body, to wherever they point.
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return manager;
}

QByteArray quotedHeaderParameter(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + bytes + '"';
}

QHttpMultiPart* buildMultipart(const MultipartBody& parts)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& part : parts) {
        QHttpPart httpPart;
        QByteArray disposition = "form-data; name=" + quotedHeaderParameter(part.name);
        if (!part.fileName.isEmpty())
            disposition += "; filename=" + quotedHeaderParameter(part.fileName);
        httpPart.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty())
            httpPart.setRawHeader("Content-Type", part.contentType.toUtf8());
        // A form that cannot be rewound is never sent twice (see SingleUseBody).
        httpPart.setBodyDevice(new SingleUseBody(part.data, multipart));
        multipart->append(httpPart);
    }
    return multipart;
}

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

// A reply seen through HttpExchange. It is the reply's child, so it goes with it, and so do the
// events it holds.
class QtHttpExchange final : public QObject, public HttpExchange {
public:
    QtHttpExchange(QNetworkReply* reply, QNetworkAccessManager* ownManager,
                   HttpExchangeEvents events)
        : QObject(reply)
        , m_reply(reply)
        , m_ownManager(ownManager)
        , m_events(std::move(events))
    {
        connect(reply, &QNetworkReply::requestSent, this, [this] { fire(m_events.requestSent); });
        connect(reply, &QNetworkReply::uploadProgress, this,
                [this] { fire(m_events.bodySending); });
        connect(reply, &QNetworkReply::metaDataChanged, this,
                [this] { fire(m_events.headArrived); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { fire(m_events.bodyArriving); });
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64 total) {
                    if (m_events.downloadProgress && !m_released)
                        m_events.downloadProgress(received, total);
                });
        connect(reply, &QNetworkReply::finished, this, [this] { fire(m_events.finished); });
    }

    QObject* context() override { return m_reply; }
    bool isRunning() const override { return m_reply->isRunning(); }
    bool hasFailed() const override { return m_reply->error() != QNetworkReply::NoError; }
    void abort() override { m_reply->abort(); }

    std::optional<int> status() const override
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? std::optional(status.toInt()) : std::nullopt;
    }
    std::optional<qint64> announcedLength() const override
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        return length.isValid() ? std::optional(length.toLongLong()) : std::nullopt;
    }
    HeaderList headers() const override
    {
        HeaderList headers;
        for (const auto& [name, value] : m_reply->rawHeaderPairs())
            headers.append({name, value});
        return headers;
    }
    QByteArray readAll() override { return m_reply->readAll(); }
    void skipAvailable() override { m_reply->skip(m_reply->bytesAvailable()); }

    std::optional<TransportFailure> breakage() const override
    {
        const auto code = status();
        if (code && !exchangeBroke(m_reply->error(), *code))
            return std::nullopt;
        return TransportFailure{kindOf(m_reply->error()), m_reply->errorString()};
    }

    void release() override
    {
        // Nothing of the exchange's may run once its owner has let it go.
        m_released = true;
        m_reply->deleteLater();
        if (m_ownManager)
            m_ownManager->deleteLater();
    }

private:
    void fire(const std::function<void()>& event) const
    {
        if (event && !m_released)
            event();
    }

    QNetworkReply* m_reply;
    QNetworkAccessManager* m_ownManager; // a request with a body has one of its own
    HttpExchangeEvents m_events;
    bool m_released = false;
};

} // namespace

QtHttpTransport::QtHttpTransport() = default;

QtHttpTransport::~QtHttpTransport()
{
    delete m_shared;
}

HttpExchange* QtHttpTransport::start(HttpOutgoing request, HttpExchangeEvents events,
                                     QObject* owner)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (!request.extraCaCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(request.extraCaCertificates));
        networkRequest.setSslConfiguration(tls);
    }

    // A body is never sent twice. It goes as a device that cannot be rewound, so Qt fails the
    // request instead of sending it again when the connection ends before the answer. And it
    // goes on a new connection, through a manager of its own that ends with the request: on a
    // connection kept open since an earlier request, which the service may have just closed as
    // idle, it would fail where Qt used to send it again.
    QNetworkReply* reply = nullptr;
    QNetworkAccessManager* ownManager = nullptr;
    if (const auto* json = std::get_if<QByteArray>(&request.body)) {
        auto* body = new SingleUseBody(*json);
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/json"));
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        ownManager = newManager(owner);
        reply = ownManager->sendCustomRequest(networkRequest, request.method, body);
        body->setParent(reply);
    } else if (const auto* parts = std::get_if<MultipartBody>(&request.body)) {
        auto* multipart = buildMultipart(*parts);
        ownManager = newManager(owner);
        reply = ownManager->sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
    } else {
        if (!m_shared)
            m_shared = newManager(nullptr);
        reply = m_shared->sendCustomRequest(networkRequest, request.method);
        // The owner's, so that it goes (aborted) with the owner. A reply of a manager of its own
        // stays that manager's child, which is the owner's.
        reply->setParent(owner);
    }
    return new QtHttpExchange(reply, ownManager, std::move(events));
}

} // namespace velmora
