#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A stored message template of one channel.
struct CommunicationTemplateItem {
    QString id;
    QString name;
    QString channel;
    std::optional<QString> subject;
    QString body;
    std::optional<QString> description;

    static CommunicationTemplateItem fromJson(const QJsonObject& json);
};

} // namespace velmora
