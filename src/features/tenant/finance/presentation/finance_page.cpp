/*
 * Shows a company's finance figures for a period, or its declared payments, in one frame with a
 * row of view buttons. The constructor builds the fixed parts and empty slots; bind then creates
 * the repository and starts the analytics load. Load updates and view switches meet in show, which
 * sets what is visible and rebuilds the figures when the load version or the view has changed. The
 * declared-payments widget exists only while its view is chosen. The debt reminder runs as a
 * separate flow with its own repository.
 */
#include "features/tenant/finance/presentation/finance_page.h"

#include "core/async/guarded.h"
#include "core/platform/pdf_view_factory.h"
#include "features/tenant/finance/presentation/accounting_basis_panel.h"
#include "features/tenant/finance/presentation/aging_panel.h"
#include "features/tenant/finance/presentation/debt_reminder_dialog.h"
#include "features/tenant/finance/presentation/finance_metric_card.h"
#include "features/tenant/finance/presentation/monthly_trend_chart.h"
#include "features/tenant/payments/presentation/declared_payments_view.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kScopeTitle = u"Yönetim şirketi ve site fonları ayrımı"_s;
const QString kScopeText =
    u"Velmora finans yapısında site aidatları ve ortak gider havuzları yönetim şirketinin kendi "
    u"cirosu değildir. Şirket geliri; sözleşmeli yönetim hizmet bedelleri ve faturalandırılan ek "
    u"hizmetlerden oluşur. Nakit akışı ve alacak yaşlandırma her iki katmanı ayrı ayrı izler."_s;

// Used when the context offers no PdfViewFactory. It creates no view, but it lets
// openDeclaredPayments dereference m_pdfViews without a check.
class NoPdfViews final : public PdfViewFactory {
public:
    QWidget* createView(const QByteArray&, QWidget*) override { return nullptr; }
};

QWidget* scopeNotice()
{
    auto* panel = new GlassSurface(16, 20);
    panel->setObjectName(u"financeScopeNotice"_s);
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addWidget(new MaterialIconView(u"info_outline"_s, 22, TokenLabel::Role::Accent, panel), 0,
                   Qt::AlignTop);
    auto* column = new QVBoxLayout();
    column->setSpacing(4);
    auto* title = new TokenLabel(kScopeTitle, TokenLabel::Role::Primary, 15, QFont::Bold, panel);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* text =
        new TokenLabel(kScopeText, TokenLabel::Role::Secondary, 13.5, QFont::Normal, panel);
    text->setObjectName(u"financeScopeText"_s);
    text->setWordWrap(true);
    column->addWidget(text);
    row->addLayout(column, 1);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
    return panel;
}

// Makes a vertical container without margins. The slots are made with it because replaceChild
// needs a widget that already has a layout.
QWidget* column(const QString& objectName)
{
    auto* widget = new QWidget();
    widget->setObjectName(objectName);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    return widget;
}

// A titled panel with its figure cards in a wrapping row.
QWidget* figureSection(const FinanceSectionSpec& spec, const FinanceAnalyticsModel& analytics)
{
    auto* cards = new QWidget();
    auto* wrap = new WrapLayout(12, Qt::AlignLeft, cards);
    for (const FinanceMetricCardSpec& card : spec.cards) {
        // card.metric is a pointer to a member of the analytics model, so the spec decides which
        // figure is read here. It defaults to null and must be set in each spec, since reading
        // through a null member pointer is undefined.
        auto* shown = new FinanceMetricCard(card.label, analytics.*card.metric, card.lowerIsBetter);
        shown->setObjectName(u"metricCard-"_s + card.label);
        wrap->addWidget(shown);
    }
    auto* section = new TenantSection(spec.title, spec.note, cards);
    section->setObjectName(u"financeSection"_s);
    return section;
}

