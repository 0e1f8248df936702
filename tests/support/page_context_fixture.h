#pragma once

#include "core/platform/platform_registry.h"
#include "core/time/manual_timer_factory.h"
#include "shared/kit/question.h"
#include "shared/workspace/page_context.h"

#include <any>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace velmora::testing {

// What a workspace gives a page under test: timers the test steps by hand, the time the test
// sets, the platform services the test provides, snack bars over the test's window, the
// destinations the page opens (recorded in order with their payloads), and its questions and
// dialogs. Questions and dialogs are recorded; they show as they do for a user (the test clicks
// their buttons) unless the test answers them: `answers` are taken in order, one a question, and
// `dialogAnswer` answers every dialog. Declare it before the page, which keeps its context.
struct PageContextFixture {
    ManualTimerFactory timers;
    PlatformRegistry platform;
    // The page's "now"; the system's while unset.
    std::optional<QDateTime> now;
    QList<int> opened;
    QList<std::any> payloads;
    QList<Question> asked;
    QList<bool> answers;
    QStringList dialogs;
    QList<std::any> dialogInputs;
    std::optional<QVariant> dialogAnswer;

    PageContext context(ApiClient& client, QWidget* snackHost)
    {
        return PageContext(
            client, timers, &platform, snackHost,
            [this](int destination, std::any payload) {
                opened.append(destination);
                payloads.append(std::move(payload));
            },
            [this] { return now.value_or(QDateTime::currentDateTime()); },
            {.ask = [this](const Question& question) -> std::optional<QFuture<bool>> {
                 asked.append(question);
                 if (answers.isEmpty())
                     return std::nullopt;
                 return QtFuture::makeReadyFuture(answers.takeFirst());
             },
             .dialog = [this](const QString& name,
                              const std::any& input) -> std::optional<QFuture<QVariant>> {
                 dialogs.append(name);
                 dialogInputs.append(input);
                 if (!dialogAnswer)
                     return std::nullopt;
                 return QtFuture::makeReadyFuture(*dialogAnswer);
             }});
    }
};

} // namespace velmora::testing
