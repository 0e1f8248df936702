/*
 * Draws the shared health report as a header, figure tiles, infrastructure and integration cards
 * and a list of failed deliveries. SystemHealthState owns the load; its changed() signal leads to
 * show(), which rebuilds the content for a load version not drawn yet and then hands the load to
 * the frame. A retry goes through the state as well, and its reload comes back the same way.
 * m_retrying names the delivery being retried and survives a rebuild, whereas m_cards and
 * m_retryButtons belong to the content drawn last and are filled anew with it.
 */
#include "features/super_admin/health/presentation/system_health_page.h"

#include "core/async/guarded.h"
#include "features/super_admin/health/data/system_health_state.h"
#include "features/super_admin/health/domain/system_health_display.h"
#include "features/super_admin/workspace/presentation/kit/console_card_parts.h"
#include "features/super_admin/workspace/presentation/kit/console_icon.h"
#include "features/super_admin/workspace/presentation/kit/console_page_body.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/format/shown_figure.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace display = system_health_display;

// The tiles share one fixed width, so the width of the page alone decides how many fit in a row.
constexpr int kHealthMetricWidth = 220;
constexpr int kHealthSpacing = 16;
constexpr int kHealthCardGap = 12;

// A card of the report: a glass panel holding a column, its title first.
QVBoxLayout* healthCard(GlassSurface* panel, const QString& name, const QString& title)
{
    panel->setObjectName(name);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = makeTokenLabel(
        title, {.role = TokenLabel::Role::Primary, .size = 16, .weight = QFont::Bold});
    heading->setAccessibleName(title);
    layout->addWidget(heading);
    panel->setContent(body);
    // The layout belongs to the body widget now inside the panel; callers append their rows to it
    // and must not delete it.
    return layout;
}

QColor healthColor(ConsoleTone tone)
{
    return console_palette::color(tone);
}

} // namespace

// A context without the state leaves m_health null. The page is still built, and the methods that
// use the state check for that first.
SystemHealthPage::SystemHealthPage(const Arguments&, const PageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_health(context.find<SystemHealthState>().get())
{
    setObjectName(u"systemHealthPage"_s);
    // The panel's action takes the same refresh() as the button in the header, which is out of
    // reach when the first load fails because no content has been built.
    m_frame = new TenantPageFrame(PageLoadPanel{.icon = u"monitor_heart"_s,
                                                .iconSize = 48,
                                                .title = u"Sistem sağlık bilgileri alınamadı"_s,
                                                .action = u"Tekrar dene"_s,
                                                .actionIcon = u"refresh"_s,
                                                .onAction = [this] { refresh(); },
                                                .spinnerName = u"healthSpinner"_s,
                                                .panelName = u"healthError"_s,
                                                .titleName = u"healthErrorTitle"_s,
                                                .textName = u"healthErrorText"_s,
                                                .actionName = u"healthTryAgain"_s},
                                  this);
    m_body = new ConsolePageBody;
    m_body->setObjectName(u"healthContent"_s);
    m_frame->setContent(m_body);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    if (m_health) {
        // Connected before watch(), so a change signalled while the load starts is not missed.
        connect(m_health, &SystemHealthState::changed, this, &SystemHealthPage::show);
        m_health->watch();
    }
    // If another page has already loaded the report, watch() does nothing and no signal comes, so
    // the first drawing is asked for here.
    show();
}

// Nothing on the page depends on its arguments, so new ones leave it as it is.
void SystemHealthPage::setArguments(const Arguments&)
{
}

void SystemHealthPage::setShown(bool shown)
{
    // Once the state has started, watch() does nothing, so coming back to the page keeps the
    // report and sends no request.
    if (shown && m_health)
        m_health->watch();
}

void SystemHealthPage::refresh()
{
    // The returned future can be dropped, since both the progress and a failure of the load arrive
    // through changed().
    if (m_health)
        m_health->refresh();
}

// Hides QWidget::show(): called on this class, it draws the state of the load and does not make
// the widget visible.
void SystemHealthPage::show()
{
    // Without the report the frame keeps the spinner it was built with.
    if (!m_health)
        return;
    const auto& load = m_health->load();
    // changed() can come more than once for the same report. Comparing versions avoids a rebuild
    // that would throw away widgets the user may be working with.
    if (load.showsData() && load.value() && load.version() != m_shownVersion) {
        m_shownVersion = load.version();
        // Emptied before the build, because buildFailures() appends the new buttons during it;
        // clearing afterwards would lose them.
        m_retryButtons.clear();
        m_body->setBody(buildContent(*load.value()));
        // The new card row starts out stacked and a rebuild need not cause a resize event, so its
        // direction is set here.
        placeCards();
        // The reload after a retry can draw new buttons while m_retrying is still set. They take
        // over the disabled or spinning look here.
        updateRetryButtons();
    }
    // Runs on each change, also when nothing was rebuilt, because the spinner and the error panel
    // are the frame's to show.
    m_frame->showLoad(load);
}

QWidget* SystemHealthPage::buildContent(const SystemHealthModel& report)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kSideMargin, 16, kSideMargin, 28);
    layout->setSpacing(kHealthSpacing);
    layout->addWidget(buildHeader(report));
    layout->addWidget(buildMetrics(report));

    auto* cards = new QWidget;
    cards->setObjectName(u"healthCards"_s);
    // Kept as a member so that placeCards() can turn the row later without building the cards
    // again.
    m_cards = new QBoxLayout(QBoxLayout::TopToBottom, cards);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(kHealthCardGap);
    // Side by side the cards share the width 3 to 2, as far as their minimum widths allow: 1012
    // pixels less the gap of 12 give 600 and 400. The top alignment keeps the shorter card from
    // being stretched to the height of the other.
    m_cards->addWidget(buildInfrastructure(report), 3, Qt::AlignTop);
    m_cards->addWidget(buildIntegrations(report), 2, Qt::AlignTop);
    layout->addWidget(cards);

    layout->addWidget(buildFailures(report));
    // Takes up spare height, so that on a tall page the sections stay together at the top.
    layout->addStretch();
    return body;
}

