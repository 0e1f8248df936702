/*
 * Builds the tile's content once, in the constructor: an accent icon above a bold title and a
 * muted subtitle, stacked in the column layout that the tappable base already has. Taps come from
 * the base's signal, and the text getters read back from the labels, so no copy of the texts is
 * kept.
 */
#include "features/resident/portal/presentation/shortcut_tile.h"

#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ShortcutTile::ShortcutTile(const QString& icon, const QString& title, const QString& subtitle,
                           std::function<void()> onTap, QWidget* parent)
    : TappableSurface(16, 20, parent)
{
    // The icon name makes the object name: "receipt" gives "shortcut-receipt".
    setObjectName(u"shortcut-"_s + icon);
    setFixedWidth(kWidth);
    // An empty callback is left unconnected, since calling an empty std::function throws.
    if (onTap)
        connect(this, &TappableSurface::tapped, this, std::move(onTap));
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    // The cast is unchecked, so the base must keep a QVBoxLayout as its layout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);
    column->addWidget(new AccentIconTile(
        icon, {.side = 40, .radius = 12, .iconSize = 22, .outlined = false}, this));
    m_title = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Bold, this);
    m_title->setObjectName(u"shortcutTitle"_s);
    column->addWidget(m_title);
    m_subtitle = makeElidedLabel(subtitle,
                                 {.role = TokenLabel::Role::Muted,
                                  .size = 12,
                                  .name = u"shortcutSubtitle"_s,
                                  .lines = 2,
                                  .reserveLines = true},
                                 this);
    column->addWidget(m_subtitle);
}

QString ShortcutTile::title() const
{
    return m_title->text();
}

QString ShortcutTile::subtitle() const
{
    return m_subtitle->text();
}

} // namespace velmora

#include "moc_shortcut_tile.cpp"
