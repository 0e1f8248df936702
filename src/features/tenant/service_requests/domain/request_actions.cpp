/*
 * Derives from a request's status which actions are offered and which text reports a change.
 */
#include "features/tenant/service_requests/domain/request_actions.h"

using namespace Qt::StringLiterals;

namespace velmora::request_actions {

Offered offered(const QString& status, bool busy)
{
    // An unknown status is neither open nor finished: it can be closed, but not started or
    // rejected.
    const bool open = status == u"OPEN" || status == u"IN_PROGRESS";
    const bool finished = status == u"CLOSED" || status == u"REJECTED";
    return {.reply = !busy,
            .reject = !busy && open,
            .start = !busy && status == u"OPEN",
            .close = !busy && !finished,
            .noteEditable = !finished};
}

QString doneText(const QString& status)
{
    if (status == u"IN_PROGRESS")
        return u"Talep işleme alındı."_s;
    if (status == u"REJECTED")
        return u"Talep reddedildi."_s;
    // Whatever is not matched above reads as closed.
    return u"Talep kapatıldı."_s;
}

} // namespace velmora::request_actions