QWidget* SystemHealthPage::buildHeader(const SystemHealthModel& report)
{
    // Colour and title both come from the report's own status. The components are not consulted,
    // so a red component row can stand below a green header.
    const display::HealthTone tone = display::toneOf(report.status);
    auto* panel = new GlassSurface(18, 20);
    panel->setObjectName(u"healthHeader"_s);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    auto* icon =
        consoleIcon(u"monitor_heart"_s, healthColor(tone.tone), 26, IconBacking::Square, 48, 0.14);
    icon->setObjectName(u"healthStatusIcon"_s);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = makeTokenLabel(tone.title, {.role = TokenLabel::Role::Primary,
                                              .size = 20,
                                              .weight = QFont::Black,
                                              .name = u"healthTitle"_s});
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* identity =
        makeTokenLabel(display::identityLine(report), {.role = TokenLabel::Role::Secondary,
                                                       .size = 13,
                                                       .weight = QFont::Normal,
                                                       .name = u"healthIdentity"_s});
    // Service, version and environment are texts of any length from the report; wrapping lets the
    // line grow downwards instead of widening the header.
    identity->setWordWrap(true);
    texts->addWidget(identity);
    row->addLayout(texts, 1);
    auto* uptime = makeTokenLabel(display::uptimeText(report.uptimeSeconds),
                                  {.role = TokenLabel::Role::Primary,
                                   .size = 14,
                                   .weight = QFont::DemiBold,
                                   .name = u"healthUptime"_s});
    // The label shows a bare figure such as "3 gün" (259200 seconds), which says little when read
    // aloud without the words in front.
    uptime->setAccessibleName(u"Çalışma süresi: "_s + uptime->text());
    row->addWidget(uptime, 0, Qt::AlignVCenter);
    // The pull of a touch list, as a button.
    auto* reload = new ActionButton({}, [this] { refresh(); });
    reload->setObjectName(u"healthRefresh"_s);
    reload->setIconName(u"refresh"_s);
    reload->setLook(ActionButton::Look::Text);
    reload->setToolTip(u"Yenile"_s);
    // The button has an icon and no text, so its name for assistive tools must be given
    // separately.
    reload->setAccessibleName(u"Yenile"_s);
    row->addWidget(reload, 0, Qt::AlignVCenter);
    panel->setContent(body);
    return panel;
}

