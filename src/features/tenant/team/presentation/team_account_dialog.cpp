/*
 * Collects the data of a new sign-in account, checks it and sends it, inside a modal dialog. The
 * submission object calls request(), which either puts a message on the error line and sends
 * nothing, or starts the creation. Its result is turned into the handover the dialog's future
 * delivers: the temporary password with the name and address from the form. Choosing a personnel
 * card goes through chooseEmployee, whether it comes from the drop-down or from code.
 */
#include "features/tenant/team/presentation/team_account_dialog.h"

#include "features/tenant/team/domain/team_rules.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <algorithm>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The employee list is kept as a member because chooseEmployee looks up the chosen card in it
// later; the roles are needed only while the drop-down is filled.
TeamAccountForm::TeamAccountForm(TenantTeamRepository team, const QList<TenantRoleModel>& roles,
                                 QList<EmployeeModel> freeEmployees, QWidget* parent)
    : QWidget(parent)
    , m_team(std::move(team))
    , m_freeEmployees(std::move(freeEmployees))
{
    setObjectName(u"teamAccountForm"_s);
    // Created before the fields, which is fine because the callback reads them only when it is
    // called. They have to exist by the time the form can be submitted.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"İptal"_s,
                                       .submitText = u"Hesabı Oluştur"_s,
                                       .submitIcon = u"person_add"_s,
                                       .submitName = u"save_account_button"_s,
                                       .failurePrefix = u"Hesap açılamadı: "_s},
                                      [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_email = makeFormField({.name = u"account_email_field"_s,
                             .config = {.label = u"Giriş E-postası"_s,
                                        .hint = u"ornek.personel@firma.com.tr"_s,
                                        .required = true,
                                        .keyboard = Qt::ImhEmailCharactersOnly}},
                            this);
    m_name = makeFormField(
        {.name = u"account_name_field"_s,
         .config = {.label = u"Ad Soyad"_s, .hint = u"Örn. Ayşe Yılmaz"_s, .required = true}},
        this);
    m_phone = makeFormField({.name = u"account_phone_field"_s,
                             .config = {.label = u"Telefon Numarası"_s,
                                        .hint = u"+905321234567"_s,
                                        .keyboard = Qt::ImhDialableCharactersOnly}},
                            this);
    column->addWidget(m_email);
    column->addWidget(m_name);
    column->addWidget(m_phone);

    column->addWidget(makeTokenLabel(
        u"Yetki Rolü"_s,
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold, .wrap = true},
        this));
    m_role = new AppDropdownFormField(u"Yetki Rolü"_s, this);
    m_role->setObjectName(u"account_role_dropdown"_s);
    // The owner's role is filtered out here, so the form cannot offer it.
    const QList<TenantRoleModel> offered = team_rules::assignableRoles(roles);
    for (const TenantRoleModel& role : offered)
        m_role->addOption(role.name, role.id);
    // The first offered role is preselected. With no role to offer the value stays unset, and
    // request() then stops with its message asking for a role.
    m_role->setValue(offered.isEmpty() ? std::optional<QString>() : std::optional(offered[0].id));
    column->addWidget(m_role);

    column->addWidget(makeTokenLabel(
        u"Özlük / Personel Kartı Bağla (İsteğe Bağlı)"_s,
        {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold, .wrap = true},
        this));
    auto* note = new TokenLabel(u"Bir personel kartı seçerseniz, bu hesap karttaki özlük "
                                u"bilgileriyle ilişkilendirilir."_s,
                                TokenLabel::Role::Muted, 12, QFont::Normal, this);
    note->setWordWrap(true);
    column->addWidget(note);
    m_employee = new AppDropdownFormField(u"Personel kartı"_s, this);
    m_employee->setObjectName(u"account_employee_dropdown"_s);
    // The unlinked choice is an option with an empty string as its value; the handler below turns
    // that back into no card.
    m_employee->addOption(u"Bağlantısız (Yalnız Yönetici/Müdür Hesabı)"_s, QString());
    // as_const keeps the loop from detaching the implicitly shared list. An employee with code
    // "P-014" is listed as "P-014 - Ayşe Yılmaz".
    for (const EmployeeModel& employee : std::as_const(m_freeEmployees))
        m_employee->addOption(employee.employeeCode + u" - "_s + employee.fullName, employee.id);
    m_employee->setValue(std::optional(QString()));
    // The drop-down delivers a QVariant. An empty id means unlinked and becomes nullopt, so
    // m_chosenEmployee does not hold an empty string by this way.
    connect(m_employee, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        const QString id = value.toString();
        chooseEmployee(id.isEmpty() ? std::nullopt : std::optional(id));
    });
    column->addWidget(m_employee);

    m_active = new SwitchRow(u"Hesap Girişe Açık"_s,
                             u"Kapatılırsa kullanıcı bu hesapla oturum açamaz."_s, this);
    m_active->setObjectName(u"account_active_switch"_s);
    // A new account may sign in unless the user switches this off.
    m_active->setOn(true);
    column->addWidget(m_active);
    // Only the error line belongs to the form's own column; the buttons are passed to the modal by
    // showTeamAccountDialog.
    column->addWidget(m_submission->errorLine());
}

