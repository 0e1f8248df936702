#include "features/super_admin/tenants/presentation/tenant_admin_page.h"

#include "core/async/guarded.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/tenant_card.h"
#include "features/super_admin/tenants/presentation/tenant_create_form.h"
#include "features/super_admin/tenants/presentation/tenant_created_dialog.h"
#include "features/super_admin/tenants/presentation/tenant_detail_page.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "features/super_admin/workspace/presentation/kit/console_state_view.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/format/shown_figure.h"
#include "shared/kit/choice_pill.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/tappable_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace palette = console_palette;

const QString kNoResultText = u"Arama veya sekme kriterlerine uygun müşteri bulunamadı."_s;

struct TenantStatusEntry {
    QStringView value;
    QStringView text;
};
constexpr std::array<TenantStatusEntry, 7> kTenantStatusEntries = {{
    {u"ALL", u"Tüm Durumlar"},
    {u"ACTIVE", u"🟢 Yalnız Aktifler"},
    {u"SAAS_MONTHLY_DUE", u"🔔 SaaS Aylık Vade (Son 7 Gün)"},
    {u"SAAS_YEARLY_DUE", u"📅 SaaS Yıllık Vade (Son 60 Gün)"},
    {u"WL_ANNUAL_DUE", u"⚙️ WL Yıllık Bakım (Son 60 Gün)"},
    {u"LOCKED", u"🔴 Kilitli / Askıda"},
    {u"PENDING", u"⚠️ Ödeme Bekleyenler"},
}};

TokenLabel* listLabel(const QString& text, TokenLabel::Role role, qreal size,
                      QFont::Weight weight = QFont::Normal, const QString& name = {})
{
    auto* label = new TokenLabel(text, role, size, weight);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A card being replaced may be the one whose press is being handled, and a palette change is
// handed to children while they are listed: it leaves the page at once and is deleted later.
void retireWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

QColor dueColour(int count, QRgb busy)
{
    return QColor::fromRgba(count == 0 ? palette::kGreen : busy);
}

} // namespace

TenantAdminPage::TenantAdminPage(const Arguments& arguments, const PageContext& context,
                                 QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
{
    setObjectName(u"tenantAdminPage"_s);
    m_stack = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    m_view = new ConsoleStateView({.icon = u"error_outline"_s,
                                   .action = u"Tekrar Dene"_s,
                                   .actionIcon = u"refresh"_s,
                                   .onAction =
                                       [this] {
                                           if (m_arguments.tenants)
                                               m_arguments.tenants->refresh();
                                       }},
                                  {.spinner = u"tenantListSpinner"_s,
                                   .panel = u"tenantListErrorPanel"_s,
                                   .text = u"tenantListError"_s,
                                   .action = u"tenantListRetry"_s});
    m_stack->addWidget(m_view);

    buildList();
    follow();
}

void TenantAdminPage::buildList()
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"tenantList"_s);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(16);
    m_figures = new QWidget;
    m_figures->setObjectName(u"tenantFigures"_s);
    auto* wrap = new WrapLayout(12);
    wrap->setContentsMargins(0, 0, 0, 0);
    m_figures->setLayout(wrap);
    layout->addWidget(m_figures);
    layout->addWidget(buildControls());
    m_grid = new CardGrid(kColumnSteps, kGridSpacing);
    m_grid->setObjectName(u"tenantGrid"_s);
    layout->addWidget(m_grid);
    m_noResult = listLabel(kNoResultText, TokenLabel::Role::Secondary, 14, QFont::Normal,
                           u"tenantListNoResult"_s);
    m_noResult->setAlignment(Qt::AlignCenter);
    m_noResult->setWordWrap(true);
    layout->addWidget(m_noResult);
    layout->addStretch();
    setTransparentScrollPage(scroll, body);
    m_list = scroll;
    m_view->showContent(m_list);
}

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
    const QStringList tabValues = {u"ALL"_s, u"SAAS"_s, u"WHITE_LABEL"_s};
    for (const QString& value : tabValues) {
        auto* tab = new ChoicePill(QString(), ChoicePill::Kind::Filter);
        tab->setObjectName(u"tenantTab-"_s + value);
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
        m_filter.searchQuery = text.trimmed();
        renderGrid();
    });
    filters->addWidget(m_search, 1);
    m_status = new QComboBox;
    m_status->setObjectName(u"tenantStatusFilter"_s);
    m_status->setAccessibleName(u"Durum"_s);
    for (const auto& entry : kTenantStatusEntries)
        m_status->addItem(entry.text.toString(), entry.value.toString());
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        setStatusFilter(index < 0 ? u"ALL"_s : m_status->itemData(index).toString());
    });
    // Sized for its items whenever they change, which they never do, rather than measured again
    // when first shown: the console builds this page ahead, and measuring the items (emoji, each
    // decoded again at every measure) was a tenth of the first switch to it.
    m_status->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filters->addWidget(m_status);
    layout->addLayout(filters);
    panel->setContent(body);
    return panel;
}

void TenantAdminPage::setArguments(const Arguments& arguments)
{
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    follow();
}

void TenantAdminPage::setShown(bool shown)
{
    if (shown && m_arguments.tenants && !m_selectedTenantId)
        m_arguments.tenants->watch();
}

void TenantAdminPage::follow()
{
    if (m_followed != m_arguments.tenants) {
        if (m_followed)
            disconnect(m_followed, nullptr, this, nullptr);
        m_followed = m_arguments.tenants;
        if (m_followed) {
            connect(m_followed, &TenantsListState::changed, this, &TenantAdminPage::redraw);
            m_followed->watch();
        }
    }
    redraw();
}

