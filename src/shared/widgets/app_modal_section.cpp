/*
 * Lays out a dialog group as one column of heading row, optional description and optional body,
 * and paints the panel behind them. The fill announced through setPaintedFill and the one drawn in
 * paintEvent both come from accentFaint; change them together, or the texts are matched to a
 * ground that is not there.
 */
#include "shared/widgets/app_modal_section.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AppModalSection::AppModalSection(const QString& icon, const QString& title,
                                 const QString& description, QWidget* body, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_body(body)
{
    installAccessibleRoles();
    setObjectName(u"appModalSection"_s);
    setAccessibleName(title);
    // The texts on the section read against its tint.
    setPaintedFill(this, [](const VelmoraTokens& tokens) { return tokens.accentFaint; });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(new MaterialIconView(icon, 20, TokenLabel::Role::Accent, this));
    auto* titleLabel = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Black, this);
    titleLabel->setObjectName(u"appModalSectionTitle"_s);
    heading->addWidget(titleLabel, 1);
    column->addLayout(heading);
    // Without a description no label is made, so the column has no empty row or extra gap.
    if (!description.isEmpty()) {
        auto* text =
            new TokenLabel(description, TokenLabel::Role::Muted, 12.5, QFont::Normal, this);
        text->setObjectName(u"appModalSectionDescription"_s);
        text->setWordWrap(true);
        column->addWidget(text);
    }
    // A null body is allowed and leaves the heading alone. The 10 comes on top of the column's
    // spacing of 6, so the body starts 16 below the text; addWidget makes the section its parent.
    if (body) {
        column->addSpacing(10);
        column->addWidget(body);
    }
}

void AppModalSection::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    // The half-pixel inset keeps the one-pixel border whole: at a width of 100 the path runs from
    // 0.5 to 99.5 and the stroke covers 0 to 100.
    panel.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
    painter.fillPath(panel, tokens.accentFaint);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.drawPath(panel);
}

} // namespace velmora

#include "moc_app_modal_section.cpp"
