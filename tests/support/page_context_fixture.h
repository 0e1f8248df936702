#pragma once

#include "core/platform/platform_registry.h"
#include "core/time/manual_timer_factory.h"
#include "shared/workspace/page_context.h"

#include <any>
#include <QList>
#include <utility>

namespace velmora::testing {

// What a workspace gives a page under test: timers the test steps by hand, the platform
// services the test provides, snack bars over the test's window, and the destinations the page
// opens, recorded in order with their payloads. Declare it before the page, which keeps its
// context.
struct PageContextFixture {
    ManualTimerFactory timers;
    PlatformRegistry platform;
    QList<int> opened;
    QList<std::any> payloads;

    PageContext context(ApiClient& client, QWidget* snackHost)
    {
        return PageContext(client, timers, &platform, snackHost,
                           [this](int destination, std::any payload) {
                               opened.append(destination);
                               payloads.append(std::move(payload));
                           });
    }
};

} // namespace velmora::testing
