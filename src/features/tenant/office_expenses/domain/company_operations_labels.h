#pragma once

#include "shared/format/wire_labels.h"

#include <array>
#include <QString>

namespace velmora {

// The expense categories in the order the expense form offers them (the last two arrive only
// from the service: fuel and payroll expenses are made by their own records).
inline constexpr std::array<WireLabel, 14> kExpenseCategoryLabels{{
    {u"OFFICE_RENT", u"Ofis kirası"},
    {u"UTILITIES", u"Elektrik, su ve doğalgaz"},
    {u"INTERNET_PHONE", u"İnternet ve telefon"},
    {u"SOFTWARE", u"Yazılım aboneliği"},
    {u"ACCOUNTING_LEGAL", u"Muhasebe / hukuk"},
    {u"TAX_FEE", u"Vergi ve harç"},
    {u"STATIONERY", u"Kırtasiye"},
    {u"FIXED_ASSET", u"Demirbaş"},
    {u"MAINTENANCE_REPAIR", u"Bakım ve onarım"},
    {u"MARKETING", u"Reklam ve pazarlama"},
    {u"FOOD_BEVERAGE", u"Yeme ve içme"},
    {u"OTHER", u"Diğer gider"},
    {u"VEHICLE_FUEL", u"Araç ve yakıt"},
    {u"PERSONNEL", u"Personel"},
}};

inline constexpr std::array<WireLabel, 7> kSubscriptionTypeLabels{{
    {u"ELECTRICITY", u"Elektrik"},
    {u"WATER", u"Su"},
    {u"NATURAL_GAS", u"Doğalgaz"},
    {u"INTERNET", u"İnternet"},
    {u"PHONE", u"Telefon"},
    {u"SOFTWARE", u"Yazılım"},
    {u"OTHER", u"Diğer"},
}};

// A code outside the table reads as "other", never as the raw code.
QString expenseCategoryLabel(QStringView code);
QString subscriptionTypeLabel(QStringView code);

} // namespace velmora
