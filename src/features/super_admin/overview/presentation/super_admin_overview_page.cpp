/*
 * Draws the console overview from the tenant list state found in the page's context. Each change
 * of that state runs show(), which works out the figures, rebuilds the whole body when the list's
 * version differs from the one last drawn, and then passes the load on to the frame. The body is
 * never patched in place: whatever else it depends on, such as the greeting or the theme, sets
 * m_shownVersion to 0 to have it drawn again. Width only turns the two lower panels between a
 * column and a row. Refreshing goes to the list state, and its result comes back through the same
 * change signal.
 */
#include "features/super_admin/overview/presentation/super_admin_overview_page.h"

#include "features/super_admin/overview/domain/platform_overview_figures.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_page_body.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"
#include "features/super_admin/workspace/presentation/kit/console_status_colors.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/shown_figure.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kOverviewCardWidth = 236;
constexpr int kOverviewCardHeight = 172; // every card of a row alike, two caption lines included

} // namespace

// The frame and the body come first because show() uses both. The signal is connected before
// watch(), so a change reported during that call is not missed, and the closing show() draws a
// list that was already loaded when the page opened.
SuperAdminOverviewPage::SuperAdminOverviewPage(const Arguments& arguments,
                                               const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_tenants(context.find<TenantsListState>().get())
{
    setObjectName(u"superAdminOverviewPage"_s);
    // The error panel's button and the reload button in the header both end in refresh(), so a
    // retry and a manual reload take the same path.
    m_frame = new TenantPageFrame(PageLoadPanel{.icon = u"cloud_off"_s,
                                                .title = u"Platform özeti yüklenemedi"_s,
                                                .action = u"Tekrar dene"_s,
                                                .actionIcon = u"refresh"_s,
                                                .onAction = [this] { refresh(); },
                                                .spinnerName = u"overviewSpinner"_s,
                                                .panelName = u"overviewErrorPanel"_s,
                                                .titleName = u"overviewErrorTitle"_s,
                                                .textName = u"overviewErrorText"_s,
                                                .actionName = u"overviewRetry"_s},
                                  this);
    // This container stays for the page's life; show() replaces only the body inside it.
    m_body = new ConsolePageBody;
    m_body->setObjectName(u"overviewContent"_s);
    m_frame->setContent(m_body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    if (m_tenants) {
        connect(m_tenants, &TenantsListState::changed, this, &SuperAdminOverviewPage::show);
        m_tenants->watch();
    }
    show();
}

// Equal arguments return early, which spares a rebuild of every widget when nothing on the page
// would differ.
void SuperAdminOverviewPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    // The list's version has not moved, so without the reset below show() would keep the body with
    // the old name. If the list is loading just now, the zero stays and the next finished load
    // draws the new greeting.
    m_arguments = arguments;
    // The greeting is part of what is drawn.
    m_shownVersion = 0;
    show();
}

// Being shown calls watch() again, not refresh(); being hidden leaves the list state as it is.
void SuperAdminOverviewPage::setShown(bool shown)
{
    if (shown && m_tenants)
        m_tenants->watch();
}

void SuperAdminOverviewPage::refresh()
{
    if (m_tenants)
        m_tenants->refresh();
}

// Runs on each change of the list and whenever something else the body depends on has changed, so
// it must stay correct when called repeatedly with the same load.
void SuperAdminOverviewPage::show()
{
    // Without the list the frame keeps the spinner it was built with.
    if (!m_tenants)
        return;
    const auto& load = m_tenants->load();
    // While a load is running the body is left alone even if older data is at hand; only the frame
    // hears of it, through showLoad() below.
    if (load.showsData() && !load.isLoading()) {
        // Worked out before the version is compared, so a list whose totals cannot be added up is
        // reported on each call, not just the first. That costs a pass over the list even when
        // nothing is redrawn.
        const auto figures = PlatformOverviewFigures::of(load.value());
        if (!figures) {
            // Totals beyond any real figure: the list is no answer the overview can show.
            m_frame->showUnusableData(tenantApiMessage(std::make_exception_ptr(
                DecodeError(u"tenants: the overview totals do not add up"_s))));
            // Leaves before showLoad(), which would otherwise follow the error with a load that
            // counts as good. m_shownVersion is untouched, so it still names the list the present
            // body was drawn from.
            return;
        }
        // A change that brings no new version, such as a reload merely starting or failing, keeps
        // the existing widgets.
        if (load.version() != m_shownVersion) {
            m_shownVersion = load.version();
            m_body->setBody(buildContent(*figures));
            // A new body starts with its panels stacked, and no resize need follow to correct
            // that, so the direction is set at once.
            placePanels();
        }
    }
    m_frame->showLoad(load);
}

// Returns a new tree without a parent, which show() hands to m_body. It also points m_panels at
// the new body's layout, so placePanels() must run after it.
QWidget* SuperAdminOverviewPage::buildContent(const PlatformOverviewFigures& figures)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    // The left and right margins of 24 are the 48 that placePanels() takes off the page's width;
    // change them together.
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(18);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(
        makeTokenLabel(u"Hoş geldin, "_s + m_arguments.userName, {.role = TokenLabel::Role::Primary,
                                                                  .size = 26,
                                                                  .weight = QFont::Black,
                                                                  .name = u"overviewGreeting"_s}));
    auto* subtitle = makeTokenLabel(
        u"Müşteri erişimleri, abonelikler ve platform kapasitesi gerçek zamanlı özetlenir."_s,
        {.role = TokenLabel::Role::Secondary, .size = 13});
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    // The button has an icon and no text, so the tooltip and the accessible name below are what
    // tell its purpose in words.
    auto* reload = new ActionButton({}, [this] { refresh(); });
    reload->setObjectName(u"overviewReload"_s);
    reload->setIconName(u"refresh"_s);
    reload->setToolTip(u"Verileri yenile"_s);
    reload->setAccessibleName(u"Verileri yenile"_s);
    header->addWidget(reload, 0, Qt::AlignTop);
    layout->addLayout(header);

    layout->addWidget(buildMetricCards(figures));

    auto* panels = new QWidget;
    // The direction here is only a start; placePanels() decides it from the page's width.
    m_panels = new QBoxLayout(QBoxLayout::TopToBottom, panels);
    m_panels->setContentsMargins(0, 0, 0, 0);
    m_panels->setSpacing(16);
    // The stretches 3 and 2 share the width when the panels stand side by side: of 1000 pixels, 16
    // go to the gap and the remaining 984 split into about 590 and 394, if neither panel needs
    // more.
    m_panels->addWidget(buildAttentionPanel(figures), 3);
    m_panels->addWidget(buildPortfolioPanel(figures), 2);
    layout->addWidget(panels);
    // Takes the spare height of a tall page, so the cards and panels keep to the top.
    layout->addStretch();
    return body;
}

