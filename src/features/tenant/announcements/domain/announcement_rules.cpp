/*
 * Works out what an announcement's state and category are called, what its form accepts and which
 * days its pickers offer. The clock is not read here: callers pass in the time or the day. A text
 * check returns the message to show, or nothing when the text is accepted.
 */
#include "features/tenant/announcements/domain/announcement_rules.h"

#include "shared/format/wire_labels.h"
#include "shared/forms/input_rules.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::announcement_rules {

namespace {

// Serves both `categoryLabel()` and `categories()`, so a new entry is labelled and listed at once,
// at its place in this order.
constexpr std::array kAnnouncementCategoryLabels{
    WireLabel{u"GENERAL", u"Genel"},  WireLabel{u"MAINTENANCE", u"Bakım / arıza"},
    WireLabel{u"FINANCE", u"Finans"}, WireLabel{u"MEETING", u"Toplantı"},
    WireLabel{u"URGENT", u"Acil"},
};
constexpr qsizetype kAnnouncementMinimumText = 3;
constexpr int kAnnouncementYearsBack = 5;
constexpr int kAnnouncementYearsAhead = 3;
constexpr int kAnnouncementDefaultRunDays = 14;

} // namespace

AnnouncementState announcementStateLabel(const AnnouncementModel& announcement,
                                         const QDateTime& now)
{
    if (announcement.isArchived)
        return {u"Arşivde"_s, StatusTone::neutral};
    if (announcement.isExpired)
        return {u"Süresi doldu"_s, StatusTone::neutral};
    // Strictly later: an announcement that starts exactly at `now` is already "Yayında".
    if (announcement.publishedAt > now)
        return {u"Planlandı"_s, StatusTone::neutral};
    return {u"Yayında"_s, StatusTone::positive};
}

QString categoryLabel(const QString& category)
{
    return wire_labels::labelOrValue(kAnnouncementCategoryLabels, category);
}

QStringList categories()
{
    QStringList wires;
    for (const WireLabel& entry : kAnnouncementCategoryLabels)
        wires.append(entry.wire.toString());
    return wires;
}

std::optional<QString> titleProblem(const QString& title)
{
    // The message spells out the 3 of `kAnnouncementMinimumText`, so the two have to change
    // together.
    if (InputRules::trimmedLength(title) < kAnnouncementMinimumText)
        return u"En az 3 karakter girin."_s;
    return std::nullopt;
}

std::optional<QString> bodyProblem(const QString& body)
{
    if (InputRules::trimmedLength(body) < kAnnouncementMinimumText)
        return u"Duyuru metnini girin."_s;
    return std::nullopt;
}

QDateTime startOfDay(QDate day)
{
    return QDateTime(day, QTime(0, 0));
}

QDateTime endOfDay(QDate day)
{
    return QDateTime(day, QTime(23, 59, 59, 999));
}

DayChoice startChoice(QDate start, QDate today)
{
    // For a `today` in 2030 the days run from 1 January 2025 to 31 December 2033. `start` is
    // passed on unchecked, even if it lies outside them.
    return {.first = QDate(today.year() - kAnnouncementYearsBack, 1, 1),
            .last = QDate(today.year() + kAnnouncementYearsAhead, 12, 31),
            .initial = start};
}

DayChoice endChoice(QDate start, const std::optional<QDate>& end)
{
    // A start on 20 December 2030 without an end opens on 3 January 2031 and allows days up to 31
    // December 2033.
    return {.first = start,
            .last = QDate(start.year() + kAnnouncementYearsAhead, 12, 31),
            .initial = end.value_or(start.addDays(kAnnouncementDefaultRunDays))};
}

std::optional<QDate> endAfterStartMoved(QDate start, const std::optional<QDate>& end)
{
    // An end on the start's own day is kept, so an announcement can run for a single day. With a
    // start moved to the 10th, an end on the 9th is dropped and one on the 10th stays.
    if (end && *end < start)
        return std::nullopt;
    return end;
}

} // namespace velmora::announcement_rules
