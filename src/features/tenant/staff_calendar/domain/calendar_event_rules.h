#pragma once

#include "shared/format/wire_labels.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// What the calendar event form sends: every key always, texts trimmed, blanks as "".
struct CalendarEventEdit {
    QString kind = {};
    QString title = {};
    QDateTime start = {};
    QDateTime end = {};
    QString location = {};
    QString notes = {};
    QString status = {};
    int revision = 0;
    int breakMinutes = 0;
};

namespace calendar_event_rules {

inline constexpr QStringView kTitleRequired = u"Başlık girin";
inline constexpr QStringView kMinutesRequired = u"Dakika girin";
inline constexpr QStringView kEndAfterStart =
    u"Bitiş, başlangıçtan sonra olmalı. Gece vardiyası için ertesi günü seçin.";

// A whole number of minutes, a sign allowed ("-5"); none for anything else ("", "5a", "1.5").
std::optional<int> wholeMinutes(const QString& text);
// The statuses the form offers for a kind: never "PENDING"; "COMPLETED" only for a kind that is
// not an overtime.
QList<WireLabel> offeredStatuses(QStringView kind);
// The PUT body: the instants in UTC, the event's revision, one week.
QJsonObject calendarEventBody(const CalendarEventEdit& edit);

} // namespace calendar_event_rules

} // namespace velmora
