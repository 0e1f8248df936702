/*
 * Lists the resident's requests as cards and opens the dialogs that create or show one. reload()
 * hands the repository's answer to m_load, which calls redraw(); that rebuilds the cards if the
 * list is a new one and passes the load's state to the frame. Each dialog reports whether
 * something changed, and only then is the list read again.
 */
#include "features/resident/portal/presentation/resident_requests_page.h"

#include "core/async/guarded.h"
#include "features/resident/portal/presentation/create_request_form.h"
#include "features/resident/portal/presentation/resident_layouts.h"
#include "features/resident/portal/presentation/resident_request_card.h"
#include "features/resident/portal/presentation/resident_request_detail.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"

#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentRequestsPage::ResidentRequestsPage(const Arguments& arguments, const PageContext& context,
                                           QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_repository(arguments.scope, [context] { return context.now(); })
    , m_load(
          this, [this] { redraw(); }, PageLoad<Requests>::OnFailure::ShowHeld)
{
    setObjectName(u"residentRequestsPage"_s);
    m_frame =
        new TenantPageFrame({.title = u"Taleplerim"_s,
                             .subtitle = u"Arıza, şikâyet ve önerilerinizi yönetime iletin."_s,
                             .actionLabel = u"Yeni talep"_s,
                             .actionIcon = u"add"_s,
                             .onAction = [this] { create(); },
                             .onRefresh = [this] { reload(); },
                             .refreshWhileLoading = true},
                            this);
    m_frame->setEmptyState(new TenantEmptyState(
        u"support_agent"_s, u"Henüz talebiniz yok"_s,
        u"Bir arıza veya sorun bildirmek için \"Yeni talep\" düğmesini kullanın."_s));
    m_cards = new QWidget();
    m_cards->setObjectName(u"residentRequestCards"_s);
    auto* column = new QVBoxLayout(m_cards);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(14);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    // The key acts only while the focus is in this page or one of its children, so it does not
    // refresh the page from elsewhere in the window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { reload(); });

    // Comes last because redraw() works on m_frame and m_cards, which must exist before the load
    // can report.
    reload();
}

void ResidentRequestsPage::setArguments(const Arguments& arguments)
{
    const bool otherCompany = arguments.company != m_arguments.company;
    m_arguments = arguments;
    // Replaced before the company is compared, so that a fresh load already reads with the new
    // scope.
    m_repository = ResidentRepository(m_arguments.scope, m_context.clock());
    if (otherCompany) {
        // Nothing of the company before stays on screen, however the new load ends.
        m_load.startAfresh(m_repository.requests());
        return;
    }
    redraw();
}

void ResidentRequestsPage::reload()
{
    m_load.start(m_repository.requests());
}

void ResidentRequestsPage::redraw()
{
    // redraw() also runs when only the units changed. Comparing versions then leaves the cards
    // alone and updates just the frame and its header.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_frame->showLoad(m_load);
    // A request is opened for one of the resident's units, whether or not the list loaded.
    m_frame->header()->setDataShown(!m_arguments.units.isEmpty());
}

// Clears the column and fills it again in the order of the list. The stretch at the end takes the
// spare height, which keeps a few cards at the top instead of spreading them out.
void ResidentRequestsPage::showCards()
{
    auto* column = static_cast<QVBoxLayout*>(m_cards->layout());
    clearResidentLayout(column);
    for (const ServiceRequestModel& request : m_load.value()) {
        auto* card = new ResidentRequestCard(request, m_cards);
        connect(card, &ResidentRequestCard::openRequested, this, &ResidentRequestsPage::openDetail);
        column->addWidget(card);
    }
    column->addStretch(1);
}

void ResidentRequestsPage::create()
{
    // create() is public and can be called without the header's button, so it checks for itself
    // that there is a unit to choose.
    if (m_arguments.units.isEmpty())
        return;
    whenDone(
        showCreateRequestDialog(this, m_repository, m_arguments.units), this,
        [this](bool created) {
            if (created)
                reload();
        },
        [](std::exception_ptr) {});
}

// The dialog gets its own copy of the repository, so a later setArguments() does not alter one
// that is already open. An empty result counts as unchanged; only an explicit true reloads the
// list.
void ResidentRequestsPage::openDetail(const QString& id)
{
    whenDone(
        showResidentRequestDetail(this, m_repository, id), this,
        [this](std::optional<bool> changed) {
            if (changed.value_or(false))
                reload();
        },
        [](std::exception_ptr) {});
}

} // namespace velmora

#include "moc_resident_requests_page.cpp"
