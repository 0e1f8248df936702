/*
 * Builds the tile of one block from values worked out by the caller: the name beside an icon at
 * the top, the unit count and the debt banner at the bottom. The tile keeps a copy of the block
 * and a pointer to the banner for its accessors, and takes its click handling from HubTile.
 */
#include "features/tenant/property_hub/presentation/block_tile.h"

#include "features/tenant/property_hub/presentation/debt_banner.h"
#include "features/tenant/property_hub/presentation/hub_figure.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

BlockTile::BlockTile(const PropertyBlockModel& block, int units,
                     const hub_rules::DebtPosition& debt, QWidget* parent)
    : HubTile(true, parent)
    , m_block(block)
{
    setObjectName(u"blockTile-"_s + block.id);
    setAccessibleName(block.name);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(u"domain"_s, 24, TokenLabel::Role::Secondary, this));
    auto* name = new TokenLabel(block.name, TokenLabel::Role::Primary, 16, QFont::Black, this);
    name->setObjectName(u"blockName"_s);
    // Plain text shows a name with markup characters as it was typed.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    top->addWidget(name, 1);
    column()->addLayout(top);
    // The stretch takes the spare height, which keeps figure and banner at the bottom edge.
    column()->addStretch(1);
    column()->addWidget(hubFigure(QString::number(units), u"daire"_s, u"unitCount"_s, this));
    // A debt of zero gives the positive tone.
    m_banner = new DebtBanner(hub_rules::debtBannerText(debt), debt.debt > Money(), this);
    column()->addWidget(m_banner);
}

} // namespace velmora

#include "moc_block_tile.cpp"