QWidget* SystemHealthPage::buildMetrics(const SystemHealthModel& report)
{
    auto* area = new QWidget;
    area->setObjectName(u"healthMetrics"_s);
    auto* wrap = new WrapLayout(12);
    wrap->setContentsMargins(0, 0, 0, 0);
    area->setLayout(wrap);
    const VelmoraTokens& tokens = velmoraTokens(this);
    // The table decides which tiles exist: a figure the report adds beyond it is not shown, and
    // one the report lacks appears as 0.
    for (const display::HealthMetric& metric : display::metrics()) {
        const qint64 value = report.metric(metric.key);
        const QString shown = shownCount(value);
        auto* tile = new GlassSurface(16, 18);
        // Carries the key, as in "healthMetric_failed_emails", so that a single tile can be found
        // by name.
        tile->setObjectName(u"healthMetric_"_s + metric.key);
        tile->setFixedWidth(kHealthMetricWidth);
        tile->setAccessibleName(metric.label + u": "_s + shown);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        // Not the brand's accent: that is red too, and red here means failed e-mails.
        const QColor color = display::isAlarming(metric, value) ? healthColor(ConsoleTone::Red)
                                                                : tokens.textSecondary;
        auto* icon = consoleIcon(metric.icon, color, 22);
        icon->setObjectName(u"healthMetricIcon_"_s + metric.key);
        column->addWidget(icon, 0, Qt::AlignLeft);
        column->addWidget(makeTokenLabel(shown, {.role = TokenLabel::Role::Primary,
                                                 .size = 26,
                                                 .weight = QFont::Black,
                                                 .name = u"healthMetricValue_"_s + metric.key}));
        column->addWidget(
            makeTokenLabel(metric.label, {.role = TokenLabel::Role::Secondary, .size = 12}));
        tile->setContent(content);
        wrap->addWidget(tile);
    }
    return area;
}

QWidget* SystemHealthPage::buildInfrastructure(const SystemHealthModel& report)
{
    auto* panel = new GlassSurface(20, 20);
    QVBoxLayout* layout = healthCard(panel, u"healthInfrastructure"_s, u"Altyapı bileşenleri"_s);
    // Rows follow the order of the report. Without components the card still shows its title, the
    // divider and the migration revision.
    for (const HealthComponentModel& component : report.components) {
        auto* row = new QWidget;
        row->setObjectName(u"healthComponentRow"_s);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(12);
        // There are just two looks, so "unknown" is as red as an outright failure. The status
        // itself is given only in the row's accessible name.
        auto* icon = component.isHealthy()
                         ? consoleIcon(u"check_circle"_s, healthColor(ConsoleTone::Green), 22)
                         : consoleIcon(u"error"_s, healthColor(ConsoleTone::Red), 22);
        icon->setObjectName(u"healthComponentIcon"_s);
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(makeTokenLabel(component.name, {.role = TokenLabel::Role::Primary,
                                                         .size = 14,
                                                         .weight = QFont::DemiBold,
                                                         .name = u"healthComponentName"_s}));
        // A missing detail was read as an empty text; skipping it saves the row a blank second
        // line.
        if (!component.detail.isEmpty()) {
            auto* detail =
                makeTokenLabel(component.detail, {.role = TokenLabel::Role::Secondary, .size = 12});
            detail->setWordWrap(true);
            texts->addWidget(detail);
        }
        line->addLayout(texts, 1);
        // Tests whether a latency was reported, not its value, so a latency of 0 still gets its
        // label.
        if (component.latencyMs) {
            line->addWidget(makeTokenLabel(display::latencyText(*component.latencyMs),
                                           {.role = TokenLabel::Role::Secondary,
                                            .size = 13,
                                            .weight = QFont::DemiBold,
                                            .name = u"healthComponentLatency"_s}));
        }
        row->setAccessibleName(component.name + u": "_s + component.status);
        layout->addWidget(row);
    }
    layout->addWidget(console_card::divider());
    auto* migration = new QHBoxLayout;
    migration->setSpacing(12);
    migration->addWidget(consoleIcon(u"schema"_s, QColor(), 22), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        makeTokenLabel(u"Migration revizyonu"_s,
                       {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::DemiBold}));
    // The fallback stands in for a missing revision only and says that it could not be read.
    auto* revision = makeTokenLabel(report.migrationRevision.value_or(u"Okunamadı"_s),
                                    {.role = TokenLabel::Role::Secondary,
                                     .size = 12,
                                     .weight = QFont::Normal,
                                     .name = u"healthMigration"_s});
    // Lets the revision be marked with the mouse and copied.
    revision->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(revision);
    migration->addLayout(texts, 1);
    layout->addLayout(migration);
    return panel;
}

