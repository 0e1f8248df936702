/*
 * Turns an overtime's state into what its dialog shows: a label, the actions on offer, the one
 * chosen first and the button text. stateOf() gives the state text the other lookups take, and the
 * action texts they return are in turn the keys for actionLabel() and saveTextOf(). The functions
 * keep no state of their own.
 */
#include "features/tenant/staff_calendar/domain/overtime_rules.h"

#include "shared/format/shown_figure.h"
#include "shared/format/wire_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::overtime_rules {

namespace {

constexpr std::array<WireLabel, 4> kOvertimeStateLabels{{
    {u"PLANNED", u"Planlandı"},
    {u"ACTUAL", u"Gerçekleşti · onay bekliyor"},
    {u"APPROVED", u"Onaylandı · ödeme bekliyor"},
    {u"PAID", u"Ödemesi kaydedildi"},
}};

constexpr std::array<WireLabel, 4> kOvertimeActionLabels{{
    {u"ACTUAL", u"Gerçekleşen saatleri kaydet"},
    {u"APPROVE", u"Süreyi ve tutarı onayla"},
    {u"PAY", u"Ödemeyi kaydet"},
    {u"REOPEN", u"Onayı geri al"},
}};

} // namespace

QString overtimeStateLabel(QStringView state)
{
    return wire_labels::labelOrValue(kOvertimeStateLabels, state);
}

QString stateOf(const std::optional<OvertimeDetails>& details)
{
    return details ? details->state : u"PLANNED"_s;
}

QList<QString> actionsOf(QStringView state)
{
    if (state == u"PLANNED")
        return {u"ACTUAL"_s};
    if (state == u"ACTUAL")
        return {u"ACTUAL"_s, u"APPROVE"_s};
    if (state == u"APPROVED")
        return {u"PAY"_s, u"REOPEN"_s};
    return {};
}

std::optional<QString> defaultActionOf(QStringView state)
{
    // "PAID" has to be ruled out first, because the last return hands "ACTUAL" to whatever is
    // left, a planned state and an unknown one alike.
    if (state == u"PAID")
        return std::nullopt;
    if (state == u"ACTUAL")
        return u"APPROVE"_s;
    if (state == u"APPROVED")
        return u"PAY"_s;
    return u"ACTUAL"_s;
}

QString actionLabel(QStringView action)
{
    return wire_labels::labelOrValue(kOvertimeActionLabels, action);
}

QString saveTextOf(QStringView action)
{
    return action == u"PAY" ? u"Ödemeyi kaydet"_s : u"Kaydet"_s;
}

QString figureAsItCame(const OvertimeFigure& figure)
{
    if (const double* number = std::get_if<double>(&figure))
        return shownFigureAsItCame(*number);
    return std::get<QString>(figure);
}

ActualTimes initialActualTimes(const EmployeeCalendarEvent& event)
{
    // Start and end fall back separately, so a plan of 18:00 to 20:00 with only a start of 21:00
    // recorded gives 21:00 to 20:00, and the check below returns the plan instead. Equal times
    // pass.
    const OvertimeDetails details = event.overtime.value_or(OvertimeDetails{});
    const ActualTimes recorded{details.actualStart.value_or(event.startsAt),
                               details.actualEnd.value_or(event.endsAt)};
    if (recorded.end < recorded.start)
        return {event.startsAt, event.endsAt};
    return recorded;
}

std::optional<Money> approvedAmount(const QString& typed)
{
    const std::optional<Money> amount = Money::fromInput(typed);
    // The comparison is strict, so a typed 0 is refused like a text that cannot be read.
    if (!amount || *amount <= Money())
        return std::nullopt;
    return amount;
}

} // namespace velmora::overtime_rules
