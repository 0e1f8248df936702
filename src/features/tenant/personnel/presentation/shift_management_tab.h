#pragma once

#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/operations_section.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class AppButton;
class ChoicePill;

// The personnel page's shift management: the company's shifts and who works which of them, with
// the archive of both. It loads nothing itself: it shows the lists of the page's last load, and
// asks the page to load again after every change (`changed`) or to show a failure in its error
// line (`failed`). Whether the archive is shown is the page's state, changed through
// `archiveToggled`.
class ShiftManagementTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShiftManagementTab)

public:
    struct Inputs {
        std::optional<CompanyOperationsRepository> repository;
        QList<EmployeeModel> employees;
        QList<EmployeeShiftModel> shifts;
        QList<ShiftAssignmentModel> assignments;
        QList<CompanyOfficeModel> offices;
        // Whether the lists are the archived ones: the cards restore then.
        bool archive = false;
        QDate today;
    };

    explicit ShiftManagementTab(QWidget* parent = nullptr);

    void setInputs(Inputs inputs);
    // The page's shift archive mode, shown by the chip at once (without "Personele vardiya ata"
    // in it); the cards keep the mode of the lists they show until the page's load lands.
    void setArchiveChosen(bool archive);
    bool isArchiveChosen() const { return m_archiveChosen; }

    // The header's "Vardiya tanımla".
    void createShift();
    // "Personele vardiya ata": the dialog, or the page's error when there is nobody or no shift
    // to assign.
    void createAssignment();

signals:
    void archiveToggled(bool archive);
    void changed();
    void failed(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    QWidget* archiveButton(OperationsSection section, const QString& id);
    void archiveOrRestore(OperationsSection section, const QString& id);
    void reportSaved(QFuture<bool> saved);

    Inputs m_inputs;
    // Inputs come with every load of the page, whose shift segment is one of three: the lists are
    // built when they are shown.
    bool m_built = false;
    bool m_archiveChosen = false;
    ChoicePill* m_archiveChip;
    AppButton* m_assign;
    QVBoxLayout* m_shiftList;
    QVBoxLayout* m_assignmentList;
};

} // namespace velmora
