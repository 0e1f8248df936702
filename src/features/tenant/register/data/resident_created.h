#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The answer to creating a person. The temporary password of a freshly opened resident
// account is shown once and never stored.
struct ResidentCreated {
    QString fullName;
    std::optional<QString> temporaryPassword;

    static ResidentCreated fromJson(const QJsonObject& json);
};

} // namespace velmora
