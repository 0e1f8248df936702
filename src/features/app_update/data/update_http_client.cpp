/*
 * Sends update requests to whole addresses by splitting each into a server origin, which selects
 * an ApiClient, and a path with query, which forms the ApiRequest. get() and download() pass
 * different purposes to clientFor(), which sets the limits accordingly. Clients are created on
 * first use, share one transport and are kept for later requests to the same origin.
 */
#include "features/app_update/data/update_http_client.h"

#include "core/network/loopback_host.h"

#include <QUrlQuery>

namespace velmora {

namespace {

// The address's own query with `query` laid over it.
QueryParams mergedQuery(const QUrl& url, const QueryParams& query)
{
    QueryParams merged;
    // Decoded, so that keys match however the address escaped them. With a=1&b=2 in the address
    // and a=3 in `query`, the result is b=2, a=3.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const bool replaced = std::any_of(query.cbegin(), query.cend(),
                                          [&key](const auto& item) { return item.first == key; });
        if (!replaced)
            merged.append({key, value});
    }
    merged.append(query);
    return merged;
}

ApiRequest requestFor(const QUrl& url, const QueryParams& query, HeaderList headers)
{
    return {"GET", url.path(QUrl::FullyEncoded), mergedQuery(url, query), std::move(headers), {}};
}

} // namespace

UpdateHttpClient::UpdateHttpClient(std::shared_ptr<HttpTransport> transport,
                                   QByteArray loopbackCertificates, QObject* parent)
    : QObject(parent)
    , m_transport(std::move(transport))
    , m_loopbackCertificates(std::move(loopbackCertificates))
{
}

UpdateHttpClient::~UpdateHttpClient() = default;

QFuture<ApiResponse> UpdateHttpClient::get(const QUrl& url, const QueryParams& query,
                                           HeaderList headers)
{
    return clientFor(url, Purpose::Manifest).send(requestFor(url, query, std::move(headers)));
}

QFuture<void> UpdateHttpClient::download(const QUrl& url, const QueryParams& query,
                                         const QString& filePath,
                                         ApiClient::ProgressHandler onProgress)
{
    ApiRequest request = requestFor(url, query, {{"Accept", "application/octet-stream"}});
    return clientFor(url, Purpose::Download)
        .download(std::move(request), filePath, std::move(onProgress));
}

ApiClient& UpdateHttpClient::clientFor(const QUrl& url, Purpose purpose)
{
    // Only scheme, host and port remain, so two files on one server share a client, while another
    // port gets its own.
    const QUrl origin = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                     | QUrl::RemoveFragment);
    // The purpose is part of the key because the limits are set on the client itself: a download's
    // 600 s of silence must not apply to a manifest.
    const auto key = std::pair(origin.toString(QUrl::FullyEncoded), purpose);
    if (const auto it = m_clients.find(key); it != m_clients.end())
        return *it->second;
    // The client is handed `this` as its parent; the map holds plain pointers and deletes nothing.
    auto* client = new ApiClient(origin, m_transport, this);
    client->setTimeouts(purpose == Purpose::Manifest ? kManifestLimits : kDownloadLimits);
    // Decided once per client, which is enough because the host is part of the key.
    if (!m_loopbackCertificates.isEmpty() && isLoopbackHost(url.host()))
        client->setExtraCaCertificates(m_loopbackCertificates);
    m_clients.emplace(key, client);
    return *client;
}

} // namespace velmora

#include "moc_update_http_client.cpp"
