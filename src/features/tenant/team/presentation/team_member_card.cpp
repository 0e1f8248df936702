/*
 * Builds an account card from a copy of the member: avatar, name and badges on top, contact lines
 * and the personnel link below, role and menu button at the foot. Everything is laid out once in
 * the constructor, so a changed account needs a new card. The menu entries come from team_rules;
 * choosing one only emits actionChosen with the entry's id and the member, and the receiver does
 * the work.
 */
#include "features/tenant/team/presentation/team_member_card.h"

#include "features/tenant/team/domain/team_rules.h"
#include "features/tenant/team/presentation/team_tone.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tone_menu_action.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The entries the account menu writes in a tone: red for suspending, orange for archiving, green
// for bringing an account back.
std::optional<StatusTone> memberMenuTone(const QString& action, bool active)
{
    if (action == u"restore")
        return StatusTone::positive;
    // One action id serves both directions, so the account's present state picks the tone: red
    // while active, green while suspended.
    if (action == u"toggle_status")
        return active ? StatusTone::danger : StatusTone::positive;
    if (action == u"archive")
        return StatusTone::warning;
    // Without a tone, buildMenu adds the entry as an ordinary menu action.
    return std::nullopt;
}

} // namespace

TeamMemberCard::TeamMemberCard(const TeamMemberModel& member, bool canManage, QWidget* parent)
    : GlassSurface(18, 22, parent)
    , m_member(member)
{
    // The user id makes the card's object name specific to its account, so one card can be found
    // among many.
    setObjectName(u"account_card_"_s + member.userId);
    setFixedHeight(kHeight);
    // The cast is unchecked and relies on GlassSurface installing a QVBoxLayout; a different
    // layout type there would break this constructor.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(12);
    // An empty name has no first character to read, so it is tested first and gives "?". A name
    // starting with "a" gives "A".
    const QString letter =
        member.fullName.isEmpty() ? u"?"_s : QString(member.fullName.front()).toUpper();
    auto* avatar = AccentIconTile::avatar(letter, 44, this);
    const TeamTone tone = member.isOwner ? TeamTone::Amber : TeamTone::Accent;
    // The tint is passed as a function of the widget rather than as a finished colour, so it can
    // be worked out for the theme in use. It captures the tone by value because it outlives this
    // constructor.
    avatar->setTint([tone](const QWidget* on) { return teamToneColor(on, tone); }, 0.16);
    avatar->setObjectName(u"memberAvatar"_s);
    top->addWidget(avatar, 0, Qt::AlignTop);
    auto* heading = new QVBoxLayout();
    heading->setSpacing(6);
    auto* name = new ElidedLabel(member.fullName, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    name->setObjectName(u"memberName"_s);
    // The label may cut a long name short; the tooltip keeps the whole of it within reach.
    name->setToolTip(member.fullName);
    heading->addWidget(name);
    auto* badges = new QHBoxLayout();
    badges->setSpacing(6);
    // The owner badge takes the place of the state badge, so an owner's card shows neither active
    // nor suspended.
    if (member.isOwner)
        badges->addWidget(teamBadge(u"Firma Sahibi"_s, TeamTone::Amber, this));
    else if (member.isActive)
        badges->addWidget(teamBadge(u"Aktif"_s, TeamTone::Green, this));
    else
        badges->addWidget(teamBadge(u"Askıda"_s, TeamTone::Red, this));
    // This is independent of the badge above: an active account awaiting its first sign-in shows
    // both.
    if (member.mustChangePassword)
        badges->addWidget(teamBadge(u"İlk Giriş Bekleniyor"_s, TeamTone::Orange, this));
    badges->addStretch(1);
    heading->addLayout(badges);
    heading->addStretch(1);
    top->addLayout(heading, 1);
    column->addLayout(top);

    column->addWidget(makeTokenLabel(member.email,
                                     {.role = TokenLabel::Role::Secondary,
                                      .size = 13,
                                      .weight = QFont::Normal,
                                      .name = u"memberEmail"_s},
                                     this));
    // An absent number and an empty one are treated alike: the card gets no phone line.
    if (member.phoneNumber && !member.phoneNumber->isEmpty())
        column->addWidget(makeTokenLabel(*member.phoneNumber,
                                         {.role = TokenLabel::Role::Muted,
                                          .size = 13,
                                          .weight = QFont::Normal,
                                          .name = u"memberPhone"_s},
                                         this));
    if (member.hasLinkedEmployee()) {
        auto* link = new GlassSurface(6, 10, this);
        link->setObjectName(u"memberEmployeeLink"_s);
        auto* line = new QHBoxLayout();
        static_cast<QVBoxLayout*>(link->layout())->addLayout(line);
        line->setSpacing(6);
        line->addWidget(new MaterialIconView(u"badge"_s, 16, TokenLabel::Role::Muted, link));
        // Code "P-7" and name "X" read "Özlük: P-7 (X)". A missing code or name leaves its place
        // blank, and the parentheses stay.
        line->addWidget(makeTokenLabel(u"Özlük: "_s + member.employeeCode.value_or(QString())
                                           + u" ("_s + member.employeeName.value_or(QString())
                                           + u")"_s,
                                       {.role = TokenLabel::Role::Secondary,
                                        .size = 12,
                                        .weight = QFont::Normal,
                                        .name = u"memberEmployee"_s},
                                       link),
                        1);
        column->addWidget(link);
    }
    // The card's height is fixed, so this stretch takes up whatever the optional lines leave free
    // and holds the divider and footer at the bottom.
    column->addStretch(1);

    auto* divider = new FrameDivider(this);
    column->addWidget(divider);
    auto* bottom = new QHBoxLayout();
    auto* role = makeTokenLabel(team_rules::memberRoleText(member),
                                {.role = TokenLabel::Role::Muted,
                                 .size = 13,
                                 .weight = QFont::DemiBold,
                                 .name = u"memberRole"_s},
                                this);
    // Reserves the height of an icon-only button, so that footers with and without the menu button
    // line up.
    role->setMinimumHeight(TextButton::kIconOnlySide);
    bottom->addWidget(role, 1);
    // Otherwise m_menuButton stays null, so callers of menuButton() must check it.
    if (canManage && !member.isOwner) {
        m_menuButton = new TextButton(QString(), TextButton::Tone::Muted, this);
        m_menuButton->setObjectName(u"memberMenuButton"_s);
        m_menuButton->setIconName(u"more_vert"_s);
        m_menuButton->setToolTip(u"Hesap İşlemleri"_s);
        m_menuButton->setAccessibleName(u"Hesap İşlemleri"_s);
        connect(m_menuButton, &TextButton::clicked, this, &TeamMemberCard::openMenu);
        bottom->addWidget(m_menuButton);
    }
    column->addLayout(bottom);
    setAccessibleName(member.fullName);
}

// Turns the entries that team_rules allows for this member into a new menu. It does not check
// management rights itself; those only decide whether the button that opens it exists.
QMenu* TeamMemberCard::buildMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(u"memberMenu"_s);
    // The menu deletes itself once closed, so a caller must not keep the pointer after that. One
    // that is never shown lives until the card, its parent, is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const team_rules::MemberMenuEntry& entry : team_rules::memberMenu(m_member)) {
        if (entry.action == u"archive")
            menu->addSeparator();
        QAction* action = nullptr;
        if (const auto tone = memberMenuTone(entry.action, m_member.isActive)) {
            action = new ToneMenuAction(entry.label, *tone, menu);
            menu->addAction(action);
        } else {
            action = menu->addAction(entry.label);
        }
        // The action id doubles as the object name, which lets an entry be found without its
        // label.
        action->setObjectName(entry.action);
        // The id is copied because the loop's entry is gone by the time the action fires. The
        // member is read from the card at that moment, and having the card as context drops the
        // connection when the card is destroyed.
        connect(action, &QAction::triggered, this,
                [this, id = entry.action] { emit actionChosen(id, m_member); });
    }
    return menu;
}

void TeamMemberCard::openMenu()
{
    // The popup opens at the button's lower left corner. popup() returns at once, so the choice
    // arrives later through the signal. Only the button's click leads here, so the button exists.
    buildMenu()->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

} // namespace velmora

#include "moc_team_member_card.cpp"
