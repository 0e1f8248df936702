#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"

#include <memory>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace velmora {
class ApiClient;
class EmployeeCalendar;
class EmployeeCalendarRepository;
class TenantIdState;
} // namespace velmora

namespace devservice {
class DemoState;
class DevHttpServer;
} // namespace devservice

namespace velmora::gallery {

// The planner and its dialogs against the stand-in service: the demo service runs in the
// gallery itself (or the one at `serviceUrl`), the owner is signed in, and the first company's
// employees are planned. The bar also opens the planning dialogs directly, for the first two
// employees on three days from today.
class PlanningGalleryPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanningGalleryPage)

public:
    // `open`: "event", "overtime", "overtime-approved", "overtime-paid", "bulk" or
    // "bulk-overtime", opened once the records are there.
    explicit PlanningGalleryPage(const QString& serviceUrl, const QString& open = {},
                                 QWidget* parent = nullptr);
    ~PlanningGalleryPage() override;

private:
    void signIn();
    void reload();
    void loadNext(int index, QList<EmployeeCalendarEvent> events);
    void showEvents(const QList<EmployeeCalendarEvent>& events);
    void openEvent(const EmployeeCalendarEvent& event);
    void openBulk(bool overtime);
    void openRequested();
    EmployeeCalendarRepository calendar() const;

    std::unique_ptr<devservice::DemoState> m_demoState;
    std::unique_ptr<devservice::DevHttpServer> m_demoServer;
    std::unique_ptr<TenantIdState> m_previewed;
    std::unique_ptr<TenantIdState> m_active;
    std::unique_ptr<ApiClient> m_client;
    QString m_open;
    QString m_company;
    QList<EmployeeModel> m_employees;
    QList<EmployeeCalendarEvent> m_events;
    QLabel* m_status;
    QWidget* m_list;
    QVBoxLayout* m_rows;
    EmployeeCalendar* m_planner = nullptr;
};

} // namespace velmora::gallery
