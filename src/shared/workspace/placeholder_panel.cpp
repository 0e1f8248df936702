/*
 * Lays out a centred icon, heading and fixed line on a glass surface that fills the widget;
 * everything happens in the constructor, and the children are owned through Qt parents.
 */
#include "shared/workspace/placeholder_panel.h"

#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

PlaceholderPanel::PlaceholderPanel(const QString& title, const QString& icon, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
{
    setObjectName(u"placeholderPanel"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new GlassSurface(0, 24, this);
    panel->setObjectName(u"placeholderSurface"_s);
    // The unchecked cast depends on GlassSurface having a QVBoxLayout; its margins and spacing are
    // replaced here, and the gaps below are set one by one.
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->setContentsMargins(32, 40, 32, 40);
    column->setSpacing(0);
    // This stretch and the equal one at the end share the spare height, which keeps the group
    // vertically centred.
    column->addStretch(1);
    column->addWidget(new MaterialIconView(icon, 44, TokenLabel::Role::Accent, panel), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);
    auto* heading = new TokenLabel(title, TokenLabel::Role::Primary, 22, QFont::Black, panel);
    heading->setObjectName(u"placeholderTitle"_s);
    heading->setAlignment(Qt::AlignCenter);
    // Wrapping lets a long title grow downwards instead of forcing the panel wider.
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addSpacing(8);
    auto* line =
        new TokenLabel(kComingLine.toString(), TokenLabel::Role::Muted, 14, QFont::Normal, panel);
    line->setObjectName(u"placeholderLine"_s);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addStretch(1);
    outer->addWidget(panel);
}

} // namespace velmora

#include "moc_placeholder_panel.cpp"
