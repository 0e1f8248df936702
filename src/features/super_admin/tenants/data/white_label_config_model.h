#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/currency_amounts.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// What the white-label editor changes of a configuration; a member left empty keeps the old
// value. The texts may be set to nothing (an inner empty optional).
struct WhiteLabelConfigEdit {
    std::optional<std::optional<QString>> customBrandName;
    std::optional<std::optional<QString>> customDomain;
    std::optional<std::optional<QString>> customPrimaryColor;
    std::optional<bool> includeMobileApp;
    std::optional<bool> includeDesktopApp;
    std::optional<Money> otherServicesFeeTl;
    std::optional<SaleCurrency> otherServicesFeeCurrency;
    std::optional<std::optional<QString>> otherServicesDescription;
    std::optional<Money> monthlySubscriptionFeeTl;
    std::optional<SaleCurrency> monthlySubscriptionFeeCurrency;
};

// A white-label company's price menu, paid flags, brand identity and bound media. The only
// console record written back to the service whole. Amounts count hundredths of their currency.
struct WhiteLabelConfigModel {
    Money websiteFeeTl = Money::fromKurus(2'000'000);
    SaleCurrency websiteFeeCurrency;
    Money brandingSoftwareFeeTl = Money::fromKurus(2'500'000);
    SaleCurrency brandingSoftwareFeeCurrency;
    bool includeMobileApp = false;
    Money mobileAppFeeTl = Money::fromKurus(1'500'000);
    SaleCurrency mobileAppFeeCurrency;
    bool includeDesktopApp = false;
    Money desktopAppFeeTl = Money::fromKurus(1'000'000);
    SaleCurrency desktopAppFeeCurrency;
    std::optional<Money> setupFeeOverrideTl;
    Money otherServicesFeeTl;
    SaleCurrency otherServicesFeeCurrency;
    std::optional<QString> otherServicesDescription;
    bool otherServicesPaid = false;
    Money annualMaintenanceFeeTl = Money::fromKurus(1'500'000);
    SaleCurrency annualMaintenanceFeeCurrency;
    Money monthlySubscriptionFeeTl;
    SaleCurrency monthlySubscriptionFeeCurrency;
    bool monthlySubscriptionPaid = false;
    bool setupFeePaid = false;
    bool annualMaintenancePaid = false;
    std::optional<QString> customDomain;
    std::optional<QString> customBrandName;
    std::optional<QString> customPrimaryColor;
    std::optional<QString> logoMediaId;
    std::optional<QString> faviconMediaId;
    std::optional<QString> appIconMediaId;
    std::optional<QString> bannerMediaId;
    std::optional<QString> backgroundMediaId;
    std::optional<QString> fontMediaId;
    std::optional<QString> customStyleMediaId;

    // The id bound to a category's slot, none for an unbound slot or a category without one.
    std::optional<QString> mediaIdFor(WhiteLabelMediaCategory category) const;

    // The one-time setup: the override alone (under the website fee's currency) when set, else
    // the website, branding-software and included app fees, each under its own currency.
    CurrencyAmounts setupTotalsByCurrency() const;
    QString formatSetupTotals(int digits = 2) const;

    WhiteLabelConfigModel copyWith(const WhiteLabelConfigEdit& edit) const;

    // Every key of the configuration; "setup_fee_override_tl" only when set.
    QJsonObject toJson() const;
    static WhiteLabelConfigModel fromJson(const QJsonObject& json);

    friend bool operator==(const WhiteLabelConfigModel&, const WhiteLabelConfigModel&) = default;
};

} // namespace velmora
