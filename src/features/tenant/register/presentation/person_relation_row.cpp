/*
 * Draws one rounded line with an icon tile, a title over a subtitle and room for one more widget
 * at its end. The constructor builds the fixed children and starts with the accent tint; setIcon
 * and setAction change the row afterwards, while paintEvent fills the background behind them.
 */
#include "features/tenant/register/presentation/person_relation_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accent_icon_tile.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The accent, or the muted text colour for a relation that is over.
AccentIconTile::Ink personRelationInk(TokenLabel::Role role)
{
    // Only the role is captured. The tokens are looked up on the widget passed in at call time, so
    // no colour value is stored; a role other than Accent gives the muted colour.
    return [role](const QWidget* on) {
        const auto& tokens = velmoraTokens(on);
        return role == TokenLabel::Role::Accent ? tokens.accent : tokens.textMuted;
    };
}

} // namespace

PersonRelationRow::PersonRelationRow(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
    , m_avatar(new AccentIconTile(u"person"_s, {36, 0, 22, false, /* circle */ true}, this))
    , m_title(new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::Bold, this))
    , m_subtitle(new TokenLabel(subtitle, TokenLabel::Role::Muted, 12.5, QFont::Normal, this))
{
    m_avatar->setTint(personRelationInk(TokenLabel::Role::Accent), 0.14);
    m_title->setObjectName(u"relationTitle"_s);
    m_title->setWordWrap(true);
    m_subtitle->setObjectName(u"relationSubtitle"_s);
    m_subtitle->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    // The stretch of 1 hands the spare width to the texts, which pushes an action added later to
    // the end.
    row->addLayout(texts, 1);
}

void PersonRelationRow::setIcon(const QString& icon, TokenLabel::Role role)
{
    m_avatar->setIcon(icon);
    m_avatar->setTint(personRelationInk(role), 0.14);
}

void PersonRelationRow::setAction(QWidget* action)
{
    action->setParent(this);
    // The cast relies on the constructor having installed a QHBoxLayout. A second call appends
    // another widget and leaves the first in place.
    static_cast<QHBoxLayout*>(layout())->addWidget(action, 0, Qt::AlignVCenter);
}

QString PersonRelationRow::title() const
{
    return m_title->text();
}

QString PersonRelationRow::subtitle() const
{
    return m_subtitle->text();
}

void PersonRelationRow::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.setBrush(withOpacity(tokens.accentFaint, 0.45));
    // The half-pixel inset keeps the 1 px pen inside the widget: at width 100 the outline runs
    // from 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

} // namespace velmora

#include "moc_person_relation_row.cpp"
