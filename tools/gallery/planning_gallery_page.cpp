/*
 * Shows the staff calendar filled from a running service, either one started inside this process
 * or one at a given URL. The constructor lays out the bar, status line and scroll area, then
 * starts a chain of asynchronous steps: login, first company, employee list, one calendar request
 * per employee, and last the planner. Each step begins in the success handler of the one before
 * it, and a failure ends the chain with its message in the status line. A dialog that reports a
 * save runs the chain again from the employee list.
 */
#include "planning_gallery_page.h"

#include "core/async/guarded.h"
#include "core/network/api_client.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"
#include "features/tenant/staff_calendar/presentation/employee_calendar.h"
#include "features/tenant/staff_calendar/presentation/overtime_form.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/date_formats.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {
// A service given by URL is signed in to with this same account, so it must know it too.
const QString kPlanningEmail = u"yonetim@velmora.test"_s;
const QString kPlanningPassword = u"Velmora.2026"_s;
} // namespace

PlanningGalleryPage::PlanningGalleryPage(const QString& serviceUrl, const QString& open,
                                         QWidget* parent)
    : QWidget(parent)
    , m_previewed(std::make_unique<TenantIdState>())
    , m_active(std::make_unique<TenantIdState>())
    , m_open(open)
{
    setObjectName(u"planningGalleryPage"_s);
    QUrl base(serviceUrl);
    if (serviceUrl.isEmpty()) {
        // The environment variable wins over the compiled-in seed directory. The routes refer to
        // this state, so it is made before the server, and its earlier place among the members
        // lets the server be destroyed first.
        m_demoState = std::make_unique<devservice::DemoState>(
            qEnvironmentVariable("VELMORA_SEED_DIR", QStringLiteral(VELMORA_GALLERY_SEED_DIR)));
        m_demoServer = std::make_unique<devservice::DevHttpServer>();
        devservice::registerDemoRoutes(*m_demoServer, *m_demoState);
        // Port 0 lets the system pick a free port, so the address can be read only after
        // listening. A result of 0 is a failure: the page is still built, but the login has no
        // service to reach.
        if (m_demoServer->listenOnLoopback(0) == 0)
            qWarning("gallery: the demo service cannot listen");
        base = QUrl(m_demoServer->address().toString());
    }
    // The path is joined as plain text, so serviceUrl is to be given without a trailing slash.
    m_client = std::make_unique<ApiClient>(QUrl(base.toString() + u"/api/v1"_s),
                                           std::make_shared<QtHttpTransport>());
    // Added before signIn() sends the first request. Of the two ids this page sets just m_active,
    // once the company is known.
    m_client->addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(*m_previewed, *m_active)));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(12);
    auto* bar = new GlassSurface(14, 18);
    auto* controls = new QWidget;
    auto* row = new WrapLayout(10, Qt::AlignLeft, controls);
    const auto button = [&](const QString& label, const QString& icon, auto action) {
        auto* b = new ActionButton(label, std::move(action));
        b->setIconName(icon);
        row->addWidget(b);
    };
    button(u"Gün durumu ekle"_s, u"event_available"_s, [this] { openBulk(false); });
    button(u"Mesai ekle"_s, u"more_time"_s, [this] { openBulk(true); });
    button(u"Yenile"_s, u"refresh"_s, [this] { reload(); });
    bar->setContent(controls);
    column->addWidget(bar);
    m_status = new TokenLabel(u"Oturum açılıyor…"_s, TokenLabel::Role::Muted, 13);
    column->addWidget(m_status);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget;
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(4);
    // The stretch stays last: showEvents() inserts the planner at index 0, above it.
    m_rows->addStretch(1);
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MeshBackground(page));
    // Comes last because the handlers it starts write to m_status and, later, to m_rows.
    signIn();
}

// Defaulted here, where the types behind the unique_ptr members are complete; the header only
// declares them.
PlanningGalleryPage::~PlanningGalleryPage() = default;

// Made anew for each use, so it carries the current m_company; before signIn() has finished that
// is still empty.
EmployeeCalendarRepository PlanningGalleryPage::calendar() const
{
    return EmployeeCalendarRepository({m_client.get(), m_company});
}

