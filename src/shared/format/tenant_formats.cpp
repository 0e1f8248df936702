/*
 * Writes instants and unit balances as display text; both instant formats go through one helper,
 * which answers a missing or invalid instant with the dash before the pattern is used.
 */
#include "shared/format/tenant_formats.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kNoInstant = u"—"_s;

QString formatInstant(const std::optional<QDateTime>& instant, const QString& pattern)
{
    if (!instant || !instant->isValid())
        return kNoInstant;
    return instant->toString(pattern);
}

} // namespace

QString formatDay(const std::optional<QDateTime>& instant)
{
    static const QString pattern = u"dd.MM.yyyy"_s;
    return formatInstant(instant, pattern);
}

QString formatDayTime(const std::optional<QDateTime>& instant)
{
    static const QString pattern = u"dd.MM.yyyy HH:mm"_s;
    return formatInstant(instant, pattern);
}

QString balanceLabel(Money balance)
{
    if (balance.sign() > 0)
        return balance.toDisplayText() + u" borç";
    // The word carries the sign, so the amount is negated first: a balance of -150 lira shows 150
    // with "alacak" and no minus.
    if (balance.sign() < 0)
        return (-balance).toDisplayText() + u" alacak";
    return u"Bakiye kapalı"_s;
}

} // namespace velmora
