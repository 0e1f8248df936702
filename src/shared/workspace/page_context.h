#pragma once

#include "core/platform/platform_registry.h"
#include "core/time/clock.h"
#include "shared/kit/question.h"
#include "shared/widgets/snack_bar.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <QFuture>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace velmora {

class ApiClient;
class TimerFactory;

// The questions and dialogs a page opens, answered in their place; the workspace gives none, so
// they show over the page. A test's context records them and answers as it was told.
struct PagePrompts {
    // Answers `question`, or shows it when this returns nothing.
    std::function<std::optional<QFuture<bool>>(const Question& question)> ask = {};
    // Answers the dialog `name` opened with `input`, or shows it when this returns nothing.
    std::function<std::optional<QFuture<QVariant>>(const QString& name, const std::any& input)>
        dialog = {};
};

// What every page of a workspace works with besides its arguments, made once by the workspace
// (DestinationWorkspace) and handed to each page it builds: the shared client, the timers, the
// clock, the platform services, the window part its snack bars show over, the questions and
// dialogs it opens, and the way to another destination. Services travel here, never in argument
// records, so a new page needs no new plumbing through the shell.
class PageContext final {
public:
    // Shows `destination` and hands its page `payload` (the page's `open(payload)` hook); an
    // empty payload only shows it.
    using Opener = std::function<void(int destination, std::any payload)>;

    // An empty clock is the system's.
    PageContext(ApiClient& client, TimerFactory& timers, const PlatformRegistry* platform,
                QWidget* snackHost, Opener opener, Clock clock = {}, PagePrompts prompts = {});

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

    // The current date and time of the page's rules ("today", what is overdue).
    QDateTime now() const { return nowOf(m_clock); }
    // The same time as a clock, for what the page hands on: its repositories, which read records
    // with it, and dialogs that stay open while the time goes on.
    Clock clock() const
    {
        return [clock = m_clock] { return nowOf(clock); };
    }

    // Asks `question` over the window of `over`; true only when it was confirmed.
    QFuture<bool> ask(QWidget* over, const Question& question) const;

    // Opens a dialog with `show` (a form over the page), named `name` and opened with `input`
    // for a test's context, which may answer in its place.
    template <typename T>
    QFuture<T> openDialog(const QString& name, const std::any& input,
                          const std::function<QFuture<T>()>& show) const
    {
        if (m_prompts.dialog) {
            if (auto answer = m_prompts.dialog(name, input))
                return answer->then([](const QVariant& value) { return value.value<T>(); });
        }
        return show();
    }

private:
    ApiClient* m_client;
    TimerFactory* m_timers;
    const PlatformRegistry* m_platform;
    QPointer<QWidget> m_snackHost;
    Opener m_opener;
    Clock m_clock;
    PagePrompts m_prompts;
};

} // namespace velmora