// The token must be set before the companies are listed, and the company before reload(), which
// returns at once without one.
void PlanningGalleryPage::signIn()
{
    whenDone(
        m_client->post(u"/auth/login"_s, QJsonObject{{u"email"_s, kPlanningEmail},
                                                     {u"password"_s, kPlanningPassword}}),
        this,
        [this](const ApiResponse& response) {
            m_client->setAccessToken(response.object().value(u"access_token").toString());
            whenDone(
                PropertyRepository::listTenants(*m_client, false), this,
                [this](const QList<TenantOption>& companies) {
                    if (companies.isEmpty())
                        return m_status->setText(u"Firma yok."_s);
                    m_company = companies.first().id;
                    m_active->set(m_company);
                    reload();
                },
                [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
        },
        [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
}

// Pressing the refresh button before the login has finished ends at this check and sends nothing.
void PlanningGalleryPage::reload()
{
    if (m_company.isEmpty())
        return;
    m_status->setText(u"Yükleniyor…"_s);
    whenDone(
        CompanyOperationsRepository({m_client.get(), m_company}).employees(), this,
        [this](const QList<EmployeeModel>& employees) {
            m_employees = employees;
            loadNext(0, {});
        },
        [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
}

// Fetches one employee's events, then calls itself from the reply with the next index, so requests
// run one after another and `events` travels along the chain. With no employees it goes straight
// to showEvents(). One failed request stops the chain, and the planner keeps what it had.
void PlanningGalleryPage::loadNext(int index, QList<EmployeeCalendarEvent> events)
{
    if (index >= m_employees.size()) {
        // The list arrives grouped by employee. A stable sort keeps employee order among events
        // that start at the same moment.
        std::stable_sort(events.begin(), events.end(),
                         [](const auto& a, const auto& b) { return a.startsAt < b.startsAt; });
        showEvents(events);
        return;
    }
    // The range runs from local midnight on the first of this month to midnight on the first of
    // the next: on 15 March, from 1 March to 1 April.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    whenDone(
        calendar().list(m_employees.at(index).id, QDateTime(first, QTime(0, 0)),
                        QDateTime(first.addMonths(1), QTime(0, 0))),
        this,
        [this, index, events](const QList<EmployeeCalendarEvent>& more) mutable {
            for (const auto& event : more) {
                if (event.revision != 0) // the derived working days are not edited
                    events.append(event);
            }
            loadNext(index + 1, std::move(events));
        },
        [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
}

// Keeps the sorted events for openRequested(), creates the planner on the first load and gives the
// existing one new inputs on later loads.
void PlanningGalleryPage::showEvents(const QList<EmployeeCalendarEvent>& events)
{
    m_events = events;
    if (!m_planner) {
        m_planner = new EmployeeCalendar({m_client.get(), m_company}, m_employees, std::nullopt,
                                         QTimeZone::systemTimeZone(), &QDate::currentDate);
        m_planner->setObjectName(u"galleryPlanner"_s);
        m_rows->insertWidget(0, m_planner);
    } else {
        m_planner->setInputs({m_client.get(), m_company}, m_employees);
    }
    m_status->setText(kPlanningEmail + u" · "_s + QString::number(m_employees.size())
                      + u" personel"_s);
    // The page is the timer's context, so nothing fires after it is destroyed. If a second load
    // finishes within the 200 ms, the later timer finds m_open already empty and opens nothing.
    if (!m_open.isEmpty())
        QTimer::singleShot(200, this, [this] { openRequested(); });
}

// Opens the dialog that fits the event; an event whose employee is not in the loaded list is
// passed over.
void PlanningGalleryPage::openEvent(const EmployeeCalendarEvent& event)
{
    const auto employee =
        std::find_if(m_employees.cbegin(), m_employees.cend(),
                     [&](const EmployeeModel& e) { return e.id == event.employeeId; });
    if (employee == m_employees.cend())
        return;
    // A copy, because a reload replaces m_employees while the dialog may still be open, which
    // would leave the iterator dangling.
    const EmployeeModel owner = *employee;
    const auto reloadWhenSaved = [this](bool saved) {
        if (saved)
            reload();
    };
    const auto ignore = [](const std::exception_ptr&) {};
    // Overtime that still stands gets its own dialog, which can lead on to the event form through
    // the callback. Cancelled overtime goes straight to the form, like the other kinds.
    if (event.kind == u"EXTRA" && event.status != u"CANCELLED") {
        whenDone(showOvertimeDialog(
                     this, calendar(), event,
                     [this, owner, event] {
                         return showCalendarEventForm(this, calendar(), owner, event);
                     },
                     QDate::currentDate()),
                 this, reloadWhenSaved, ignore);
        return;
    }
    whenDone(showCalendarEventForm(this, calendar(), owner, event), this, reloadWhenSaved, ignore);
}

void PlanningGalleryPage::openBulk(bool overtime)
{
    QList<EmployeeModel> chosen;
    // Takes the first two employees who have not left, or one if there is no second; with none, no
    // dialog opens.
    for (const EmployeeModel& employee : std::as_const(m_employees)) {
        if (employee.status != u"LEFT" && chosen.size() < 2)
            chosen.append(employee);
    }
    if (chosen.isEmpty())
        return;
    const QDate today = QDate::currentDate();
    whenDone(
        showBulkPlanningDialog(this, calendar(), chosen,
                               {today, today.addDays(1), today.addDays(2)}, overtime),
        this,
        [this](bool saved) {
            if (saved)
                reload();
        },
        [](const std::exception_ptr&) {});
}

void PlanningGalleryPage::openRequested()
{
    // Emptying m_open here makes the request count once, so the reload after a save does not open
    // the dialog again.
    const QString what = std::exchange(m_open, QString());
    if (what == u"bulk" || what == u"bulk-overtime")
        return openBulk(what == u"bulk-overtime");
    // m_events is sorted by start, so this opens the earliest match. Without a match nothing
    // opens.
    const auto find = [&](auto predicate) {
        const auto it = std::find_if(m_events.cbegin(), m_events.cend(), predicate);
        if (it != m_events.cend())
            openEvent(*it);
    };
    // Builds a predicate for one overtime state. The state is captured by value because the
    // argument is a temporary that is gone before the search ends.
    const auto overtimeIn = [](const QString& state) {
        return [state](const EmployeeCalendarEvent& e) {
            return e.kind == u"EXTRA" && e.status != u"CANCELLED"
                   && overtime_rules::stateOf(e.overtime) == state;
        };
    };
    if (what == u"event")
        find([](const EmployeeCalendarEvent& e) { return e.kind != u"EXTRA"; });
    else if (what == u"overtime")
        find(overtimeIn(u"PLANNED"_s));
    else if (what == u"overtime-approved")
        find(overtimeIn(u"APPROVED"_s));
    else if (what == u"overtime-paid")
        find(overtimeIn(u"PAID"_s));
}

} // namespace velmora::gallery

#include "moc_planning_gallery_page.cpp"
