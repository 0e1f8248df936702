#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"

#include "core/json/json_reader.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::calendar_event_rules {

std::optional<int> wholeMinutes(const QString& text)
{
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
        if (status.wire == u"PENDING" || (status.wire == u"COMPLETED" && kind == u"EXTRA"))
            continue;
        offered.append(status);
    }
    return offered;
}

QJsonObject calendarEventBody(const CalendarEventEdit& edit)
{
    return {{u"kind"_s, edit.kind},
            {u"title"_s, edit.title.trimmed()},
            {u"starts_at"_s, json::instantText(edit.start)},
            {u"ends_at"_s, json::instantText(edit.end)},
            {u"location"_s, edit.location.trimmed()},
            {u"notes"_s, edit.notes.trimmed()},
            {u"status"_s, edit.status},
            {u"revision"_s, edit.revision},
            {u"repeat_weeks"_s, 1},
            {u"break_minutes"_s, edit.breakMinutes}};
}

} // namespace velmora::calendar_event_rules
