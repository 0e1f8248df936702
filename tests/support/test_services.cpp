#include "test_services.h"

namespace velmora::testing {

TestServices::TestServices(const QUrl& url, Start when)
    : apiBaseUrl(url)
{
    if (when == StartNow)
        start();
}

void TestServices::start()
{
    PlatformRegistry registry;
    registry.provide<SecureStorage>(secureStorage);
    registry.provide<Preferences>(preferences);
    registry.provide<DesktopNotifications>(desktopNotifications);
    services = std::make_unique<AppServices>(std::move(registry), apiBaseUrl, devices);
}

} // namespace velmora::testing
