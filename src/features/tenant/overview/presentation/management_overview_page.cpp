/*
 * Loads five answers for one company as a single value and draws the page's sections from it.
 * bind() creates the repositories for the current scope and starts the first load; reload() and a
 * return to the page start further ones through the same fetch(). The load object reports back
 * through show(), which decides what to rebuild, and the show functions read the load's value and
 * hand fresh rows or figures to their sections. Rights are checked when a fetch starts, and clicks
 * on rows and links go to the context's open().
 */
#include "features/tenant/overview/presentation/management_overview_page.h"

#include "core/async/futures.h"
#include "core/diagnostics/startup_trace.h"
#include "features/tenant/overview/domain/management_overview_rules.h"
#include "features/tenant/overview/presentation/overview_figures.h"
#include "features/tenant/overview/presentation/overview_rows.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// What each request needs the user to hold, unless the user has full access.
const QString kDuesRead = u"dues.read"_s;
const QString kRequestsRead = u"requests.read"_s;
const QString kCashbookRead = u"cashbook.read"_s;
const QString kAnnouncementsRead = u"announcements.read"_s;

QWidget* overviewColumn(QWidget* parent = nullptr)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return widget;
}

QWidget* mutedLine(const QString& text, const QString& name)
{
    auto* label = new TokenLabel(text, TokenLabel::Role::Muted, 13, QFont::Normal);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The button is also the connection's context, so the handler goes away with the button.
TextButton* sectionLink(const QString& label, const QString& name,
                        const std::function<void()>& onClick)
{
    auto* button = new TextButton(label, TextButton::Tone::Accent);
    button->setObjectName(name);
    QObject::connect(button, &TextButton::clicked, button, onClick);
    return button;
}

} // namespace

ManagementOverviewPage::ManagementOverviewPage(const Arguments& arguments,
                                               const PageContext& context, QWidget* parent,
                                               QDate today)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_today(today)
    , m_load(this, [this] { show(); })
{
    setObjectName(u"managementOverviewPage"_s);
    m_frame = new TenantPageFrame(
        {.title = u"Merhaba, "_s + m_arguments.userName,
         .subtitle = u"Sitenizin aidat, tahsilat ve talep durumu tek ekranda."_s,
         .onRefresh = [this] { reload(); }},
        this);

    auto* content = new QWidget();
    content->setObjectName(u"overviewContent"_s);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 28); // room for the last panel's shadow
    layout->setSpacing(TenantPageFrame::kSpacing);
    // The icons are matched to the figures by position alone, so their order has to follow the one
    // in showFigures(): request_quote stands by the total receivable, door_front by the debtor
    // units.
    m_figures = new OverviewFigures({u"request_quote"_s, u"event_busy"_s, u"support_agent"_s,
                                     u"savings"_s, u"account_balance_wallet"_s, u"door_front"_s},
                                    content);
    layout->addWidget(m_figures);
    m_todos = new TenantSection(u"Yapılacaklar"_s, u"Bugün ilgilenmeniz gerekenler."_s,
                                overviewColumn(), nullptr, content);
    m_todos->setObjectName(u"todoSection"_s);
    layout->addWidget(m_todos);
    // Captures the page, so the context is read at the time of the click; both link handlers hold
    // a copy.
    const auto select = [this](int destination) { m_context.open(destination); };
    m_debtors = new TenantSection(
        u"En yüksek borçlu bağımsız bölümler"_s,
        u"Daire, dükkân ve ofis bazında tahsilat öncelik listesi."_s, overviewColumn(),
        sectionLink(u"Tümünü gör"_s, u"allDebtors"_s,
                    [select] { select(TenantDestinations::PropertyHub); }),
        content);
    m_debtors->setObjectName(u"debtorSection"_s);
    layout->addWidget(m_debtors);
    m_announcements =
        new TenantSection(u"Yayındaki duyurular"_s,
                          u"Sakinlerin portalda gördüğü aktif duyurular."_s, overviewColumn(),
                          sectionLink(u"Duyurulara git"_s, u"allAnnouncements"_s,
                                      [select] { select(TenantDestinations::Announcements); }),
                          content);
    m_announcements->setObjectName(u"announcementSection"_s);
    layout->addWidget(m_announcements);
    // Navigation and figures: nothing acts on a loaded record, and a failed first load shows the
    // figures' empty values.
    m_frame->setContent(content, TenantPageFrame::ContentHeight::Natural, ActionNeeds::Company);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    // Comes last: the load's callback runs show(), which uses the frame and the sections created
    // above.
    bind();
}

