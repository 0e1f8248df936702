#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <QList>
#include <QWidget>

class QGridLayout;

namespace velmora {

class GlassSurface;

// The read-only file of one employee: who they are, four groups of values (the identity number
// and the IBAN masked) and the state of their login. The opener's action row stands beside the
// header on a wide panel and under it on a narrow one.
class EmployeeProfilePanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfilePanel)

public:
    EmployeeProfilePanel(const EmployeeModel& employee, QWidget* actions,
                         QWidget* parent = nullptr);

    int groupsPerLine() const { return m_groupsPerLine; }
    bool actionsBesideHeader() const { return m_actionsBeside; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);

    QGridLayout* m_headerLayout;
    QWidget* m_identity;
    QWidget* m_actions;
    QGridLayout* m_groupsLayout;
    QList<GlassSurface*> m_groups;
    int m_groupsPerLine = 0;
    bool m_actionsBeside = false;
};

} // namespace velmora
