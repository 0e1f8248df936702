#include "core/network/api_client.h"

#include "core/async/background_pool.h"
#include "core/network/api_path.h"
#include "core/network/http_transport.h"
#include "core/network/loopback_host.h"
#include "core/network/request_id_interceptor.h"

#include <QFutureWatcher>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPromise>
#include <QSaveFile>
#include <QTimer>
#include <utility>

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

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

// Plain HTTP only to this machine (the stand-in service); anything else would carry passwords
// and tokens in the clear.
bool isAcceptableServiceAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http" && isLoopbackHost(url.host());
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

// Aborts the exchange when the caller cancels the returned future.
template <typename T>
void abortWhenCancelled(const QFuture<T>& future, HttpExchange* wire, bool* cancelledFlag)
{
    auto* watcher = new QFutureWatcher<T>(wire->context());
    QObject::connect(watcher, &QFutureWatcherBase::canceled, wire->context(),
                     [wire, cancelledFlag] {
                         *cancelledFlag = true;
                         if (wire->isRunning())
                             wire->abort();
                     });
    watcher->setFuture(future);
}

// The failure of an answer longer than the client holds, and its line in the log: method, path
// and sizes only (never the query, a header or the body).
HttpError answerTooLarge(const ApiRequest& sent, qint64 size, bool announced, qint64 limit)
{
    qCWarning(lcNetwork).noquote()
        << QStringLiteral("%1 %2: answer too large, %3 bytes %4 where at most %5 are held; "
                          "request abandoned")
               .arg(QString::fromLatin1(sent.method), sent.path)
               .arg(size)
               .arg(announced ? QStringLiteral("announced") : QStringLiteral("received"))
               .arg(limit);
    return HttpError(HttpErrorKind::AnswerTooLarge,
                     QStringLiteral("The answer is longer than the %1 bytes allowed").arg(limit));
}

// A large answer read on a worker: its JSON, and its bytes only where they are no JSON object
// or array (the caller reads those itself).
struct WorkerReading {
    QJsonValue json;
    QByteArray body;
};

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
    // Once the transport has started the request; its timers live as long as it does.
    HttpExchange* wire = nullptr;
    QTimer* connectTimer = nullptr;
    QTimer* receiveTimer = nullptr;
    QTimer* deadline = nullptr; // JSON requests only

    bool streams() const { return sink && isSuccessStatus(wire->status().value_or(0)); }
    // The longest answer this exchange takes: what a streamed download announced (if it did),
    // else the cap on answers held in memory.
    std::optional<qint64> answerLimit(qint64 maxAnswerBytes) const
    {
        return streams() ? announced : std::optional(maxAnswerBytes);
    }
    // Takes what has arrived; false when the answer went over its limit. A streamed download
    // takes each piece as it comes. Any other answer stays with the transport while it arrives
    // (only counted here) and is taken in one piece once it is whole, so that it is never
    // copied into a growing buffer on this thread.
    bool take(qint64 maxAnswerBytes, bool whole)
    {
        QByteArray chunk;
        if (streams()) {
            chunk = wire->readAll();
            received += chunk.size();
        } else if (whole) {
            body = wire->readAll();
            received = body.size();
        } else {
            received = wire->bytesAvailable();
        }
        if (const auto limit = answerLimit(maxAnswerBytes); limit && received > *limit)
            return false;
        if (!chunk.isEmpty())
            sink(chunk);
        return true;
    }
    void stopTimers() const
    {
        connectTimer->stop();
        receiveTimer->stop();
        if (deadline)
            deadline->stop();
    }
};

