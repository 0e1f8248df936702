/*
 * Builds the list of filter choices once and turns a chosen value into the request sent to the
 * service. The two choices that are not statuses are told apart here, so neither goes out as a
 * status.
 */
#include "features/tenant/service_requests/domain/request_filter.h"

#include "features/tenant/service_requests/domain/request_labels.h"

using namespace Qt::StringLiterals;

namespace velmora::request_filter {

const QList<Entry>& entries()
{
    static const QList<Entry> all = [] {
        QList<Entry> list{{kOpenOnly, u"Açık talepler"_s}, {kAll, u"Tümü"_s}};
        for (const QString& status :
             {u"OPEN"_s, u"IN_PROGRESS"_s, u"RESOLVED"_s, u"CLOSED"_s, u"REJECTED"_s})
            list.append({status, request_labels::requestStatusLabel(status)});
        return list;
    }();
    return all;
}

RequestListFilter listFilter(const QString& value)
{
    RequestListFilter filter;
    filter.onlyOpen = value == kOpenOnly;
    // A value other than these two passes through unchecked: "CLOSED" gives `onlyOpen` false and
    // status "CLOSED".
    if (value != kOpenOnly && value != kAll)
        filter.status = value;
    return filter;
}

} // namespace velmora::request_filter
