/*
 * Builds the console's page of companies and keeps it in step with a shared TenantsListState. The
 * constructor makes the widgets once; the state's changed signal then runs show(), which redraws
 * figures and grid only for a load version not drawn yet. Tabs, figure cards, search and status
 * drop-down write to one m_filter and redraw from it, so they cannot disagree. Opening a company
 * puts a detail page on the stack; closing it drops that page and redraws the list. The state is
 * held by a QPointer and tested before use, as it may be absent.
 */
#include "features/super_admin/tenants/presentation/tenant_admin_page.h"

#include "core/async/guarded.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/tenant_card.h"
#include "features/super_admin/tenants/presentation/tenant_create_form.h"
#include "features/super_admin/tenants/presentation/tenant_created_dialog.h"
#include "features/super_admin/tenants/presentation/tenant_detail_page.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_page_body.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/format/shown_figure.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;

const QString kNoResultText = u"Arama veya sekme kriterlerine uygun müşteri bulunamadı."_s;

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and hold no copies.
struct TenantStatusEntry {
    QStringView value;
    QStringView text;
};
// The values are what m_filter.statusFilter holds, and renderFigures() compares and sets the three
// due values as literals. A value renamed here must be renamed there too, or its figure card no
// longer matches the drop-down.
constexpr std::array<TenantStatusEntry, 7> kTenantStatusEntries = {{
    {u"ALL", u"Tüm Durumlar"},
    {u"ACTIVE", u"🟢 Yalnız Aktifler"},
    {u"SAAS_MONTHLY_DUE", u"🔔 SaaS Aylık Vade (Son 7 Gün)"},
    {u"SAAS_YEARLY_DUE", u"📅 SaaS Yıllık Vade (Son 60 Gün)"},
    {u"WL_ANNUAL_DUE", u"⚙️ WL Yıllık Bakım (Son 60 Gün)"},
    {u"LOCKED", u"🔴 Kilitli / Askıda"},
    {u"PENDING", u"⚠️ Ödeme Bekleyenler"},
}};

// Nothing due is good news: a count of 0 gives green, while 1 or more gives the busy colour handed
// in, so 3 monthly dues show amber.
QColor dueColour(int count, QRgb busy)
{
    return QColor::fromRgba(count == 0 ? palette::kGreen : busy);
}

} // namespace

