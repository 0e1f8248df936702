#include "shared/format/tenant_formats.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr char16_t kLira = u'\u20BA';
const QString kNoInstant = u"—"_s;

// Written by hand rather than through QLocale so that every platform and ICU build gives the
// same text.
QString lira(double amount, int fractionDigits)
{
    if (!std::isfinite(amount))
        amount = 0.0;
    const double scale = std::pow(10.0, fractionDigits);
    const double scaled = std::round(std::abs(amount) * scale);
    QString digits = QString::number(scaled, 'f', 0);
    if (digits.size() <= fractionDigits)
        digits = QString(fractionDigits + 1 - digits.size(), u'0') + digits;

    const QString whole = digits.left(digits.size() - fractionDigits);
    QString grouped;
    grouped.reserve(whole.size() + whole.size() / 3);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.append(u'.');
        grouped.append(whole.at(i));
    }

    QString text;
    if (amount < 0 && scaled > 0)
        text.append(u'-');
    text.append(kLira);
    text.append(grouped);
    if (fractionDigits > 0) {
        text.append(u',');
        text.append(digits.right(fractionDigits));
    }
    return text;
}

QString formatInstant(const std::optional<QDateTime>& instant, const QString& pattern)
{
    if (!instant || !instant->isValid())
        return kNoInstant;
    return instant->toString(pattern);
}

} // namespace

QString money(double amount)
{
    return lira(amount, 2);
}

QString moneyCompact(double amount)
{
    return lira(amount, 0);
}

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

QString balanceLabel(double balance)
{
    if (balance > 0)
        return money(balance) + u" borç";
    if (balance < 0)
        return money(-balance) + u" alacak";
    return u"Bakiye kapalı"_s;
}

} // namespace velmora
