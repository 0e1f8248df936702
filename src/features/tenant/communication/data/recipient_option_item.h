#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A person a message can be addressed to.
struct RecipientOptionItem {
    QString id;
    QString fullName;
    std::optional<QString> email;
    std::optional<QString> phone;
    // Whether the person has an account, and so can receive app notifications.
    bool hasPanelAccount = false;

    static RecipientOptionItem fromJson(const QJsonObject& json);
};

} // namespace velmora