// The children are built before the first show(), because show() draws through m_figures, m_grid,
// m_tabs and m_status without testing them.
TenantAdminPage::TenantAdminPage(const Arguments&, const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tenants(context.find<TenantsListState>().get())
{
    setObjectName(u"tenantAdminPage"_s);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    m_frame = new TenantPageFrame(
        PageLoadPanel{.icon = u"error_outline"_s,
                      .textPrefix = u"Yönetim şirketleri yüklenirken bir hata oluştu: "_s,
                      .action = u"Tekrar Dene"_s,
                      .actionIcon = u"refresh"_s,
                      .onAction =
                          [this] {
                              // The retry button outlives the list if the state is destroyed
                              // first; the press then does nothing.
                              if (m_tenants)
                                  m_tenants->refresh();
                          },
                      .spinnerName = u"tenantListSpinner"_s,
                      .panelName = u"tenantListErrorPanel"_s,
                      .textName = u"tenantListError"_s,
                      .actionName = u"tenantListRetry"_s});
    m_frame->setContent(buildList());
    m_stack->addWidget(m_frame);

    if (m_tenants) {
        // Connected before watch(), so that a change announced from inside that call is not
        // missed. The show() at the end of the constructor covers a list that is already loaded
        // and sends no signal.
        connect(m_tenants, &TenantsListState::changed, this, &TenantAdminPage::show);
        m_tenants->watch();
    }
    show();
}

// Lays out the fixed parts from top to bottom: figures, controls, grid, no-result line. The
// figures and the grid start empty and are filled by renderFigures() and renderGrid() once there
// is data.
QWidget* TenantAdminPage::buildList()
{
    auto* body = new QWidget;
    body->setObjectName(u"tenantList"_s);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(16);
    m_figures = new QWidget;
    m_figures->setObjectName(u"tenantFigures"_s);
    // renderFigures() casts this layout back to WrapLayout without a check, so the two must change
    // together.
    auto* wrap = new WrapLayout(12);
    wrap->setContentsMargins(0, 0, 0, 0);
    m_figures->setLayout(wrap);
    layout->addWidget(m_figures);
    layout->addWidget(buildControls());
    m_grid = new CardGrid(kColumnSteps, kGridSpacing);
    m_grid->setObjectName(u"tenantGrid"_s);
    layout->addWidget(m_grid);
    m_noResult = makeTokenLabel(
        kNoResultText,
        {.role = TokenLabel::Role::Secondary, .size = 14, .name = u"tenantListNoResult"_s});
    m_noResult->setAlignment(Qt::AlignCenter);
    m_noResult->setWordWrap(true);
    layout->addWidget(m_noResult);
    layout->addStretch();
    return body;
}

// Builds the controls once and leaves the tabs without text: renderFigures() writes their
// captions, because these carry counts that change with the list.
QWidget* TenantAdminPage::buildControls()
{
    auto* panel = new GlassSurface(14, 18);
    panel->setObjectName(u"tenantControls"_s);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    // Tabs and the create button wrap on a narrow window.
    auto* tabsHost = new QWidget;
    auto* tabsRow = new WrapLayout(8);
    tabsRow->setContentsMargins(0, 0, 0, 0);
    tabsHost->setLayout(tabsRow);
    // The order is tied to tabTexts in renderFigures(), which pairs caption and tab by position. A
    // fourth value here needs a fourth caption there, or the lookup runs past the end of that
    // list.
    const QStringList tabValues = {u"ALL"_s, u"SAAS"_s, u"WHITE_LABEL"_s};
    for (const QString& value : tabValues) {
        auto* tab = new ChoicePill(QString(), ChoicePill::Kind::Filter);
        tab->setObjectName(u"tenantTab-"_s + value);
        // Read back in renderFigures() to tell which tab matches the filter. The click handler
        // keeps its own copy of the value, as the loop's reference is gone by then.
        tab->setProperty("tabValue", value);
        connect(tab, &ChoicePill::clicked, this, [this, value] { setServiceTab(value); });
        tabsRow->addWidget(tab);
        m_tabs.append(tab);
    }
    auto* create = new ActionButton(u"+ Yeni Yönetim Şirketi Oluştur"_s);
    create->setObjectName(u"tenantCreate"_s);
    create->setIconName(u"add_business"_s);
    create->setOnPressed([this] { openCreateTenant(); });
    tabsRow->addWidget(create);
    layout->addWidget(tabsHost);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(10);
    m_search =
        new AppTextField({.hint = u"Firma adı, özel marka, domain, yönetici veya telefon ara..."_s,
                          .prefixIcon = u"search"_s});
    m_search->setObjectName(u"tenantSearch"_s);
    connect(m_search, &AppTextField::changed, this, [this](const QString& text) {
        // Blanks around the text are dropped, so a query of only spaces equals an empty one. Only
        // the grid is redrawn: the figures count the whole list and do not depend on the search.
        m_filter.searchQuery = text.trimmed();
        renderGrid();
    });
    filters->addWidget(m_search, 1);
    // The kit's drop-down, as high as the search field beside it.
    m_status = new AppDropdownFormField(u"Durum"_s);
    m_status->setObjectName(u"tenantStatusFilter"_s);
    for (const auto& entry : kTenantStatusEntries)
        m_status->addOption(entry.text.toString(), entry.value.toString());
    // Set before the connection below, so the initial value cannot reach the handler while the
    // page is still being built.
    m_status->setValue(std::optional(m_filter.statusFilter));
    connect(m_status, &AppDropdownFormField::valueChosen, this, [this](const QVariant& value) {
        // No choice counts as every status.
        const QString status = value.toString();
        setStatusFilter(status.isEmpty() ? u"ALL"_s : status);
    });
    m_status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    filters->addWidget(m_status, 0, Qt::AlignTop);
    layout->addLayout(filters);
    panel->setContent(body);
    return panel;
}

// Nothing to take over: the arguments have no fields, so any two of them are equal.
void TenantAdminPage::setArguments(const Arguments&)
{
}

// Asks the state to watch again when the page returns to the screen with the list in front. With a
// company open this is left to closeTenant(), which makes the same call on the way back.
void TenantAdminPage::setShown(bool shown)
{
    if (shown && m_tenants && !m_selectedTenantId)
        m_tenants->watch();
}

// Chooses what the stack displays and draws the list if needed. Inside this class it hides
// QWidget::show(), so a plain show() call here does not make the widget visible.
void TenantAdminPage::show()
{
    // A change of the list while a company is open stops here, so it neither takes the user away
    // from the detail page nor marks the new version as drawn.
    if (m_selectedTenantId && m_detail) {
        m_stack->setCurrentWidget(m_detail);
        return;
    }
    m_stack->setCurrentWidget(m_frame);
    // Without the list the frame keeps the spinner it was built with.
    if (!m_tenants)
        return;
    const auto& load = m_tenants->load();
    // A repeated signal for version 3 after version 3 was drawn skips the rebuild and only updates
    // the frame. Setting m_shownVersion to 0 is how closeTenant() and changeEvent() force a
    // redraw, which counts on loaded data having another version.
    if (load.showsData() && load.version() != m_shownVersion) {
        m_shownVersion = load.version();
        renderFigures();
        renderGrid();
    }
    // An empty list shows its figures at 0 and the no-result line.
    m_frame->showLoad(load);
}

// Throws the figure cards away and builds them anew from the whole list, then brings tabs and
// drop-down in line with m_filter. The filter decides only what is marked as selected, not what is
// counted.
void TenantAdminPage::renderFigures()
{
    const QList<TenantAdminModel> tenants =
        m_tenants ? m_tenants->tenants() : QList<TenantAdminModel>();
    const TenantListFigures figures = TenantListFigures::of(tenants, m_context.now());
    auto* wrap = static_cast<WrapLayout*>(m_figures->layout());
    // takeAt() hands over the layout item but not its widget, so both have to be disposed of, the
    // widget first while the item can still name it.
    while (QLayoutItem* item = wrap->takeAt(0)) {
        // The card pressed may be among them, and a palette change is handed to children while
        // they are listed.
        ConsolePageBody::retire(item->widget());
        delete item;
    }
    // An empty tap marks a card that only informs; it is then not tappable either.
    struct Figure {
        QString name;
        QString icon;
        QString title;
        QString value;
        QString subtitle;
        QColor color;
        bool selected;
        std::function<void()> tap;
    };
    const QString quotaSuffix = u" Daire"_s;
    // The taps write the same values as the tabs and the drop-down, so a card is a shortcut to a
    // filter and lights up whichever control set it. The quota card turns orange from 80 percent:
    // 79 is teal, 80 is orange.
    const QList<Figure> cards = {
        {u"figureWhiteLabel"_s, u"palette"_s, u"White-Label Portföy"_s,
         QString::number(figures.whiteLabelCount) + u" Firma"_s, u"Özel Markalı Müşteri"_s,
         QColor::fromRgba(palette::kPurple), m_filter.serviceTab == u"WHITE_LABEL",
         [this] { setServiceTab(u"WHITE_LABEL"_s); }},
        {u"figureSaas"_s, u"cloud"_s, u"SaaS Bulut Portföy"_s,
         QString::number(figures.saasCount) + u" Firma"_s, u"Velmora Bulut Müşteri"_s,
         QColor::fromRgba(palette::kBlue), m_filter.serviceTab == u"SAAS",
         [this] { setServiceTab(u"SAAS"_s); }},
        {u"figureSaasUnits"_s,
         u"apartment"_s,
         u"SaaS Bağımsız Bölüm"_s,
         shownCount(figures.saasUsedUnits) + quotaSuffix,
         u"Kota: "_s + shownCount(figures.saasQuota) + quotaSuffix,
         velmoraTokens(this).accent,
         false,
         {}},
        {u"figureQuota"_s,
         u"pie_chart"_s,
         u"Kota Doluluğu"_s,
         u"%"_s + QString::number(figures.quotaPercent),
         QString::number(figures.saasNearQuota) + u" Firma %80+ Kotada"_s,
         QColor::fromRgba(figures.quotaPercent >= 80 ? palette::kOrange : palette::kTeal),
         false,
         {}},
        {u"figureSaasMonthlyDue"_s, u"notifications_active"_s, u"SaaS Aylık Vade (7G)"_s,
         QString::number(figures.saasMonthlyDue) + u" Firma"_s, u"Son 7 Günlük Süreç"_s,
         dueColour(figures.saasMonthlyDue, palette::kAmber),
         m_filter.statusFilter == u"SAAS_MONTHLY_DUE",
         [this] { setStatusFilter(u"SAAS_MONTHLY_DUE"_s); }},
        {u"figureSaasYearlyDue"_s, u"event"_s, u"SaaS Yıllık Vade (60G)"_s,
         QString::number(figures.saasYearlyDue) + u" Firma"_s, u"Son 60 Gün Öncesi"_s,
         dueColour(figures.saasYearlyDue, palette::kOrange),
         m_filter.statusFilter == u"SAAS_YEARLY_DUE",
         [this] { setStatusFilter(u"SAAS_YEARLY_DUE"_s); }},
        {u"figureWhiteLabelDue"_s, u"settings"_s, u"WL Yıllık Bakım (60G)"_s,
         QString::number(figures.whiteLabelAnnualDue) + u" Firma"_s, u"Domain/Store/Sunucu"_s,
         dueColour(figures.whiteLabelAnnualDue, palette::kPink),
         m_filter.statusFilter == u"WL_ANNUAL_DUE",
         [this] { setStatusFilter(u"WL_ANNUAL_DUE"_s); }},
    };
    for (const auto& figure : cards) {
        auto* card = new TappableSurface(12, 16);
        // The connection keeps its own copy of the callback, so it still works after the local
        // list of cards is gone.
        if (figure.tap)
            connect(card, &TappableSurface::tapped, this, figure.tap);
        card->setTappable(static_cast<bool>(figure.tap));
        card->setObjectName(figure.name);
        card->setFixedWidth(kFigureWidth);
        card->setProperty("selected", figure.selected);
        card->setProperty("accent", figure.color);
        card->setAccessibleName(figure.title + u": "_s + figure.value);
        if (figure.selected)
            card->setTint(withOpacity(figure.color, 0.15), withOpacity(figure.color, 0.8), 1.5);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(consoleIcon(figure.icon, figure.color, 18));
        auto* title = makeTokenLabel(
            figure.title,
            {.role = TokenLabel::Role::Secondary, .size = 11, .weight = QFont::DemiBold});
        title->setWordWrap(true);
        column->addWidget(title);
        column->addWidget(makeTokenLabel(figure.value, {.role = TokenLabel::Role::Primary,
                                                        .size = 17,
                                                        .weight = QFont::Black,
                                                        .name = figure.name + u"Value"_s}));
        // At 10 px the muted grey falls under 4.5:1 on a card's glass or tint: secondary.
        auto* subtitle = makeTokenLabel(
            figure.subtitle,
            {.role = TokenLabel::Role::Secondary, .size = 10, .name = figure.name + u"Subtitle"_s});
        subtitle->setWordWrap(true);
        column->addWidget(subtitle);
        card->setContent(content);
        wrap->addWidget(card);
    }

    // The counts cover the whole list whatever the filter: 12 companies, 9 of them SaaS and 3
    // white-label, give 12, 9 and 3 even while a search shows one card.
    const QStringList tabTexts = {
        u"Tümü ("_s + QString::number(tenants.size()) + u")"_s,
        u"🌐 SaaS Müşterileri ("_s + QString::number(figures.saasCount) + u")"_s,
        u"🎨 White-Label ("_s + QString::number(figures.whiteLabelCount) + u")"_s,
    };
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        // The cast holds because buildControls() puts nothing but ChoicePill objects into m_tabs.
        auto* tab = static_cast<ChoicePill*>(m_tabs.at(i));
        tab->setText(tabTexts.at(i));
        tab->setChecked(tab->property("tabValue").toString() == m_filter.serviceTab);
        // A new count can change the caption's width, for instance from 9 to 10, so the layout is
        // told to ask for the size again.
        tab->updateGeometry();
    }
    // Moves the drop-down along when a due card set the filter. If this were to signal a choice,
    // setStatusFilter() would stop at its equality test, as the filter is stored before the
    // redraw.
    m_status->setValue(std::optional(m_filter.statusFilter));
}

