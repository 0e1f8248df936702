#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_team_repository.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SwitchRow;

// What an account's creation hands on: the one-time password and whom it is for, as typed.
struct CreatedTeamAccount {
    QString temporaryPassword;
    QString fullName;
    QString email;
};

// A new sign-in account: e-mail, name, phone, role, an optional personnel card and whether it
// may sign in. Choosing a card fills the fields still empty from it, never what was typed.
class TeamAccountForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamAccountForm)

public:
    TeamAccountForm(TenantTeamRepository team, const QList<TenantRoleModel>& roles,
                    QList<EmployeeModel> freeEmployees, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    AppTextField* emailField() const { return m_email; }
    AppTextField* nameField() const { return m_name; }
    AppTextField* phoneField() const { return m_phone; }
    AppDropdownFormField* roleField() const { return m_role; }
    AppDropdownFormField* employeeField() const { return m_employee; }
    SwitchRow* activeSwitch() const { return m_active; }
    // Chooses a personnel card as the drop-down does (none: unlinked).
    void chooseEmployee(const std::optional<QString>& employeeId);

private:
    std::optional<QFuture<QVariant>> request();

    TenantTeamRepository m_team;
    QList<EmployeeModel> m_freeEmployees;
    std::optional<QString> m_chosenEmployee;
    FormSubmission* m_submission;
    AppTextField* m_email;
    AppTextField* m_name;
    AppTextField* m_phone;
    AppDropdownFormField* m_role;
    AppDropdownFormField* m_employee;
    SwitchRow* m_active;
};

// Opens the create dialog over `context`; the created account's handover once it was made.
QFuture<std::optional<CreatedTeamAccount>>
showTeamAccountDialog(QWidget* context, TenantTeamRepository team,
                      const QList<TenantRoleModel>& roles, QList<EmployeeModel> freeEmployees);

} // namespace velmora
