#include "plugins/network/qt_http_transport.h"

#include "plugins/network/qt_http_exchange.h"
#include "plugins/network/reply_relay.h"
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

} // namespace

QtHttpTransport::QtHttpTransport()
    : m_home(new QObject)
    , m_thread(QStringLiteral("velmora-http"), m_home)
{
    // The manager's own start-up, there too, ahead of the first request.
    QMetaObject::invokeMethod(m_home, [this] { m_shared = newManager(m_home); });
}

QtHttpTransport::~QtHttpTransport() = default;

HttpExchange* QtHttpTransport::start(HttpOutgoing request, HttpExchangeEvents events,
                                     QObject* owner)
{
    auto state = std::make_shared<ExchangeState>();
    state->answerRoom = request.answerRoom;
    auto* exchange = new QtHttpExchange(state, m_home, std::move(events), owner);
    QMetaObject::invokeMethod(
        m_home, [this, state, request = std::move(request)] { open(state, request); });
    return exchange;
}

void QtHttpTransport::open(const std::shared_ptr<ExchangeState>& state, const HttpOutgoing& request)
{
    {
        // Let go (or broken off) before it left: it never goes.
        const std::lock_guard lock(state->mutex);
        if (!state->receiver || state->abortedHere)
            return;
    }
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
        ownManager = newManager(nullptr);
        reply = ownManager->sendCustomRequest(networkRequest, request.method, body);
        body->setParent(reply);
    } else if (const auto* parts = std::get_if<MultipartBody>(&request.body)) {
        auto* multipart = buildMultipart(*parts);
        ownManager = newManager(nullptr);
        reply = ownManager->sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
    } else {
        reply = m_shared->sendCustomRequest(networkRequest, request.method);
    }
    new ReplyRelay(reply, ownManager, state, m_home);
}

} // namespace velmora
