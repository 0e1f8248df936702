#pragma once

#include "features/tenant/site_operations/data/announcement_model.h"
#include "shared/format/status_tone.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What the management's announcements say, and the rules of the announcement form, as pure
// functions.
namespace velmora::announcement_rules {

struct AnnouncementState {
    QString label;
    StatusTone tone = StatusTone::neutral;

    bool operator==(const AnnouncementState&) const = default;
};
// The first that holds: archived "Arşivde", expired "Süresi doldu", starting after `now`
// "Planlandı", else "Yayında".
AnnouncementState announcementStateLabel(const AnnouncementModel& announcement,
                                         const QDateTime& now);

// The category in Turkish, or the value as it came.
QString categoryLabel(const QString& category);
// The wire values in the order the form offers them.
QStringList categories();
inline constexpr QStringView kDefaultCategory = u"GENERAL";

std::optional<QString> titleProblem(const QString& title);
std::optional<QString> bodyProblem(const QString& body);

// The start is sent as its day's local midnight, the end as the last millisecond of its day.
QDateTime startOfDay(QDate day);
QDateTime endOfDay(QDate day);

// What a day picker offers: the days it allows and the one it opens on.
struct DayChoice {
    QDate first;
    QDate last;
    QDate initial;

    bool operator==(const DayChoice&) const = default;
};
// From 1 January five years before `today`'s to 31 December three years after, on the start.
DayChoice startChoice(QDate start, QDate today);
// From the start's day to 31 December three years after it, on the end or two weeks after the
// start.
DayChoice endChoice(QDate start, const std::optional<QDate>& end);
// The end once the start moved: gone when it now lies before the start's day.
std::optional<QDate> endAfterStartMoved(QDate start, const std::optional<QDate>& end);

} // namespace velmora::announcement_rules
