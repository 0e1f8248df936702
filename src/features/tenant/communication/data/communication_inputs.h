#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace velmora {

// A template as its form hands it over; texts as typed (the repository trims them).
struct TemplateDraft {
    QString name = {};
    QString channel = {};
    std::optional<QString> subject = std::nullopt;
    QString body = {};
    std::optional<QString> description = std::nullopt;
};

// A new automatic rule.
struct AutomationDraft {
    QString name = {};
    QString triggerEvent = {};
    QString channel = {};
    QString templateId = {};
    int offsetDays = 0;
    QString scheduleTime = {}; // "HH:mm"
};

// Which history rows to list; "ALL" leaves a filter out, a blank search is not sent.
struct HistoryFilter {
    QString channel = QStringLiteral("ALL");
    QString status = QStringLiteral("ALL");
    std::optional<QString> search = std::nullopt;
};

// A message over e-mail, WhatsApp or SMS; its texts as the send tab made them.
struct ManualMessage {
    QString channel = {};
    std::optional<QString> customRecipientContact = std::nullopt;
    QString message = {};
    QStringList recipientIds = {}; // none sent when empty
    std::optional<QString> subject = std::nullopt;
    std::optional<QString> templateId = std::nullopt;
};

// An in-app notification to an audience (or the chosen people).
struct AppNotificationDraft {
    QString audience = {};
    bool emailCopy = false;
    QString message = {};
    QStringList recipientIds = {}; // none sent when empty
    QString severity = {};
    QString title = {};
};

// A channel's provider set-up. Only the sender's identity and what the provider needs to find
// the account travel here: no token, key or gateway address. The provider's settings go in the
// channel's configuration, each only when given.
struct ChannelUpdate {
    QString channel = {};
    QString providerName = {};
    QString senderIdentity = {};
    std::optional<QString> senderTitle = std::nullopt;   // an SMS originator
    std::optional<QString> phoneNumberId = std::nullopt; // a WhatsApp Cloud API number
};

} // namespace velmora
