/*
 * Shows a company's announcements as a grid of cards, with filters for live and archived ones, and
 * runs the actions on them. bind() creates the repositories for the company in m_arguments and
 * starts the first load; filter changes, refreshes and successful changes go through reload().
 * Both use fetch(), which reads the current filter flags, and PageLoad calls show() to bring the
 * widgets up to date. Actions that finish later remember the company they began with and leave the
 * page alone if another one is shown by then.
 */
#include "features/tenant/announcements/presentation/announcements_page.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/announcements/presentation/announcement_card.h"
#include "features/tenant/announcements/presentation/announcement_form.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/item_grid.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/wrap_layout.h"

#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The archive question, confirmed by "Arşivle".
Question announcementArchiveQuestion(const AnnouncementModel& announcement)
{
    return {.icon = u"archive"_s,
            .title = u"Duyuru arşivlensin mi?"_s,
            .text = u"\""_s + announcement.title
                    + u"\" sakin panelinden kaldırılacak; gerektiğinde geri yüklenebilir."_s,
            .confirmText = u"Arşivle"_s,
            .tone = Question::Tone::Danger,
            .textName = u"archiveQuestion"_s,
            .cancelName = u"cancelArchive"_s,
            .confirmName = u"confirmArchive"_s};
}

} // namespace

AnnouncementsPage::AnnouncementsPage(const Arguments& arguments, const PageContext& context,
                                     QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"announcementsPage"_s);
    m_frame = new TenantPageFrame(
        {.title = u"Duyurular"_s,
         .subtitle = u"Sakinlerin portalda gördüğü bilgilendirmeler. Borç bilgisi duyuruya "
                     u"yazılmaz."_s,
         .actionLabel = u"Duyuru yayınla"_s,
         .actionIcon = u"campaign"_s,
         .onAction = [this] { openEditor(std::nullopt); },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); }},
        this);
    auto* filters = new QWidget();
    filters->setObjectName(u"announcementFilters"_s);
    auto* filterRow = new WrapLayout(10, Qt::AlignLeft, filters);
    filterRow->setContentsMargins(0, 0, 0, 0);
    m_onlyLiveChip =
        new ChoicePill(u"Yalnız yayındakiler"_s, ChoicePill::Kind::Filter, {}, filters);
    m_onlyLiveChip->setObjectName(u"onlyLiveChip"_s);
    // The click asks for the opposite of the page's own flag, and showFilters() then sets the chip
    // from that flag, so the page and not the chip holds the state.
    connect(m_onlyLiveChip, &ChoicePill::clicked, this, [this] { setOnlyLive(!m_onlyLive); });
    filterRow->addWidget(m_onlyLiveChip);
    m_archiveChip = new ChoicePill(u"Arşiv"_s, ChoicePill::Kind::Archive, {}, filters);
    m_archiveChip->setObjectName(u"archiveChip"_s);
    connect(m_archiveChip, &ChoicePill::clicked, this, [this] { setArchiveView(!m_archive); });
    filterRow->addWidget(m_archiveChip);
    m_frame->addBlock(filters);
    m_frame->setEmptyState(new TenantEmptyState(u"campaign"_s, {}, {}));
    m_cards = new ItemGrid(14);
    m_cards->setObjectName(u"announcementCards"_s);
    m_cards->setContentsMargins(0, 0, 0, 24);
    m_frame->setContent(m_cards);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    auto* shortcut = new QShortcut(QKeySequence::Refresh, this);
    // The refresh key works only while the focus is on this page or a widget inside it, so other
    // pages in the window do not answer to it.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { reload(); });

    // Both calls need the frame, chips and grid built above. bind() comes last because it starts
    // the load whose callback, show(), uses them.
    showFilters();
    bind();
}

void AnnouncementsPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    // Assigned before bind(), which builds the repositories from m_arguments.
    m_arguments = arguments;
    bind();
}

// Replaces both repositories before fetching, so the request goes to the new company. The filter
// flags are not reset: a page showing the archive shows the next company's archive as well.
void AnnouncementsPage::bind()
{
    m_operations.emplace(m_arguments, m_context.clock());
    m_properties.emplace(m_arguments);
    m_load.startAfresh(fetch());
}

void AnnouncementsPage::reload()
{
    m_load.start(fetch());
}

// Joins both requests into one Data, so the editor's property list arrives together with the
// announcements. The flags are read at the call, so a setter must change them before it reloads.
QFuture<AnnouncementsPage::Data> AnnouncementsPage::fetch()
{
    return joinInto<Data>(m_operations->listAnnouncements(m_onlyLive, m_archive),
                          m_properties->listProperties());
}

