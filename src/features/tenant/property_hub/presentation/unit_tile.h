#pragma once

#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/property_hub/presentation/hub_tile.h"

class QBoxLayout;
class QLabel;

namespace velmora {

class AppButton;
class BalanceText;
class ElidedLabel;
class MaterialIconView;
class StatusChip;
class TintBox;
class TokenLabel;

// A unit of the hub's unit level, built from its balance row: number, block, who lives there or
// owns it, the balance and the overdue part, and its three actions. The hub's grid reuses the
// tiles of units scrolled out of sight for those scrolled in (setUnit).
class UnitTile final : public HubTile {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnitTile)

public:
    static constexpr int kActionGap = 8;

    // What the charge and collection row needs: the width that holds both whole side by side in
    // equal halves, and the height of one of them.
    struct ActionRow {
        int sideBySideWidth = 0;
        int height = 0;
    };
    // The row's needs, measured on a pair of the tile's own buttons.
    static ActionRow measureActions();
    // The tile's height at `tileWidth`: taller by a row where the two actions do not fit side by
    // side and go one above the other.
    static int heightFor(int tileWidth, const ActionRow& actions);

    explicit UnitTile(QWidget* parent = nullptr);

    // Shows `unit`; its block's name only when the level shows several blocks.
    void setUnit(const UnitBalanceModel& unit, bool showBlock);
    const UnitBalanceModel& unit() const { return m_unit; }

    QString title() const;
    QString personText() const;
    QString balanceText() const;
    QString overdueText() const;
    bool isOverdueShown() const;

signals:
    void detailRequested(const velmora::UnitBalanceModel& unit);
    void chargeRequested(const velmora::UnitBalanceModel& unit);
    void collectionRequested(const velmora::UnitBalanceModel& unit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static bool stacksAt(int tileWidth, const ActionRow& actions);

    UnitBalanceModel m_unit;
    ActionRow m_actionRow;
    QBoxLayout* m_actions = nullptr;
    AppButton* m_charge = nullptr;
    AppButton* m_collect = nullptr;
    TokenLabel* m_title;
    StatusChip* m_overdueChip;
    TokenLabel* m_block;
    MaterialIconView* m_personIcon;
    ElidedLabel* m_person;
    TintBox* m_balancePanel;
    BalanceText* m_balance;
    TokenLabel* m_overdue;
};

} // namespace velmora