ApiClient::ApiClient(QUrl baseUrl, std::shared_ptr<HttpTransport> transport, QObject* parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_transport(std::move(transport))
    , m_requestIds(std::make_shared<RequestIdInterceptor>())
{
    m_defaultHeaders.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    m_interceptors.push_back(m_requestIds);
}

ApiClient::~ApiClient()
{
    // The requests in flight are this client's children; they go (aborted) before the transport
    // they run on, which this client may be the last to hold.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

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

QFuture<ApiResponse> ApiClient::getFile(QString path, QueryParams query, HeaderList headers)
{
    ApiRequest request{"GET", std::move(path), std::move(query), std::move(headers), {}};
    request.readsItsOwnAnswer = true;
    return send(std::move(request));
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
    auto onSuccess = [promise](ApiResponse response) {
        promise->addResult(std::move(response));
        promise->finish();
    };
    auto onFailure = [promise](HttpError error) {
        promise->setException(std::make_exception_ptr(std::move(error)));
        promise->finish();
    };
    auto exchange = std::make_shared<Exchange>();
    if (HttpExchange* wire = start(std::move(request), exchange, onSuccess, onFailure))
        abortWhenCancelled(future, wire, &exchange->cancelledByCaller);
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
    auto onSuccess = [promise, file](const ApiResponse&) {
        if (!file->commit()) {
            promise->setException(std::make_exception_ptr(HttpError(
                HttpErrorKind::Unknown, QStringLiteral("Cannot save %1").arg(file->fileName()))));
        }
        promise->finish();
    };
    auto onFailure = [promise, file](HttpError error) {
        file->cancelWriting();
        promise->setException(std::make_exception_ptr(std::move(error)));
        promise->finish();
    };
    auto exchange = std::make_shared<Exchange>();
    exchange->sink = [file](const QByteArray& chunk) { file->write(chunk); };
    if (HttpExchange* wire =
            start(std::move(request), exchange, onSuccess, onFailure, std::move(onProgress)))
        abortWhenCancelled(future, wire, &exchange->cancelledByCaller);
    return future;
}

HttpExchange* ApiClient::start(ApiRequest request, const std::shared_ptr<Exchange>& exchange,
                               SuccessHandler onSuccess, FailureHandler onFailure,
                               ProgressHandler onProgress)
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
        finish(*exchange, onSuccess, onFailure);
        return nullptr;
    }

    HttpOutgoing outgoing;
    outgoing.method = request.method;
    outgoing.url = QUrl::fromEncoded(m_baseUrl.toEncoded() + request.path.toUtf8());
    if (!request.query.isEmpty())
        outgoing.url.setQuery(encodeQuery(request.query));
    outgoing.headers = request.headers;
    if (const auto* json = std::get_if<QJsonValue>(&request.body))
        outgoing.body = serializeJson(*json);
    else if (const auto* parts = std::get_if<MultipartBody>(&request.body))
        outgoing.body = *parts;
    outgoing.extraCaCertificates = m_extraCaCertificates;
    if (!exchange->sink)
        outgoing.answerRoom = m_timeouts.maxAnswerBytes;

    // Connect time-out until the request is on the wire; then a receive time-out that restarts
    // with every chunk of the answer. An upload in progress is never timed. A JSON request also
    // has a deadline for the whole exchange, which starts again while a body is uploading. The
    // timers are made once the exchange exists, which no event reaches before the event loop.
    // The abort waits for the event loop: the transport is still inside the exchange's own event
    // when the failure shows in an answer's head or body. An exchange that has meanwhile failed
    // on its own is about to finish anyway.
    auto failWith = [exchange](HttpError error) {
        if (exchange->failure)
            return;
        exchange->failure = std::move(error);
        HttpExchange* running = exchange->wire;
        QMetaObject::invokeMethod(
            running->context(),
            [running] {
                if (running->isRunning() && !running->hasFailed())
                    running->abort();
            },
            Qt::QueuedConnection);
    };
    const auto tooLarge = [failWith, exchange](qint64 size, bool announced, qint64 limit) {
        if (!exchange->failure)
            failWith(answerTooLarge(exchange->sent, size, announced, limit));
    };
    auto receiving = [exchange] {
        exchange->connectTimer->stop();
        exchange->receiveTimer->start();
    };
    const qint64 maxAnswerBytes = m_timeouts.maxAnswerBytes;

    HttpExchangeEvents events;
    events.bodySending = [exchange] {
        exchange->stopTimers();
        if (exchange->deadline)
            exchange->deadline->start();
    };
    events.requestSent = receiving;
    events.headArrived = [exchange, receiving, tooLarge, maxAnswerBytes] {
        if (exchange->failure)
            return;
        receiving();
        exchange->announced = exchange->wire->announcedLength();
        const auto limit = exchange->answerLimit(maxAnswerBytes);
        if (exchange->announced && limit && *exchange->announced > *limit)
            tooLarge(*exchange->announced, true, *limit);
    };
    events.bodyArriving = [exchange, receiving, tooLarge, maxAnswerBytes] {
        if (exchange->failure) {
            exchange->wire->skipAvailable(); // the abort is on its way
            return;
        }
        receiving();
        if (!exchange->take(maxAnswerBytes, false))
            tooLarge(exchange->received, false, *exchange->answerLimit(maxAnswerBytes));
    };
    if (onProgress)
        events.downloadProgress = std::move(onProgress);
    events.finished = [this, exchange, onSuccess, onFailure] {
        exchange->stopTimers();
        finish(*exchange, onSuccess, onFailure);
    };

    exchange->wire = m_transport->start(std::move(outgoing), std::move(events), this);
    if (!exchange->wire) {
        exchange->failure = HttpError(HttpErrorKind::ConnectionError,
                                      QStringLiteral("The network library is not available"));
        finish(*exchange, onSuccess, onFailure);
        return nullptr;
    }

    QObject* context = exchange->wire->context();
    const auto newTimer = [context](std::chrono::milliseconds interval, auto onTimeout) {
        auto* timer = new QTimer(context);
        timer->setSingleShot(true);
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, context, onTimeout);
        return timer;
    };
    auto timeOut = [failWith](HttpErrorKind kind) {
        failWith(HttpError(kind, httpErrorKindName(kind)));
    };
    exchange->connectTimer =
        newTimer(m_timeouts.connect, [timeOut] { timeOut(HttpErrorKind::ConnectTimeout); });
    exchange->receiveTimer =
        newTimer(m_timeouts.receive, [timeOut] { timeOut(HttpErrorKind::ReceiveTimeout); });
    if (!exchange->sink) {
        exchange->deadline = newTimer(m_timeouts.total, [failWith] {
            failWith(HttpError(HttpErrorKind::ReceiveTimeout,
                               QStringLiteral("The answer took longer than allowed")));
        });
    }
    exchange->connectTimer->start();
    if (exchange->deadline)
        exchange->deadline->start();
    return exchange->wire;
}