QWidget* SystemHealthPage::buildIntegrations(const SystemHealthModel& report)
{
    auto* panel = new GlassSurface(20, 20);
    QVBoxLayout* layout = healthCard(panel, u"healthIntegrations"_s, u"Entegrasyon durumu"_s);
    const VelmoraTokens& tokens = velmoraTokens(this);
    // Rows come from the table and not from the report, so an integration the report leaves out is
    // still listed, and looks the same as one that is switched off.
    for (const display::HealthIntegration& integration : display::integrations()) {
        const bool ready = report.isConfigured(integration.key);
        auto* row = new QWidget;
        row->setObjectName(u"healthIntegration_"_s + integration.key);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(12);
        auto* icon = consoleIcon(ready ? u"toggle_on"_s : u"toggle_off"_s,
                                 ready ? healthColor(ConsoleTone::Green) : tokens.textMuted, 24);
        icon->setObjectName(u"healthIntegrationIcon"_s);
        line->addWidget(icon);
        line->addWidget(
            makeTokenLabel(integration.label, {.role = TokenLabel::Role::Primary, .size = 14}), 1);
        // Used for the label and for the accessible name below, which keeps the two in step.
        const QString state = ready ? u"Hazır"_s : u"Kapalı"_s;
        line->addWidget(makeTokenLabel(state, {.role = TokenLabel::Role::Secondary,
                                               .size = 13,
                                               .weight = QFont::DemiBold,
                                               .name = u"healthIntegrationState"_s}));
        row->setAccessibleName(integration.label + u": "_s + state);
        layout->addWidget(row);
    }
    return panel;
}

QWidget* SystemHealthPage::buildFailures(const SystemHealthModel& report)
{
    auto* panel = new GlassSurface(20, 20);
    QVBoxLayout* layout = healthCard(panel, u"healthFailures"_s, u"Bildirim teslim sorunları"_s);
    auto* note = makeTokenLabel(u"Geçici hatalar otomatik denenir; deneme sınırını aşan kayıtlar "
                                u"buradan kontrollü biçimde yeniden kuyruğa alınabilir."_s,
                                {.role = TokenLabel::Role::Secondary, .size = 12});
    note->setWordWrap(true);
    layout->addWidget(note);
    // The early return leaves m_retryButtons empty, as show() cleared it, so the update that
    // follows finds no button to change.
    if (report.notificationFailures.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(consoleIcon(u"check_circle"_s, healthColor(ConsoleTone::Green), 22));
        row->addWidget(
            makeTokenLabel(u"Başarısız bildirim teslimi yok"_s, {.role = TokenLabel::Role::Primary,
                                                                 .size = 14,
                                                                 .weight = QFont::Normal,
                                                                 .name = u"healthNoFailures"_s}),
            1);
        layout->addLayout(row);
        return panel;
    }
    for (const NotificationFailureModel& failure : report.notificationFailures) {
        auto* row = new QWidget;
        row->setObjectName(u"healthFailureRow"_s);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(12);
        // The icon follows the status while the button further down follows the channel. A dead
        // delivery on another channel is therefore red without a button, and an e-mail still
        // waiting for its next try is orange with one.
        auto* icon = failure.isDeadLetter()
                         ? consoleIcon(u"error"_s, healthColor(ConsoleTone::Red), 22)
                         : consoleIcon(u"schedule_send"_s, healthColor(ConsoleTone::Orange), 22);
        icon->setObjectName(u"healthFailureIcon"_s);
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = makeTokenLabel(failure.title, {.role = TokenLabel::Role::Primary,
                                                     .size = 14,
                                                     .weight = QFont::DemiBold,
                                                     .name = u"healthFailureTitle"_s});
        title->setWordWrap(true);
        texts->addWidget(title);
        auto* detail =
            makeTokenLabel(display::failureDetail(failure), {.role = TokenLabel::Role::Secondary,
                                                             .size = 12,
                                                             .weight = QFont::Normal,
                                                             .name = u"healthFailureDetail"_s});
        detail->setWordWrap(true);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        if (failure.canRetry()) {
            auto* retryButton = new ActionButton;
            retryButton->setObjectName(u"healthRetry"_s);
            // updateRetryButtons() compares this property with m_retrying to find the row that
            // spins.
            retryButton->setProperty("deliveryId", failure.id);
            retryButton->setIconName(u"replay"_s);
            retryButton->setLook(ActionButton::Look::Text);
            retryButton->setToolTip(u"Yeniden kuyruğa al"_s);
            retryButton->setAccessibleName(u"Yeniden kuyruğa al: "_s + failure.title);
            // The id is copied into the action, because `failure` refers to an entry of the report
            // being drawn and is not to be relied on once a reload has replaced that report.
            retryButton->setOnPressed([this, id = failure.id] { retry(id); });
            m_retryButtons.append(retryButton);
            line->addWidget(retryButton, 0, Qt::AlignVCenter);
        }
        row->setAccessibleName(failure.title + u", "_s + display::failureDetail(failure));
        layout->addWidget(row);
    }
    return panel;
}

