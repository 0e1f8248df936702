/*
 * Lists the company's channels as cards and lets the user set up those that have a dialog. The
 * first show calls start(), which reads once; reload() hands the repository's answer to the
 * loader, whose callback runs show(). That rebuilds the cards when the loader holds a new version,
 * then passes the load state on to the tab area. A card's button opens a dialog, the dialog's
 * answer goes to save(), and a successful save calls reload(), so the cards show what the
 * repository returns and not what was typed.
 */
#include "features/tenant/communication/presentation/channel_settings_tab.h"

#include "core/async/guarded.h"
#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "features/tenant/communication/presentation/channel_setup_dialogs.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/accent_icon_tile.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A radius, doubled where the badge is made: 2 * 24 = 48.
constexpr int kChannelBadgeRadius = 24;

} // namespace

ChannelSettingsTab::ChannelSettingsTab(CommunicationRepository repository, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"channelSettingsTab"_s);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget();
    auto* column = new QVBoxLayout(m_list);
    column->setContentsMargins(4, 12, 4, 24);
    column->setSpacing(12);
    auto* heading = new TokenLabel(u"İletişim Kanalı Yapılandırmaları"_s, TokenLabel::Role::Primary,
                                   16, QFont::Bold);
    heading->setObjectName(u"channelsHeading"_s);
    column->addWidget(heading);
    auto* note = new TokenLabel(
        u"Tenant bazında bağlı servisler, gönderici kimlikleri ve entegrasyon durumları."_s,
        TokenLabel::Role::Muted, 13, QFont::Normal);
    note->setWordWrap(true);
    column->addWidget(note);
    // The cards have a layout of their own, so that showList() can empty it without touching the
    // heading, the note or the stretch below.
    m_cards = new QVBoxLayout();
    m_cards->setSpacing(12);
    column->addLayout(m_cards);
    column->addStretch(1);
    setTransparentScrollPage(scroll, m_list);
    // The whole tab is the spinner while it reads; the headings show with the cards.
    m_area = new CommunicationTabArea({.spinnerName = u"channelsLoading"_s, .content = scroll});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_area);
}

void ChannelSettingsTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void ChannelSettingsTab::start()
{
    if (m_started)
        return;
    // Set before the read and not cleared when it fails, so showing the tab again never starts a
    // second one; from here on only reload() reads.
    m_started = true;
    reload();
}

void ChannelSettingsTab::reload()
{
    m_load.start(m_repository.listChannels());
}

void ChannelSettingsTab::show()
{
    // With an unchanged version the existing card widgets stay and only the area's state is
    // brought up to date.
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        showList();
    }
    // Comes after showList(), so that the area turns to its content with the new cards already in
    // place.
    m_area->showLoad(m_load);
}

void ChannelSettingsTab::showList()
{
    // takeAt() gives up the layout item but does not delete the widget in it, so both are deleted
    // here. The rest move down after each call, hence always index 0, until null ends the loop.
    while (QLayoutItem* item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ChannelSettingItem& channel : m_load.value())
        m_cards->addWidget(makeCard(channel));
}

QWidget* ChannelSettingsTab::makeCard(const ChannelSettingItem& channel)
{
    auto* card = new GlassSurface(18, 20, m_list);
    card->setObjectName(u"channelCard"_s);
    const QString title = communication_rules::channelSettingTitle(channel.channel);
    card->setAccessibleName(title);
    auto* row = new QHBoxLayout();
    row->setSpacing(14);
    // One tone serves the icon and the faint fill behind it: positive for a configured channel,
    // neutral otherwise.
    const QColor tone = channel.isConfigured ? QColor::fromRgba(kPositiveToneRgb)
                                             : statusToneColor(this, StatusTone::neutral);
    auto* badge = new AccentIconTile(communication_rules::channelIcon(channel.channel),
                                     {2 * kChannelBadgeRadius, 0, kChannelBadgeRadius, false,
                                      /* circle */ true},
                                     card);
    badge->setTint(tone, 25 / 255.0);
    badge->setObjectName(u"channelBadge"_s);
    row->addWidget(badge, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    auto* titleLine = new QWidget(card);
    auto* titleRow = new WrapLayout(8, Qt::AlignLeft, titleLine);
    auto* titleLabel = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Bold);
    titleLabel->setObjectName(u"channelTitle"_s);
    titleRow->addWidget(titleLabel);
    auto* state = channel.isConfigured ? new StatusChip(u"✓ Bağlı"_s, StatusTone::positive)
                                       : new StatusChip(u"Yapılandırılmadı"_s, StatusTone::neutral);
    state->setObjectName(u"channelState"_s);
    titleRow->addWidget(state);
    texts->addWidget(titleLine);
    auto* detail = new TokenLabel(communication_rules::channelSettingDetail(channel),
                                  TokenLabel::Role::Muted, 12, QFont::Normal);
    detail->setObjectName(u"channelDetail"_s);
    // The detail is built from the channel's data; with Qt's automatic format, text that looks
    // like HTML would be rendered instead of shown as it is.
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    // The stretch gives the texts all spare width, which keeps the button or chip at the card's
    // far edge.
    row->addLayout(texts, 1);

    // Three outcomes: a set-up label gives a button, e-mail without one gives a fixed chip, and
    // another channel without a label gets nothing here.
    if (const auto label = communication_rules::channelSetupLabel(channel)) {
        // The handler captures the channel by value, because the parameter refers to an item of
        // the loaded list, which a later read may replace while the button still exists.
        auto* setup = new ActionButton(
            *label, [this, channel] { openSetup(channel); }, card);
        setup->setObjectName(u"channelSetup"_s);
        setup->setLook(channel.isConfigured ? ActionButton::Look::Outlined
                                            : ActionButton::Look::Filled);
        row->addWidget(setup, 0, Qt::AlignVCenter);
    } else if (channel.channel == u"EMAIL") {
        auto* managed = new StatusChip(u"Sistem Yönetimli"_s, StatusTone::neutral);
        managed->setObjectName(u"channelManaged"_s);
        row->addWidget(managed, 0, Qt::AlignVCenter);
    }
    // QLayout has no addLayout(), hence the cast. It is unchecked and relies on GlassSurface
    // having a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(card->layout())->addLayout(row);
    return card;
}

void ChannelSettingsTab::openSetup(const ChannelSettingItem& channel)
{
    QFuture<std::optional<ChannelUpdate>> dialog;
    switch (communication_rules::channelSetup(channel.channel)) {
    case communication_rules::ChannelSetup::WhatsApp:
        dialog = showWhatsAppChannelDialog(this, channel);
        break;
    case communication_rules::ChannelSetup::Sms:
        dialog = showSmsChannelDialog(this, channel);
        break;
    case communication_rules::ChannelSetup::None:
        // Leaves before whenDone(), as no dialog was opened whose answer could be awaited.
        return;
    }
    // An empty answer holds no change, so nothing is saved; an exception from the dialog is
    // dropped.
    whenDone(
        dialog, this,
        [this](const std::optional<ChannelUpdate>& update) {
            if (update)
                save(*update);
        },
        [](const std::exception_ptr&) {});
}

void ChannelSettingsTab::save(const ChannelUpdate& update)
{
    // The returned channel is not used: the whole list is read again instead. On failure no read
    // starts.
    whenDone(
        m_repository.updateChannel(update), this, [this](const ChannelSettingItem&) { reload(); },
        [](const std::exception_ptr&) {});
}

} // namespace velmora

#include "moc_channel_settings_tab.cpp"
