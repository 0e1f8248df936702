#pragma once

#include "core/network/api_interceptor.h"
#include "core/network/api_request.h"

#include <chrono>
#include <functional>
#include <memory>
#include <QFuture>
#include <QObject>
#include <QUrl>
#include <vector>

namespace velmora {

class HttpExchange;
class HttpTransport;
class RequestIdInterceptor;

// The client's limits. Exceeding the total fails like a time-out (ReceiveTimeout): a service
// that drips its answer is as unusable as a silent one. An answer longer than maxAnswerBytes
// fails as too large (AnswerTooLarge), whatever the connection did.
struct ApiTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds receive{10'000}; // longest silence while waiting for the answer
    // A JSON request from its start to the last byte of its answer; time spent uploading a body
    // does not count. Downloads have no such deadline.
    std::chrono::milliseconds total{60'000};
    // The largest answer held in memory: every JSON answer and a download's failed answer.
    // A download's file is held to the length its answer announces instead. A list of a
    // hundred thousand records of the longest kind the service lists passes (see
    // docs/ARCHITECTURE.md, "Requests").
    qint64 maxAnswerBytes = qint64(512) * 1024 * 1024;
};

// The one HTTP client of the application. Every call is asynchronous on the calling (UI) thread
// and ends exactly once: with the answer (status 200..299) or with an HttpError. Redirects are
// not followed (a 3xx is a bad answer like any other), an answer broken off by the network is a
// failure however much of it arrived, and a request with a body reaches the service at most
// once. A request whose path or headers cannot be sent as they are fails unsent (see
// isSendablePath, isSafeHeaderValue). Cancelling a returned future aborts its request.
class ApiClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApiClient)

public:
    // Answers at least this long are read as JSON on a worker thread (ApiResponse::parsedJson).
    static constexpr qsizetype kParseOnWorkerBytes = 256 * 1024;

    using ProgressHandler = std::function<void(qint64 received, qint64 total)>;

    // `baseUrl` already ends with the API's base path ("/api/v1"). Requests go through
    // `transport`, which the client shares with others.
    ApiClient(QUrl baseUrl, std::shared_ptr<HttpTransport> transport, QObject* parent = nullptr);
    ~ApiClient() override;

    // The service address from VELMORA_API_BASE_URL, else the build's default, plus "/api/v1".
    static QUrl configuredBaseUrl();
    // The build's default service address, plus "/api/v1".
    static QUrl defaultBaseUrl();

    const QUrl& baseUrl() const { return m_baseUrl; }
    void setTimeouts(ApiTimeouts timeouts) { m_timeouts = timeouts; }
    // Certificates (PEM) every request trusts besides the system's; none by default.
    void setExtraCaCertificates(QByteArray pem) { m_extraCaCertificates = std::move(pem); }
    // Interceptors run after the request-identity interceptor, in the order added.
    void addInterceptor(std::shared_ptr<ApiInterceptor> interceptor);

    QString newRequestId() const;

    // A token holding a control character is refused: requests then go without a bearer.
    void setAccessToken(const std::optional<QString>& token);
    // Removes the X-CSRF-Token default header (the service never hands one to this client).
    void setCsrfToken();
    bool hasAccessToken() const;
    // Refuses (removes the header and warns) a name or value holding a control character.
    void setDefaultHeader(const QByteArray& name, const QByteArray& value);
    void removeDefaultHeader(const QByteArray& name);
    QByteArray defaultHeader(const QByteArray& name) const;

    QFuture<ApiResponse> send(ApiRequest request);
    QFuture<ApiResponse> get(QString path, QueryParams query = {}, HeaderList headers = {});
    // A GET whose answer is a file: its bytes are handed over as they came, never read as JSON
    // (ApiRequest::readsItsOwnAnswer).
    QFuture<ApiResponse> getFile(QString path, QueryParams query = {}, HeaderList headers = {});
    QFuture<ApiResponse> post(QString path, QJsonValue body = QJsonValue::Undefined,
                              QueryParams query = {}, HeaderList headers = {});
    QFuture<ApiResponse> put(QString path, QJsonValue body = QJsonValue::Undefined,
                             QueryParams query = {}, HeaderList headers = {});
    QFuture<ApiResponse> patch(QString path, QJsonValue body = QJsonValue::Undefined,
                               QueryParams query = {}, HeaderList headers = {});
    QFuture<ApiResponse> deleteResource(QString path, QJsonValue body = QJsonValue::Undefined,
                                        QueryParams query = {}, HeaderList headers = {});
    QFuture<ApiResponse> sendMultipart(QByteArray method, QString path, MultipartBody body,
                                       QueryParams query = {}, HeaderList headers = {});

    // Streams the answer into `filePath`; the file appears only when the download completed and,
    // where the answer announced its length, is exactly that long.
    QFuture<void> download(ApiRequest request, QString filePath, ProgressHandler onProgress = {});

private:
    struct Exchange;

    using SuccessHandler = std::function<void(ApiResponse)>;
    using FailureHandler = std::function<void(HttpError)>;

    // Sends the request; the exchange ends in exactly one of the two handlers. The transport's
    // exchange, or nothing when the request never left (the exchange says why).
    HttpExchange* start(ApiRequest request, const std::shared_ptr<Exchange>& exchange,
                        SuccessHandler onSuccess, FailureHandler onFailure,
                        ProgressHandler onProgress = {});
    void finish(Exchange& exchange, const SuccessHandler& onSuccess,
                const FailureHandler& onFailure);

    QUrl m_baseUrl;
    std::shared_ptr<HttpTransport> m_transport;
    ApiTimeouts m_timeouts;
    QByteArray m_extraCaCertificates;
    HeaderList m_defaultHeaders;
    std::shared_ptr<RequestIdInterceptor> m_requestIds;
    std::vector<std::shared_ptr<ApiInterceptor>> m_interceptors;
};

} // namespace velmora