// Filters the list into positions and hands the grid a function that makes a card on demand. With
// shown = {0, 4, 7}, grid index 1 builds the card of tenants.at(4).
void TenantAdminPage::renderGrid()
{
    const QList<TenantAdminModel> tenants =
        m_tenants ? m_tenants->tenants() : QList<TenantAdminModel>();
    const QDateTime moment = m_context.now();
    // The list is shared with the state (no copy); the cards read it through the positions shown.
    const QList<qsizetype> shown = tenant_list_rules::passingPositions(tenants, m_filter, moment);
    QPointer<TenantsListState> state = m_tenants;
    // List, positions and moment are captured together, so they keep matching each other even if
    // the state takes in another list before the grid asks for a card.
    const auto card = [this, tenants, shown, moment, state](int index) -> QWidget* {
        const TenantAdminModel& tenant = tenants.at(shown.at(index));
        // The callbacks hold the id by value and so do not depend on the lifetime of the list
        // element.
        const QString id = tenant.id;
        const auto dismiss = [state, id] {
            // Fire and forget: the list reloads on success.
            if (state)
                state->dismissQuotaWarning(id);
        };
        return new TenantCard(
            tenant, moment,
            {.open = [this, id] { openTenant(id); }, .dismissQuotaWarning = dismiss});
    };
    // Cards only for the companies in and near sight; every card is as high as the others.
    m_grid->setItems({.count = int(shown.size()), .make = card});
    // Exactly one of grid and no-result line is visible, which holds for an empty list as well as
    // for a filter that nothing passes.
    m_grid->setVisible(!shown.isEmpty());
    m_noResult->setVisible(shown.isEmpty());
}