// Works out each button's look from m_retrying alone, so the same call serves at the start of a
// retry, at its end and after a rebuild.
void SystemHealthPage::updateRetryButtons()
{
    // The buttons keep their actions (one may be running its own right now); a retry running
    // disables them all and spins on its own row.
    const bool running = !m_retrying.isEmpty();
    for (const QPointer<ActionButton>& button : std::as_const(m_retryButtons)) {
        // A button deleted along with earlier content turns its QPointer null.
        if (!button)
            continue;
        // While "b" is being retried, the buttons of "a", "b" and "c" are all disabled and only
        // that of "b" spins.
        button->setLoading(running && button->property("deliveryId").toString() == m_retrying);
        button->setEnabled(!running);
    }
}

// The id is taken by value, so it stays valid even if the button whose action passed it is deleted
// during the call.
void SystemHealthPage::retry(QString deliveryId)
{
    // One retry at a time: m_retrying holds a single id, and a second call would overwrite it and
    // free the buttons too early.
    if (!m_health || !m_retrying.isEmpty())
        return;
    // Set ahead of the request, so the buttons are already disabled when it goes out.
    m_retrying = deliveryId;
    updateRetryButtons();
    // Success is reported once the state's reload has ended too, even if that reload failed; the
    // second handler is for a retry that itself failed.
    whenDone(
        m_health->retryDelivery(deliveryId), this,
        [this] {
            m_context.showSnack(u"Teslim yeniden kuyruğa alındı."_s,
                                {.kind = SnackBarKind::Success, .durationMs = 4000});
            // Must come before the update, which reads m_retrying to decide whether the buttons
            // are free again.
            m_retrying.clear();
            updateRetryButtons();
        },
        [this](const std::exception_ptr&) {
            m_context.showSnack(u"Teslim yeniden kuyruğa alınamadı."_s,
                                {.kind = SnackBarKind::Error, .durationMs = 4000});
            // Nothing is reloaded after a failed retry, so the same buttons stay on screen and
            // have to be released here for another try.
            m_retrying.clear();
            updateRetryButtons();
        });
}

void SystemHealthPage::placeCards()
{
    // Resize events arrive before the first report has been drawn, when there is no card row yet.
    if (!m_cards)
        return;
    // The list's width less its margins (a scroll bar may take a little of it).
    const int available = width() - 2 * kSideMargin;
    // At exactly kSideBySideWidth the cards already stand next to each other.
    m_cards->setDirection(available >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                        : QBoxLayout::TopToBottom);
}

void SystemHealthPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the direction of the card row changes, so resizing neither rebuilds the content nor
    // disturbs a running retry.
    placeCards();
}

void SystemHealthPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Its tints and muted colours are made for the theme they were drawn in.
    if (event->type() == QEvent::PaletteChange && m_body && m_body->body()) {
        // Forgetting the drawn version makes show() build the same report again in the new
        // colours, without a request. If the load has no data to show at that moment, nothing is
        // built and the next report is drawn in the new theme anyway.
        m_shownVersion = 0;
        show();
    }
}

} // namespace velmora

#include "moc_system_health_page.cpp"
