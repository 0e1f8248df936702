/*
 * Builds the application's services around the fakes this struct owns, either at construction or
 * when the test calls start(). Tokens are written and read under the address derived from
 * apiBaseUrl, so both sides agree on the owner.
 */
#include "test_services.h"

#include "client_limits.h"
#include "core/network/api_client.h"
#include "core/storage/token_storage.h"

namespace velmora::testing {

TestServices::TestServices(const QUrl& url, Start when)
    : apiBaseUrl(url)
{
    // The fakes are member initialisers and exist by now, so start() can use them.
    if (when == StartNow)
        start();
}

void TestServices::start()
{
    PlatformRegistry registry;
    // The registry gets shared pointers, so the test can still fill and inspect the same fakes
    // afterwards.
    registry.provide<HttpTransport>(transport);
    registry.provide<SecureStorage>(secureStorage);
    registry.provide<Preferences>(preferences);
    registry.provide<DesktopNotifications>(desktopNotifications);
    registry.provide<PdfViewFactory>(pdfViews);
    services = std::make_unique<AppServices>(std::move(registry), apiBaseUrl, devices);
    // Before the restore's first request leaves, which waits for the event loop.
    services->apiClient().setTimeouts(stretchedLimits());
}

QString TestServices::tokenAddress() const
{
    return TokenStorage::ownerOf(apiBaseUrl).address;
}

void TestServices::storeTokens(const QString& access, const QString& refresh)
{
    secureStorage->insert(TokenStorage::kAccessTokenKey.toString(), access, tokenAddress());
    secureStorage->insert(TokenStorage::kRefreshTokenKey.toString(), refresh, tokenAddress());
}

std::optional<QString> TestServices::storedToken(QStringView key) const
{
    return secureStorage->value(key.toString(), tokenAddress());
}

} // namespace velmora::testing
