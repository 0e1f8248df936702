#pragma once

#include "core/async/futures.h"
#include "core/platform/desktop_notifications.h"

#include <memory>
#include <QList>
#include <QPromise>
#include <stdexcept>

namespace velmora::testing {

// Desktop notifications that show nothing: records the registrations and can fail or hold the
// preparation.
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
    std::shared_ptr<QPromise<void>> heldInitialize;
};

} // namespace velmora::testing