// Builds a new body from the loaded figures. Overview gets its sections alone, CashFlow adds the
// trend chart if there are months to draw, and Aging has no sections and gets two panels instead.
// showFigures returns before calling this for DeclaredPayments.
QWidget* bodyOf(FinanceView view, const FinanceAnalyticsModel& analytics)
{
    QWidget* body = column(u"financeBody"_s);
    auto* layout = body->layout();
    for (const FinanceSectionSpec& spec : financeSections(view))
        layout->addWidget(figureSection(spec, analytics));
    if (view == FinanceView::CashFlow && !analytics.monthlyTrend.isEmpty())
        layout->addWidget(new MonthlyTrendChart(analytics.monthlyTrend));
    if (view == FinanceView::Aging) {
        auto* sites = new AgingPanel(
            u"Site ve kat maliki aidat alacakları"_s,
            u"Dairelerin gecikmiş aidat ve ortak gider borçlarının vade dilimleri."_s,
            analytics.propertyReceivableAging);
        sites->setObjectName(u"propertyAging"_s);
        layout->addWidget(sites);
        auto* services = new AgingPanel(
            u"Yönetim şirketi hizmet alacakları"_s,
            u"Yönetilen yapılardan veya müşterilerden tahsil edilmeyi bekleyen şirket faturaları."_s,
            analytics.serviceReceivableAging);
        services->setObjectName(u"serviceAging"_s);
        layout->addWidget(services);
    }
    return body;
}

// Empties the slot and then adds the child, if there is one. takeAt detaches the item without
// deleting its widget, so both are deleted here, the widget first because it is reached through
// the item. Deletion is immediate: pointers to the old widget dangle afterwards, and a widget must
// not trigger its own removal from inside one of its handlers.
void replaceChild(QWidget* slot, QWidget* child)
{
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (child)
        layout->addWidget(child);
}

} // namespace

