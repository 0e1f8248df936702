#pragma once

#include "core/async/futures.h"
#include "core/platform/desktop_notifications.h"

#include <memory>
#include <QList>
#include <QPromise>
#include <stdexcept>

namespace velmora::testing {

// Desktop notifications that show nothing: records the registrations and what it was asked to
// show; can fail or hold the preparation and refuse to show from a given notification on.
class FakeDesktopNotifications final : public DesktopNotifications {
public:
    QFuture<void> initialize(const Registration& registration) override
    {
        registrations.append(registration);
        if (failInitialize)
            return failedFuture<void>(std::runtime_error("notification service unavailable"));
        if (holdInitialize) {
            heldInitialize = std::make_shared<QPromise<void>>();
            heldInitialize->start();
            return heldInitialize->future();
        }
        return readyFuture();
    }

    QFuture<void> show(int id, const QString& title, const QString& body,
                       const QString& payload) override
    {
        if (refuseShowingFrom >= 0 && shown.size() + refused >= refuseShowingFrom) {
            ++refused;
            return failedFuture<void>(std::runtime_error("notification refused"));
        }
        shown.append({id, title, body, payload});
        return readyFuture();
    }

    struct Shown {
        int id;
        QString title;
        QString body;
        QString payload;
    };

    QList<Registration> registrations;
    QList<Shown> shown;
    bool failInitialize = false;
    bool holdInitialize = false;
    // The index of the first notification to refuse; -1 shows them all.
    int refuseShowingFrom = -1;
    int refused = 0;
    std::shared_ptr<QPromise<void>> heldInitialize;
};

} // namespace velmora::testing
