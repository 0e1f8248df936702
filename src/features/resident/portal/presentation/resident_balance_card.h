#pragma once

#include "core/money/money.h"
#include "shared/widgets/glass_surface.h"

#include <optional>
#include <QDateTime>

class QLabel;

namespace velmora {

class StatusChip;
class AccentIconTile;
class TokenLabel;

// A resident's balance on a panel: a check mark for no debt or a wallet for one, the title, the
// amount without its sign in the balance's colour, what it means, and the overdue amount or the
// next due date of a debt as a chip.
class ResidentBalanceCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentBalanceCard)

public:
    ResidentBalanceCard(Money balance, Money overdue, const QString& title,
                        const std::optional<QDateTime>& nextDue, QWidget* parent = nullptr);

    QString title() const;
    QString amountText() const;
    QString caption() const;
    // None when the card shows no chip.
    StatusChip* chip() const { return m_chip; }
    AccentIconTile* icon() const { return m_icon; }
    QLabel* amount() const { return m_amount; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The amount in the colour of the signed balance, kept right when the theme changes.
    void applyAmountColor();

    Money m_balance;
    bool m_colouring = false;
    AccentIconTile* m_icon;
    TokenLabel* m_title;
    QLabel* m_amount;
    TokenLabel* m_caption;
    StatusChip* m_chip = nullptr;
};

} // namespace velmora
