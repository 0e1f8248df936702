/*
 * Builds and fills a tile for one housing unit and keeps its buttons readable at the width it is
 * given. The constructor creates the fixed widgets once, and setUnit then writes a unit's values
 * into them, so one tile can show different units over its life. Button presses emit signals
 * carrying the unit stored last. The static measuring functions and the resize handler share one
 * stacking test, so a height worked out before a tile exists matches the layout it later takes.
 */
#include "features/tenant/property_hub/presentation/unit_tile.h"

#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tint_box.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <algorithm>
#include <memory>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Between the tile's rows, the two stacked actions included.
constexpr int kRowSpacing = 7;

// With a null parent the caller owns the returned button; otherwise Qt deletes it with its parent.
AppButton* action(const QString& label, const QString& icon, const QString& name,
                  std::function<void()> onPressed, QWidget* parent)
{
    auto* button = new AppButton(label, std::move(onPressed), icon, false, true, parent);
    button->setObjectName(name);
    return button;
}

// Used both for the tile's own button and for the measuring one, so label and icon cannot differ
// between them.
AppButton* chargeAction(std::function<void()> onPressed, QWidget* parent)
{
    return action(u"Daireyi borçlandır"_s, u"playlist_add"_s, u"unitCharge"_s, std::move(onPressed),
                  parent);
}

AppButton* collectAction(std::function<void()> onPressed, QWidget* parent)
{
    return action(u"Tahsilat"_s, u"add_card"_s, u"unitCollection"_s, std::move(onPressed), parent);
}

// The wider button sets the size of both halves: with hints 120 and 90 wide and a gap of 8, the
// row needs 2 * 120 + 8 = 248.
UnitTile::ActionRow actionRowOf(const AppButton& charge, const AppButton& collect)
{
    const QSize one = charge.sizeHint();
    const QSize other = collect.sizeHint();
    return {2 * std::max(one.width(), other.width()) + UnitTile::kActionGap,
            std::max(one.height(), other.height())};
}

} // namespace

UnitTile::ActionRow UnitTile::measureActions()
{
    // These buttons have no parent, so the unique_ptr frees them after measuring; they are never
    // pressed, hence the empty callbacks.
    const std::unique_ptr<AppButton> charge(chargeAction({}, nullptr));
    const std::unique_ptr<AppButton> collect(collectAction({}, nullptr));
    return actionRowOf(*charge, *collect);
}

bool UnitTile::stacksAt(int tileWidth, const ActionRow& actions)
{
    // The comparison is strict, so a row with exactly the needed width stays side by side.
    return tileWidth - 2 * kInnerSpace < actions.sideBySideWidth;
}

int UnitTile::heightFor(int tileWidth, const ActionRow& actions)
{
    // The base height already holds one action row, so stacking adds one button and one gap: a
    // button 36 high adds 43.
    return kUnitHeight + (stacksAt(tileWidth, actions) ? actions.height + kRowSpacing : 0);
}

UnitTile::UnitTile(QWidget* parent)
    : HubTile(false, parent)
{
    setObjectName(u"unitTile"_s);
    column()->setSpacing(kRowSpacing);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_title = new TokenLabel(QString(), TokenLabel::Role::Primary, 17, QFont::Black, this);
    m_title->setObjectName(u"unitTitle"_s);
    // Plain text keeps markup characters in a unit's number from being read as rich text.
    m_title->setTextFormat(Qt::PlainText);
    top->addWidget(m_title, 1);
    m_overdueChip = new StatusChip(u"Gecikmiş"_s, StatusTone::danger, u"priority_high"_s, this);
    m_overdueChip->setObjectName(u"overdueChip"_s);
    top->addWidget(m_overdueChip);
    column()->addLayout(top);

    m_block = new TokenLabel(QString(), TokenLabel::Role::Muted, 12, QFont::Normal, this);
    m_block->setObjectName(u"unitBlock"_s);
    m_block->setTextFormat(Qt::PlainText);
    column()->addWidget(m_block);

    auto* person = new QHBoxLayout;
    person->setSpacing(6);
    m_personIcon = new MaterialIconView(u"person"_s, 17, TokenLabel::Role::Secondary, this);
    person->addWidget(m_personIcon);
    m_person = new ElidedLabel(QString(), TokenLabel::Role::Primary, 13.5, QFont::Bold, this);
    m_person->setObjectName(u"unitPerson"_s);
    person->addWidget(m_person, 1);
    column()->addLayout(person);

    m_balancePanel = new TintBox(StatusTone::neutral, TintBox::kDefaultRadius, this);
    m_balancePanel->setLook(TintBox::Look::Strip);
    m_balancePanel->setObjectName(u"balancePanel"_s);
    auto* panel = new QVBoxLayout(m_balancePanel);
    panel->setContentsMargins(12, 8, 12, 8);
    panel->setSpacing(2);
    m_balance = new BalanceText(Money(), 15, QFont::Black, m_balancePanel);
    m_balance->setObjectName(u"unitBalance"_s);
    panel->addWidget(m_balance);
    m_overdue =
        new TokenLabel(QString(), TokenLabel::Role::Accent, 11.5, QFont::Normal, m_balancePanel);
    m_overdue->setObjectName(u"unitOverdue"_s);
    panel->addWidget(m_overdue);
    column()->addWidget(m_balancePanel);
    // Takes up spare height, keeping the actions at the tile's bottom edge.
    column()->addStretch(1);

    // The callback reads m_unit when pressed, so a reused tile reports the unit it shows now.
    column()->addWidget(action(
        u"Detay"_s, u"visibility"_s, u"unitDetail"_s, [this] { emit detailRequested(m_unit); },
        this));
    // A plain QBoxLayout, because resizeEvent switches its direction.
    m_actions = new QBoxLayout(QBoxLayout::LeftToRight);
    m_actions->setSpacing(kActionGap);
    m_charge = chargeAction([this] { emit chargeRequested(m_unit); }, this);
    m_collect = collectAction([this] { emit collectionRequested(m_unit); }, this);
    m_actionRow = actionRowOf(*m_charge, *m_collect);
    m_actions->addWidget(m_charge);
    m_actions->addWidget(m_collect);
    column()->addLayout(m_actions);
}