void ApiClient::finish(Exchange& exchange, const SuccessHandler& onSuccess,
                       const FailureHandler& onFailure)
{
    HttpExchange* wire = exchange.wire;
    if (wire)
        wire->release();
    const ApiRequest& sent = exchange.sent;
    const QByteArray requestId = sent.header("X-Request-ID");

    std::optional<HttpError> failure;
    ApiResponse response;
    if (exchange.failure) {
        failure = exchange.failure;
    } else if (exchange.cancelledByCaller) {
        failure = HttpError::cancelled(QStringLiteral("Request cancelled"));
    } else {
        response.status = wire->status().value_or(0);
        if (const auto broke = wire->breakage()) {
            failure = HttpError(broke->kind, broke->text);
        } else if (!exchange.take(m_timeouts.maxAnswerBytes, true)) {
            failure = answerTooLarge(sent, exchange.received, false,
                                     *exchange.answerLimit(m_timeouts.maxAnswerBytes));
        } else {
            response.headers = wire->headers();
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
    if (response.body.size() < kParseOnWorkerBytes || sent.readsItsOwnAnswer) {
        onSuccess(std::move(response));
        return;
    }
    // A large answer is read as JSON on a worker thread, so that the window keeps painting and
    // its timers keep running meanwhile; the answer is still handed over on this thread. The
    // worker takes the bytes and frees them as soon as they are read, so that text and JSON are
    // held together only while it reads (a hundred thousand payments are 386 MiB of text, and
    // QJsonDocument holds them in four times that). A client gone meanwhile takes the watcher
    // with it, and the request's future is cancelled.
    QByteArray body = std::exchange(response.body, QByteArray());
    auto* watcher = new QFutureWatcher<WorkerReading>(this);
    connect(watcher, &QFutureWatcher<WorkerReading>::finished, this,
            [watcher, onSuccess, response = std::move(response)]() mutable {
                const WorkerReading reading = watcher->result();
                response.parsedJson = reading.json;
                response.body = reading.body;
                watcher->deleteLater();
                onSuccess(std::move(response));
            });
    watcher->setFuture(runInBackground([body = std::move(body)]() mutable {
        WorkerReading reading{ApiResponse::readJson(body), {}};
        if (reading.json.isObject() || reading.json.isArray())
            body = QByteArray();
        else
            reading.body = std::move(body);
        return reading;
    }));
}

} // namespace velmora

#include "moc_api_client.cpp"
