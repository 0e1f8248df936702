#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/service_contracts/data/service_contract_repository.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class ActionButton;
class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SwitchRow;

// The form of one contract action: a contact, a period receivable, a payment or a staff
// assignment. Saving sends the action and closes the dialog with the contract the service
// answers; a failure stays in the dialog with its message.
class ContractActionForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContractActionForm)

public:
    ContractActionForm(ServiceContractRepository contracts, ServiceContractModel contract,
                       QList<EmployeeModel> employees, const QString& serviceType,
                       ContractAction action, QDate today, QWidget* parent = nullptr);

    ContractAction action() const { return m_action; }
    FormSubmission* submission() const { return m_submission; }
    // The service a receivable's fee comes from and a staff member is assigned to.
    const QString& serviceType() const { return m_serviceType; }
    // A custom-period receivable's service days, as its picker chooses them.
    const std::optional<DateRange>& range() const { return m_range; }
    void setRange(const std::optional<DateRange>& range);
    // The receivable's due day, the payment's day or the assignment's first day.
    QDate date() const { return m_date; }
    void setDate(QDate date);
    void save();

    static QString title(ContractAction action);
    static QString icon(ContractAction action);

private:
    void buildContact(QLayout* column);
    void buildReceivable(QLayout* column);
    void buildPayment(QLayout* column);
    void buildStaff(QLayout* column);
    std::optional<QFuture<QVariant>> request();
    // The action sent, or nothing when the form does not hold one yet.
    std::optional<QFuture<ServiceContractModel>> send();

    ServiceContractRepository m_contracts;
    ServiceContractModel m_contract;
    QList<EmployeeModel> m_employees;
    QString m_serviceType;
    ContractAction m_action;
    // The page's day: the first date offered and the receivable's month and year.
    QDate m_today;
    QDate m_date;
    int m_year;
    std::optional<DateRange> m_range;
    AppTextField* m_first = nullptr;
    AppTextField* m_second = nullptr;
    AppTextField* m_third = nullptr;
    SwitchRow* m_primary = nullptr;
    AppDropdownFormField* m_month = nullptr;
    ActionButton* m_rangeButton = nullptr;
    ActionButton* m_dueButton = nullptr;
    AppDateField* m_dateField = nullptr;
    AppDropdownFormField* m_receivable = nullptr;
    AppDropdownFormField* m_method = nullptr;
    AppDropdownFormField* m_employee = nullptr;
    AppDropdownFormField* m_service = nullptr;
    FormSubmission* m_submission;
};

// Opens the action's dialog over `context`; the changed contract once the service took the
// action, nothing when the dialog was left. Its dates start on `today`, the page's day.
QFuture<std::optional<ServiceContractModel>>
showContractActionDialog(QWidget* context, ServiceContractRepository contracts,
                         const ServiceContractModel& contract,
                         const QList<EmployeeModel>& employees, const QString& serviceType,
                         ContractAction action, QDate today);

} // namespace velmora
