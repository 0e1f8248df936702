#pragma once

#include "features/tenant/property_hub/domain/property_hub_rules.h"
#include "features/tenant/property_hub/presentation/hub_tile.h"

namespace velmora {

class DebtBanner;

// A block of a property with several: its name, its units and their debt. A click opens it.
class BlockTile final : public HubTile {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlockTile)

public:
    BlockTile(const PropertyBlockModel& block, int units, const hub_rules::DebtPosition& debt,
              QWidget* parent = nullptr);

    const PropertyBlockModel& block() const { return m_block; }
    DebtBanner* debtBanner() const { return m_banner; }

private:
    PropertyBlockModel m_block;
    DebtBanner* m_banner;
};

} // namespace velmora
