#pragma once

#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/white_label_config_model.h"

#include <optional>
#include <QString>

namespace velmora {

// One fee of the white-label price menu as typed ("20.000,00") with its currency.
struct WhiteLabelSaleFee {
    QString amount;
    SaleCurrency currency;
};

// The white-label section of the create form as typed.
struct WhiteLabelSaleInput {
    WhiteLabelSaleFee website{QStringLiteral("20.000,00"), {}};
    WhiteLabelSaleFee branding{QStringLiteral("25.000,00"), {}};
    WhiteLabelSaleFee mobile{QStringLiteral("15.000,00"), {}};
    WhiteLabelSaleFee desktop{QStringLiteral("10.000,00"), {}};
    WhiteLabelSaleFee maintenance{QStringLiteral("15.000,00"), {}};
    WhiteLabelSaleFee otherServices{QStringLiteral("0,00"), {}};
    WhiteLabelSaleFee monthly{QStringLiteral("0,00"), {}};
    bool includeMobileApp = true;
    bool includeDesktopApp = false;
    bool includeOtherServices = false;
    QString customBrandName;
    QString customDomain;
};

// The live summary under the price menu. Amounts stay per currency: the website, branding and
// included app fees make the setup; the other services join them in the one-time line only when
// included and above 0.
struct WhiteLabelSaleSummary {
    QString setupTotals;                  // "35000.00 ₺ + 25000.00 $"
    std::optional<QString> oneTimeTotals; // with the other services
    QString monthly;                      // "0.00 ₺ / ay"
    QString maintenance;                  // "15000.00 ₺ / yıl"

    static WhiteLabelSaleSummary of(const WhiteLabelSaleInput& input);
};

namespace white_label_sale {

// The configuration a white-label sale sends: unreadable fees fall back to the menu's defaults
// (the other services and the monthly fee to 0), the other services' fee counts only when they
// are included, nothing is paid yet, blank brand and domain are none.
WhiteLabelConfigModel configOf(const WhiteLabelSaleInput& input);

} // namespace white_label_sale

} // namespace velmora
