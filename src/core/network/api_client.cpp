#include "core/network/api_client.h"

#include "core/network/api_path.h"
#include "core/network/request_id_interceptor.h"

#include <QFutureWatcher>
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
        httpPart.setBody(part.data);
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
    std::optional<HttpErrorKind> timedOut;
    bool cancelledByCaller = false;
    QByteArray body;
    // Downloads stream successful answers here instead of buffering them.
    std::function<void(const QByteArray&)> sink;
};

ApiClient::ApiClient(QUrl baseUrl, QObject* parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_network(new QNetworkAccessManager(this))
    , m_requestIds(std::make_shared<RequestIdInterceptor>())
{
    m_defaultHeaders.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    m_interceptors.push_back(m_requestIds);
}

ApiClient::~ApiClient() = default;

QUrl ApiClient::configuredBaseUrl()
{
    const QString address = qEnvironmentVariable("VELMORA_API_BASE_URL").trimmed();
    return address.isEmpty() ? defaultBaseUrl() : apiBaseUrlOf(address);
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
    auto exchange = std::make_shared<Exchange>();
    QNetworkReply* reply = start(request, exchange);
    abortWhenCancelled(future, reply, &exchange->cancelledByCaller);
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange, promise] {
        finish(
            reply, *exchange,
            [&](ApiResponse response) {
                promise->addResult(std::move(response));
                promise->finish();
            },
            [&](HttpError error) {
                promise->setException(std::make_exception_ptr(std::move(error)));
                promise->finish();
            });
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
    auto exchange = std::make_shared<Exchange>();
    exchange->sink = [file](const QByteArray& chunk) { file->write(chunk); };
    QNetworkReply* reply = start(request, exchange);
    abortWhenCancelled(future, reply, &exchange->cancelledByCaller);
    if (onProgress) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [onProgress](qint64 received, qint64 total) { onProgress(received, total); });
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, exchange, promise, file] {
        finish(
            reply, *exchange,
            [&](const ApiResponse&) {
                if (!file->commit()) {
                    promise->setException(std::make_exception_ptr(
                        HttpError(HttpErrorKind::Unknown,
                                  QStringLiteral("Cannot save %1").arg(file->fileName()))));
                }
                promise->finish();
            },
            [&](HttpError error) {
                file->cancelWriting();
                promise->setException(std::make_exception_ptr(std::move(error)));
                promise->finish();
            });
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
    for (const auto& interceptor : m_interceptors)
        interceptor->onRequest(request);
    exchange->sent = request;

    QUrl url = QUrl::fromEncoded(m_baseUrl.toEncoded() + request.path.toUtf8());
    if (!request.query.isEmpty())
        url.setQuery(encodeQuery(request.query));

    QNetworkRequest networkRequest(url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    QNetworkReply* reply = nullptr;
    if (const auto* json = std::get_if<QJsonValue>(&request.body)) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/json"));
        reply = m_network->sendCustomRequest(networkRequest, request.method, serializeJson(*json));
    } else if (const auto* parts = std::get_if<MultipartBody>(&request.body)) {
        auto* multipart = buildMultipart(*parts);
        reply = m_network->sendCustomRequest(networkRequest, request.method, multipart);
        multipart->setParent(reply);
    } else {
        reply = m_network->sendCustomRequest(networkRequest, request.method);
    }

    // Connect time-out until the request is on the wire; then a receive time-out that restarts
    // with every chunk of the answer. An upload in progress is never timed.
    auto* connectTimer = new QTimer(reply);
    auto* receiveTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    receiveTimer->setSingleShot(true);
    connectTimer->setInterval(m_timeouts.connect);
    receiveTimer->setInterval(m_timeouts.receive);
    auto timeOut = [reply, exchange](HttpErrorKind kind) {
        exchange->timedOut = kind;
        reply->abort();
    };
    connect(connectTimer, &QTimer::timeout, reply,
            [timeOut] { timeOut(HttpErrorKind::ConnectTimeout); });
    connect(receiveTimer, &QTimer::timeout, reply,
            [timeOut] { timeOut(HttpErrorKind::ReceiveTimeout); });
    auto receiving = [connectTimer, receiveTimer] {
        connectTimer->stop();
        receiveTimer->start();
    };
    connect(reply, &QNetworkReply::uploadProgress, reply, [connectTimer, receiveTimer] {
        connectTimer->stop();
        receiveTimer->stop();
    });
    connect(reply, &QNetworkReply::requestSent, reply, receiving);
    connect(reply, &QNetworkReply::metaDataChanged, reply, receiving);
    connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange, receiving] {
        receiving();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray chunk = reply->readAll();
        if (exchange->sink && status >= 200 && status < 300)
            exchange->sink(chunk);
        else
            exchange->body += chunk;
    });
    connect(reply, &QNetworkReply::finished, reply, [connectTimer, receiveTimer] {
        connectTimer->stop();
        receiveTimer->stop();
    });
    connectTimer->start();
    return reply;
}

void ApiClient::finish(QNetworkReply* reply, const Exchange& exchange,
                       const std::function<void(ApiResponse)>& onSuccess,
                       const std::function<void(HttpError)>& onFailure)
{
    reply->deleteLater();
    const ApiRequest& sent = exchange.sent;
    const QByteArray requestId = sent.header("X-Request-ID");
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    std::optional<HttpError> failure;
    ApiResponse response;
    if (exchange.timedOut) {
        failure = HttpError(*exchange.timedOut, httpErrorKindName(*exchange.timedOut));
    } else if (exchange.cancelledByCaller) {
        failure = HttpError::cancelled(QStringLiteral("Request cancelled"));
    } else if (statusAttribute.isValid()) {
        response.status = statusAttribute.toInt();
        response.headers = reply->rawHeaderPairs();
        response.body = exchange.body + reply->readAll();
        if (response.status < 200 || response.status > 299)
            failure = HttpError::badResponse(response.status, response.body);
    } else {
        failure = transportError(reply->error(), reply->errorString());
    }

    if (!failure) {
        for (const auto& interceptor : m_interceptors) {
            if (auto rejection = interceptor->onResponse(sent, response)) {
                failure = std::move(rejection);
                break;
            }
        }
    }
    if (failure) {
        for (const auto& interceptor : m_interceptors)
            interceptor->onError(sent, *failure);
    }

    // Method, path, status and request identity only: never headers, bodies or queries.
    qCInfo(lcNetwork).noquote() << sent.method << sent.path << response.status
                                << (failure ? httpErrorKindName(failure->kind()) : QString())
                                << requestId;
    if (failure)
        onFailure(std::move(*failure));
    else
        onSuccess(std::move(response));
}

} // namespace velmora
