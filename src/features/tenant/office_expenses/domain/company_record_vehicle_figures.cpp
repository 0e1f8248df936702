/*
 * Reads and writes kilometres, plans oil changes and prices fuel. Typed text passes through
 * kilometre, which the field rule and the plan preview share, so both accept the same input. After
 * an oil change, nextOilTarget computes the new target and automaticOilTarget words it for the
 * panel. Arithmetic that could leave 64 bits is checked in nextOilTarget and in the fuel product,
 * and gives none.
 */
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"

#include "features/tenant/office_expenses/domain/company_record_fields.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::company_record_rules {

QString kilometres(qint64 km)
{
    // The magnitude unsigned: the lowest reading has none of its own in the signed type.
    const quint64 magnitude = km < 0 ? 0 - quint64(km) : quint64(km);
    return (km < 0 ? u"-"_s : QString()) + Money::groupThousands(QString::number(magnitude));
}

std::optional<qint64> kilometre(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Digits only, so signs and grouping are refused: the "12.500" that kilometres writes cannot
    // be read back here.
    static const QRegularExpression digits(u"^\\d+$"_s);
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    return ok && value <= kMaxKilometre ? std::optional(value) : std::nullopt;
}

std::optional<QString> kilometreMessage(const QString& text, bool required,
                                        std::optional<qint64> minimumExclusive)
{
    // Blank is handled before reading because kilometre answers none for blank and malformed text
    // alike. The minimum is exclusive: with 12500, "12500" is refused and "12501" passes.
    if (text.trimmed().isEmpty())
        return required ? std::optional(kKilometreRequired.toString()) : std::nullopt;
    const std::optional<qint64> value = kilometre(text);
    if (!value)
        return kKilometreInvalid.toString();
    if (minimumExclusive && *value <= *minimumExclusive)
        return kKilometreNotAbove.toString();
    return std::nullopt;
}

QList<int> oilChangeIntervals()
{
    return {5000, 7500, 10000, 15000, 20000, 30000};
}

InfoPanelText oilPlanPreview(const QString& current, const QString& firstTarget, int interval)
{
    const std::optional<qint64> now = kilometre(current);
    const std::optional<qint64> target = kilometre(firstTarget);
    if (!now || !target || *target <= *now)
        return {u"İleriye dönük yağ bakım planı"_s,
                u"Güncel kilometreyi ve bundan büyük ilk hedefi girin. Sonraki hedefleri sistem "
                u"düzenli aralığa göre hesaplar."_s};
    // The interval is widened before doubling, so the multiplication is not done in int. A target
    // of 10000 with interval 5000 shows 10000, 15000 and 20000.
    return {u"Yağ bakım planı: "_s + kilometres(*target) + u" → "_s + kilometres(*target + interval)
                + u" → "_s + kilometres(*target + 2 * qint64(interval)) + u" km"_s,
            u"İlk değişim "_s + kilometres(*target - *now)
                + u" km sonra. Yağ değişimi kaydedildiğinde sonraki hedef otomatik ilerler."_s};
}

std::optional<qint64> nextOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                    qint64 serviceKm)
{
    if (!target || !interval || *interval <= 0)
        return std::nullopt;
    // Checked at every step: a target that no reading of the type can hold is no target.
    qint64 next = 0;
    if (__builtin_add_overflow(*target, *interval, &next))
        return std::nullopt;
    // A target equal to the service kilometre counts as used up. With target and interval 10000,
    // service at 10500 keeps next at 20000, while service at exactly 20000 moves it to 30000.
    if (next <= serviceKm) {
        // Whole intervals past the service kilometre, counted instead of stepped. The distance
        // fits unsigned even between the type's two ends.
        const quint64 distance = quint64(serviceKm) - quint64(next);
        // The added one carries the target strictly past the service. For next 20000, interval
        // 10000 and service 35000, the distance 15000 gives 1 + 1 steps, so next becomes 40000.
        const quint64 steps = distance / quint64(*interval) + 1;
        quint64 advance = 0;
        if (__builtin_mul_overflow(steps, quint64(*interval), &advance)
            || __builtin_add_overflow(next, advance, &next))
            return std::nullopt;
    }
    return next;
}

OilTargetPanel automaticOilTarget(std::optional<qint64> target, std::optional<qint64> interval,
                                  qint64 serviceKm)
{
    const std::optional<qint64> next = nextOilTarget(target, interval, serviceKm);
    if (!next)
        return {false,
                {u"Araçta yağ bakım planı bulunmuyor"_s,
                 u"Bu araç için önce sonraki yağ değişimi ve düzenli değişim aralığı "
                 u"tanımlanmalıdır."_s}};
    // A value in next proves that target and interval are both set, which the dereferences below
    // rely on.
    return {true,
            {u"Yeni hedef otomatik: "_s + kilometres(*next) + u" km"_s,
             u"Mevcut hedef "_s + kilometres(*target) + u" km, düzenli aralık "_s
                 + kilometres(*interval)
                 + u" km. Kaydın ardından araç planı kendiliğinden ilerletilecek."_s}};
}

std::optional<Money> fuelTotal(const QString& litres, const QString& unitPrice)
{
    // Both factors are in hundredths, litres included. Unreadable text counts as zero, so it gives
    // a total of zero, not none.
    const qint64 a = value(litres).kurus();
    const qint64 b = value(unitPrice).kurus();
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    // Hundredths times hundredths are ten-thousandths: back to kuruş, half away from zero.
    const qint64 magnitude = product < 0 ? -product : product;
    // Adding 50 before dividing rounds the half up, and working on the magnitude makes negatives
    // mirror it. 1,50 litres at 0,25 is 150 * 25 = 3750, and 3800 / 100 gives 38 kuruş.
    const qint64 kurus = (magnitude + 50) / 100;
    const qint64 total = product < 0 ? -kurus : kurus;
    if (!Money::isWithinLimit(total))
        return std::nullopt;
    return Money::fromKurus(total);
}

} // namespace velmora::company_record_rules
