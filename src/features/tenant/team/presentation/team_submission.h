#pragma once

#include "shared/errors/tenant_api_message.h"
#include "shared/widgets/form_submission.h"

#include <QPointer>
#include <type_traits>

namespace velmora {

// A save of the role and team forms: its success closes the dialog with `value(result)`; its
// failure reads as the action's own ("Kayıt başarısız: ", then the service's message) in the
// form's error line and gives the form back with what was typed.
template <typename T, typename F>
QFuture<QVariant> teamClosingOrExplaining(QFuture<T> request, FormSubmission* submission,
                                          QString prefix, F value)
{
    QPointer<FormSubmission> shown(submission);
    return request.then(
        [shown, prefix = std::move(prefix), value = std::move(value)](QFuture<T> done) -> QVariant {
            try {
                if constexpr (std::is_void_v<T>) {
                    done.waitForFinished();
                    return detail::closingValue(value());
                } else {
                    return detail::closingValue(value(done.result()));
                }
            } catch (...) {
                if (shown)
                    shown->showError(prefix + tenantApiMessage(std::current_exception()));
                return QVariant();
            }
        });
}

} // namespace velmora
