#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"

#include <optional>
#include <QString>

namespace velmora {

// The SaaS section of the create form as typed, and the total it shows while the administrator
// types: quota × unit price, × 12 for a yearly cycle, less the discount. The discount is typed
// while the cycle is yearly but counts in both cycles, also once its field is hidden again: a
// monthly sale shows and sends it too. Only the yearly cycle shows the formula.
struct SaasSaleInput {
    QString quota;    // a whole number
    QString price;    // a currency as typed ("12,00")
    QString discount; // a percentage with a point ("10", "7.5")
    BillingCycle cycle;
    SaleCurrency currency;
};

struct SaasSaleTotal {
    Money total;
    double discountPercent = 0;     // what the sale sends
    QString caption;                // "Yıllık Tahsil Edilecek Tutar:" / "Aylık …"
    QString totalText;              // "1296.00 ₺ / yıl"
    std::optional<QString> formula; // yearly with a discount only

    static SaasSaleTotal of(const SaasSaleInput& input);
};

namespace saas_sale_rules {

// The quota as a whole number of at least 1; none for anything else ("1.000", "0").
std::optional<int> readQuota(const QString& text);
// The field's rule: "Kota girin" unless the quota reads.
std::optional<QString> quotaError(const QString& text);
// The yearly discount as typed with a point ("7.5"), a share from 0 to 100; none for a text
// that is no such number ("10,5", "150"), which counts as 0.
std::optional<double> readDiscount(const QString& text);
// The field's rule: a number outside 0 to 100 is refused; a text that is no number counts as 0.
std::optional<QString> discountError(const QString& text);
// A decimal in its shortest form with at least one fractional digit: 12 → "12.0", 12.25 → "12.25".
QString shortDecimal(double value);

} // namespace saas_sale_rules

} // namespace velmora
