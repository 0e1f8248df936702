#include "core/network/api_client.h"

#include "core/async/background_pool.h"
#include "core/network/api_path.h"
#include "core/network/request_id_interceptor.h"
#include "core/network/single_use_body.h"

#include <QFutureWatcher>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QSaveFile>
#include <QTimer>

Q_LOGGING_CATEGORY(lcNetwork, "velmora.network", QtInfoMsg)

namespace velmora {

namespace {

constexpr QByteArrayView kAuthorization = "Authorization";
constexpr QByteArrayView kCsrfToken = "X-CSRF-Token";

#ifndef VELMORA_DEFAULT_API_BASE_URL
#define VELMORA_DEFAULT_API_BASE_URL "https://api.velmora.app"
#endif

QByteArray serializeJson(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare scalar: serialise it inside an array and take the array's brackets off.
    const auto wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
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

HttpError transportError(QNetworkReply::NetworkError code, const QString& text)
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
        return HttpError(HttpErrorKind::ConnectionError, text);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpError(HttpErrorKind::ConnectTimeout, text);
    case QNetworkReply::OperationCanceledError:
        return HttpError(HttpErrorKind::Cancel, text);
    default:
        return HttpError(HttpErrorKind::Unknown, text);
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

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QNetworkAccessManager* newNetwork(QObject* parent)
{
    auto* network = new QNetworkAccessManager(parent);
    // Qt 6 follows redirects by default, with the bearer and the body, to wherever they point.
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return network;
}

// Plain HTTP only to this machine (the stand-in service); anything else would carry passwords
// and tokens in the clear.
bool isAcceptableServiceAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http"
           && (url.host() == u"localhost" || QHostAddress(url.host()).isLoopback());
}

// A request that must not go out as it is.
std::optional<HttpError> refusalOf(const ApiRequest& request)
{
    if (!isSendablePath(request.path)) {
        return HttpError(HttpErrorKind::Unknown,
                         QStringLiteral("The path has an empty, \".\" or \"..\" segment; "
                                        "the request was not sent"));
    }
    for (const auto& [name, value] : request.headers) {
        if (!name.isEmpty() && isSafeHeaderValue(name) && isSafeHeaderValue(value))
            continue;
        // Named only when the name itself is printable; never the value, which may be a token.
        const QString shown = isSafeHeaderValue(name) ? QString::fromLatin1(name) : QString();
        return HttpError(HttpErrorKind::Unknown,
                         QStringLiteral("The header %1 holds a control character; the request "
                                        "was not sent")
                             .arg(shown));
    }
    return std::nullopt;
}

// Aborts the reply when the caller cancels the returned future.
template <typename T>
void abortWhenCancelled(const QFuture<T>& future, QNetworkReply* reply, bool* cancelledFlag)
{
    auto* watcher = new QFutureWatcher<T>(reply);
    QObject::connect(watcher, &QFutureWatcherBase::canceled, reply, [reply, cancelledFlag] {
        *cancelledFlag = true;
        if (reply->isRunning())
            reply->abort();
    });
    watcher->setFuture(future);
}

// A service address as typed, with the API's base path.
QUrl apiBaseUrlOf(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return QUrl(address + u"/api/v1");
}

} // namespace

struct ApiClient::Exchange {
    ApiRequest sent;
    // The client's own reason to end the request: refused unsent, timed out, answer too large.
    std::optional<HttpError> failure;
    bool refused = false; // never sent, so no interceptor sees the failure
    bool cancelledByCaller = false;
    QByteArray body;
    qint64 received = 0;             // bytes of the answer's body so far
    std::optional<qint64> announced; // the answer's Content-Length
    // Downloads stream successful answers here instead of buffering them.
    std::function<void(const QByteArray&)> sink;

