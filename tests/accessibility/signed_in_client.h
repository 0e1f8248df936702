#pragma once

#include "app/velmora_app.h"
#include "demo_service_fixture.h"
#include "test_services.h"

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
    SignedInClient(const QString& email, QSize size);

    QString email;
    DemoServiceFixture demo;
    std::unique_ptr<TestServices> app;
    std::unique_ptr<VelmoraApp> root;

    DestinationWorkspace* workspace() const;
};

} // namespace velmora::testing
