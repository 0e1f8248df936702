/*
 * Turns the typed texts of a SaaS sale into its total and the texts that go with it, and holds the
 * field rules for quota and discount. SaasSaleTotal::of is lenient, counting unreadable parts as 0
 * so that a half-typed form still has a total, while quotaError and discountError decide what is
 * refused. The discount goes through readDiscount in both, but the quota is parsed separately in
 * the total, without readQuota's minimum of 1.
 */
#include "features/super_admin/tenants/domain/saas_sale_total.h"

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "shared/forms/input_rules.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace saas_sale_rules {

std::optional<int> readQuota(const QString& text)
{
    bool ok = false;
    const int quota = text.trimmed().toInt(&ok, 10);
    return ok && quota >= 1 ? std::optional<int>(quota) : std::nullopt;
}

std::optional<QString> quotaError(const QString& text)
{
    return readQuota(text) ? std::nullopt : std::optional<QString>(u"Kota girin"_s);
}

std::optional<double> readDiscount(const QString& text)
{
    bool ok = false;
    const double discount = text.trimmed().toDouble(&ok);
    return ok && discount >= 0 && discount <= 100 ? std::optional(discount) : std::nullopt;
}

std::optional<QString> discountError(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    // "150" is refused, while an empty text or "10,5" passes and counts as 0 in the total.
    return ok && !readDiscount(text)
               ? std::optional<QString>(u"0 ile 100 arasında bir oran girin"_s)
               : std::nullopt;
}

QString shortDecimal(double value)
{
    // Fifteen significant digits hide binary noise, so 0.1 stays "0.1". Very large values come out
    // with an exponent and get no ".0".
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

} // namespace saas_sale_rules

SaasSaleTotal SaasSaleTotal::of(const SaasSaleInput& input)
{
    SaasSaleTotal result;
    const bool yearly = input.cycle == BillingCycle::Yearly;
    bool quotaRead = false;
    const int typedQuota = input.quota.trimmed().toInt(&quotaRead, 10);
    const qint64 quota = quotaRead ? typedQuota : 0;
    const Money price = InputRules::tryParseCurrency(input.price).value_or(Money());
    // The discount counts in both cycles, also while its field is hidden.
    result.discountPercent = saas_sale_rules::readDiscount(input.discount).value_or(0);

    const long double gross = static_cast<long double>(price.kurus()) * quota * (yearly ? 12 : 1);
    // For 10 units at 12.00 a year, gross is 144000 kuruş; a discount of 10 leaves 129600, shown
    // as 1296.00.
    const long double net = gross * (100.0L - result.discountPercent) / 100.0L;
    const long double limit = static_cast<long double>(Money::kLimitKurus);
    // Clamped before rounding, so an oversized product shows Money's bound instead of failing to
    // fit the integer.
    result.total =
        Money::fromKurus(static_cast<qint64>(std::llroundl(std::clamp(net, -limit, limit))));

    const QString sign = input.currency.sign();
    result.caption =
        yearly ? u"Yıllık Tahsil Edilecek Tutar:"_s : u"Aylık Tahsil Edilecek Tutar:"_s;
    result.totalText = currency_amounts::amountText(result.total, input.currency, 2) + u" / "_s
                       + (yearly ? u"yıl"_s : u"ay"_s);
    // Gives, for example, "(10 Daire × 12.0 ₺ × 12 Ay - %10.0 İndirim)".
    if (yearly && result.discountPercent > 0)
        result.formula = u"("_s + QString::number(quota) + u" Daire × "_s
                         + saas_sale_rules::shortDecimal(double(price.kurus()) / 100.0) + u' '
                         + sign + u" × 12 Ay - %"_s
                         + saas_sale_rules::shortDecimal(result.discountPercent) + u" İndirim)"_s;
    return result;
}

} // namespace velmora
