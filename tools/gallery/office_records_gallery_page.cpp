/*
 * Opens the dialogs for a company's office records, expenses, vehicles and vendors on live data
 * from a demo service. The constructor sets up the service and client, builds a bar of buttons and
 * starts signIn(), which picks the first company and calls reload(). That fetches the lists one
 * after another, ending in loadVehicles(), and open() then fills a dialog from them. A saved
 * dialog starts reload() again, so the next one sees the change. Everything after the constructor
 * runs in callbacks, with the status line showing progress and errors.
 */
#include "office_records_gallery_page.h"

#include "core/async/guarded.h"
#include "core/network/api_client.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/register/data/property_repository.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::gallery {

namespace {
// The account signIn() uses. It applies to a service given by address as well, so that service has
// to know it too.
const QString kOfficeRecordsEmail = u"yonetim@velmora.test"_s;
const QString kOfficeRecordsPassword = u"Velmora.2026"_s;
} // namespace

OfficeRecordsGalleryPage::OfficeRecordsGalleryPage(const QString& serviceUrl, const QString& open,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_previewed(std::make_unique<TenantIdState>())
    , m_active(std::make_unique<TenantIdState>())
    , m_open(open)
{
    setObjectName(u"officeRecordsGalleryPage"_s);
    QUrl base(serviceUrl);
    if (serviceUrl.isEmpty()) {
        // Created only when no address was given, and kept as a member because the routes go on
        // working on it while the page lives.
        m_demoState = std::make_unique<devservice::DemoState>(
            qEnvironmentVariable("VELMORA_SEED_DIR", QStringLiteral(VELMORA_GALLERY_SEED_DIR)));
        m_demoServer = std::make_unique<devservice::DevHttpServer>();
        // The routes are registered before the server listens, so the first request already finds
        // them.
        devservice::registerDemoRoutes(*m_demoServer, *m_demoState);
        // Port 0 lets the system choose a free port, so several galleries can run side by side. A
        // result of 0 counts as failure; it is reported and the page is still built.
        if (m_demoServer->listenOnLoopback(0) == 0)
            qWarning("gallery: the demo service cannot listen");
        // Read after listening, since the chosen port is not known earlier.
        base = QUrl(m_demoServer->address().toString());
    }
    // The path is joined on as text, so `serviceUrl` is expected without a slash at its end.
    m_client = std::make_unique<ApiClient>(QUrl(base.toString() + u"/api/v1"_s),
                                           std::make_shared<QtHttpTransport>());
    // Of the two states only m_active is given a company here, in signIn(); m_previewed keeps its
    // initial state.
    m_client->addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(*m_previewed, *m_active)));

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 12);
    column->setSpacing(12);
    auto* bar = new GlassSurface(14, 18);
    auto* controls = new QWidget;
    auto* row = new WrapLayout(10, Qt::AlignLeft, controls);
    // Each label goes with a name that open() understands. A new button needs a branch there,
    // otherwise pressing it only reports that there is no sample.
    for (const auto& [label, what] :
         {std::pair{u"Yeni ofis"_s, u"office"_s}, std::pair{u"Ofisi düzenle"_s, u"office-edit"_s},
          std::pair{u"Abonelik"_s, u"subscription"_s}, std::pair{u"Fatura"_s, u"bill"_s},
          std::pair{u"Gider"_s, u"expense"_s}, std::pair{u"Kira gideri"_s, u"rent"_s},
          std::pair{u"Gideri düzenle"_s, u"expense-edit"_s}, std::pair{u"Ödeme"_s, u"payment"_s},
          std::pair{u"Araç"_s, u"vehicle"_s}, std::pair{u"Yakıt"_s, u"fuel"_s},
          std::pair{u"Bakım"_s, u"maintenance"_s}, std::pair{u"Tedarikçi"_s, u"vendor"_s},
          std::pair{u"Sözleşme"_s, u"contract"_s}, std::pair{u"Demirbaş"_s, u"asset"_s}}) {
        // The name is copied because the loop variable is gone by the time of a press. `this->` is
        // needed, as the constructor's parameter `open` hides the method.
        auto* button = new ActionButton(label, [this, what] { this->open(what); });
        row->addWidget(button);
    }
    bar->setContent(controls);
    column->addWidget(bar);
    m_status = new TokenLabel(u"Oturum açılıyor…"_s, TokenLabel::Role::Muted, 13);
    column->addWidget(m_status);
    column->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MeshBackground(page));
    // Comes last because the callbacks write to m_status, which has to exist by then.
    signIn();
}

