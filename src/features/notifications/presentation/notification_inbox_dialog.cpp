#include "features/notifications/presentation/notification_inbox_dialog.h"

#include "core/async/guarded.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/notifications/presentation/notification_inbox_message.h"
#include "features/notifications/presentation/notification_preferences_dialog.h"
#include "features/notifications/presentation/notification_tile.h"
#include "features/notifications/presentation/steady_height_box.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/text_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The body keeps this height while it has less to show, so the dialog does not jump in size
// between the progress indicator and the entries.
constexpr int kNotificationInboxDialogSteadyHeight = 520;
constexpr int kHeaderButtonFace = 44;

// The header's controls start out as the view's children: a control without a parent would
// show as a window of its own the moment it is shown, until the dialog takes it into its header.
ActionButton* headerIconButton(const QString& label, const QString& icon, const QString& name,
                               std::function<void()> action, QWidget* parent)
{
    auto* button = new ActionButton({}, std::move(action), parent);
    button->setObjectName(name);
    button->setIconName(icon);
    button->setToolTip(label);
    button->setAccessibleName(label);
    return button;
}

} // namespace

NotificationInboxView::NotificationInboxView(NotificationController& controller,
                                             PushNotificationService& notifications,
                                             QWidget* parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_notifications(notifications)
{
    setObjectName(u"notificationInbox"_s);

    m_markAll = new TextButton(u"Tümünü okundu yap"_s, TextButton::Tone::Accent, this);
    m_markAll->setObjectName(u"markAllReadButton"_s);
    m_markAll->setIconName(u"done_all"_s);
    // As tall as the icon buttons' face, so that its label stands level with their icons.
    m_markAll->setFixedHeight(kHeaderButtonFace);
    connect(m_markAll, &TextButton::clicked, this, &NotificationInboxView::markAllRead);
    m_preferences = headerIconButton(
        u"Bildirim tercihleri"_s, u"tune"_s, u"notificationPreferencesButton"_s,
        [this] { openPreferences(); }, this);
    m_refresh = headerIconButton(
        u"Yenile"_s, u"refresh"_s, u"inboxRefreshButton"_s,
        [this] {
            if (m_controller)
                m_controller->refresh();
        },
        this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_spinner = new ProgressSpinner(36, 4, this);
    m_spinner->setObjectName(u"inboxProgress"_s);
    m_spinner->setAccessibleName(u"Bildirimler yükleniyor"_s);
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);

    m_failed = new NotificationInboxMessage(
        u"cloud_off"_s, u"Bildirimler alınamadı"_s, u"Bağlantınızı kontrol edip yeniden deneyin."_s,
        [this] {
            if (m_controller)
                m_controller->refresh();
        },
        this);
    m_failed->setObjectName(u"inboxError"_s);
    column->addWidget(m_failed);

    m_empty = new NotificationInboxMessage(u"notifications_none"_s, u"Henüz bildiriminiz yok"_s,
                                           u"Yeni gelişmeler burada tarihçeli olarak görünecek."_s,
                                           {}, this);
    m_empty->setObjectName(u"inboxEmpty"_s);
    column->addWidget(m_empty);

    m_list = new QWidget(this);
    m_list->setObjectName(u"inboxEntries"_s);
    auto* entries = new QVBoxLayout(m_list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(kTileSpacing);
    column->addWidget(m_list);
    column->addStretch(1);

    m_more = new TextButton(u"Daha eski bildirimleri göster"_s, TextButton::Tone::Accent, m_list);
    m_more->setObjectName(u"loadMoreButton"_s);
    m_more->hide();
    m_more->setIconName(u"expand_more"_s);
    connect(m_more, &TextButton::clicked, this, &NotificationInboxView::loadMore);

    connect(&controller, &NotificationController::changed, this, &NotificationInboxView::showState);
    // The inbox belongs to the workspace's bell: it closes when the bell goes.
    connect(&controller, &QObject::destroyed, this, [this] { AppModal::dismiss(this); });
    showState();
}

QList<QWidget*> NotificationInboxView::headerActions() const
{
    return {m_markAll, m_preferences, m_refresh};
}

void NotificationInboxView::showState()
{
    if (!m_controller)
        return;
    const NotificationController& controller = *m_controller;
    using Status = NotificationController::Status;
    m_markAll->setVisible(controller.unreadCount() > 0);
    const bool hasEntries = controller.inbox() && !controller.inbox()->items.isEmpty();
    m_spinner->setVisible(controller.status() == Status::Loading);
    m_failed->setVisible(controller.status() == Status::Error);
    m_empty->setVisible(controller.status() == Status::Data && !hasEntries);
    m_list->setVisible(controller.status() == Status::Data && hasEntries);
    // The progress indicator sits a little way down, where the first entries will appear.
    layout()->setContentsMargins(0, m_spinner->isVisibleTo(this) ? 60 : 0, 0, 0);
    if (controller.status() == Status::Data && hasEntries)
        showEntries();
}

void NotificationInboxView::showEntries()
{
    const NotificationInbox& inbox = *m_controller->inbox();
    QHash<QString, NotificationTile*> kept;
    for (NotificationTile* tile : std::as_const(m_tiles))
        kept.insert(tile->entry().id, tile);
    const bool moreHadFocus = m_more->hasFocus();
    QList<NotificationTile*> tiles;
    NotificationTile* firstAdded = nullptr;
    for (const AppNotification& entry : inbox.items) {
        NotificationTile* tile = kept.take(entry.id);
        if (tile) {
            tile->setEntry(entry);
        } else {
            tile = new NotificationTile(entry, m_list);
            connect(tile, &NotificationTile::openRequested, this, &NotificationInboxView::open);
            tile->show();
            if (!firstAdded)
                firstAdded = tile;
        }
        tiles.append(tile);
    }
    for (NotificationTile* gone : std::as_const(kept))
        delete gone;

    auto* entries = static_cast<QVBoxLayout*>(m_list->layout());
    while (QLayoutItem* item = entries->takeAt(0))
        delete item; // the tiles and the button stay; only their places are made anew
    for (NotificationTile* tile : std::as_const(tiles))
        entries->addWidget(tile);
    if (inbox.hasMore) {
        entries->addSpacing(4);
        entries->addWidget(m_more, 0, Qt::AlignHCenter);
    }
    // Whoever paged on with the keyboard goes on at the first entry that came.
    if (moreHadFocus && firstAdded)
        firstAdded->setFocus(Qt::OtherFocusReason);
    m_more->setVisible(inbox.hasMore);
    m_tiles = std::move(tiles);
}

void NotificationInboxView::open(const AppNotification& entry)
{
    if (!m_controller || m_opening)
        return;
    m_opening = true;
    whenDone(
        m_controller->markRead(entry), this,
        [this, key = entry.actionKey] {
            m_opening = false;
            if (!isVisible())
                return; // the dialog was closed meanwhile
            AppModal::dismiss(this);
            m_notifications.dispatchAction(key);
        },
        [this](std::exception_ptr) { m_opening = false; });
}

// Neither button is disabled while its request runs: a disabled button would hand its focus on,
// and the list would jump to wherever the focus went. A second press changes nothing (the inbox
// pages once at a time; marking everything twice marks nothing more).
void NotificationInboxView::markAllRead()
{
    if (m_controller)
        m_controller->markAllRead();
}

void NotificationInboxView::loadMore()
{
    if (m_controller)
        m_controller->loadMore();
}

void NotificationInboxView::openPreferences()
{
    if (m_controller)
        showNotificationPreferences(this, m_controller->repository());
}

QFuture<void> showNotificationInbox(QWidget* context, NotificationController& controller,
                                    PushNotificationService& notifications)
{
    auto* view = new NotificationInboxView(controller, notifications);
    return AppModal::show<bool>(
               context, {.icon = u"notifications"_s,
                         .title = u"Bildirimler"_s,
                         .subtitle = {},
                         .body = new SteadyHeightBox(view, kNotificationInboxDialogSteadyHeight),
                         .actions = {},
                         .maxWidth = NotificationInboxView::kMaxWidth,
                         .maxHeight = NotificationInboxView::kMaxHeight,
                         .headerActions = view->headerActions(),
                         .closeButton = true})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_notification_inbox_dialog.cpp"
