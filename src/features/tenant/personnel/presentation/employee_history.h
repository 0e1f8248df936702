#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_cost_model.h"
#include "features/tenant/company_operations/data/employee_leave_model.h"
#include "shared/loading/page_load.h"

#include <QList>
#include <QTimeZone>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

// The cost and leave history of one employee, read once: when first shown, unless its owner
// started the read before (opening a file does, so that the answers travel while the file is laid
// out). Both lists are read together and shown together; a failure of either shows its message
// with "Tekrar dene".
class EmployeeHistory final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeHistory)

public:
    // A read that found nothing still shows both headings and their empty lines.
    struct Records {
        QList<EmployeeCostModel> costs;
        QList<EmployeeLeaveModel> leaves;
    };

    EmployeeHistory(CompanyOperationsRepository repository, QString employeeId,
                    QTimeZone zone = QTimeZone::systemTimeZone(), QWidget* parent = nullptr);

    const PageLoad<Records>& load() const { return m_load; }
    // Starts a new read of both lists (what "Tekrar dene" does).
    void read();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show();
    QWidget* costRow(const EmployeeCostModel& cost);

    CompanyOperationsRepository m_repository;
    QString m_employeeId;
    QTimeZone m_zone;
    PageLoad<Records> m_load;
    bool m_started = false;
    QVBoxLayout* m_column;
};

} // namespace velmora
