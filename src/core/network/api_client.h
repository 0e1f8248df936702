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

class QNetworkAccessManager;
class QNetworkReply;

namespace velmora {

class RequestIdInterceptor;

struct ApiTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds receive{10'000}; // longest silence while waiting for the answer
};

// The one HTTP client of the application. Every call is asynchronous on the calling (UI) thread
// and ends exactly once: with the answer (status 200..299) or with an HttpError. Cancelling a
// returned future aborts its request.
class ApiClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApiClient)

public:
    using ProgressHandler = std::function<void(qint64 received, qint64 total)>;

    // `baseUrl` already ends with the API's base path ("/api/v1").
    explicit ApiClient(QUrl baseUrl, QObject* parent = nullptr);
    ~ApiClient() override;

    // The service address from VELMORA_API_BASE_URL, else the build's default, plus "/api/v1".
    static QUrl configuredBaseUrl();
    // The build's default service address, plus "/api/v1".
    static QUrl defaultBaseUrl();

    const QUrl& baseUrl() const { return m_baseUrl; }
    void setTimeouts(ApiTimeouts timeouts) { m_timeouts = timeouts; }
    // Interceptors run after the request-identity interceptor, in the order added.
    void addInterceptor(std::shared_ptr<ApiInterceptor> interceptor);

    QString newRequestId() const;

    void setAccessToken(const std::optional<QString>& token);
    // Removes the X-CSRF-Token default header (the service never hands one to this client).
    void setCsrfToken();
    bool hasAccessToken() const;
    void setDefaultHeader(const QByteArray& name, const QByteArray& value);
    void removeDefaultHeader(const QByteArray& name);
    QByteArray defaultHeader(const QByteArray& name) const;

    QFuture<ApiResponse> send(ApiRequest request);
    QFuture<ApiResponse> get(QString path, QueryParams query = {}, HeaderList headers = {});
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

    // Streams the answer into `filePath`; the file appears only when the download completed.
    QFuture<void> download(ApiRequest request, QString filePath, ProgressHandler onProgress = {});

private:
    struct Exchange;

    QNetworkReply* start(ApiRequest& request, const std::shared_ptr<Exchange>& exchange);
    void finish(QNetworkReply* reply, const Exchange& exchange,
                const std::function<void(ApiResponse)>& onSuccess,
                const std::function<void(HttpError)>& onFailure);

    QUrl m_baseUrl;
    ApiTimeouts m_timeouts;
    QNetworkAccessManager* m_network;
    HeaderList m_defaultHeaders;
    std::shared_ptr<RequestIdInterceptor> m_requestIds;
    std::vector<std::shared_ptr<ApiInterceptor>> m_interceptors;
};

} // namespace velmora
