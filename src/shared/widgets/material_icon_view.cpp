/*
 * Draws one named icon centred in a square widget of fixed size. The setters only store a name or
 * an ink and ask for a repaint. Each paint works out the colour afresh from the role or the ink,
 * adjusts it for contrast and hands it to the shared icon painter, so no colour is kept between
 * paints.
 */
#include "shared/widgets/material_icon_view.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"

#include <QPainter>

namespace velmora {

MaterialIconView::MaterialIconView(const QString& name, int size, TokenLabel::Role role,
                                   QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_size(size)
    , m_role(role)
{
    setFixedSize(size, size);
}

void MaterialIconView::setName(const QString& name)
{
    // The widget's size comes from the icon size alone, so a new name needs a repaint but no new
    // layout.
    m_name = name;
    update();
}

void MaterialIconView::setInk(TokenLabel::Ink ink)
{
    m_ink = std::move(ink);
    update();
}

void MaterialIconView::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QColor color = tokens.textMuted;
    switch (m_role) {
    case TokenLabel::Role::Primary:
        color = tokens.textPrimary;
        break;
    case TokenLabel::Role::Secondary:
        color = tokens.textSecondary;
        break;
    case TokenLabel::Role::Muted:
        break;
    case TokenLabel::Role::Accent:
        color = tokens.accent;
        break;
    case TokenLabel::Role::Error:
        color = brandTheme(this).error;
        break;
    case TokenLabel::Role::OnPrimary:
        color = brandTheme(this).onPrimary;
        break;
    }
    // An ink wins over the role whatever the role is; an empty one leaves the role's colour
    // standing.
    if (m_ink)
        color = m_ink(this);
    QPainter painter(this);
    // An icon is a graphic: its colour's shade that keeps 3:1 on what lies behind it.
    paintMaterialIcon(painter, QRectF(rect()), m_name, readableOn(color, this, kIconContrast),
                      m_size);
}

} // namespace velmora

#include "moc_material_icon_view.cpp"
