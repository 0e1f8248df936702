#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// An automatic message rule: which event sends which template over which channel, and when.
struct CommunicationAutomationItem {
    QString id;
    QString name;
    QString triggerEvent;
    QString channel;
    std::optional<QString> templateName;
    QString scheduleTime; // "HH:mm"; "10:00" when the service sends none
    bool isActive = true;

    static CommunicationAutomationItem fromJson(const QJsonObject& json);
};

} // namespace velmora