// The tiles differ only in the data listed first; one loop then gives them the same build. A tap
// on any of them opens the company list as a whole, not filtered by the figure tapped.
QWidget* SuperAdminOverviewPage::buildMetricCards(const PlatformOverviewFigures& figures)
{
    struct Card {
        QString name;
        QString icon;
        QString label;
        QString value;
        QString caption;
        QColor accent;
    };
    // The locked tile joins two counts and splits them again in its caption: 3 overdue and 2
    // suspended show 5 above "3 ödeme gecikmiş · 2 manuel". The pending companies are not in it,
    // as they have their own tile.
    const QList<Card> cards = {
        {u"metricTotal"_s, u"domain"_s, u"Toplam müşteri"_s, QString::number(figures.total),
         QString::number(figures.saasCount) + u" SaaS · "_s
             + QString::number(figures.whiteLabelCount) + u" markalı"_s,
         QColor()}, // the theme's accent
        {u"metricActive"_s, u"verified_user"_s, u"Erişimi açık"_s,
         QString::number(figures.activeCount), u"Ödemesi ve dönemi geçerli"_s,
         console_palette::color(ConsoleTone::Green)},
        {u"metricPending"_s, u"hourglass_top"_s, u"İlk ödeme bekleyen"_s,
         QString::number(figures.pendingCount), u"Giriş erişimi kapalı"_s,
         console_palette::color(ConsoleTone::Amber)},
        {u"metricLocked"_s, u"warning"_s, u"Geciken / askıda"_s,
         QString::number(figures.overdueCount + figures.suspendedCount),
         QString::number(figures.overdueCount) + u" ödeme gecikmiş · "_s
             + QString::number(figures.suspendedCount) + u" manuel"_s,
         console_palette::color(ConsoleTone::Red)},
        {u"metricUnits"_s, u"apartment"_s, u"Yönetilen bölüm"_s,
         shownCount(figures.managedUnits, Grouping::Thousands), u"Tüm müşteri portföyü"_s,
         console_palette::color(ConsoleTone::Blue)},
        {u"metricSaasValue"_s, u"payments"_s, u"Aktif aylık SaaS değeri"_s,
         overviewMoneyText(figures.activeMonthlySaasValue), u"Mevcut aktif müşteri tahakkuku"_s,
         console_palette::color(ConsoleTone::Purple)},
    };
    auto* row = new QWidget;
    row->setObjectName(u"overviewMetrics"_s);
    auto* wrap = new WrapLayout(14);
    wrap->setContentsMargins(0, 0, 0, 0);
    row->setLayout(wrap);
    for (const auto& card : cards) {
        auto* tile = new TappableSurface(16, 18);
        connect(tile, &TappableSurface::tapped, this,
                [this] { m_context.open(SuperAdminDestinations::TenantCompanies); });
        tile->setObjectName(card.name);
        tile->setFixedSize(kOverviewCardWidth, kOverviewCardHeight);
        // Joins label and figure, as in "Toplam müşteri: 12", so that assistive tools announce the
        // tile as one thing.
        tile->setAccessibleName(card.label + u": "_s + card.value);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        column->addWidget(consoleIcon(card.icon, card.accent, 22, IconBacking::Square, 42, 0.13));
        auto* value = makeTokenLabel(card.value, {.role = TokenLabel::Role::Primary,
                                                  .size = 22,
                                                  .weight = QFont::Black,
                                                  .name = card.name + u"Value"_s});
        column->addWidget(value);
        column->addWidget(makeTokenLabel(
            card.label, {.role = TokenLabel::Role::Primary, .size = 13, .weight = QFont::Bold}));
        auto* caption = makeTokenLabel(card.caption, {.role = TokenLabel::Role::Muted,
                                                      .size = 12,
                                                      .weight = QFont::Normal,
                                                      .name = card.name + u"Caption"_s});
        caption->setWordWrap(true);
        column->addWidget(caption);
        tile->setContent(content);
        wrap->addWidget(tile);
    }
    return row;
}

