#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QList>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class AppTextField;
class ChoicePill;
class EmployeeCalendar;
class OutlinedButton;
class CardGrid;
class SegmentedControl;
class ShiftManagementTab;
class TenantEmptyState;
class TenantPageFrame;

// "Personel & özlük": the company's employees as cards with search, category filter and archive,
// the creation of employees and personnel categories, and the planning calendar of all of them.
// Its five lists are read together and stored together; every change made here ends with a
// reload of all five.
class PersonnelPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonnelPage)

public:
    using Arguments = CompanyScope;

    // The page's parts, by the value the workspace's links use.
    enum Segment { Employees = 1, Shifts = 2, Planning = 5 };

    // The page shows its parts once a load stored lists, empty or not.
    struct Data {
        QList<EmployeeModel> employees;
        QList<CompanyOfficeModel> offices;
        QList<EmployeeShiftModel> shifts;
        QList<ShiftAssignmentModel> assignments;
        QList<EmployeeCategoryModel> categories;
        // Whether the employees are the archived ones.
        bool archive = false;
        // Whether the shifts and assignments are the archived ones.
        bool shiftArchive = false;
        // What the search looks through, one text per employee, made where the list is read.
        QStringList searchTexts;
    };

    PersonnelPage(const Arguments& arguments, const PageContext& context,
                  QWidget* parent = nullptr);

    // Another company: the search and the category filter start over, its own repository and a
    // fresh load; the segment and the archive modes stay. The same one changes nothing.
    void setArguments(const Arguments& arguments);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    Segment segment() const { return m_segment; }
    bool isArchiveShown() const { return m_archive; }
    bool isShiftArchiveShown() const { return m_shiftArchive; }
    QString categoryFilter() const { return m_categoryFilter; }
    QList<EmployeeModel> shownEmployees() const;
    // Where the shown employees stand in the loaded list.
    QList<qsizetype> shownPositions() const;
    EmployeeCalendar* planner() const { return m_planner; }

    void showSegment(Segment segment);
    void setArchiveShown(bool archive);
    void setShiftArchiveShown(bool archive);
    void setCategoryFilter(const QString& filter);
    void createEmployee();
    void createCategory();

    // The file of one employee in place of the list while that employee is among the loaded
    // ones; closing it, or a load without the employee, gives the list back.
    void openEmployee(const QString& employeeId);
    void closeEmployee();
    QString openedEmployeeId() const { return m_fileEmployeeId; }
    // The open file's planner, kept while the same employee is open.
    EmployeeCalendar* filePlanner() const { return m_filePlanner; }
    // Edits an employee from a fresh read of the list, never from the listed record.
    void editEmployee(const EmployeeModel& employee);

private:
    QFuture<Data> fetch();
    void bind();
    // A load has ended since the start or the last change of company, with data or not.
    bool hasLoadedOnce() const;
    void show();
    // An action's failure becomes the page's error, shown until the next load is.
    void fail(const QString& message);
    void showControls();
    void showCategories();
    void showEmployees();
    void showPlanner();
    void showFile();
    QWidget* fileActions(const EmployeeModel& employee);
    void recordCost(const EmployeeModel& employee);
    void recordLeave(const EmployeeModel& employee);
    void terminate(const EmployeeModel& employee);
    void reloadWhenSaved(QFuture<bool> saved);
    // The day of the context's clock, read when a calendar asks.
    std::function<QDate()> today() const;
    void archive(const EmployeeModel& employee);
    void restore(const EmployeeModel& employee);
    void offerCredentials();

    Arguments m_arguments;
    PageContext m_context;
    std::optional<CompanyOperationsRepository> m_repository;
    PageLoad<Data> m_load;
    std::optional<quint64> m_shownVersion; // none: nothing drawn yet
    Segment m_segment = Employees;
    bool m_archive = false;
    bool m_shiftArchive = false;
    QString m_search;
    // Each loaded employee's text the search looks through, in the list's order.
    QString m_categoryFilter = QStringLiteral("all");
    // A created employee whose login is shown once the reload after its creation ended.
    std::optional<std::pair<EmployeeModel, QString>> m_pendingCredentials;

    TenantPageFrame* m_frame;
    QWidget* m_tools;
    OutlinedButton* m_createCategory;
    ChoicePill* m_archiveChip;
    SegmentedControl* m_segments;
    QWidget* m_segmentRow;
    QWidget* m_filters;
    AppTextField* m_searchField;
    QWidget* m_categoryChips;
    QStackedWidget* m_stack;
    CardGrid* m_grid;
    TenantEmptyState* m_noEmployees;
    QWidget* m_employeesBox;
    QWidget* m_planningBox;
    EmployeeCalendar* m_planner = nullptr;
    ShiftManagementTab* m_shiftTab;
    QWidget* m_fileBox;
    QString m_fileEmployeeId;
    EmployeeCalendar* m_filePlanner = nullptr;
};

} // namespace velmora