// Defined here, where the types the page holds through unique_ptr are complete.
OfficeRecordsGalleryPage::~OfficeRecordsGalleryPage() = default;

// Built anew on each call, so it carries the company chosen at that moment. Before signIn() has
// set m_company it would carry an empty one. The client is only borrowed from the page.
CompanyOperationsRepository OfficeRecordsGalleryPage::repository() const
{
    return CompanyOperationsRepository({m_client.get(), m_company});
}

void OfficeRecordsGalleryPage::signIn()
{
    whenDone(
        m_client->post(u"/auth/login"_s, QJsonObject{{u"email"_s, kOfficeRecordsEmail},
                                                     {u"password"_s, kOfficeRecordsPassword}}),
        this,
        [this](const ApiResponse& response) {
            // The token has to be in place before the list of companies is requested, as that and
            // the later calls go out through the same client.
            m_client->setAccessToken(response.object().value(u"access_token").toString());
            whenDone(
                PropertyRepository::listTenants(*m_client, false), this,
                [this](const QList<TenantOption>& companies) {
                    // Without a company there is nothing to load, so the chain stops here and the
                    // name in m_open stays unused.
                    if (companies.isEmpty())
                        return m_status->setText(u"Firma yok."_s);
                    // The id is stored twice: m_company goes into the repositories, m_active into
                    // the scope the interceptor was given. Both have to be set before reload()
                    // sends its first request.
                    m_company = companies.first().id;
                    m_active->set(m_company);
                    reload();
                },
                [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
        },
        [this](const std::exception_ptr& e) { m_status->setText(tenantApiMessage(e)); });
}

// Each request starts only after the one before it succeeded. The first failure ends the chain
// with its message in the status line; lists fetched by then are new, the later ones keep their
// earlier content.
void OfficeRecordsGalleryPage::reload()
{
    // Captures only the page and is copied into each nested callback, so it still exists when a
    // later request fails.
    const auto failed = [this](const std::exception_ptr& e) {
        m_status->setText(tenantApiMessage(e));
    };
    whenDone(
        repository().offices(), this,
        [this, failed](const QList<CompanyOfficeModel>& offices) {
            m_offices = offices;
            whenDone(
                repository().vendors(), this,
                [this, failed](const QList<VendorModel>& vendors) {
                    m_vendors = vendors;
                    whenDone(
                        repository().subscriptions(), this,
                        [this, failed](const QList<OfficeSubscriptionModel>& subscriptions) {
                            m_subscriptions = subscriptions;
                            whenDone(
                                repository().expenses(false), this,
                                [this](const QList<CompanyExpenseModel>& expenses) {
                                    m_expenses = expenses;
                                    // The chain goes on in a second method, so the vehicles and
                                    // employees also depend on the four lists before them.
                                    loadVehicles();
                                },
                                failed);
                        },
                        failed);
                },
                failed);
        },
        failed);
}

void OfficeRecordsGalleryPage::loadVehicles()
{
    const auto failed = [this](const std::exception_ptr& e) {
        m_status->setText(tenantApiMessage(e));
    };
    whenDone(
        repository().vehicles(), this,
        [this, failed](const QList<CompanyVehicleModel>& vehicles) {
            m_vehicles = vehicles;
            whenDone(
                repository().employeeOptions(), this,
                [this](const QList<EmployeeOptionModel>& employees) {
                    m_employees = employees;
                    // Written only when every list has arrived, for example "2 ofis, 14 gider, 3
                    // araç".
                    m_status->setText(QString::number(m_offices.size()) + u" ofis, "_s
                                      + QString::number(m_expenses.size()) + u" gider, "_s
                                      + QString::number(m_vehicles.size()) + u" araç"_s);
                    // Emptied before the dialog opens, so the reload after a save does not open
                    // the same dialog again. Opening waits until here because the samples come
                    // from the loaded lists.
                    if (!m_open.isEmpty())
                        open(std::exchange(m_open, QString()));
                },
                failed);
        },
        failed);
}

// Picks a sample record for the named dialog and shows it. A button can be pressed before loading
// has finished; the lists are then still empty, and names that need a record end in the message
// below.
void OfficeRecordsGalleryPage::open(const QString& what)
{
    // Starts out as a new office, so "office" needs no branch of its own; the others replace the
    // kind or add a record. The lists are those loaded at this moment.
    RecordDialogInput input{.kind = CompanyRecordKind::Office,
                            .repository = repository(),
                            .offices = m_offices,
                            .employees = m_employees,
                            .vendors = m_vendors,
                            .now = QDateTime::currentDateTime()};
    const auto rented = std::find_if(m_offices.begin(), m_offices.end(), [](const auto& office) {
        return office.occupancyType == u"RENTED";
    });
    // A payment needs an expense that is both unpaid and entered by hand, while editing, below,
    // takes the first manual one whatever its payment status.
    const auto pending = std::find_if(m_expenses.begin(), m_expenses.end(), [](const auto& e) {
        return e.paymentStatus == u"PENDING" && e.isManual();
    });
    const auto manual = std::find_if(m_expenses.begin(), m_expenses.end(),
                                     [](const auto& e) { return e.isManual(); });
    // The conditions test the name and the sample together. "rent" without a rented office
    // therefore matches no branch and falls through to the last one, which reports the missing
    // sample.
    if (what == u"office-edit" && !m_offices.isEmpty()) {
        input.office = m_offices.first();
    } else if (what == u"subscription") {
        input.kind = CompanyRecordKind::Subscription;
    } else if (what == u"bill" && !m_subscriptions.isEmpty()) {
        input.kind = CompanyRecordKind::Bill;
        input.subscription = m_subscriptions.first();
    } else if (what == u"expense") {
        input.kind = CompanyRecordKind::Expense;
    } else if (what == u"rent" && rented != m_offices.end()) {
        // Rent uses the ordinary expense form; the office set with it is what makes the
        // difference.
        input.kind = CompanyRecordKind::Expense;
        input.office = *rented;
    } else if (what == u"expense-edit" && manual != m_expenses.end()) {
        input.kind = CompanyRecordKind::Expense;
        input.expense = *manual;
    } else if (what == u"payment" && pending != m_expenses.end()) {
        input.kind = CompanyRecordKind::Payment;
        input.expense = *pending;
    } else if (what == u"vehicle") {
        input.kind = CompanyRecordKind::Vehicle;
    } else if ((what == u"fuel" || what == u"maintenance") && !m_vehicles.isEmpty()) {
        // The enclosing condition lets only these two names through, so whatever is not "fuel" is
        // "maintenance".
        input.kind = what == u"fuel" ? CompanyRecordKind::Fuel : CompanyRecordKind::Maintenance;
        input.vehicle = m_vehicles.first();
    } else if (what == u"vendor") {
        input.kind = CompanyRecordKind::Vendor;
    } else if (what == u"contract" && !m_vendors.isEmpty()) {
        input.kind = CompanyRecordKind::VendorContract;
        input.vendor = m_vendors.first();
    } else if (what == u"asset") {
        input.kind = CompanyRecordKind::Asset;
    } else if (what != u"office") {
        // Reached by unknown names and by known ones without a sample. Returning here keeps the
        // untouched office input from opening the wrong dialog.
        return m_status->setText(u"Bu kayıt için örnek yok: "_s + what);
    }
    whenDone(
        showCompanyRecordDialog(this, std::move(input)), this,
        [this](bool saved) {
            // Only a save changes the data, so a cancelled dialog leaves the lists and the status
            // line as they are.
            if (saved)
                reload();
        },
        [](const std::exception_ptr&) {});
}

} // namespace velmora::gallery

#include "moc_office_records_gallery_page.cpp"
