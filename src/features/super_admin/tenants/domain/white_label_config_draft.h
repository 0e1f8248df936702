#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/white_label_config_model.h"

#include <QString>

namespace velmora {

// The ten members the white-label editor changes, as typed. Blank texts keep the stored value
// (a field cannot be cleared here); blank or unreadable fees are 0.
struct WhiteLabelConfigDraft {
    QString brandName;
    QString domain;
    QString primaryColor;
    bool includeMobileApp = false;
    bool includeDesktopApp = false;
    QString monthlyFee;
    SaleCurrency monthlyCurrency;
    QString otherServicesDescription;
    QString otherServicesFee;
    SaleCurrency otherServicesCurrency;

    // What the editor starts with: the configuration's values, else the company's own brand,
    // domain and colour, else its name, nothing and "#6B21A8"; fees written for editing.
    static WhiteLabelConfigDraft of(const TenantAdminModel& tenant);

    // `base` (the company's configuration, else the default menu) with the ten members laid over;
    // prices, paid flags and bound media stay as they are.
    WhiteLabelConfigModel appliedTo(const std::optional<WhiteLabelConfigModel>& base) const;
};

} // namespace velmora
