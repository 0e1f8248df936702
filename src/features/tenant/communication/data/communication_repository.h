#pragma once

#include "core/network/api_request.h"
#include "core/network/company_scope.h"
#include "core/time/clock.h"
#include "features/tenant/communication/data/app_notification_delivery.h"
#include "features/tenant/communication/data/channel_setting_item.h"
#include "features/tenant/communication/data/communication_automation_item.h"
#include "features/tenant/communication/data/communication_inputs.h"
#include "features/tenant/communication/data/communication_template_item.h"
#include "features/tenant/communication/data/notification_log_item.h"
#include "features/tenant/communication/data/recipient_option_item.h"

#include <optional>
#include <QFuture>
#include <QList>

namespace velmora {

// The company's messaging: channels, templates, recipients, automatic rules, the delivery
// history and the two kinds of send. Built from the page's scope like every repository, but
// every call names the company in the `X-Tenant-ID` header, never in the query: the service's
// communication routes read it there.
class CommunicationRepository final {
public:
    explicit CommunicationRepository(CompanyScope scope, Clock clock = {});

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    QFuture<QList<ChannelSettingItem>> listChannels();
    QFuture<ChannelSettingItem> updateChannel(const ChannelUpdate& update);

    QFuture<QList<CommunicationTemplateItem>>
    listTemplates(const std::optional<QString>& channel = std::nullopt);
    QFuture<CommunicationTemplateItem> createTemplate(const TemplateDraft& draft);
    QFuture<CommunicationTemplateItem> updateTemplate(const QString& id,
                                                      const TemplateDraft& draft);
    QFuture<void> deleteTemplate(const QString& id);

    QFuture<QList<RecipientOptionItem>> listRecipients();

    QFuture<QList<CommunicationAutomationItem>> listAutomations();
    QFuture<CommunicationAutomationItem> createAutomation(const AutomationDraft& draft);
    QFuture<CommunicationAutomationItem> updateAutomation(const QString& id, bool isActive);
    QFuture<void> deleteAutomation(const QString& id);

    QFuture<QList<NotificationLogItem>> listHistory(const HistoryFilter& filter);
    QFuture<NotificationLogItem> retryMessage(const QString& id);

    // The answer is an object or none; what it says is not used.
    QFuture<void> sendManualMessage(const ManualMessage& message);
    QFuture<AppNotificationDelivery> sendAppNotification(const AppNotificationDraft& notification);

    // "qt-<µs>-<audience>": the client's prefix, the clock's now in microseconds since the epoch,
    // the audience; new for every send. An empty clock reads the system's.
    QString clientRequestId(const QString& audience) const;

private:
    HeaderList headers() const;

    CompanyScope m_scope;
    Clock m_clock;
};

} // namespace velmora