// Records the choice that request() sends and sets the drop-down to match, so a call from code
// leaves the form as a choice by hand does. Going back to unlinked returns early: the link is
// dropped, but name, address and phone keep their text.
void TeamAccountForm::chooseEmployee(const std::optional<QString>& employeeId)
{
    m_chosenEmployee = employeeId;
    m_employee->setValue(std::optional(employeeId.value_or(QString())));
    if (!employeeId)
        return;
    const auto employee =
        std::find_if(m_freeEmployees.cbegin(), m_freeEmployees.cend(),
                     [&employeeId](const EmployeeModel& e) { return e.id == *employeeId; });
    // An id that is not in the list stays chosen and is shown to the drop-down as its value, but
    // there is no card to fill the fields from.
    if (employee == m_freeEmployees.cend())
        return;
    // What the user typed stays; only empty fields take the card's values.
    if (InputRules::isBlank(m_name->text()))
        m_name->setText(employee->fullName);
    // Each field is decided on its own: with a name typed and the address empty, only the address
    // is taken. A card without an address or phone leaves that field as it is.
    if (InputRules::isBlank(m_email->text()) && employee->email)
        m_email->setText(*employee->email);
    if (InputRules::isBlank(m_phone->text()) && employee->phoneE164)
        m_phone->setText(*employee->phoneE164);
}

// Returns nullopt when the input is refused, after putting the reason on the error line. The
// checks run in order and stop at the first failure, so one message is shown at a time: a form
// lacking both address and role reports the address first.
std::optional<QFuture<QVariant>> TeamAccountForm::request()
{
    const QString email = m_email->text().trimmed();
    const QString fullName = m_name->text().trimmed();
    if (InputRules::isBlank(email) || InputRules::isBlank(fullName)) {
        m_submission->showError(u"E-posta ve ad soyad zorunludur"_s);
        return std::nullopt;
    }
    // The value is unset when there was no role to offer; an empty id is refused as well, since
    // the account's body carries the role as it is.
    const std::optional<QString> role = m_role->value<QString>();
    if (!role || role->isEmpty()) {
        m_submission->showError(u"Lütfen bir rol seçin"_s);
        return std::nullopt;
    }
    // A phone of blanks trims to nothing and goes into the draft as absent; it is the one text
    // field that may be left empty.
    const QString phone = m_phone->text().trimmed();
    const TeamAccountDraft draft{.email = email,
                                 .fullName = fullName,
                                 .phone = phone.isEmpty() ? std::nullopt : std::optional(phone),
                                 .roleId = *role,
                                 .isActive = m_active->isOn(),
                                 .employeeId = m_chosenEmployee};
    return closingWith(m_team.createAccount(draft),
                       [fullName, email](const CreateTeamAccountResult& created) {
                           return CreatedTeamAccount{created.temporaryPassword, fullName, email};
                       });
}

QFuture<std::optional<CreatedTeamAccount>>
showTeamAccountDialog(QWidget* context, TenantTeamRepository team,
                      const QList<TenantRoleModel>& roles, QList<EmployeeModel> freeEmployees)
{
    // The form is built first, without a parent, because the modal takes both the form as its body
    // and the form's submission for its buttons.
    auto* form = new TeamAccountForm(std::move(team), roles, std::move(freeEmployees));
    return AppModal::show<CreatedTeamAccount>(context, {.icon = u"person_add"_s,
                                                        .title = u"Yeni Giriş Hesabı Aç"_s,
                                                        .subtitle = {},
                                                        .body = form,
                                                        .actions = form->submission()->actions(),
                                                        .maxWidth = 500,
                                                        .closeButton = false});
}

} // namespace velmora

#include "moc_team_account_dialog.cpp"
