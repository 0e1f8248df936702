#include "features/notifications/presentation/notification_inbox_dialog.h"

#include "core/async/guarded.h"
#include "core/widgets/action_button.h"
#include "core/widgets/progress_spinner.h"
#include "core/widgets/text_button.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/notifications/presentation/notification_inbox_message.h"
#include "features/notifications/presentation/notification_preferences_dialog.h"
#include "features/notifications/presentation/notification_tile.h"
#include "features/notifications/presentation/steady_height_box.h"
#include "shared/widgets/app_modal.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The body keeps this height while it has less to show, so the dialog does not jump in size
// between the progress indicator and the entries.
constexpr int kSteadyHeight = 520;

ActionButton* headerIconButton(const QString& label, const QString& icon, const QString& name,
                               std::function<void()> action)
{
    auto* button = new ActionButton({}, std::move(action));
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

    m_markAll = new TextButton(u"Tümünü okundu yap"_s, TextButton::Tone::Accent);
    m_markAll->setObjectName(u"markAllReadButton"_s);
    m_markAll->setIconName(u"done_all"_s);
    connect(m_markAll, &TextButton::clicked, this, &NotificationInboxView::markAllRead);
    m_preferences =
        headerIconButton(u"Bildirim tercihleri"_s, u"tune"_s, u"notificationPreferencesButton"_s,
                         [this] { openPreferences(); });
    m_refresh = headerIconButton(u"Yenile"_s, u"refresh"_s, u"inboxRefreshButton"_s, [this] {
        if (m_controller)
            m_controller->refresh();
    });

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
    QList<std::pair<QString, bool>> shown;
    for (const AppNotification& entry : inbox.items)
        shown.append({entry.id, entry.isUnread()});
    shown.append({QString(), inbox.hasMore});
    if (shown == m_shownEntries)
        return;
    m_shownEntries = shown;

    auto* entries = static_cast<QVBoxLayout*>(m_list->layout());
    entries->removeWidget(m_more);
    while (QLayoutItem* item = entries->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const AppNotification& entry : inbox.items) {
        auto* tile = new NotificationTile(entry, m_list);
        connect(tile, &NotificationTile::openRequested, this, &NotificationInboxView::open);
        entries->addWidget(tile);
    }
    if (inbox.hasMore) {
        entries->addSpacing(4);
        entries->addWidget(m_more, 0, Qt::AlignHCenter);
    }
    m_more->setVisible(inbox.hasMore);
    m_more->setEnabled(true);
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

void NotificationInboxView::markAllRead()
{
    if (!m_controller)
        return;
    m_markAll->setEnabled(false);
    whenDone(
        m_controller->markAllRead(), this, [this] { m_markAll->setEnabled(true); },
        [this](std::exception_ptr) { m_markAll->setEnabled(true); });
}

void NotificationInboxView::loadMore()
{
    if (!m_controller)
        return;
    m_more->setEnabled(false);
    whenDone(
        m_controller->loadMore(), this, [this] { m_more->setEnabled(true); },
        [this](std::exception_ptr) { m_more->setEnabled(true); });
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
    return AppModal::show<bool>(context, {.icon = u"notifications"_s,
                                          .title = u"Bildirimler"_s,
                                          .subtitle = {},
                                          .body = new SteadyHeightBox(view, kSteadyHeight),
                                          .actions = {},
                                          .maxWidth = NotificationInboxView::kMaxWidth,
                                          .maxHeight = NotificationInboxView::kMaxHeight,
                                          .headerActions = view->headerActions(),
                                          .closeButton = true})
        .then([](std::optional<bool>) {});
}

} // namespace velmora