// Pressing the chosen tab or card again returns early, so it does not clear the filter. The status
// filter stays as it is; the two narrow the list together.
void TenantAdminPage::setServiceTab(const QString& tab)
{
    if (m_filter.serviceTab == tab)
        return;
    m_filter.serviceTab = tab;
    renderFigures();
    renderGrid();
}

// Reached from the drop-down and from the due cards. The value is stored before the redraw,
// because both render methods read it from m_filter.
void TenantAdminPage::setStatusFilter(const QString& status)
{
    if (m_filter.statusFilter == status)
        return;
    m_filter.statusFilter = status;
    renderFigures();
    renderGrid();
}

// Replaces a detail page that is still there, so at most one is in the stack. removeWidget() only
// takes the page out without destroying it, hence the separate deleteLater().
void TenantAdminPage::openTenant(const QString& id)
{
    m_selectedTenantId = id;
    if (m_detail) {
        m_stack->removeWidget(m_detail);
        m_detail->deleteLater();
    }
    // Made without a parent, as the stack takes ownership in addWidget(). The page calls
    // closeTenant() through the callback when it wants to be left.
    m_detail = new TenantDetailPage({id}, m_context, nullptr, [this] { closeTenant(); });
    m_stack->addWidget(m_detail);
    m_stack->setCurrentWidget(m_detail);
}

