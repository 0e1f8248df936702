#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "features/tenant/staff_calendar/presentation/calendar_day_cell.h"
#include "shared/loading/page_load.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace velmora {

class AppButton;
class AppTextField;
class TextButton;
class TokenLabel;

// The month planner of the employees' calendar: a Monday-first month grid of the selected
// employees' records, the focused day's agenda and the month's overtime figures. Days and
// employees chosen here are planned in bulk; a record opens its form or, for an overtime, its
// follow-up. With a fixed employee it plans that one alone, without the selector.
//
// A load reads the selected employees one after another for the focused month and stores all
// of them at once; a newer load drops an older one whole, and a failure for one employee drops
// the others of that load.
class EmployeeCalendar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeCalendar)

public:
    using Today = std::function<QDate()>;

    // `today` reads the embedding page's clock: the day the month opens on, marked in the grid,
    // and the overtime's payment day.
    EmployeeCalendar(CompanyScope scope, QList<EmployeeModel> employees,
                     std::optional<QString> fixedEmployeeId, QTimeZone zone, Today today,
                     QWidget* parent = nullptr);
    ~EmployeeCalendar() override;

    // New inputs from the embedding page: bound again unless the company and the fixed employee
    // are the same and the list still holds the focused employee.
    void setInputs(CompanyScope scope, QList<EmployeeModel> employees,
                   std::optional<QString> fixedEmployeeId = std::nullopt);

    QDate focusedDay() const { return m_focusedDay; }
    QStringList selectedEmployees() const { return m_selectedEmployees; }
    QList<QDate> selectedDays() const;
    const QList<EmployeeCalendarEvent>& events() const { return m_load.value(); }
    bool isLoading() const { return m_load.isLoading(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bind();
    void buildSelector();
    void load(bool afresh);
    QFuture<QList<EmployeeCalendarEvent>> readMonth(quint64 generation);
    void refresh();
    void arrange();
    void showSelector();
    void fitSelectorList();
    void showPanel();
    QString title() const;
    bool planningEnabled() const;
    QString counts() const;
    QWidget* header();
    QWidget* actions();
    QWidget* periodRow();
    QWidget* dayTools();
    QWidget* monthGrid();
    void showDays();
    // A day's look in the grid, and its records one a line for its tooltip.
    CalendarDayCell::Look dayLook(const QDate& day, const QDate& today, QString& records) const;
    QWidget* dayAgenda();
    QWidget* eventRow(const EmployeeCalendarEvent& event);
    void toggleEmployee(const QString& id);
    void tapDay(const QDate& day);
    void move(int months);
    void pickRange();
    void edit(const std::optional<EmployeeCalendarEvent>& event);
    void bulk(bool overtime);
    void showLocked(const EmployeeCalendarEvent& event);
    std::optional<EmployeeModel> employeeOf(const QString& id) const;
    bool narrow() const;

    CompanyScope m_scope;
    QList<EmployeeModel> m_employees;
    std::optional<QString> m_fixedEmployeeId;
    QTimeZone m_zone;
    Today m_today;
    std::unique_ptr<EmployeeCalendarRepository> m_repository;
    std::optional<QString> m_focusedEmployee;
    QDate m_focusedDay;
    QStringList m_selectedEmployees;
    QSet<QDate> m_selectedDays;
    quint64 m_generation = 0;
    PageLoad<QList<EmployeeCalendarEvent>> m_load;
    bool m_wasNarrow = false;
    // A load being started: its notices wait for the one redraw that follows.
    bool m_starting = false;
    // The looks of the days last drawn, which the redrawn cells change from.
    QHash<QDate, CalendarDayCell::Look> m_shownLooks;
    // A part of the panel drawn from what `key` names: a redraw keeps it while the key holds.
    struct PanelPart {
        QPointer<QWidget> widget;
        QString key;
    };
    PanelPart m_headerPart;
    PanelPart m_actionsPart;
    PanelPart m_periodPart;
    PanelPart m_dayToolsPart;
    PanelPart m_gridPart;
    QList<CalendarDayCell*> m_dayCells;

    QBoxLayout* m_layout;
    QWidget* m_empty = nullptr;
    QWidget* m_selector;
    AppTextField* m_search = nullptr;
    QWidget* m_selectorList = nullptr;
    QWidget* m_panel;
    QVBoxLayout* m_panelColumn;
};

} // namespace velmora