    bool streams(const QNetworkReply* reply) const
    {
        return sink && isSuccessStatus(statusOf(reply));
    }
    // The longest answer this exchange takes: what a streamed download announced (if it did),
    // else the cap on answers held in memory.
    std::optional<qint64> answerLimit(const QNetworkReply* reply, qint64 maxAnswerBytes) const
    {
        return streams(reply) ? announced : std::optional(maxAnswerBytes);
    }
    // Takes what has arrived; false when the answer went over its limit.
    bool take(QNetworkReply* reply, qint64 maxAnswerBytes)
    {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (const auto limit = answerLimit(reply, maxAnswerBytes); limit && received > *limit)
            return false;
        if (streams(reply))
            sink(chunk);
        else
            body += chunk;
        return true;
    }
};

ApiClient::ApiClient(QUrl baseUrl, QObject* parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_network(newNetwork(this))
    , m_requestIds(std::make_shared<RequestIdInterceptor>())
{
    m_defaultHeaders.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    m_interceptors.push_back(m_requestIds);
}

ApiClient::~ApiClient() = default;

QUrl ApiClient::configuredBaseUrl()
{
    const QString address = qEnvironmentVariable("VELMORA_API_BASE_URL").trimmed();
    if (address.isEmpty())
        return defaultBaseUrl();
    const QUrl url(address, QUrl::StrictMode);
    if (!isAcceptableServiceAddress(url)) {
        // The scheme, host and port only: the value may carry a user and password.
        const QString shown = url.isValid() && !url.host().isEmpty()
                                  ? url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath
                                                 | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                        .toDisplayString()
                                  : QStringLiteral("not a service address");
        qCWarning(lcNetwork).noquote()
            << QStringLiteral("VELMORA_API_BASE_URL refused (%1): plain http is allowed to "
                              "this machine only (127.0.0.0/8, ::1, localhost), https "
                              "otherwise; using %2")
                   .arg(shown, QStringLiteral(VELMORA_DEFAULT_API_BASE_URL));
        return defaultBaseUrl();
    }
    return apiBaseUrlOf(address);
}

QUrl ApiClient::defaultBaseUrl()
{
    return apiBaseUrlOf(QStringLiteral(VELMORA_DEFAULT_API_BASE_URL));
}

void ApiClient::addInterceptor(std::shared_ptr<ApiInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

QString ApiClient::newRequestId() const
{
    return m_requestIds->nextId();
}

void ApiClient::setAccessToken(const std::optional<QString>& token)
{
    if (token)
        setDefaultHeader(kAuthorization.toByteArray(), "Bearer " + token->toUtf8());
    else
        removeDefaultHeader(kAuthorization.toByteArray());
}

void ApiClient::setCsrfToken()
{
    removeDefaultHeader(kCsrfToken.toByteArray());
}

bool ApiClient::hasAccessToken() const
{
    return std::any_of(m_defaultHeaders.cbegin(), m_defaultHeaders.cend(), [](const auto& h) {
        return h.first.compare(kAuthorization, Qt::CaseInsensitive) == 0;
    });
}

void ApiClient::setDefaultHeader(const QByteArray& name, const QByteArray& value)
{
    removeDefaultHeader(name);
    if (name.isEmpty() || !isSafeHeaderValue(name) || !isSafeHeaderValue(value)) {
        // Never the value: it may be a token.
        qCWarning(lcNetwork).noquote()
            << "Default header refused, it holds a control character:"
            << (isSafeHeaderValue(name) ? QString::fromLatin1(name) : QString());
        return;
    }
    m_defaultHeaders.append({name, value});
}

void ApiClient::removeDefaultHeader(const QByteArray& name)
{
    m_defaultHeaders.removeIf(
        [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray ApiClient::defaultHeader(const QByteArray& name) const
{
    for (const auto& [key, value] : m_defaultHeaders) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QFuture<ApiResponse> ApiClient::get(QString path, QueryParams query, HeaderList headers)
{
    return send({"GET", std::move(path), std::move(query), std::move(headers), {}});
}

QFuture<ApiResponse> ApiClient::post(QString path, QJsonValue body, QueryParams query,
                                     HeaderList headers)
{
    ApiRequest request{"POST", std::move(path), std::move(query), std::move(headers), {}};
    if (!body.isUndefined())
        request.body = std::move(body);
    return send(std::move(request));
}

QFuture<ApiResponse> ApiClient::put(QString path, QJsonValue body, QueryParams query,
                                    HeaderList headers)
{
    ApiRequest request{"PUT", std::move(path), std::move(query), std::move(headers), {}};
    if (!body.isUndefined())
        request.body = std::move(body);
    return send(std::move(request));
}

QFuture<ApiResponse> ApiClient::patch(QString path, QJsonValue body, QueryParams query,
                                      HeaderList headers)
{
    ApiRequest request{"PATCH", std::move(path), std::move(query), std::move(headers), {}};
    if (!body.isUndefined())
        request.body = std::move(body);
    return send(std::move(request));
}

QFuture<ApiResponse> ApiClient::deleteResource(QString path, QJsonValue body, QueryParams query,
                                               HeaderList headers)
{
    ApiRequest request{"DELETE", std::move(path), std::move(query), std::move(headers), {}};
    if (!body.isUndefined())
        request.body = std::move(body);
    return send(std::move(request));
}

QFuture<ApiResponse> ApiClient::sendMultipart(QByteArray method, QString path, MultipartBody body,
                                              QueryParams query, HeaderList headers)
{
    return send({std::move(method), std::move(path), std::move(query), std::move(headers),
                 std::move(body)});
}

QFuture<ApiResponse> ApiClient::send(ApiRequest request)
{
    auto promise = std::make_shared<QPromise<ApiResponse>>();
    auto future = promise->future();
    promise->start();
    const auto onSuccess = [promise](ApiResponse response) {
        promise->addResult(std::move(response));
        promise->finish();
    };
    const auto onFailure = [promise](HttpError error) {
        promise->setException(std::make_exception_ptr(std::move(error)));
        promise->finish();
    };
    auto exchange = std::make_shared<Exchange>();
    QNetworkReply* reply = start(request, exchange);
    if (!reply) {
        finish(nullptr, *exchange, onSuccess, onFailure);
        return future;
    }
    abortWhenCancelled(future, reply, &exchange->cancelledByCaller);
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange, onSuccess, onFailure] {
        finish(reply, *exchange, onSuccess, onFailure);
    });
    return future;
}

QFuture<void> ApiClient::download(ApiRequest request, QString filePath, ProgressHandler onProgress)
{
    auto promise = std::make_shared<QPromise<void>>();
    auto future = promise->future();
    promise->start();

    auto file = std::make_shared<QSaveFile>(filePath);
    if (!file->open(QIODevice::WriteOnly)) {
        promise->setException(std::make_exception_ptr(
            HttpError(HttpErrorKind::Unknown, QStringLiteral("Cannot write %1").arg(filePath))));
        promise->finish();
        return future;
    }
    const auto onSuccess = [promise, file](const ApiResponse&) {
        if (!file->commit()) {
            promise->setException(std::make_exception_ptr(HttpError(
                HttpErrorKind::Unknown, QStringLiteral("Cannot save %1").arg(file->fileName()))));
        }
        promise->finish();
    };
    const auto onFailure = [promise, file](HttpError error) {
        file->cancelWriting();
        promise->setException(std::make_exception_ptr(std::move(error)));
        promise->finish();
    };
    auto exchange = std::make_shared<Exchange>();
    exchange->sink = [file](const QByteArray& chunk) { file->write(chunk); };
    QNetworkReply* reply = start(request, exchange);
    if (!reply) {
        finish(nullptr, *exchange, onSuccess, onFailure);
        return future;
    }
    abortWhenCancelled(future, reply, &exchange->cancelledByCaller);
    if (onProgress) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [onProgress](qint64 received, qint64 total) { onProgress(received, total); });
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange, onSuccess, onFailure] {
        finish(reply, *exchange, onSuccess, onFailure);
    });
    return future;
}

QNetworkReply* ApiClient::start(ApiRequest& request, const std::shared_ptr<Exchange>& exchange)
{
    HeaderList headers = m_defaultHeaders;
    for (const auto& [name, value] : request.headers) {
        headers.removeIf(
            [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
        headers.append({name, value});
    }
    request.headers = std::move(headers);
    for (const auto& interceptor : m_interceptors) {
        if (auto refusal = interceptor->onRequest(request)) {
            exchange->failure = std::move(refusal);
            break;
        }
    }
    exchange->sent = request;
    if (!exchange->failure)
        exchange->failure = refusalOf(request);
    if (exchange->failure) {
        exchange->refused = true;
        return nullptr;
    }

    QUrl url = QUrl::fromEncoded(m_baseUrl.toEncoded() + request.path.toUtf8());
    if (!request.query.isEmpty())
        url.setQuery(encodeQuery(request.query));

    QNetworkRequest networkRequest(url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (m_sslConfiguration)
        networkRequest.setSslConfiguration(*m_sslConfiguration);

    // A body is never sent twice. It goes as a device that cannot be rewound, so Qt fails the
    // request instead of sending it again when the connection ends before the answer. And it
    // goes on a new connection, through a manager of its own that ends with the request: on a
    // connection kept open since an earlier request, which the service may have just closed as
    // idle, it would fail where Qt used to send it again.
    QNetworkReply* reply = nullptr;
    if (const auto* json = std::get_if<QJsonValue>(&request.body)) {
        auto* body = new SingleUseBody(serializeJson(*json));
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/json"));
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        reply = newNetwork(this)->sendCustomRequest(networkRequest, request.method, body);
        body->setParent(reply);
    } else if (const auto* parts = std::get_if<MultipartBody>(&request.body)) {
        auto* multipart = buildMultipart(*parts);
        reply = newNetwork(this)->sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
    } else {
        reply = m_network->sendCustomRequest(networkRequest, request.method);
    }

    // Connect time-out until the request is on the wire; then a receive time-out that restarts
    // with every chunk of the answer. An upload in progress is never timed. A JSON request also
    // has a deadline for the whole exchange, which starts again while a body is uploading.
    auto* connectTimer = new QTimer(reply);
    auto* receiveTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    receiveTimer->setSingleShot(true);
    connectTimer->setInterval(m_timeouts.connect);
    receiveTimer->setInterval(m_timeouts.receive);
    QTimer* deadline = nullptr;
    if (!exchange->sink) {
        deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        deadline->setInterval(m_timeouts.total);
    }
    // The abort waits for the event loop: Qt is still inside the reply's own signal when the
    // failure shows in an answer's head or body. A reply that has meanwhile reported an error of
    // its own is about to finish anyway.
    auto failWith = [reply, exchange](HttpError error) {
        if (exchange->failure)
            return;
        exchange->failure = std::move(error);
        QMetaObject::invokeMethod(
            reply,
            [reply] {
                if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
                    reply->abort();
            },
            Qt::QueuedConnection);
    };
    auto timeOut = [failWith](HttpErrorKind kind) {
        failWith(HttpError(kind, httpErrorKindName(kind)));
    };
    connect(connectTimer, &QTimer::timeout, reply,
            [timeOut] { timeOut(HttpErrorKind::ConnectTimeout); });
    connect(receiveTimer, &QTimer::timeout, reply,
            [timeOut] { timeOut(HttpErrorKind::ReceiveTimeout); });
    if (deadline) {
        connect(deadline, &QTimer::timeout, reply, [failWith] {
            failWith(HttpError(HttpErrorKind::ReceiveTimeout,
                               QStringLiteral("The answer took longer than allowed")));
        });
    }
    const auto tooLarge = [failWith] {
        failWith(HttpError(HttpErrorKind::ReceiveTimeout,
                           QStringLiteral("The answer is longer than allowed")));
    };
    auto receiving = [connectTimer, receiveTimer] {
        connectTimer->stop();
        receiveTimer->start();
    };
    connect(reply, &QNetworkReply::uploadProgress, reply, [connectTimer, receiveTimer, deadline] {
        connectTimer->stop();
        receiveTimer->stop();
        if (deadline)
            deadline->start();
    });
    connect(reply, &QNetworkReply::requestSent, reply, receiving);
    const qint64 maxAnswerBytes = m_timeouts.maxAnswerBytes;
    connect(reply, &QNetworkReply::metaDataChanged, reply,
            [reply, exchange, receiving, tooLarge, maxAnswerBytes] {
                if (exchange->failure)
                    return;
                receiving();
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                exchange->announced =
                    length.isValid() ? std::optional(length.toLongLong()) : std::nullopt;
                const auto limit = exchange->answerLimit(reply, maxAnswerBytes);
                if (exchange->announced && limit && *exchange->announced > *limit)
                    tooLarge();
            });
    connect(reply, &QNetworkReply::readyRead, reply,
            [reply, exchange, receiving, tooLarge, maxAnswerBytes] {
                if (exchange->failure) {
                    reply->skip(reply->bytesAvailable()); // the abort is on its way
                    return;
                }
                receiving();
                if (!exchange->take(reply, maxAnswerBytes))
                    tooLarge();
            });
    connect(reply, &QNetworkReply::finished, reply, [connectTimer, receiveTimer, deadline] {
        connectTimer->stop();
        receiveTimer->stop();
        if (deadline)
            deadline->stop();
    });
    connectTimer->start();
    if (deadline)
        deadline->start();
    return reply;
}

void ApiClient::finish(QNetworkReply* reply, Exchange& exchange,
                       const std::function<void(ApiResponse)>& onSuccess,
                       const std::function<void(HttpError)>& onFailure)
{
    if (reply) {
        reply->deleteLater();
        if (reply->manager() != m_network)
            reply->manager()->deleteLater(); // a request's own manager (see start())
    }
    const ApiRequest& sent = exchange.sent;
    const QByteArray requestId = sent.header("X-Request-ID");

    std::optional<HttpError> failure;
    ApiResponse response;
    if (exchange.failure) {
        failure = exchange.failure;
    } else if (exchange.cancelledByCaller) {
        failure = HttpError::cancelled(QStringLiteral("Request cancelled"));
    } else {
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        response.status = statusAttribute.toInt();
        if (!statusAttribute.isValid() || exchangeBroke(reply->error(), response.status)) {
            failure = transportError(reply->error(), reply->errorString());
        } else if (!exchange.take(reply, m_timeouts.maxAnswerBytes)) {
            failure = HttpError(HttpErrorKind::ReceiveTimeout,
                                QStringLiteral("The answer is longer than allowed"));
        } else {
            response.headers = reply->rawHeaderPairs();
            response.body = std::move(exchange.body);
            if (!isSuccessStatus(response.status)) {
                failure = HttpError::badResponse(response.status, response.body);
            } else if (exchange.sink && exchange.announced
                       && exchange.received != *exchange.announced) {
                failure = HttpError(HttpErrorKind::ConnectionError,
                                    QStringLiteral("The download ended after %1 of %2 bytes")
                                        .arg(exchange.received)
                                        .arg(*exchange.announced));
            }
        }
    }

    if (!failure) {
        for (const auto& interceptor : m_interceptors) {
            if (auto rejection = interceptor->onResponse(sent, response)) {
                failure = std::move(rejection);
                break;
            }
        }
    }
    if (failure && !exchange.refused) {
        for (const auto& interceptor : m_interceptors)
            interceptor->onError(sent, *failure);
    }

    // Method, path, status and request identity only: never headers, bodies or queries.
    qCInfo(lcNetwork).noquote() << sent.method << sent.path << response.status
                                << (failure ? httpErrorKindName(failure->kind()) : QString())
                                << requestId;
    if (failure) {
        onFailure(std::move(*failure));
        return;
    }
    if (response.body.size() < kParseOnWorkerBytes) {
        onSuccess(std::move(response));
        return;
    }
    // A large answer is read as JSON on a worker thread, so that the window keeps painting and
    // its timers keep running meanwhile; the answer is still handed over on this thread. A
    // client gone meanwhile takes the watcher with it, and the request's future is cancelled.
    const QByteArray body = response.body;
    auto* watcher = new QFutureWatcher<QJsonValue>(this);
    connect(watcher, &QFutureWatcher<QJsonValue>::finished, this,
            [watcher, onSuccess, response = std::move(response)]() mutable {
                response.parsedJson = watcher->result();
                watcher->deleteLater();
                onSuccess(std::move(response));
            });
    watcher->setFuture(runInBackground([body] { return ApiResponse::readJson(body); }));
}

} // namespace velmora

#include "moc_api_client.cpp"
