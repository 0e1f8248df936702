#pragma once

#include "core/platform/platform_registry.h"
#include "shared/widgets/snack_bar.h"

#include <any>
#include <functional>
#include <memory>
#include <QPointer>
#include <QWidget>

namespace velmora {

class ApiClient;
class TimerFactory;

// What every page of a workspace works with besides its arguments, made once by the workspace
// (DestinationWorkspace) and handed to each page it builds: the shared client, the timers, the
// platform services, the window part its snack bars show over, and the way to another
// destination. Services travel here, never in argument records, so a new page needs no new
// plumbing through the shell.
class PageContext final {
public:
    // Shows `destination` and hands its page `payload` (the page's `open(payload)` hook); an
    // empty payload only shows it.
    using Opener = std::function<void(int destination, std::any payload)>;

    PageContext(ApiClient& client, TimerFactory& timers, const PlatformRegistry* platform,
                QWidget* snackHost, Opener opener);

    ApiClient& client() const { return *m_client; }
    TimerFactory& timers() const { return *m_timers; }
    // A platform service; none where the workspace offers none (tests of pages that use none).
    template <typename Service> std::shared_ptr<Service> find() const
    {
        return m_platform ? m_platform->find<Service>() : nullptr;
    }
    const PlatformRegistry* platform() const { return m_platform; }

    // A snack bar over the workspace's window; nothing once the workspace is gone.
    void showSnack(const QString& text, SnackBarOptions options = {}) const;
    void open(int destination, std::any payload = {}) const;

private:
    ApiClient* m_client;
    TimerFactory* m_timers;
    const PlatformRegistry* m_platform;
    QPointer<QWidget> m_snackHost;
    Opener m_opener;
};

} // namespace velmora
