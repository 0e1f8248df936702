#pragma once

#include "features/notifications/data/notification_preference.h"
#include "features/notifications/data/notification_repository.h"
#include "features/notifications/domain/preference_channel.h"

#include <optional>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace velmora {

class AppButton;
class ProgressSpinner;
class SwitchRow;
class TenantErrorText;
class TextButton;

// "Bildirim tercihleri": one card per category as the service lists them, each with its e-mail,
// web, phone and Windows switch. A switch is saved on its own and stays as stored until the
// service has answered; while it is saved it is disabled. The system category's e-mail switch is
// always disabled: account-security mail cannot be turned off.
class NotificationPreferencesForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationPreferencesForm)

public:
    static constexpr int kWidth = 520;
    static constexpr QStringView kLoadFailed = u"Tercihler alınamadı. Yeniden deneyin.";
    static constexpr QStringView kSaveFailed = u"Tercih kaydedilemedi.";

    explicit NotificationPreferencesForm(NotificationRepository repository,
                                         QWidget* parent = nullptr);

    // The dialog's one footer button, owned by the dialog once it opens.
    TextButton* closeButton() const { return m_close; }
    // Loads the preferences; the form shows them, or the failure with a retry.
    void load();

    const std::optional<QList<NotificationPreference>>& preferences() const
    {
        return m_preferences;
    }
    const QSet<QString>& busyKeys() const { return m_busy; }

private:
    void showState();
    void buildCards();
    void showValues();
    void toggle(int index, PreferenceChannel channel, bool enabled);
    // The busy key of the switch of `channel` on the card of preference `index`.
    QString switchKey(int index, PreferenceChannel channel) const;

    NotificationRepository m_repository;
    std::optional<QList<NotificationPreference>> m_preferences;
    std::optional<QString> m_error;
    QSet<QString> m_busy;

    ProgressSpinner* m_spinner;
    QWidget* m_loadFailed;
    TenantErrorText* m_loadError;
    QWidget* m_loaded;
    QWidget* m_cards;
    TenantErrorText* m_saveError;
    TextButton* m_close;
    // The switches by busy key ("FINANCE:windows"; "FINANCE:windows#2" on a second card that
    // reads as the same category).
    QHash<QString, SwitchRow*> m_switches;
    // Per card, in list order: what sets its keys apart from an earlier card of its category.
    QList<QString> m_cardKeys;
    // The switch whose focus the form holds while it is saved.
    QPointer<SwitchRow> m_focusHeldFor;
    Qt::FocusReason m_heldFocusReason = Qt::OtherFocusReason;
};

// Opens the preferences over `context`'s window and loads them; the future ends when it closes.
QFuture<void> showNotificationPreferences(QWidget* context, NotificationRepository repository);

} // namespace velmora
