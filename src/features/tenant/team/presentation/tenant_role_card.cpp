/*
 * Builds the card for one role from top to bottom: tile, name and badge, then the description,
 * then a footer with the permission count and the action buttons. The role's flags choose the
 * badge, the tile and the actions, each by its own rule. The card changes nothing itself: a click
 * emits a signal with the card's own copy of the role, and the receiver does the work.
 */
#include "features/tenant/team/presentation/tenant_role_card.h"

#include "features/tenant/team/presentation/team_tone.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The order of the checks is the rule: owner wins over system, and both win over archived. An
// archived system role would therefore still read "Sistem".
StatusChip* roleCardBadge(const TenantRoleModel& role, QWidget* parent)
{
    if (role.isOwner)
        return teamBadge(u"Firma Sahibi"_s, TeamTone::Amber, parent);
    if (role.isSystem)
        return teamBadge(u"Sistem"_s, TeamTone::Blue, parent);
    if (!role.isArchived())
        return teamBadge(u"Özel Rol"_s, TeamTone::Teal, parent);
    return teamBadge(u"Arşivlendi"_s, TeamTone::Grey, parent);
}

// Uses the same precedence as the badge but has no archived case: active and archived custom roles
// both get the grey tile. The tones differ from the badge's too, as a system role has an accent
// tile beside a blue badge.
AccentIconTile* roleCardTile(const TenantRoleModel& role, QWidget* parent)
{
    const TeamTone tone = role.isOwner    ? TeamTone::Amber
                          : role.isSystem ? TeamTone::Accent
                                          : TeamTone::Grey;
    const QString icon = role.isOwner    ? u"workspace_premium"_s
                         : role.isSystem ? u"shield"_s
                                         : u"assignment_ind"_s;
    // A rounded square of 44 with corners of 30 % of its side, its icon at 55 %.
    auto* tile = new AccentIconTile(icon, {44, 13.2, 24, false}, parent);
    // The tint is handed over as a function of the widget, so the colour can be looked up for the
    // theme the tile is in. The tone is captured by value because the function outlives this call.
    tile->setTint([tone](const QWidget* on) { return teamToneColor(on, tone); }, 0.16);
    return tile;
}

// Makes an icon-only button: the text stays empty, so the label has to reach the user as tooltip
// and screen readers as accessible name.
TextButton* roleCardAction(const QString& label, const QString& icon, TextButton::Tone tone,
                           const QString& name, QWidget* parent)
{
    auto* button = new TextButton(QString(), tone, parent);
    button->setObjectName(name);
    button->setIconName(icon);
    button->setToolTip(label);
    button->setAccessibleName(label);
    return button;
}

} // namespace

TenantRoleCard::TenantRoleCard(const TenantRoleModel& role, bool canManage, QWidget* parent)
    : GlassSurface(18, 22, parent)
    , m_role(role)
{
    setObjectName(u"role_card_"_s + role.id);
    setFixedHeight(kHeight);
    // Relies on GlassSurface having installed a QVBoxLayout; with another layout type there, this
    // unchecked cast would be invalid.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(10);

    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    top->addWidget(roleCardTile(role, this), 0, Qt::AlignTop);
    auto* heading = new QVBoxLayout();
    heading->setSpacing(6);
    auto* name = new ElidedLabel(role.name, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    name->setObjectName(u"roleName"_s);
    // One line as wide as the card leaves it, cut with an ellipsis; the whole name stays readable
    // as its tooltip.
    name->setToolTip(role.name);
    heading->addWidget(name);
    auto* badge = roleCardBadge(role, this);
    badge->setObjectName(u"roleBadge"_s);
    heading->addWidget(badge, 0, Qt::AlignLeft);
    top->addLayout(heading, 1);
    column->addLayout(top);

    // A missing description and one of blanks only both give the placeholder. The dereference is
    // reached only when there is a value, because a missing one counts as empty. Trimming serves
    // the test alone; the text is shown as stored.
    const QString description = role.description.value_or(QString()).trimmed().isEmpty()
                                    ? u"Açıklama belirtilmemiş."_s
                                    : *role.description;
    column->addWidget(
        makeElidedLabel(description, {.size = 13, .name = u"roleDescription"_s, .lines = 2}, this));
    // The stretch takes up the spare height, so the divider and footer sit at the bottom of the
    // fixed-height card however short the description is.
    column->addStretch(1);

    auto* divider = new FrameDivider(this);
    column->addWidget(divider);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(4);
    // An owner is described in words instead of by the length of its list; another role with 12
    // codes reads "12 atanmış yetki".
    const QString count = role.isOwner
                              ? u"Tüm sistem yetkilerine sahiptir"_s
                              : QString::number(role.permissions.size()) + u" atanmış yetki"_s;
    auto* permissions = new TokenLabel(count, TokenLabel::Role::Muted, 13, QFont::DemiBold, this);
    permissions->setObjectName(u"rolePermissionCount"_s);
    // Holds the footer at the height of an icon button, so cards with and without actions line up.
    permissions->setMinimumHeight(TextButton::kIconOnlySide);
    bottom->addWidget(permissions, 1);
    if (canManage && role.canEdit()) {
        auto* edit =
            roleCardAction(u"Düzenle"_s, u"edit"_s, TextButton::Tone::Accent, u"editRole"_s, this);
        // Emits the member, since the constructor's `role` reference may no longer be valid when
        // the click comes.
        connect(edit, &TextButton::clicked, this, [this] { emit editRequested(m_role); });
        bottom->addWidget(edit);
        auto* archive = roleCardAction(u"Arşive Kaldır"_s, u"archive"_s, TextButton::Tone::Muted,
                                       u"archiveRole"_s, this);
        archive->setColor(teamToneColor(nullptr, TeamTone::Orange));
        connect(archive, &TextButton::clicked, this, [this] { emit archiveRequested(m_role); });
        bottom->addWidget(archive);
    }
    if (canManage && role.isArchived()) {
        auto* restore = roleCardAction(u"Geri Yükle"_s, u"unarchive"_s, TextButton::Tone::Muted,
                                       u"restoreRole"_s, this);
        restore->setColor(teamToneColor(nullptr, TeamTone::Green));
        connect(restore, &TextButton::clicked, this, [this] { emit restoreRequested(m_role); });
        bottom->addWidget(restore);
    }
    column->addLayout(bottom);
    setAccessibleName(role.name);
}

} // namespace velmora

#include "moc_tenant_role_card.cpp"
