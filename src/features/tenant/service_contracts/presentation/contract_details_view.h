#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/service_contracts/data/service_contract_repository.h"
#include "shared/forms/date_range.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

class QScrollArea;

namespace velmora {

class ActionButton;

// One contract in the contracts page's place: its figures, contacts, the receivables and payments
// of a chosen period (all time without one), its staff, and an "Ekle" for each of the four
// actions. An action's answer is the whole changed contract, shown at once; going back tells the
// page whether anything changed, so that it reloads its list only then. The employees offered
// for staff are loaded when the view opens; staff cannot be added until they are in.
class ContractDetailsView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContractDetailsView)

public:
    ContractDetailsView(ServiceContractRepository contracts, CompanyOperationsRepository operations,
                        ServiceContractModel contract, QString serviceType, PageContext context,
                        QWidget* parent = nullptr);

    const ServiceContractModel& contract() const { return m_contract; }
    const std::optional<DateRange>& range() const { return m_range; }
    void setRange(const std::optional<DateRange>& range);
    bool isChanged() const { return m_changed; }
    bool areEmployeesLoading() const { return m_employeesLoading; }
    const QList<EmployeeModel>& employees() const { return m_employees; }
    // Opens the action's dialog; its changed contract is shown once it closes with one.
    void runAction(ContractAction action);
    void goBack();

signals:
    void closeRequested(bool changed);

private:
    void loadEmployees();
    void rebuild();
    QWidget* header();
    QWidget* figures();
    QWidget* section(const QString& name, const QString& title, const QString& subtitle,
                     QWidget* rows, ContractAction action);
    QWidget* contactRows();
    QWidget* receivableRows();
    QWidget* paymentRows();
    QWidget* staffRows();

    ServiceContractRepository m_contracts;
    CompanyOperationsRepository m_operations;
    ServiceContractModel m_contract;
    QString m_serviceType;
    PageContext m_context;
    QList<EmployeeModel> m_employees;
    bool m_employeesLoading = true;
    bool m_changed = false;
    std::optional<DateRange> m_range;
    QScrollArea* m_scroll;
    ActionButton* m_addStaff = nullptr;
};

} // namespace velmora
