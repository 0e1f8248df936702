/*
 * Lays out one property as a column of name row, type, address, figures and debt banner, all built
 * once in the constructor. There are no setters for the property or its debt, so changed data
 * needs a new tile. The tile keeps its own copy of the property, and the menu actions send that
 * copy out through editRequested and deleteRequested. It changes no data itself: whoever listens
 * to the signals does the work.
 */
#include "features/tenant/property_hub/presentation/property_tile.h"

#include "features/tenant/property_hub/presentation/debt_banner.h"
#include "features/tenant/property_hub/presentation/hub_figure.h"
#include "features/tenant/register/domain/property_labels.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

PropertyTile::PropertyTile(const ManagedPropertyModel& property,
                           const hub_rules::DebtPosition& debt, QWidget* parent)
    : HubTile(true, parent)
    , m_property(property)
{
    setObjectName(u"propertyTile-"_s + property.id);
    setAccessibleName(property.name);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(new MaterialIconView(propertyTypeIconName(property.propertyType), 26,
                                        TokenLabel::Role::Accent, this));
    auto* name = new TokenLabel(property.name, TokenLabel::Role::Primary, 17, QFont::Black, this);
    name->setObjectName(u"propertyName"_s);
    // Keeps a name that contains markup, such as "<b>A</b>", as literal text instead of letting
    // the label detect it as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    top->addWidget(name, 1);
    m_menu = new TextButton(QString(), TextButton::Tone::Muted, this);
    m_menu->setObjectName(u"propertyActions"_s);
    m_menu->setIconName(u"more_vert"_s);
    m_menu->setToolTip(u"Yapı işlemleri"_s);
    m_menu->setAccessibleName(u"Yapı işlemleri"_s);
    connect(m_menu, &TextButton::clicked, this, &PropertyTile::openMenu);
    top->addWidget(m_menu, 0, Qt::AlignTop);
    column()->addLayout(top);

    auto* type = new TokenLabel(propertyTypeLabel(property.propertyType), TokenLabel::Role::Accent,
                                12, QFont::Bold, this);
    type->setObjectName(u"propertyType"_s);
    column()->addWidget(type);
    // A property without an address gets no label at all, so no blank line is left under the type.
    if (const QString address = property.address(); !address.isEmpty()) {
        auto* label = new ElidedLabel(address, TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
        label->setObjectName(u"propertyAddress"_s);
        label->setMaximumLines(2);
        column()->addWidget(label);
    }
    // Takes up the spare height, so the figures and the banner sit at the bottom even when the
    // name or address above is short.
    column()->addStretch(1);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(22);
    figures->addWidget(
        hubFigure(QString::number(property.totalUnits), u"bağımsız bölüm"_s, u"unitCount"_s, this));
    if (property.propertyType != u"APARTMENT")
        figures->addWidget(
            hubFigure(QString::number(property.blocks.size()), u"blok"_s, u"blockCount"_s, this));
    figures->addStretch(1);
    column()->addLayout(figures);
    // Only a debt above zero counts as being in debt: at 0, or below it, the banner takes its
    // debt-free look.
    m_banner = new DebtBanner(hub_rules::debtBannerText(debt), debt.debt > Money(), this);
    column()->addWidget(m_banner);
}

void PropertyTile::openMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(u"propertyMenu"_s);
    // Each opening builds a new menu, and closing it deletes it. popup() returns at once, so the
    // menu has to live on the heap rather than in this function.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* edit = menu->addAction(u"Düzenle"_s);
    edit->setObjectName(u"editProperty"_s);
    connect(edit, &QAction::triggered, this, [this] { emit editRequested(m_property); });
    QAction* remove = menu->addAction(u"Çöp kutusuna taşı"_s);
    remove->setObjectName(u"deleteProperty"_s);
    connect(remove, &QAction::triggered, this, [this] { emit deleteRequested(m_property); });
    menu->popup(m_menu->mapToGlobal(QPoint(0, m_menu->height())));
}

} // namespace velmora

#include "moc_property_tile.cpp"