// Lists the first companies of figures.attention under a summary of them all. The order made by
// PlatformOverviewFigures::of() is kept, so when there are more than kAttentionRows the suspended
// are left out first, then the pending.
QWidget* SuperAdminOverviewPage::buildAttentionPanel(const PlatformOverviewFigures& figures)
{
    auto* panel = new GlassSurface(20, 20);
    panel->setObjectName(u"attentionPanel"_s);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->addWidget(consoleIcon(u"notifications_active"_s, QColor(), 22));
    header->addWidget(
        makeTokenLabel(u"İşlem bekleyen müşteriler"_s,
                       {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold}));
    header->addStretch();
    auto* openAll = new TextButton(u"Tümünü aç"_s, TextButton::Tone::Accent);
    openAll->setObjectName(u"attentionOpenAll"_s);
    connect(openAll, &TextButton::clicked, this,
            [this] { m_context.open(SuperAdminDestinations::TenantCompanies); });
    header->addWidget(openAll);
    layout->addLayout(header);
    // The count and the amount cover different companies: with 2 overdue, 1 pending and 4
    // suspended it says 7 companies, but the amount is that of the first 3 only.
    layout->addWidget(makeTokenLabel(QString::number(figures.attention.size()) + u" müşteri · "_s
                                         + overviewMoneyText(figures.attentionAmount)
                                         + u" dönem tutarı"_s,
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 12,
                                      .weight = QFont::Normal,
                                      .name = u"attentionSummary"_s}));

    // With nobody waiting the summary still stands, with 0 companies and "₺0,00"; this box then
    // takes the place of the rows, as the loop below has nothing to run over.
    if (figures.attention.isEmpty()) {
        const QColor green = console_palette::color(ConsoleTone::Green);
        auto* empty = new TintBox(TintBox::Tint{withOpacity(green, 0.08)}, 14);
        empty->setObjectName(u"attentionEmpty"_s);
        auto* row = new QHBoxLayout(empty);
        row->setContentsMargins(14, 14, 14, 14);
        row->addWidget(consoleIcon(u"check_circle"_s, green, 22));
        row->addWidget(makeTokenLabel(u"Şu anda işlem bekleyen müşteri yok."_s,
                                      {.role = TokenLabel::Role::Primary, .size = 13}),
                       1);
        layout->addWidget(empty);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(kAttentionRows, figures.attention.size()); ++i) {
        // The figures hold positions, not companies, so tenants() must be the very list they were
        // worked out from. That is why the rows are built within the same show() call, and why the
        // tap handler captures only the page and not this reference.
        const TenantAdminModel& tenant = m_tenants->tenants().at(figures.attention.at(i));
        auto* item = new TappableSurface(10, 14);
        connect(item, &TappableSurface::tapped, this,
                [this] { m_context.open(SuperAdminDestinations::TenantCompanies); });
        item->setObjectName(u"attentionRow"_s);
        item->setAccessibleName(tenant.name);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        // The icon's colour and the label under the name come from the same access status, so the
        // two cannot disagree.
        const QColor status = console_status_colors::of(tenant.accessStatus);
        row->addWidget(consoleIcon(u"business"_s, status, 20, IconBacking::Circle, 38, 0.14));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(tenant.name, {.role = TokenLabel::Role::Primary,
                                                      .size = 14,
                                                      .weight = QFont::Bold,
                                                      .name = u"attentionRowName"_s}));
        texts->addWidget(makeTokenLabel(console_labels::label(tenant.accessStatus),
                                        {.role = TokenLabel::Role::Muted, .size = 12}));
        row->addLayout(texts, 1);
        // The sign is that of the company's own currency, despite the field's name. A suspended
        // company shows its amount here too, although the summary above leaves it out.
        row->addWidget(
            makeTokenLabel(overviewAmountText(tenant.calculatedTotalTl, tenant.unitPriceCurrency),
                           {.role = TokenLabel::Role::Primary,
                            .size = 14,
                            .weight = QFont::DemiBold,
                            .name = u"attentionRowAmount"_s}));
        item->setContent(content);
        layout->addWidget(item);
    }
    panel->setContent(body);
    return panel;
}

