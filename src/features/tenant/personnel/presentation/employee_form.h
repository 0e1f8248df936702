#pragma once

#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/editable_employee.h"
#include "features/tenant/company_operations/data/employee_created.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/personnel/domain/employee_form_rules.h"
#include "shared/widgets/app_text_field.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDateField;
class AppDropdownFormField;
class FormSubmission;

// What the employee form hands its opener after a save: the created employee (with the login's
// temporary password, if the service made one) for a new record, nothing more for a change.
struct EmployeeFormResult {
    std::optional<EmployeeCreated> created;
};

// What the form chooses from and, for a change, the record it changes.
struct EmployeeFormInputs {
    QList<CompanyOfficeModel> offices;
    QList<EmployeeModel> employees; // manager candidates; a change leaves the edited one out
    QList<EmployeeCategoryModel> categories;
    std::optional<EditableEmployee> record = std::nullopt; // none: a new employee
    QDate today;
};

// The employee form: four sections of optional fields, the login e-mail alone required. What it
// sends is employee_form_rules' draft (every key on every save); a change starts from the record
// as the service holds it now and goes back with it. A stored office, category or manager the lists
// no longer hold stays chosen under a label of its own.
class EmployeeForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeForm)

public:
    EmployeeForm(CompanyOperationsRepository repository, EmployeeFormInputs inputs,
                 QWidget* parent = nullptr);

    bool isNew() const { return !m_inputs.record; }
    FormSubmission* submission() const { return m_submission; }
    AppTextField* field(const QString& key) const { return m_texts.value(key); }
    AppDropdownFormField* managerField() const { return m_manager; }
    AppDropdownFormField* categoryField() const { return m_category; }
    AppDropdownFormField* officeField() const { return m_office; }
    AppDateField* hireDateField() const { return m_hire; }
    AppDateField* birthDateField() const { return m_birth; }
    employee_form_rules::EmployeeFormValues values() const;
    void save();

private:
    QWidget* personalSection();
    QWidget* addressSection();
    QWidget* organisationSection();
    QWidget* bankSection();
    AppTextField* text(const QString& key, AppTextFieldConfig config, const QString& created = {});
    QWidget* withHelp(QWidget* field, const QString& title, const QString& help);
    AppDropdownFormField* dropdown(const QString& name, const QString& label);
    QWidget* row(std::initializer_list<std::pair<QWidget*, int>> fields);
    std::optional<QFuture<QVariant>> request();

    CompanyOperationsRepository m_repository;
    EmployeeFormInputs m_inputs;
    QHash<QString, AppTextField*> m_texts;
    AppDropdownFormField* m_category = nullptr;
    AppDropdownFormField* m_manager = nullptr;
    AppDropdownFormField* m_office = nullptr;
    AppDropdownFormField* m_gender = nullptr;
    AppDropdownFormField* m_marital = nullptr;
    AppDropdownFormField* m_employment = nullptr;
    AppDateField* m_birth = nullptr;
    AppDateField* m_hire = nullptr;
    FormSubmission* m_submission;
};

// Opens the employee form over `context`: none when it was left without a save.
QFuture<std::optional<EmployeeFormResult>> showEmployeeForm(QWidget* context,
                                                            CompanyOperationsRepository repository,
                                                            EmployeeFormInputs inputs);

} // namespace velmora
