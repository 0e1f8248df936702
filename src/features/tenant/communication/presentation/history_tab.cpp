/*
 * Shows message deliveries as a scrolled list of cards under a search field, two filter dropdowns
 * and a refresh button. The controls all end in load(), which reads the repository with the shared
 * m_filter and hands the result to m_load. m_load calls back into show(), which rebuilds the cards
 * when the data's version has moved and then gives the load's state to the tab area. Nothing is
 * read before the first show or an explicit call. Retrying a message goes to the repository and
 * reads the list again once that succeeds.
 */
#include "features/tenant/communication/presentation/history_tab.h"

#include "core/async/guarded.h"
#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/elided_label_spec.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The first string of each pair goes into m_filter.channel unchanged; the second is only shown.
// Picking "E-posta" filters by "EMAIL". The order here is the order in the dropdown.
constexpr WireLabel kHistoryChannelFilters[] = {
    {u"ALL", u"Tüm Kanallar"},
    {u"EMAIL", u"E-posta"},
    {u"WHATSAPP", u"WhatsApp"},
    {u"SMS", u"SMS"},
};

constexpr WireLabel kHistoryStatusFilters[] = {
    {u"ALL", u"Tüm Durumlar"},
    {u"SENT", u"Gönderilenler"},
    {u"QUEUED", u"Kuyruktakiler"},
    {u"FAILED", u"Hatalılar"},
};

} // namespace

// Builds and connects the controls but reads nothing; showEvent() or start() does that.
HistoryTab::HistoryTab(CommunicationRepository repository, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_load(this, [this] { show(); })
    , m_list(8)
{
    setObjectName(u"historyTab"_s);
    m_list.list()->setObjectName(u"historyRows"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 12, 4, 0);
    column->setSpacing(12);

    auto* top = new QWidget();
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(10);
    m_search = new AppTextField({.label = u"Arama"_s,
                                 .hint = u"Alıcı veya iletişim bilgisi ara..."_s,
                                 .prefixIcon = u"search"_s});
    m_search->setObjectName(u"historySearchField"_s);
    m_search->setMinimumWidth(180);
    // The search runs on submit, not at each keystroke. Text typed but not submitted is still
    // picked up by the next refresh or filter choice, as those go through reload() too.
    connect(m_search, &AppTextField::submitted, this, [this] { reload(); });
    topRow->addWidget(m_search, 1);
    m_channel = new AppDropdownFormField(u"Kanal"_s);
    m_channel->setObjectName(u"historyChannelField"_s);
    for (const WireLabel& entry : kHistoryChannelFilters)
        m_channel->addOption(entry.label.toString(), entry.wire.toString());
    // Taken from m_filter rather than written out, so the dropdown shows what the first read will
    // filter by.
    m_channel->setValue(std::optional<QString>(m_filter.channel));
    m_channel->setMinimumWidth(170);
    connect(m_channel, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseChannel(value.toString()); });
    topRow->addWidget(m_channel);
    m_status = new AppDropdownFormField(u"Durum"_s);
    m_status->setObjectName(u"historyStatusField"_s);
    for (const WireLabel& entry : kHistoryStatusFilters)
        m_status->addOption(entry.label.toString(), entry.wire.toString());
    m_status->setValue(std::optional<QString>(m_filter.status));
    m_status->setMinimumWidth(170);
    connect(m_status, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseStatus(value.toString()); });
    topRow->addWidget(m_status);
    // The button has only an icon, so the tooltip and the accessible name are what tell users its
    // purpose.
    auto* refresh = new TextButton(QString(), TextButton::Tone::Accent);
    refresh->setObjectName(u"historyRefresh"_s);
    refresh->setIconName(u"refresh"_s);
    refresh->setToolTip(u"Yenile"_s);
    refresh->setAccessibleName(u"Yenile"_s);
    connect(refresh, &TextButton::clicked, this, [this] { reload(); });
    topRow->addWidget(refresh);
    column->addWidget(top);

    auto* empty = TenantEmptyState::plain(QString(), u"Kayıt bulunamadı."_s);
    empty->setObjectName(u"historyEmpty"_s);
    // The area owns the scroll area from here on, while m_list keeps plain pointers to it and the
    // grid for later setItems() calls.
    m_area = new CommunicationTabArea(
        {.spinnerName = u"historyLoading"_s, .content = m_list.scrollArea(), .empty = empty});
    column->addWidget(m_area, 1);
}

// Runs at every show, also when the user comes back to the tab; the guard in start() keeps that
// from reading again.
void HistoryTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void HistoryTab::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

// Public, so the choice may not come from the dropdown: the value is written back to keep field
// and filter in step.
void HistoryTab::chooseChannel(const QString& channel)
{
    m_filter.channel = channel;
    m_channel->setValue(std::optional<QString>(channel));
    reload();
}