void ManagementOverviewPage::setArguments(const Arguments& arguments)
{
    // Compared before m_arguments is overwritten, since afterwards both scopes would be equal.
    const bool otherCompany = arguments.scope != m_arguments.scope;
    m_arguments = arguments;
    m_frame->header()->setTitle(u"Merhaba, "_s + m_arguments.userName);
    if (otherCompany)
        bind();
}

void ManagementOverviewPage::setShown(bool shown)
{
    // Only the change from hidden to shown counts. m_shown starts as true, so a first
    // setShown(true) after construction starts no second load beside the one from bind().
    const bool shownAgain = shown && !m_shown;
    m_shown = shown;
    if (shownAgain && m_load.hasLoaded())
        // What was done on other pages (an IBAN added, a collection recorded) shows on return,
        // without the page blinking through its loading state.
        m_load.startSilently(fetch());
}

bool ManagementOverviewPage::mayRead(const QString& permission) const
{
    // Full access outweighs the set: such a user passes each check here even when the set is
    // empty.
    return m_arguments.fullAccess || m_arguments.permissions.contains(permission);
}

void ManagementOverviewPage::bind()
{
    // emplace() destroys the previous company's repository before it builds the next. Both
    // repositories must exist before fetch() runs, because it dereferences them.
    m_dues.emplace(m_arguments.scope);
    m_operations.emplace(m_arguments.scope);
    m_load.startAfresh(fetch());
    startupMark("overview reads sent");
}

void ManagementOverviewPage::reload()
{
    m_load.start(fetch());
}

QFuture<ManagementOverviewPage::Data> ManagementOverviewPage::fetch()
{
    // A figure the user may not read is never asked for: its empty value stands in at once.
    const bool dues = mayRead(kDuesRead);
    // The requests are joined in the order of Data's fields. One dues permission governs two of
    // them, the summary and the balances, so both are either asked for or replaced by empty
    // values.
    auto load = joinInto<Data>(
        dues ? m_dues->summary() : readyFuture(DuesSummaryModel{}),
        mayRead(kRequestsRead) ? m_operations->summary() : readyFuture(OperationsSummaryModel{}),
        mayRead(kCashbookRead) ? m_operations->cashbookSummary()
                               : readyFuture(CashbookSummaryModel{}),
        dues ? m_dues->listBalances(true) : readyFuture(QList<UnitBalanceModel>{}),
        mayRead(kAnnouncementsRead) ? m_operations->listAnnouncements(true)
                                    : readyFuture(QList<AnnouncementModel>{}));
    // The continuation captures nothing, so it does not depend on the page still existing when the
    // answers arrive.
    return load.then([](Data data) {
        startupMark("overview data arrived");
        // first() requires a count within the list's size, hence the minimum: 9 debtors are cut to
        // 6, 3 stay 3. The order is taken as received; nothing is sorted here.
        data.debtors = data.debtors.first(qMin(data.debtors.size(), qsizetype(kDebtorCount)));
        data.announcements = data.announcements.first(
            qMin(data.announcements.size(), qsizetype(kAnnouncementCount)));
        return data;
    });
}

