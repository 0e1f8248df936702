#pragma once

#include "features/tenant/property_hub/domain/property_hub_rules.h"
#include "features/tenant/property_hub/presentation/hub_tile.h"
#include "features/tenant/register/data/managed_property_model.h"

namespace velmora {

class DebtBanner;
class TextButton;

// A property of the hub's first level: its type, name and address, its units and blocks and
// its debt. A click opens it; the menu "Yapı işlemleri" edits it or moves it to the trash.
class PropertyTile final : public HubTile {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyTile)

public:
    PropertyTile(const ManagedPropertyModel& property, const hub_rules::DebtPosition& debt,
                 QWidget* parent = nullptr);

    const ManagedPropertyModel& property() const { return m_property; }
    DebtBanner* debtBanner() const { return m_banner; }
    TextButton* menuButton() const { return m_menu; }
    // Opens the menu of the tile's actions under its button.
    void openMenu();

signals:
    void editRequested(const velmora::ManagedPropertyModel& property);
    void deleteRequested(const velmora::ManagedPropertyModel& property);

private:
    ManagedPropertyModel m_property;
    DebtBanner* m_banner;
    TextButton* m_menu;
};

} // namespace velmora
