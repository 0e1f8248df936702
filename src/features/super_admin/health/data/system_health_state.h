#pragma once

#include "features/super_admin/health/data/system_health_model.h"
#include "shared/loading/page_load.h"

#include <exception>
#include <functional>
#include <optional>
#include <QFuture>
#include <QObject>

namespace velmora {

class SystemHealthRepository;

// The service's health report, shared by the console for as long as it lives: loaded when a
// page first watches it and only again on request (a refresh, or after a retried delivery).
// Every load passes through Loading; the newest load wins, and a failed one drops the report
// it replaces. The console's pages find it in their context (the shell provides it there).
class SystemHealthState final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SystemHealthState)

public:
    static constexpr const char* kServiceName = "console_system_health";

    enum class Phase { Idle, Loading, Ready, Failed };

    // `repository` is asked for each time one is needed (a new client gives a new repository).
    explicit SystemHealthState(std::function<SystemHealthRepository()> repository,
                               QObject* parent = nullptr);
    ~SystemHealthState() override;

    Phase phase() const;
    bool isLoading() const { return phase() == Phase::Loading || phase() == Phase::Idle; }
    // The report of the last load; nothing unless the phase is Ready.
    const std::optional<SystemHealthModel>& report() const { return m_load.value(); }
    // The failure of the last load; null unless the phase is Failed.
    std::exception_ptr error() const { return m_load.failure(); }
    // The report's load, for a page's frame to show.
    const PageLoad<std::optional<SystemHealthModel>>& load() const { return m_load; }

    // The first watch loads; later ones keep what is there.
    void watch();
    // Loads again, through Loading. The future never fails: a failure becomes the state's.
    QFuture<void> refresh();
    // Queues the delivery again, then reloads and ends once the reload has. A refused retry
    // fails the future and reloads nothing.
    QFuture<void> retryDelivery(const QString& deliveryId);

signals:
    void changed();

private:
    std::function<SystemHealthRepository()> m_repository;
    // Every load starts afresh (the report leaves the screen while it runs) and a failed one
    // leaves no report behind.
    PageLoad<std::optional<SystemHealthModel>> m_load;
    bool m_started = false;
};

} // namespace velmora
