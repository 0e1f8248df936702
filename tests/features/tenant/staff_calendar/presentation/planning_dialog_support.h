/*
 * Common ground for tests of the staff planning dialogs. Builders turn fixture JSON into an
 * employee and an event, and a fixture joins a scripted repository to a window that is really
 * shown. A dialog opened on that window is found again by its type, its requests are read back
 * from the service's record, and its refusal from the error line.
 */
#pragma once

#include "../../company_operations/company_operations_fixtures.h"
#include "../../dues/presentation/dues_dialog_support.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "repository_fixture.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_modal.h"

#include <QApplication>
#include <QTimeZone>
#include <QWidget>

// The planning dialogs on a window of their own against the scripted service, in Istanbul's
// wall clock whatever the machine's zone.
namespace velmora::testing::planning {

using namespace Qt::StringLiterals;

// Three hours are 10800 seconds, a fixed offset with no daylight-saving rule: 09:00 here is 06:00Z
// on every date, so expected instants can be written out by hand.
inline const QTimeZone kPlanningZone(3 * 3600);
inline const QString kPlanningCompany = u"t-marmara"_s;
inline const QString kPlanningCalendar = u"/company-operations/employees/emp-1/calendar"_s;
inline const QString kPlanningBulk = u"/company-operations/employee-planning/bulk"_s;

inline EmployeeModel planningEmployee(const QString& id = u"emp-1"_s,
                                      const QString& name = u"Elif Şahin"_s)
{
    return EmployeeModel::fromJson(
        with(with(company_operations_fixtures::employee(id), u"full_name"_s, name), u"id"_s, id));
}

// An event of employee emp-1 read in the planning zone, with `changes` over the fixture.
inline EmployeeCalendarEvent planningEvent(const QJsonObject& changes = {})
{
    QJsonObject json = company_operations_fixtures::calendarEvent();
    // A key the fixture already has is replaced and a new one is added; whatever `changes` does
    // not name keeps the fixture's value.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return EmployeeCalendarEvent::fromJson(json, kPlanningZone);
}

struct PlanningDialogFixture {
    RepositoryFixture repo;
    QWidget window;

    PlanningDialogFixture()
    {
        repo.activeTenant().set(kPlanningCompany);
        window.resize(1100, 900);
        window.show();
        // Keyboard focus belongs to the active window, so the window is made active as well as
        // shown.
        QApplication::setActiveWindow(&window);
    }

    EmployeeCalendarRepository calendar()
    {
        // Built anew on each call from the address of the fixture's client, so the fixture has to
        // outlive the dialog that uses it.
        return EmployeeCalendarRepository({&repo.client(), kPlanningCompany}, kPlanningZone);
    }

    // Null while no such form is in the window, which is how the tests wait for one to open.
    template <typename Form> Form* form() const { return window.findChild<Form*>(); }

    QString errorLine() const
    {
        // A line that is there but has no message is passed over; the first one with a message
        // wins, and without any the result is an empty string.
        const auto lines = window.findChildren<TenantErrorText*>(u"dialogErrorText"_s);
        for (const TenantErrorText* line : lines) {
            if (line->message())
                return *line->message();
        }
        return {};
    }

    QList<devservice::RecordedRequest> sent(const QByteArray& method, const QString& path)
    {
        return repo.service().requestsTo(method, path);
    }
};

} // namespace velmora::testing::planning
