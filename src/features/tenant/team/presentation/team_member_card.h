#pragma once

#include "features/tenant/team/data/team_member_model.h"
#include "shared/widgets/glass_surface.h"

class QMenu;

namespace velmora {

class TextButton;

// One sign-in account on the team page: who it is, its state, its linked personnel card and its
// role; with management rights (and not for the owner) the menu of what may be done to it. A
// card never shows a password, only that a temporary one is outstanding.
class TeamMemberCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamMemberCard)

public:
    static constexpr int kHeight = 250;

    TeamMemberCard(const TeamMemberModel& member, bool canManage, QWidget* parent = nullptr);

    const TeamMemberModel& member() const { return m_member; }
    // The menu button; none when the account offers no action.
    TextButton* menuButton() const { return m_menuButton; }
    // The account's menu as it opens (built anew each time).
    QMenu* buildMenu();

signals:
    // `action` names the chosen entry ("restore", "reset_password", ...).
    void actionChosen(const QString& action, const TeamMemberModel& member);

private:
    void openMenu();

    TeamMemberModel m_member;
    TextButton* m_menuButton = nullptr;
};

} // namespace velmora
