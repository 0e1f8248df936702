#pragma once

#include "app/app_services.h"
#include "fake_preferences.h"
#include "fake_secure_storage.h"

#include <memory>

namespace velmora::testing {

// The application's services wired with in-memory platform fakes.
struct TestServices {
    explicit TestServices(const QUrl& apiBaseUrl);

    std::shared_ptr<FakeSecureStorage> secureStorage = std::make_shared<FakeSecureStorage>();
    std::shared_ptr<FakePreferences> preferences = std::make_shared<FakePreferences>();
    std::unique_ptr<AppServices> services;
};

} // namespace velmora::testing
