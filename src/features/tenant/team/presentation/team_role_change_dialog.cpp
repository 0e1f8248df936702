/*
 * Lets a manager pick a new role for one account in a modal and saves it through the team
 * repository. The form owns the dropdown and a FormSubmission, which supplies the dialog's buttons
 * and error line and calls request() for the work. The dialog function hosts the form and reduces
 * the outcome to one bool.
 */
#include "features/tenant/team/presentation/team_role_change_dialog.h"

#include "features/tenant/team/domain/team_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/token_label.h"

#include <algorithm>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TeamRoleChangeForm::TeamRoleChangeForm(TenantTeamRepository team, TeamMemberModel member,
                                       const QList<TenantRoleModel>& roles, QWidget* parent)
    : QWidget(parent)
    , m_team(std::move(team))
    , m_member(std::move(member))
{
    setObjectName(u"teamRoleChangeForm"_s);
    // The callback reads m_role, which is created further down, so it must not run before the
    // constructor has finished.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"İptal"_s,
                                       .submitName = u"saveRoleChange"_s,
                                       .failurePrefix = u"Rol güncelleme hatası: "_s},
                                      [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new TokenLabel(u"Yeni Yetki Rolünü Seçin:"_s, TokenLabel::Role::Primary, 14,
                                     QFont::DemiBold, this));
    m_role = new AppDropdownFormField(u"Yetki Rolü"_s, this);
    m_role->setObjectName(u"change_role_dropdown"_s);
    const QList<TenantRoleModel> offered = team_rules::assignableRoles(roles);
    const std::optional<QString> current = team_rules::currentRoleChoice(m_member);
    // Testing current first keeps the search from dereferencing an empty optional.
    const bool currentOffered =
        current && std::any_of(offered.cbegin(), offered.cend(), [&current](const auto& role) {
            return role.id == *current;
        });
    // A current role that may not be assigned still gets an option, placed first, so the dropdown
    // can show what the account has now. With A and B offered and C current, the list is C, A, B.
    // Without a role name, its id is the label.
    if (current && !currentOffered)
        m_role->addOption(m_member.tenantRoleName.value_or(*current), *current);
    for (const TenantRoleModel& role : offered)
        m_role->addOption(role.name, role.id);
    // Set after the options are added, so a current role already has its matching entry. An
    // account without one starts with no choice.
    m_role->setValue(current);
    column->addWidget(m_role);
    column->addWidget(m_submission->errorLine());
}

std::optional<QFuture<QVariant>> TeamRoleChangeForm::request()
{
    const std::optional<QString> role = m_role->value<QString>();
    // Without a chosen role no future is returned and the repository is not called.
    if (!role || role->isEmpty())
        return std::nullopt;
    return closingWith(m_team.updateAccountRole(m_member.userId, *role), [] { return true; });
}

QFuture<bool> showTeamRoleChangeDialog(QWidget* context, TenantTeamRepository team,
                                       const TeamMemberModel& member,
                                       const QList<TenantRoleModel>& roles)
{
    // The form is created first because the modal needs both the widget as its body and the
    // actions of its submission.
    auto* form = new TeamRoleChangeForm(std::move(team), member, roles);
    // A modal that ends without a value counts as false, so callers see true only when the modal
    // delivered true.
    return AppModal::show<bool>(context, {.icon = u"manage_accounts"_s,
                                          .title = member.fullName + u" - Rol Değiştir"_s,
                                          .subtitle = {},
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 460,
                                          .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_team_role_change_dialog.cpp"
