#pragma once

#include "core/network/api_client.h"

#include <map>
#include <QFuture>
#include <QObject>
#include <QUrl>

namespace velmora {

// The update service's own HTTP client: it never talks to the management service and carries
// none of its headers. Requests go to whole https addresses; like every client of ours it
// follows no redirect (a 3xx fails), fails answers broken off, and aborts on cancellation.
class UpdateHttpClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateHttpClient)

public:
    // The manifest: 15 s to connect and 15 s of silence at most; a manifest is small.
    static constexpr ApiTimeouts kManifestLimits{std::chrono::seconds(15), std::chrono::seconds(15),
                                                 std::chrono::seconds(60), qint64(1) << 20};
    // An installer: 15 s to connect, then up to 600 s of silence while it streams.
    static constexpr ApiTimeouts kDownloadLimits{std::chrono::seconds(15),
                                                 std::chrono::seconds(600),
                                                 std::chrono::seconds(60), qint64(1) << 20};

    // `loopbackCertificates` (PEM) are trusted, besides the system's, for servers on this
    // machine only.
    UpdateHttpClient(std::shared_ptr<HttpTransport> transport, QByteArray loopbackCertificates,
                     QObject* parent = nullptr);
    ~UpdateHttpClient() override;

    // GETs `url` with `query` set on top of its own query (a key given here replaces the
    // address's own).
    QFuture<ApiResponse> get(const QUrl& url, const QueryParams& query, HeaderList headers);
    // Streams `url` into `filePath` (see ApiClient::download).
    QFuture<void> download(const QUrl& url, const QueryParams& query, const QString& filePath,
                           ApiClient::ProgressHandler onProgress);

private:
    enum class Purpose { Manifest, Download };
    ApiClient& clientFor(const QUrl& url, Purpose purpose);

    std::shared_ptr<HttpTransport> m_transport;
    QByteArray m_loopbackCertificates;
    // One client per server and purpose, each below that server's root.
    std::map<std::pair<QString, Purpose>, ApiClient*> m_clients;
};

} // namespace velmora