// Sets both outcomes of every condition, since a reused tile still carries the previous unit's
// text, visibility, font and tones.
void UnitTile::setUnit(const UnitBalanceModel& unit, bool showBlock)
{
    m_unit = unit;
    setObjectName(u"unitTile-"_s + unit.unitId);
    const bool overdue = unit.overdueAmount > Money();
    m_title->setText(u"Daire "_s + unit.unitNumber);
    setAccessibleName(m_title->text());
    m_overdueChip->setVisible(overdue);
    m_block->setText(unit.blockName);
    m_block->setVisible(showBlock);
    const std::optional<QString> name = unit.displayName();
    m_personIcon->setName(name ? u"person"_s : u"person_outline"_s);
    m_person->setRole(name ? TokenLabel::Role::Primary : TokenLabel::Role::Muted);
    QFont font = m_person->font();
    font.setItalic(!name);
    m_person->setFont(font);
    m_person->setWeight(name ? QFont::Bold : QFont::Normal);
    m_person->setText(name.value_or(u"Boş"_s));
    m_balancePanel->setTone(balanceTone(unit.balance));
    m_balance->setBalance(unit.balance);
    // Written even when nothing is overdue, so overdueText() is meaningful only together with
    // isOverdueShown().
    m_overdue->setText(unit.overdueAmount.toDisplayText() + u" vadesi geçti"_s);
    m_overdue->setVisible(overdue);
    // Overdue debt outranks plain debt: a balance of 500 with 200 overdue gets danger, 500 with
    // none overdue gets warning, and a zero or negative balance clears the border.
    if (overdue)
        setBorderTone(StatusTone::danger);
    else if (unit.balance > Money())
        setBorderTone(StatusTone::warning);
    else
        setBorderTone(std::nullopt);
}

void UnitTile::resizeEvent(QResizeEvent* event)
{
    HubTile::resizeEvent(event);
    if (!m_actions)
        return; // resized while being built
    // Two buttons of equal width, each read whole with its icon: side by side where the row
    // holds both, else one above the other across the tile (which the grid makes taller).
    const bool stacked = stacksAt(width(), m_actionRow);
    m_actions->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_actions->setSpacing(stacked ? kRowSpacing : kActionGap);
    // Clamped so that a tile narrower than its padding gives no negative room.
    const int room = std::max(0, width() - 2 * kInnerSpace);
    // Integer halves: a room of 249 gives (249 - 8) / 2 = 120 each, leaving one pixel unused.
    const int each = stacked ? room : (room - kActionGap) / 2;
    m_charge->setFixedWidth(each);
    m_collect->setFixedWidth(each);
}

QString UnitTile::title() const
{
    return m_title->text();
}

QString UnitTile::personText() const
{
    return m_person->text();
}

QString UnitTile::balanceText() const
{
    return m_balance->text();
}

QString UnitTile::overdueText() const
{
    return m_overdue->text();
}

bool UnitTile::isOverdueShown() const
{
    // isHidden() reflects the label's own setting, so the answer holds even before the tile itself
    // is on screen, where isVisible() would be false.
    return !m_overdue->isHidden();
}

} // namespace velmora

#include "moc_unit_tile.cpp"