// Tying the continuation to this page lets it use the page's members when the dialog ends. An
// empty result or a failure ends here without the second dialog.
void TenantAdminPage::openCreateTenant()
{
    if (!m_tenants)
        return;
    whenDone(
        showCreateTenantDialog(this, m_context, m_tenants), this,
        [this](std::optional<TenantCreationResult> created) {
            // The login is handed over only where the administrator still looks at the list.
            if (created && isVisible())
                showTenantCreatedDialog(this, m_context, *created);
        },
        [](std::exception_ptr) {});
}

// The id is cleared first: m_detail stays set until the deferred deletion runs, so it is the
// missing id that makes show() choose the list. The deletion is deferred because this runs from a
// callback of the very page being closed.
void TenantAdminPage::closeTenant()
{
    m_selectedTenantId.reset();
    if (m_detail) {
        m_stack->removeWidget(m_detail);
        m_detail->deleteLater();
    }
    // A list marked stale while the company was open loads again; else it is drawn again, in
    // the theme of now.
    m_shownVersion = 0;
    // If watch() announces a change at once, that show() does the drawing and records the version,
    // and the call below finds nothing left to draw.
    if (m_tenants)
        m_tenants->watch();
    show();
}

// False while a company is open and while the frame has its content hidden.
bool TenantAdminPage::listShown() const
{
    // Shown in its frame, whether or not the page is on screen now: hidden pages take a theme
    // change too.
    return m_stack->currentWidget() == m_frame && !m_frame->content()->isHidden();
}

void TenantAdminPage::changeEvent(QEvent* event)
{
    // The base class handles the event first, so the redraw below starts from a widget that has
    // already taken the change in.
    QWidget::changeEvent(event);
    // The cards' tints are made for the theme they were drawn in.
    if (event->type() == QEvent::PaletteChange && m_stack && listShown()) {
        // Without the reset show() would find the version already drawn and keep the old colours.
        // A list hidden behind a company needs no redraw here, since closeTenant() forces one.
        m_shownVersion = 0;
        show();
    }
}

} // namespace velmora

#include "moc_tenant_admin_page.cpp"
