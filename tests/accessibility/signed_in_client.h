#pragma once

#include "app/velmora_app.h"
#include "demo_service_fixture.h"
#include "test_services.h"

#include <functional>
#include <memory>
#include <QSize>
#include <QString>

namespace velmora {
class DestinationWorkspace;
}

namespace velmora::testing {

// The whole client, signed in as `email`, against the stand-in service with its demo data, shown
// at `size` with its workspace in the window. An owner of several companies starts with the first
// one the service lists.
struct SignedInClient {
    // `seed` adds to the demo data before anything is read from it.
    SignedInClient(const QString& email, QSize size,
                   const std::function<void(devservice::DemoState&)>& seed = {});

    QString email;
    DemoServiceFixture demo;
    std::unique_ptr<TestServices> app;
    std::unique_ptr<VelmoraApp> root;

    DestinationWorkspace* workspace() const;
};

} // namespace velmora::testing