// Hides QWidget::show(): within this class an unqualified show() refreshes the content and does
// not change the page's own visibility.
void ManagementOverviewPage::show()
{
    m_frame->showLoad(m_load);
    // While this company's first load runs the content is hidden: rows made of the empty value
    // (its "no IBAN yet" to-do among them) would only be thrown away. A failed one leaves them:
    // nothing was read, and the page shows its empty values under the error line.
    if (!m_load.showsData() && m_load.isLoading())
        return;
    showTodos();
    // The note for an empty list depends on whether a load is running as well as on the data, so
    // this section is rebuilt even when the version is unchanged.
    showDebtors();
    // Figures and announcements use nothing of the load but its value, so they are redrawn once
    // per version. The initial m_shownVersion is the largest quint64, which makes an early version
    // such as 0 count as new.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showFigures();
        showAnnouncements();
    }
}

void ManagementOverviewPage::showFigures()
{
    const Data& data = m_load.value();
    // Position links each entry to its card and icon. The last one sets debtor units against all
    // units: 3 of 24 reads "3/24".
    m_figures->setFigures({{
        {u"Toplam alacak"_s, data.dues.totalReceivable.toCompactDisplayText()},
        {u"Vadesi geçen"_s, data.dues.overdueAmount.toCompactDisplayText()},
        {u"Açık talep"_s, QString::number(data.operations.openRequestCount)},
        {collectionsCardLabel(m_today.month(), m_today.year()),
         data.dues.collectedThisMonth.toCompactDisplayText()},
        {u"Kasa bakiyesi"_s, data.cashbook.totalBalance.toCompactDisplayText()},
        {u"Borçlu birim sayısı"_s,
         QString::number(data.dues.debtorUnitCount) + u'/' + QString::number(data.dues.unitCount)},
    }});
}

void ManagementOverviewPage::showTodos()
{
    const Data& data = m_load.value();
    const QList<OverviewTodo> todos =
        overviewTodos({.pendingPaymentCount = data.dues.pendingPaymentCount,
                       .urgentRequestCount = data.operations.urgentRequestCount,
                       .openRequestCount = data.operations.openRequestCount,
                       .overdueAmount = data.dues.overdueAmount,
                       .bankAccountCount = data.operations.bankAccountCount});
    // An empty list hides the whole section, and the empty column set below still replaces the
    // rows of the earlier load.
    m_todos->setVisible(!todos.isEmpty());
    QWidget* rows = overviewColumn();
    for (const OverviewTodo& todo : todos) {
        auto* row = new OverviewTodoRow(todo, rows);
        // The destination is copied into the handler, because the list it comes from ends with
        // this function.
        connect(row, &OverviewTodoRow::clicked, this,
                [this, destination = todo.destination] { m_context.open(destination); });
        rows->layout()->addWidget(row);
    }
    m_todos->setChild(rows);
}

void ManagementOverviewPage::showDebtors()
{
    const Data& data = m_load.value();
    QWidget* rows = overviewColumn();
    if (data.debtors.isEmpty()) {
        // An empty list during a running load may still change, so the good news appears only when
        // no load is running.
        rows->layout()->addWidget(mutedLine(m_load.isLoading()
                                                ? u"Yükleniyor…"_s
                                                : u"Borçlu bağımsız bölüm bulunmuyor. Tebrikler!"_s,
                                            u"debtorsNote"_s));
    }
    for (const UnitBalanceModel& unit : data.debtors)
        rows->layout()->addWidget(debtorRow(unit, rows));
    m_debtors->setChild(rows);
}

void ManagementOverviewPage::showAnnouncements()
{
    const Data& data = m_load.value();
    QWidget* rows = overviewColumn();
    if (data.announcements.isEmpty())
        rows->layout()->addWidget(mutedLine(u"Yayında duyuru yok."_s, u"announcementsNote"_s));
    for (const AnnouncementModel& announcement : data.announcements)
        rows->layout()->addWidget(announcementRow(announcement, rows));
    m_announcements->setChild(rows);
}

} // namespace velmora

#include "moc_management_overview_page.cpp"
