/*
 * Shows a company's service requests as a filtered grid of cards with three figures above it.
 * bind() builds the repository for the current company and starts the first load; a refresh, a new
 * filter or a change made in the dialog goes through reload() on that same repository. Both paths
 * take their future from fetch(), and m_load reports back through show(), which rebuilds cards and
 * figures only for a new data version and then hands the load to the frame. The filter is applied
 * by the query and not to the loaded list, so choosing one means a new request.
 */
#include "features/tenant/service_requests/presentation/service_requests_page.h"

#include "core/async/guarded.h"
#include "features/tenant/service_requests/domain/request_filter.h"
#include "features/tenant/service_requests/presentation/request_detail_dialog.h"
#include "features/tenant/service_requests/presentation/service_request_card.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_metric_card.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/wrap_layout.h"

#include <algorithm>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ServiceRequestsPage::ServiceRequestsPage(const Arguments& arguments, const PageContext& context,
                                         QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_filter(request_filter::kOpenOnly)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"serviceRequestsPage"_s);
    m_filterField = new AppDropdownFormField(u"Durum"_s);
    m_filterField->setObjectName(u"requestStatusFilter"_s);
    m_filterField->setFixedWidth(kFilterWidth);
    for (const auto& entry : request_filter::entries())
        m_filterField->addOption(entry.label, entry.value);
    // The value is set before the signal is connected, so the initial choice cannot reach
    // chooseFilter(), whose reload() would use m_operations before bind() has filled it.
    m_filterField->setValue(std::optional<QString>(m_filter));
    connect(m_filterField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseFilter(value.toString()); });

    m_frame = new TenantPageFrame(
        {.title = u"Talepler ve arıza kayıtları"_s,
         .subtitle = u"Sakinlerin bildirdiği arıza, şikâyet ve önerileri buradan yönetin."_s,
         .actionLabel = u"Yenile"_s,
         .actionIcon = u"refresh"_s,
         .onAction = [this] { reload(); },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); },
         .trailing = m_filterField,
         .trailingNeeds = ActionNeeds::Company},
        this);

    auto* figures = new QWidget();
    figures->setObjectName(u"requestFigures"_s);
    auto* figureRow = new WrapLayout(12, Qt::AlignLeft, figures);
    // The three figures start at "0" and keep it until showFigures() runs for the first loaded
    // data.
    m_listed = new TenantMetricCard(u"Listelenen talep"_s, u"0"_s, u"inbox"_s, kMetricWidth);
    m_listed->setObjectName(u"listedRequests"_s);
    m_open = new TenantMetricCard(u"Açık talep"_s, u"0"_s, u"pending_actions"_s, kMetricWidth);
    m_open->setObjectName(u"openRequests"_s);
    m_urgent = new TenantMetricCard(u"Acil"_s, u"0"_s, u"priority_high"_s, kMetricWidth);
    m_urgent->setObjectName(u"urgentRequests"_s);
    for (TenantMetricCard* card : {m_listed, m_open, m_urgent})
        figureRow->addWidget(card);
    m_frame->addBlock(figures);

    m_frame->setEmptyState(new TenantEmptyState(
        u"inbox"_s, u"Talep bulunamadı"_s,
        u"Sakinler portaldan arıza veya talep bildirdiğinde burada görünür."_s));
    m_cards = new ItemGrid(12);
    m_cards->setObjectName(u"serviceRequestCards"_s);
    m_cards->setContentsMargins(0, 0, 0, 28);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Must stay last: the load's callback runs show(), which uses the frame, the figures and the
    // grid created above.
    bind();
}

// Equal arguments are ignored, so setting the same company again does not load; reload() is the
// way to ask for that.
void ServiceRequestsPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    bind();
}

void ServiceRequestsPage::bind()
{
    // The repository is replaced before fetch() runs, as fetch() queries through it. It gets the
    // page's clock, which supplies the time for records that leave an instant out.
    m_operations.emplace(m_arguments, m_context.clock());
    m_load.startAfresh(fetch());
}

void ServiceRequestsPage::reload()
{
    m_load.start(fetch());
}

// Works for a choice in the field and for a direct call, hence the field is set here too. Since
// valueChosen leads back to this method, setValue() must not emit it for a value already set, or
// the two would call each other without end.
void ServiceRequestsPage::chooseFilter(const QString& value)
{
    m_filter = value;
    m_filterField->setValue(std::optional<QString>(value));
    reload();
}

QFuture<ServiceRequestsPage::Data> ServiceRequestsPage::fetch()
{
    // The filter is turned into query values now, so a later change of m_filter does not touch a
    // request under way. The continuation captures nothing of the page, and a failed request skips
    // it and passes its exception on.
    return m_operations->listRequests(request_filter::listFilter(m_filter))
        .then([](QList<ServiceRequestModel> requests) { return Data{std::move(requests)}; });
}

void ServiceRequestsPage::show()
{
    // Rebuilding the cards is skipped when the callback comes without new data. While version() is
    // still 0, the starting value of m_shownVersion, value() is not read at all.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
        showFigures();
    }
    m_frame->showLoad(m_load);
}

void ServiceRequestsPage::showFigures()
{
    // The figures count the loaded list and therefore follow the filter. Five loaded requests,
    // three of them open, with one open and one closed marked URGENT, give 5, 3 and 1; the urgent
    // figure can never exceed the open one.
    const auto& requests = m_load.value().requests;
    const auto open = std::count_if(requests.cbegin(), requests.cend(),
                                    [](const ServiceRequestModel& r) { return r.isOpen(); });
    const auto urgent =
        std::count_if(requests.cbegin(), requests.cend(), [](const ServiceRequestModel& r) {
            return r.isOpen() && r.priority == u"URGENT";
        });
    m_listed->setValue(QString::number(requests.size()));
    m_open->setValue(QString::number(open));
    m_urgent->setValue(QString::number(urgent));
}

void ServiceRequestsPage::showCards()
{
    // Cards only for the requests in and near sight: thousands open as fast as a few.
    const QList<ServiceRequestModel> requests = m_load.value().requests;
    // The factory holds its own list, cheap through Qt's implicit sharing, so an index below count
    // stays valid even after a later load has replaced the value in m_load.
    m_cards->setItems({.count = int(requests.size()), .make = [this, requests](int index) {
                           auto* card = new ServiceRequestCard(requests.at(index));
                           connect(card, &ServiceRequestCard::openRequested, this,
                                   &ServiceRequestsPage::openRequest);
                           return static_cast<QWidget*>(card);
                       }});
}

void ServiceRequestsPage::openRequest(const QString& id)
{
    // The callback given to the dialog may run after the page is gone; the QPointer is null by
    // then and the reload is skipped.
    QPointer<ServiceRequestsPage> page(this);
    whenDone(
        showRequestDetailDialog(this, m_context, *m_operations, id,
                                [page] {
                                    if (page)
                                        page->reload();
                                }),
        this,
        [this](std::optional<bool> changed) {
            // A dialog that ends without a result counts as no change, so the list is not loaded
            // again.
            if (changed.value_or(false))
                reload();
        },
        [](std::exception_ptr) {});
}

} // namespace velmora

#include "moc_service_requests_page.cpp"