QWidget* SuperAdminOverviewPage::buildPortfolioPanel(const PlatformOverviewFigures& figures)
{
    auto* panel = new GlassSurface(20, 20);
    panel->setObjectName(u"portfolioPanel"_s);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(
        makeTokenLabel(u"Portföy dağılımı"_s,
                       {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold}));
    // Each call appends a row to the layout at once, so the order of the calls is the order on
    // screen. It captures by reference and must not outlive this function.
    const auto portfolioRow = [&](const QString& label, int count) {
        auto* row = new QHBoxLayout;
        row->addWidget(makeTokenLabel(label, {.role = TokenLabel::Role::Secondary, .size = 14}), 1);
        row->addWidget(makeTokenLabel(
            QString::number(count),
            {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::ExtraBold}));
        layout->addLayout(row);
    };
    portfolioRow(u"Velmora Bulut SaaS"_s, figures.saasCount);
    portfolioRow(u"Markaya özel kurulum"_s, figures.whiteLabelCount);
    // The text rounds while the bar below takes the exact share: 999 active of 1000 read as %100,
    // yet the bar is given 0.999.
    layout->addWidget(
        makeTokenLabel(u"Aktif müşteri oranı · %"_s + QString::number(figures.activePercent()),
                       {.role = TokenLabel::Role::Secondary,
                        .size = 13,
                        .weight = QFont::DemiBold,
                        .name = u"portfolioActiveShare"_s}));
    auto* bar = new ConsoleShareBar(10);
    bar->setObjectName(u"portfolioShareBar"_s);
    bar->setShare(figures.activeShare(), console_palette::color(ConsoleTone::Green));
    layout->addWidget(bar);
    // The one control of the page that leads to the branded installations; the tiles, the rows and
    // "Tümünü aç" open the company list.
    auto* manage = new ActionButton(u"Markalı kurulumları yönet"_s, [this] {
        m_context.open(SuperAdminDestinations::BrandedInstallations);
    });
    manage->setObjectName(u"portfolioManageBranded"_s);
    manage->setIconName(u"palette"_s);
    manage->setExpand(true);
    layout->addWidget(manage);
    // Beside a taller attention panel this one is stretched to the same height; the spare room
    // goes below the button instead of between the rows.
    layout->addStretch();
    panel->setContent(body);
    return panel;
}

// Called after each rebuild and on each resize. Until the first body is built there are no panels
// to place, which the check below covers.
void SuperAdminOverviewPage::placePanels()
{
    if (!m_panels)
        return;
    // The panels share the content's width less its margins.
    const int available = width() - 48;
    // Setting the direction it already has does nothing in QBoxLayout, so calling this for every
    // step of a resize is cheap.
    m_panels->setDirection(available >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                         : QBoxLayout::TopToBottom);
}

// A resize only turns the panels; the figures and widgets stay as they are.
void SuperAdminOverviewPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePanels();
}

void SuperAdminOverviewPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Its tints and muted colours are made for the theme they were drawn in.
    if (event->type() == QEvent::PaletteChange && m_body && m_body->body()) {
        // The data is the same, so only a cleared version makes show() build again. During a load
        // the redraw waits until the load has finished.
        m_shownVersion = 0;
        show();
    }
}

} // namespace velmora

#include "moc_super_admin_overview_page.cpp"
