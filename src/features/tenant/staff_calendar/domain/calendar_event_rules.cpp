/*
 * Reads a typed number of minutes and picks the statuses offered for a kind of event.
 */
#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"

#include "features/tenant/staff_calendar/domain/calendar_labels.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::calendar_event_rules {

std::optional<int> wholeMinutes(const QString& text)
{
    // A sign is accepted, so "-15" gives -15, where bulk_planning_rules::breakMinutes refuses a
    // minus. Blank text or a number beyond int gives none.
    static const QRegularExpression whole(u"^[+-]?\\d+$"_s);
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int minutes = trimmed.toInt(&ok);
    return ok ? std::optional(minutes) : std::nullopt;
}

QList<WireLabel> offeredStatuses(QStringView kind)
{
    QList<WireLabel> offered;
    for (const WireLabel& status : calendarStatusLabels) {
        // PENDING is left out for every kind, COMPLETED for EXTRA alone; the rest keep the table's
        // order.
        if (status.wire == u"PENDING" || (status.wire == u"COMPLETED" && kind == u"EXTRA"))
            continue;
        offered.append(status);
    }
    return offered;
}

} // namespace velmora::calendar_event_rules
