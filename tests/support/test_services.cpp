#include "test_services.h"

namespace velmora::testing {

TestServices::TestServices(const QUrl& apiBaseUrl)
{
    PlatformRegistry registry;
    registry.provide<SecureStorage>(secureStorage);
    registry.provide<Preferences>(preferences);
    services = std::make_unique<AppServices>(std::move(registry), apiBaseUrl);
}

} // namespace velmora::testing
