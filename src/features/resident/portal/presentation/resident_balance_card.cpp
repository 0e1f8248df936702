/*
 * Draws a glass panel that tells a resident whether money is owed, from the balance, overdue
 * amount, title and next due date it is given. The constructor builds all rows once, and nothing
 * here refreshes the figures later, so a new balance needs a new card. Only the amount's colour
 * changes afterwards: a palette change on the card runs the colouring again from the signed
 * balance kept in the member, because the label holds the amount without its sign.
 */
#include "features/resident/portal/presentation/resident_balance_card.h"

#include "features/resident/portal/domain/resident_portal_rules.h"
#include "shared/kit/status_chip.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentBalanceCard::ResidentBalanceCard(Money balance, Money overdue, const QString& title,
                                         const std::optional<QDateTime>& nextDue, QWidget* parent)
    : GlassSurface(22, 24, parent)
    , m_balance(balance)
{
    setObjectName(u"residentBalanceCard"_s);
    // The cast is unchecked and relies on GlassSurface having installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    // Zero counts as no debt: a balance of 0 or -50 gets the check mark, 50 gets the wallet.
    const bool noDebt = balance.sign() <= 0;
    m_icon = new AccentIconTile(noDebt ? u"check_circle"_s : u"account_balance_wallet"_s,
                                {24, 0, 24, false}, this);
    // No fill: the icon alone, in the credit green or the accent of the theme shown.
    m_icon->setTint(noDebt ? QColor::fromRgba(kPositiveToneRgb) : QColor(), 0);
    m_icon->setObjectName(u"residentBalanceIcon"_s);
    top->addWidget(m_icon);
    m_title = new TokenLabel(title, TokenLabel::Role::Muted, 14, QFont::Bold, this);
    m_title->setObjectName(u"residentBalanceTitle"_s);
    m_title->setWordWrap(true);
    top->addWidget(m_title, 1);
    column->addLayout(top);

    // The amount without its sign: the caption says which way it goes.
    m_amount = new QLabel((balance.sign() < 0 ? -balance : balance).toDisplayText(), this);
    m_amount->setObjectName(u"residentBalanceAmount"_s);
    m_amount->setTextFormat(Qt::PlainText);
    m_amount->setFont(fontWithPixelSize(m_amount->font(), 34, QFont::Black));
    applyAmountColor();
    column->addWidget(m_amount);
    m_caption = new TokenLabel(resident_portal_rules::balanceCaption(balance),
                               TokenLabel::Role::Secondary, 14, QFont::Normal, this);
    m_caption->setObjectName(u"residentBalanceCaption"_s);
    m_caption->setWordWrap(true);
    column->addWidget(m_caption);

    // The rules decide whether there is anything to say; without a chip the member stays null and
    // the column ends with the caption.
    if (const auto chip = resident_portal_rules::balanceChip(balance, overdue, nextDue)) {
        m_chip = new StatusChip(chip->text, chip->tone, chip->icon, this);
        m_chip->setObjectName(u"residentBalanceChip"_s);
        column->addWidget(m_chip, 0, Qt::AlignLeft);
    }
}

void ResidentBalanceCard::applyAmountColor()
{
    // While this flag is set changeEvent() skips palette changes, so setting the colour cannot
    // start another colouring.
    m_colouring = true;
    QPalette colours = m_amount->palette();
    // All three groups are set, so the amount keeps its colour in an inactive window or when
    // disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, balanceColor(this, m_balance));
    m_amount->setPalette(colours);
    m_colouring = false;
}

void ResidentBalanceCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && !m_colouring) {
        applyAmountColor();
    }
    GlassSurface::changeEvent(event);
}

QString ResidentBalanceCard::title() const
{
    return m_title->text();
}

QString ResidentBalanceCard::amountText() const
{
    return m_amount->text();
}

QString ResidentBalanceCard::caption() const
{
    return m_caption->text();
}

} // namespace velmora

#include "moc_resident_balance_card.cpp"