void HistoryTab::chooseStatus(const QString& status)
{
    m_filter.status = status;
    m_status->setValue(std::optional<QString>(status));
    reload();
}

// A blank search becomes no search at all: "  Ali " is sent as "Ali", while "   " gives nullopt.
void HistoryTab::reload()
{
    const QString search = m_search->text().trimmed();
    m_filter.search = search.isEmpty() ? std::nullopt : std::optional<QString>(search);
    load();
}

// Uses m_filter as it stands and leaves the search field alone, so the reload after a retry does
// not apply half-typed text. Setting m_started here also keeps a later first show from reading a
// second time.
void HistoryTab::load()
{
    m_started = true;
    m_load.start(m_repository.listHistory(m_filter));
}

// The version check keeps the cards when only the loading state has changed. The area is told in
// either case, and after the list is filled, so it never switches to content that is still to be
// replaced.
void HistoryTab::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showList();
    }
    m_area->showLoad(m_load);
}

void HistoryTab::showList()
{
    // Rows only for the messages in and near sight.
    const QList<NotificationLogItem> rows = m_load.value();
    // The grid asks for cards after this method has returned, when m_load may already hold another
    // list. The lambda therefore keeps its own copy, so each index fits the count given here;
    // QList shares its data, which makes the copy cheap.
    m_list.setItems({.count = int(rows.size()),
                     .make = [this, rows](int index) { return makeRow(rows.at(index)); }});
}

QWidget* HistoryTab::makeRow(const NotificationLogItem& row)
{
    auto* card = new GlassSurface(14, 16);
    card->setObjectName(u"historyRow"_s);
    auto* line = new QHBoxLayout();
    line->setSpacing(12);
    auto* channel = new TokenLabel(row.channel, TokenLabel::Role::Accent, 12, QFont::Bold);
    channel->setObjectName(u"historyChannel"_s);
    // The word comes from the service; plain text keeps QLabel from reading it as markup.
    channel->setTextFormat(Qt::PlainText);
    channel->setMinimumWidth(72);
    line->addWidget(channel);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    // A missing name and an empty one are treated alike: the title is then the contact.
    const QString title = row.recipientName && !row.recipientName->isEmpty() ? *row.recipientName
                                                                             : row.recipientContact;
    texts->addWidget(makeElidedLabel(title, {.role = TokenLabel::Role::Primary,
                                             .size = 14,
                                             .weight = QFont::Bold,
                                             .name = u"historyRecipient"_s,
                                             .wholeTextTip = true}));
    // Subject "Aidat" and message "Son gün" give "Aidat · Son gün"; without a subject the message
    // stands alone, with no leading separator.
    const QString message = row.subject && !row.subject->isEmpty()
                                ? *row.subject + u" · "_s + row.message
                                : row.message;
    texts->addWidget(makeElidedLabel(message, {.role = TokenLabel::Role::Secondary,
                                               .size = 13,
                                               .name = u"historyMessage"_s,
                                               .wholeTextTip = true}));
    line->addLayout(texts, 1);
    auto* time =
        new TokenLabel(formatDayTime(row.createdAt), TokenLabel::Role::Muted, 11, QFont::Normal);
    time->setObjectName(u"historyTime"_s);
    line->addWidget(time);
    const auto badge = communication_rules::deliveryStatusBadge(row.status);
    auto* chip = new StatusChip(badge.label, QColor::fromRgba(badge.pillArgb));
    chip->setObjectName(u"historyStatus"_s);
    line->addWidget(chip);
    if (communication_rules::canRetryDelivery(row.status)) {
        auto* retryButton = new TextButton(QString(), TextButton::Tone::Accent, card);
        retryButton->setObjectName(u"historyRetry"_s);
        retryButton->setIconName(u"replay"_s);
        retryButton->setToolTip(u"Tekrar Kuyruğa Al"_s);
        retryButton->setAccessibleName(u"Tekrar Kuyruğa Al"_s);
        // The id is copied because `row` is a reference that need not outlive this call, while the
        // click comes later.
        connect(retryButton, &TextButton::clicked, this, [this, id = row.id] { retry(id); });
        line->addWidget(retryButton);
    }
    // The cast is unchecked and relies on GlassSurface having a vertical box layout. Adding the
    // line here also gives its widgets the card as their parent.
    static_cast<QVBoxLayout*>(card->layout())->addLayout(line);
    return card;
}

// Only a success reads the list again, with the filter last used. A failure is dropped without a
// message and leaves the rows as they are.
void HistoryTab::retry(const QString& id)
{
    whenDone(
        m_repository.retryMessage(id), this, [this](const NotificationLogItem&) { load(); },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_history_tab.cpp"