// Has no effect in the archive. Together with setArchiveView(), which clears m_onlyLive on
// entering, this keeps the two flags from ever being true at once.
void AnnouncementsPage::setOnlyLive(bool onlyLive)
{
    if (m_archive)
        return;
    m_onlyLive = onlyLive;
    showFilters();
    reload();
}

// Leaving the archive does not bring the earlier live filter back: with it on, entering and
// leaving ends with both flags false and the full list.
void AnnouncementsPage::setArchiveView(bool archive)
{
    m_archive = archive;
    if (archive)
        m_onlyLive = false;
    showFilters();
    reload();
}

void AnnouncementsPage::showFilters()
{
    m_onlyLiveChip->setChecked(m_onlyLive);
    m_onlyLiveChip->setEnabled(!m_archive);
    m_archiveChip->setChecked(m_archive);
    TenantEmptyState* empty = m_frame->emptyState();
    if (m_archive) {
        empty->setTexts(u"Arşiv boş"_s, u"Kaldırılan duyurular burada güvenle saklanır."_s);
    } else {
        empty->setTexts(u"Henüz duyuru yok"_s,
                        u"Su kesintisi, toplantı çağrısı veya bakım bilgisi paylaşın."_s);
    }
}

// The frame is updated on every call, but the cards are rebuilt only when the load's version
// differs from the last one shown. A call for the same version thus keeps the existing cards.
void AnnouncementsPage::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showCards();
    }
    m_frame->showLoad(m_load);
    // New announcements are published from the live list, never from the archive.
    if (AppButton* publish = m_frame->header()->actionButton())
        publish->setVisible(!m_archive);
}

// The closure holds its own list and one `now`, as it is called later, card by card. Cards built
// while scrolling therefore match the list they were counted from and are judged against the same
// moment as the first ones.
void AnnouncementsPage::showCards()
{
    // Cards only for the announcements in and near sight: thousands open as fast as a few.
    const QList<AnnouncementModel> announcements = m_load.value().announcements;
    const QDateTime now = m_context.now();
    m_cards->setItems(
        {.count = int(announcements.size()), .make = [this, announcements, now](int index) {
             auto* card = new AnnouncementCard(announcements.at(index), now);
             connect(card, &AnnouncementCard::editRequested, this,
                     [this](const AnnouncementModel& chosen) { openEditor(chosen); });
             connect(card, &AnnouncementCard::archiveRequested, this, &AnnouncementsPage::archive);
             connect(card, &AnnouncementCard::restoreRequested, this, &AnnouncementsPage::restore);
             return static_cast<QWidget*>(card);
         }});
}

// Opens the dialog for a new announcement when given nullopt. The dialog gets its own repository
// object, so it still saves to the company it was opened for if bind() replaces m_operations
// meanwhile; the reload is skipped in that case.
void AnnouncementsPage::openEditor(std::optional<AnnouncementModel> announcement)
{
    const CompanyScope company = m_arguments;
    whenDone(
        showAnnouncementDialog(this, {.operations = *m_operations,
                                      .properties = m_load.value().properties,
                                      .announcement = std::move(announcement),
                                      .now = m_context.clock()}),
        this,
        [this, company](bool saved) {
            if (saved && company == m_arguments)
                reload();
        },
        [](std::exception_ptr) {});
}

// The company is noted at the call, so it must still be the one the change was made for. The
// variadic callback takes a future with or without a value. A cancelled change is passed over
// without a message.
template <typename T> void AnnouncementsPage::afterChange(QFuture<T> change)
{
    const CompanyScope company = m_arguments;
    whenDone(
        std::move(change), this,
        [this, company](auto&&...) {
            if (company == m_arguments)
                reload();
        },
        [this, company](std::exception_ptr error) {
            if (company == m_arguments && !isCancellation(error))
                m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
        });
}

void AnnouncementsPage::archive(const AnnouncementModel& announcement)
{
    // The company asked about, even if another one is shown by the time the user answers.
    OperationsRepository operations = *m_operations;
    const CompanyScope company = m_arguments;
    // The id is copied into the callback because the `announcement` reference may not outlive the
    // wait for an answer. The lambda is mutable so that the captured repository can be called as a
    // non-const object. Nothing is sent if the company has changed by the time of the answer.
    whenDone(
        m_context.ask(this, announcementArchiveQuestion(announcement)), this,
        [this, operations, company, id = announcement.id](bool confirmed) mutable {
            if (confirmed && company == m_arguments)
                afterChange(operations.deleteAnnouncement(id));
        },
        [](std::exception_ptr) {});
}

// Runs at once without a question, unlike archive(), and uses the repository of the company shown
// now.
void AnnouncementsPage::restore(const AnnouncementModel& announcement)
{
    afterChange(m_operations->restoreAnnouncement(announcement.id));
}

} // namespace velmora

#include "moc_announcements_page.cpp"
