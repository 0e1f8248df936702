#pragma once

#include "core/time/clock.h"
#include "core/time/timer_factory.h"
#include "features/app_update/domain/app_update_scope.h"

#include <array>
#include <chrono>
#include <functional>
#include <QDateTime>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppUpdateBanner;
class AppUpdateService;

// Wraps everything the window shows. It checks for a newer release 2 seconds after it is first
// shown, then 15 minutes after each successful check (1, 2, 5 and then 15 minutes after the
// first, second, third and further failures in a row), and when the application returns to the
// foreground if the last check started 30 seconds ago or more. Checks never overlap and exactly
// one next check is pending. A failed check changes nothing the user sees.
//
// While a newer release is known, a banner above the content offers it. A release is offered in
// the update dialog by itself once per build number, and only while nothing (another screen, a
// dialog, a menu) lies over the gate's content; a release put off keeps its banner.
class AppUpdateGate final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppUpdateGate)

public:
    // Makes the update service when the gate is first shown; none when this build does not update.
    using ServiceFactory = std::function<AppUpdateService*(QObject* parent)>;

    static constexpr std::chrono::milliseconds kFirstCheckDelay = std::chrono::seconds(2);
    static constexpr std::chrono::milliseconds kCheckInterval = std::chrono::minutes(15);
    static constexpr std::chrono::milliseconds kResumeCheckAge = std::chrono::seconds(30);
    // The wait after the first, second, third and any further failure in a row.
    static constexpr std::array<std::chrono::milliseconds, 4> kRetryDelays = {
        std::chrono::minutes(1), std::chrono::minutes(2), std::chrono::minutes(5),
        std::chrono::minutes(15)};

    AppUpdateGate(QWidget* content, ServiceFactory createService, TimerFactory& timers,
                  Clock clock = {}, QWidget* parent = nullptr);
    ~AppUpdateGate() override;

    QWidget* content() const { return m_content; }
    const AppUpdateScope& scope() const { return m_scope; }
    // The update state of the gate `widget` lies in, or none outside a gate.
    static const AppUpdateScope* scopeOf(const QWidget* widget);

    // The application came back to the foreground (the gate follows the application's state).
    void applicationResumed();

signals:
    void scopeChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();
    void check();
    void checkEnded(bool succeeded);
    void showRelease();
    bool isTopMost() const;
    void setScope(AppUpdateScope scope);

    QWidget* m_content;
    QVBoxLayout* m_column;
    AppUpdateBanner* m_banner = nullptr;
    ServiceFactory m_createService;
    TimerFactory& m_timers;
    Clock m_clock;
    AppUpdateService* m_service = nullptr;
    TimerHandle m_nextCheck;
    AppUpdateScope m_scope;
    std::optional<QDateTime> m_lastAttempt;
    std::optional<int> m_lastOfferedBuild;
    int m_failures = 0;
    bool m_started = false;
    bool m_dialogOpen = false;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
};

} // namespace velmora