// The period starts as the month of the context's clock, so opening the page on 15.03.2026 gives
// 01.03.2026 to 31.03.2026.
FinancePage::FinancePage(const Arguments& arguments, const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_arguments(arguments)
    , m_context(context)
    , m_period(monthOf(context.now().date()))
    , m_load(this, [this] { show(); })
    , m_pdfViews(context.find<PdfViewFactory>())
{
    if (!m_pdfViews)
        m_pdfViews = std::make_shared<NoPdfViews>();
    setObjectName(u"financePage"_s);
    m_frame = new TenantPageFrame(
        {.title = kTitle.toString(),
         .subtitle = u"Şirket sonucu, nakit akışı, yapı fonları ve bildirilen ödemeler."_s,
         .actionLabel = u"Borç hatırlat"_s,
         .actionIcon = u"notifications_active"_s,
         .onAction = [this] { startDebtReminder(); },
         .actionNeeds = ActionNeeds::Company,
         .onRefresh = [this] { reload(); }},
        this);
    m_frame->header()->actionButton()->setObjectName(u"debtReminderButton"_s);
    m_frame->addBlock(scopeNotice());

    auto* controls = new QWidget();
    controls->setObjectName(u"financeControls"_s);
    auto* wrap = new WrapLayout(10, Qt::AlignLeft, controls);
    m_periodControl = new DateRangeControl(u"Rapor dönemi"_s, m_period);
    m_periodControl->setObjectName(u"financePeriod"_s);
    connect(m_periodControl, &DateRangeControl::changed, this, &FinancePage::choosePeriod);
    wrap->addWidget(m_periodControl);
    // Buttons are stored in the order of the choices, while viewButton and show index them by
    // int(view). The choices must therefore follow the enum: Overview 0, CashFlow 1, Aging 2,
    // DeclaredPayments 3.
    for (const FinanceViewChoice& choice : financeViewChoices()) {
        auto* button = new ChoicePill(choice.label, ChoicePill::Kind::View, choice.icon);
        button->setObjectName(u"financeView-"_s + QString::number(int(choice.view)));
        // The view is captured by value because the loop's reference is gone by the time a click
        // arrives.
        connect(button, &ChoicePill::clicked, this, [this, view = choice.view] { showView(view); });
        m_viewButtons.append(button);
        wrap->addWidget(button);
    }
    m_frame->addBlock(controls);

    // The figures and the declared-payments host are siblings, so show can hide one and keep the
    // other. Inside the figures, the comparison line, the body and the notes each have a fixed
    // place and can be refilled without disturbing the order.
    QWidget* content = column(u"financeContent"_s);
    m_figures = column(u"financeFigures"_s);
    m_comparison = new TokenLabel(QString(), TokenLabel::Role::Muted, 12.5);
    m_comparison->setObjectName(u"financeComparison"_s);
    m_comparison->setWordWrap(true);
    m_figures->layout()->addWidget(m_comparison);
    m_body = column(u"financeBodySlot"_s);
    m_figures->layout()->addWidget(m_body);
    m_basisSlot = column(u"accountingBasisSlot"_s);
    m_figures->layout()->addWidget(m_basisSlot);
    content->layout()->addWidget(m_figures);
    m_declaredHost = column(u"declaredPaymentsHost"_s);
    content->layout()->addWidget(m_declaredHost);
    // Room below the last panel for the shadows to fade out.
    content->layout()->setContentsMargins(0, 0, 0, 28);
    m_frame->setContent(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Comes last because the load reports through show, which uses the buttons, slots and frame
    // created above.
    bind();
}

FinancePage::~FinancePage() = default;

void FinancePage::setArguments(const Arguments& arguments)
{
    // Equal arguments cause no new request. For another company the period and the chosen view
    // stay, and an open declared-payments widget is given the new scope instead of being rebuilt.
    if (arguments == m_arguments)
        return;
    m_arguments = arguments;
    if (m_declared)
        m_declared->setArguments({m_arguments.scope, m_paymentRedirect});
    bind();
}

void FinancePage::open(const DeclaredPaymentRedirect& record)
{
    // An empty record or the one already stored still switches to the declared payments but leaves
    // the stored redirect alone. A new record is stored before showView, because
    // openDeclaredPayments reads it from the member. If the view is already open, the record is
    // passed to the existing widget.
    const bool newRecord = record && record != m_paymentRedirect;
    if (newRecord)
        m_paymentRedirect = record;
    if (m_view != FinanceView::DeclaredPayments)
        showView(FinanceView::DeclaredPayments);
    else if (newRecord && m_declared)
        m_declared->setArguments({m_arguments.scope, m_paymentRedirect});
}

void FinancePage::bind()
{
    // The repository is tied to one company, so it is replaced here, and before analytics, which
    // dereferences it. Changes that keep the company go through loadAnalytics instead.
    m_repository.emplace(m_arguments.scope);
    m_load.startAfresh(analytics());
}

QFuture<FinancePage::Data> FinancePage::analytics()
{
    // The period is read when the request is made, so a caller must store a new one first. The
    // continuation wraps the model in Data, the type the load holds.
    return m_repository->analytics(m_period.start, m_period.end)
        .then([](FinanceAnalyticsModel analytics) { return Data{std::move(analytics)}; });
}

void FinancePage::loadAnalytics()
{
    m_load.start(analytics());
}

void FinancePage::reload()
{
    // Refresh applies to what is on screen: with the declared payments open, their widget reloads
    // and the analytics are not requested again.
    if (m_view == FinanceView::DeclaredPayments && m_declared)
        m_declared->reload();
    else
        loadAnalytics();
}

void FinancePage::showView(FinanceView view)
{
    // The order below matters: the old view is closed while m_view still names it, and the new one
    // is opened before show makes its host visible. Switching between figure views sends no
    // request; show rebuilds the body from the figures already loaded.
    if (view == m_view)
        return;
    if (m_view == FinanceView::DeclaredPayments)
        closeDeclaredPayments();
    m_view = view;
    if (m_view == FinanceView::DeclaredPayments)
        openDeclaredPayments();
    show();
}

void FinancePage::choosePeriod(const std::optional<DateRange>& period)
{
    if (!period) {
        // A period is always set here: "Tüm tarihler" leaves it as it was.
        m_periodControl->setRange(m_period);
        return;
    }
    // Stored before loadAnalytics, which builds its request from this member.
    m_period = *period;
    m_periodControl->setRange(m_period);
    loadAnalytics();
}

void FinancePage::openDeclaredPayments()
{
    // A new widget is made on each entry, with the current company and the last stored redirect,
    // so nothing the previous widget held carries over.
    m_declared = new DeclaredPaymentsView({m_arguments.scope, m_paymentRedirect}, *m_pdfViews,
                                          m_context.clock());
    m_declaredHost->layout()->addWidget(m_declared);
}

void FinancePage::closeDeclaredPayments()
{
    replaceChild(m_declaredHost, nullptr);
    // replaceChild has deleted the widget, and setArguments, open and reload test this pointer
    // before using it.
    m_declared = nullptr;
}

ChoicePill* FinancePage::viewButton(FinanceView view) const
{
    // value returns null for an index outside the list, where at would assert.
    return m_viewButtons.value(int(view));
}

void FinancePage::show()
{
    const bool declared = m_view == FinanceView::DeclaredPayments;
    for (int index = 0; index < m_viewButtons.size(); ++index)
        m_viewButtons.at(index)->setChecked(index == int(m_view));
    // The period feeds the analytics request and is not passed to the declared payments, so its
    // control is hidden there.
    m_periodControl->setVisible(!declared);
    m_declaredHost->setVisible(declared);
    // Rebuilding deletes the panels. When neither the version nor the view has changed they are
    // kept, along with a notes panel the user has expanded.
    if (m_load.version() != m_shownVersion || m_view != m_shownView) {
        m_shownVersion = m_load.version();
        m_shownView = m_view;
        showFigures();
    }
    m_figures->setVisible(!declared);
    if (declared) {
        // The review shows its own load by the same rule.
        m_frame->showContentLoad(TenantPageFrame::ContentLoad::ShownByContent);
    } else {
        m_frame->showLoad(m_load);
    }
}

void FinancePage::showFigures()
{
    // Without a loaded value there is nothing to read, and under the declared payments the figures
    // are hidden, so the slots are emptied in both cases. Going back to a figure view changes
    // m_view, which makes show fill them again from the load.
    if (!m_load.hasLoaded() || m_view == FinanceView::DeclaredPayments) {
        m_comparison->clear();
        replaceChild(m_body, nullptr);
        replaceChild(m_basisSlot, nullptr);
        return;
    }
    const FinanceAnalyticsModel& analytics = m_load.value().analytics;
    m_comparison->setText(financeComparisonText(analytics));
    replaceChild(m_body, bodyOf(m_view, analytics));
    // Taken from the same loaded value as the comparison text and the body, so all three describe
    // the same period. The new panel starts collapsed.
    replaceChild(m_basisSlot, new AccountingBasisPanel(analytics.accountingBasis));
}

void FinancePage::startDebtReminder()
{
    // The flag covers the whole flow, from the preview request until the dialog ends, so a second
    // press cannot open a second dialog. Each ending below must clear it, or the button would do
    // nothing for the rest of the page's life.
    if (m_reminding)
        return;
    m_reminding = true;
    // A repository of its own for each reminder, for the company shown when it started.
    SupportToolsRepository repository(m_arguments.scope);
    whenDone(
        repository.previewReminders(), this,
        [this, repository](const DebtReminderPreviewModel& preview) {
            // The repository was captured by value, so the send goes to the company that was
            // previewed even if setArguments changes the page's scope in between.
            whenDone(
                showDebtReminderDialog(this, repository, preview, m_context.now()), this,
                [this](std::optional<int> queued) {
                    m_reminding = false;
                    // Tests whether a result exists, not its size: leaving the dialog without
                    // sending shows no message, while a count of 0 would still show one.
                    if (queued)
                        m_context.showSnack(debtReminderQueuedText(*queued),
                                            {.kind = SnackBarKind::Success});
                },
                [this](std::exception_ptr) { m_reminding = false; });
        },
        [this](std::exception_ptr error) {
            m_reminding = false;
            // A cancelled preview request ends quietly; other errors are shown as a message.
            if (!isCancellation(error))
                m_context.showSnack(tenantApiMessage(error), {.kind = SnackBarKind::Error});
        });
}

} // namespace velmora

#include "moc_finance_page.cpp"
