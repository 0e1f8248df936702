/*
 * Chooses the text for a failed request by rethrowing the stored exception to learn its type.
 */
#include "shared/errors/service_reason_text.h"

#include "core/network/http_error.h"
#include "shared/errors/service_text.h"

namespace velmora {

QString serviceReasonText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& failure) {
        if (const auto body = failure.jsonObjectBody()) {
            if (const auto detail = serviceDetailText(body->value(u"detail")))
                return shownServiceText(*detail);
        }
    } catch (...) {
    }
    // Reached by other exception types and by an HttpError without a usable detail.
    return errorText(error);
}

} // namespace velmora
