#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

// An employee on the personnel grid: name, title and code, with the one action the list allows:
// "Arşive kaldır" for a live employee, "Geri yükle" in the archive. A live employee's file opens
// from "Dosyayı aç".
class PersonnelCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelCard)

public:
    PersonnelCard(const EmployeeModel& employee, bool archived, QWidget* parent = nullptr);

    const EmployeeModel& employee() const { return m_employee; }

signals:
    void archiveRequested(const EmployeeModel& employee);
    void restoreRequested(const EmployeeModel& employee);
    void openRequested(const EmployeeModel& employee);

private:
    EmployeeModel m_employee;
};

} // namespace velmora
