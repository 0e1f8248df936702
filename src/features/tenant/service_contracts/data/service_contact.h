#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A contact person at a contract's client.
struct ServiceContact {
    QString id;
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> phoneE164;
    std::optional<QString> email;
    bool isPrimary = false;

    // First and last name, without a trailing blank when there is no last name.
    QString fullName() const;

    static ServiceContact fromJson(const QJsonObject& json);
};

} // namespace velmora
