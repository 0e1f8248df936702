#pragma once

#include "features/tenant/site_operations/data/operations_inputs.h"

#include <QList>
#include <QString>

namespace velmora::request_filter {

// One entry of the requests page's status filter.
struct Entry {
    QString value;
    QString label;
};

// "Açık talepler" first (the page's start), then "Tümü" and the five statuses.
const QList<Entry>& entries();
inline const QString kOpenOnly = QStringLiteral("OPEN_ONLY");
inline const QString kAll = QStringLiteral("ALL");

// What an entry asks of the service: no status for the open ones or all of them, else that
// status; only the open ones exactly for "OPEN_ONLY".
RequestListFilter listFilter(const QString& value);

} // namespace velmora::request_filter
