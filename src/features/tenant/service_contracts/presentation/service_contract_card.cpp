/*
 * Builds one contract's card and the grid that such cards stand in. The constructor lays the card
 * out once from the model and keeps just the id, the archive flag and the action button, so a
 * changed contract needs a new card. Clicks and menu choices leave as signals that carry the id;
 * the card itself changes no data. The archive flag decides at construction whether the card can
 * be tapped and whether its button restores at once or opens the menu.
 */
#include "features/tenant/service_contracts/presentation/service_contract_card.h"

#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "shared/format/balance_label.h"
#include "shared/kit/balance_text.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace rules = service_contract_rules;
namespace labels = service_contract_labels;

// A bold value over a small caption.
QWidget* contractCardFigure(QWidget* value, const QString& caption, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Adding the value to the box's layout also makes the box its parent, so a label created with
    // the card as parent ends up owned by its figure.
    column->addWidget(value);
    column->addWidget(new TokenLabel(caption, TokenLabel::Role::Muted, 12, QFont::Normal, box));
    return box;
}

// The client's name and the location: two lines at most, a longer text cut with an ellipsis.
constexpr int kContractCardTextLines = 2;

} // namespace

ServiceContractCard::ServiceContractCard(const ServiceContractModel& contract,
                                         const QString& serviceType, bool archive, QWidget* parent)
    : TappableSurface(16, 20, parent)
    , m_id(contract.id)
    , m_archive(archive)
{
    // The id makes the name unique per contract. ServiceContractsPage::closeDetails() looks the
    // card up by this very name to give the focus back, so the prefix must stay the same in both
    // places.
    setObjectName(u"serviceContractCard-"_s + contract.id);
    setFixedHeight(rules::kCardHeight);
    setTappable(!archive);
    connect(this, &TappableSurface::tapped, this, [this] { emit openRequested(m_id); });
    setAccessibleName(contract.clientName);
    setAccessibleDescription(contract.locationName);
    // The cast is unchecked: it relies on TappableSurface having installed a QVBoxLayout in its
    // constructor. Another kind of layout there would make the calls below undefined.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(10);
    top->addWidget(new AccentIconTile(rules::serviceIcon(serviceType), {40, 12, 21, false}, this),
                   0, Qt::AlignTop);
    // The stretch of 1 gives the name the width left between the tile and the button. Top
    // alignment keeps all three level when the name takes two lines.
    top->addWidget(makeElidedLabel(contract.clientName,
                                   {.role = TokenLabel::Role::Primary,
                                    .size = 16,
                                    .weight = QFont::Bold,
                                    .name = u"contractClient"_s,
                                    .lines = kContractCardTextLines},
                                   this),
                   1, Qt::AlignTop);
    const QString actionText = archive ? u"Geri yükle"_s : u"Firma işlemleri"_s;
    // The button has an icon and no text, so the tooltip and the accessible name are what tell the
    // user which action it stands for.
    m_action = new TextButton(QString(), TextButton::Tone::Muted, this);
    m_action->setObjectName(archive ? u"restoreContract"_s : u"contractActions"_s);
    m_action->setIconName(archive ? u"restore"_s : u"more_vert"_s);
    m_action->setToolTip(actionText);
    m_action->setAccessibleName(actionText);
    if (archive)
        connect(m_action, &TextButton::clicked, this, [this] { emit restoreRequested(m_id); });
    else
        connect(m_action, &TextButton::clicked, this, &ServiceContractCard::openMenu);
    top->addWidget(m_action, 0, Qt::AlignTop);
    column->addLayout(top);

    column->addWidget(makeElidedLabel(contract.locationName,
                                      {.role = TokenLabel::Role::Muted,
                                       .size = 13,
                                       .name = u"contractLocation"_s,
                                       .lines = kContractCardTextLines},
                                      this));
    // The stretch takes up the spare height. As cards are equally high, the figures and the chip
    // stand at the same level across a row, whether the texts above take one line or two.
    column->addStretch(1);

    auto* figures = new QHBoxLayout();
    figures->setSpacing(12);
    // A contract without a monthly fee for this service shows the default Money instead of leaving
    // a gap.
    auto* fee = new TokenLabel(
        rules::serviceMonthlyFee(contract, serviceType).value_or(Money()).toCompactDisplayText(),
        TokenLabel::Role::Primary, 15, QFont::Bold, this);
    fee->setObjectName(u"contractMonthlyFee"_s);
    figures->addWidget(contractCardFigure(fee, u"aylık hizmet"_s, this), 1);
    auto* balance = new BalanceText(contract.balance, 15, QFont::Bold, this);
    balance->setObjectName(u"contractBalance"_s);
    figures->addWidget(contractCardFigure(balance, u"açık bakiye"_s, this), 1);
    column->addLayout(figures);

    auto* status = new StatusChip(labels::contractStatusLabel(contract.status),
                                  labels::contractStatusTone(contract.status), {}, this);
    status->setObjectName(u"contractStatus"_s);
    column->addWidget(status, 0, Qt::AlignLeft);
}

void ServiceContractCard::openMenu()
{
    // A new menu is made for each opening. It lives on the heap because popup() returns at once,
    // and it deletes itself on closing; otherwise closed menus would pile up as children of the
    // card.
    auto* menu = new QMenu(this);
    menu->setObjectName(u"contractMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* details = menu->addAction(u"Firma detayını aç"_s);
    connect(details, &QAction::triggered, this, [this] { emit openRequested(m_id); });
    QAction* archive = menu->addAction(u"Arşive kaldır"_s);
    connect(archive, &QAction::triggered, this, [this] { emit archiveRequested(m_id); });
    // popup() expects a global position: the point is the button's lower left corner, so the menu
    // opens right below it.
    menu->popup(m_action->mapToGlobal(QPoint(0, m_action->height())));
}

CardGrid* contractGrid(QWidget* parent)
{
    auto* grid =
        new CardGrid(rules::kGridMinColumnWidth, rules::kGridMaxColumns, rules::kGridGap, parent);
    // The same constant fixes the card's own height in the constructor; the two must agree.
    grid->setFixedCardHeight(rules::kCardHeight);
    return grid;
}

} // namespace velmora

#include "moc_service_contract_card.cpp"