void TenantAdminPage::redraw()
{
    if (m_selectedTenantId && m_detail) {
        m_stack->setCurrentWidget(m_detail);
        return;
    }
    const TenantsListState* tenants = m_arguments.tenants;
    m_stack->setCurrentWidget(m_view);
    if (!tenants || tenants->isLoading()) {
        m_view->showLoading();
        return;
    }
    if (tenants->phase() == TenantsListState::Phase::Failed) {
        m_view->showError(u"Yönetim şirketleri yüklenirken bir hata oluştu: "_s
                          + tenantApiMessage(tenants->error()));
        return;
    }
    renderFigures();
    renderGrid();
    m_view->showContent(m_list);
}

void TenantAdminPage::renderFigures()
{
    const QList<TenantAdminModel> tenants =
        m_arguments.tenants ? m_arguments.tenants->tenants() : QList<TenantAdminModel>();
    const TenantListFigures figures = TenantListFigures::of(tenants, m_context.now());
    auto* wrap = static_cast<WrapLayout*>(m_figures->layout());
    while (QLayoutItem* item = wrap->takeAt(0)) {
        retireWidget(item->widget());
        delete item;
    }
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
        column->addWidget(new ConsoleIcon(figure.icon, figure.color, 18));
        auto* title = listLabel(figure.title, TokenLabel::Role::Secondary, 11, QFont::DemiBold);
        title->setWordWrap(true);
        column->addWidget(title);
        column->addWidget(listLabel(figure.value, TokenLabel::Role::Primary, 17, QFont::Black,
                                    figure.name + u"Value"_s));
        // At 10 px the muted grey falls under 4.5:1 on a card's glass or tint: secondary.
        auto* subtitle = listLabel(figure.subtitle, TokenLabel::Role::Secondary, 10, QFont::Normal,
                                   figure.name + u"Subtitle"_s);
        subtitle->setWordWrap(true);
        column->addWidget(subtitle);
        card->setContent(content);
        wrap->addWidget(card);
    }

    const QStringList tabTexts = {
        u"Tümü ("_s + QString::number(tenants.size()) + u")"_s,
        u"🌐 SaaS Müşterileri ("_s + QString::number(figures.saasCount) + u")"_s,
        u"🎨 White-Label ("_s + QString::number(figures.whiteLabelCount) + u")"_s,
    };
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        auto* tab = static_cast<ChoicePill*>(m_tabs.at(i));
        tab->setText(tabTexts.at(i));
        tab->setChecked(tab->property("tabValue").toString() == m_filter.serviceTab);
        tab->updateGeometry();
    }
    for (int i = 0; i < m_status->count(); ++i) {
        if (m_status->itemData(i).toString() == m_filter.statusFilter)
            m_status->setCurrentIndex(i);
    }
}

void TenantAdminPage::renderGrid()
{
    const QList<TenantAdminModel> tenants =
        m_arguments.tenants ? m_arguments.tenants->tenants() : QList<TenantAdminModel>();
    const QDateTime moment = m_context.now();
    const QList<TenantAdminModel> shown = tenant_list_rules::filtered(tenants, m_filter, moment);
    QPointer<TenantsListState> state = m_arguments.tenants;
    QList<QWidget*> cards;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString id = shown.at(i).id;
        auto* card = new TenantCard(shown.at(i), moment,
                                    {.open = [this, id] { openTenant(id); },
                                     .dismissQuotaWarning =
                                         [state, id] {
                                             // Fire and forget: the list reloads on success.
                                             if (state)
                                                 state->dismissQuotaWarning(id);
                                         }});
        cards.append(card);
    }
    m_grid->setCards(cards);
    m_grid->setVisible(!shown.isEmpty());
    m_noResult->setVisible(shown.isEmpty());
}

void TenantAdminPage::setServiceTab(const QString& tab)
{
    if (m_filter.serviceTab == tab)
        return;
    m_filter.serviceTab = tab;
    renderFigures();
    renderGrid();
}

void TenantAdminPage::setStatusFilter(const QString& status)
{
    if (m_filter.statusFilter == status)
        return;
    m_filter.statusFilter = status;
    renderFigures();
    renderGrid();
}

void TenantAdminPage::openTenant(const QString& id)
{
    m_selectedTenantId = id;
    if (m_detail) {
        m_stack->removeWidget(m_detail);
        m_detail->deleteLater();
    }
    m_detail = new TenantDetailPage(id, m_context, m_arguments.tenants, [this] { closeTenant(); });
    m_stack->addWidget(m_detail);
    m_stack->setCurrentWidget(m_detail);
}

void TenantAdminPage::openCreateTenant()
{
    if (!m_arguments.tenants)
        return;
    whenDone(
        showCreateTenantDialog(this, m_context, m_arguments.tenants, m_passwords), this,
        [this](std::optional<TenantCreationResult> created) {
            // The login is handed over only where the administrator still looks at the list.
            if (created && isVisible())
                showTenantCreatedDialog(this, m_context, *created);
        },
        [](std::exception_ptr) {});
}

void TenantAdminPage::closeTenant()
{
    m_selectedTenantId.reset();
    if (m_detail) {
        m_stack->removeWidget(m_detail);
        m_detail->deleteLater();
    }
    // A list marked stale while the company was open loads again.
    if (m_arguments.tenants)
        m_arguments.tenants->watch();
    redraw();
}

bool TenantAdminPage::listShown() const
{
    return m_stack->currentWidget() == m_view && m_view->showsContent();
}

void TenantAdminPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The cards' tints are made for the theme they were drawn in.
    if (event->type() == QEvent::PaletteChange && m_stack && listShown())
        redraw();
}

} // namespace velmora

#include "moc_tenant_admin_page.cpp"
