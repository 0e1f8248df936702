#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A company's first owner account. Whether a temporary password is outstanding is kept; the
// password itself is dropped while reading and never held by the console.
struct OwnerSummaryModel {
    QString fullName;
    QString email;
    std::optional<QString> phoneNumber;
    bool hasTemporaryPassword = false;
    bool mustChangePassword = false;
    bool isPasswordChanged = true;
    std::optional<QDateTime> temporaryPasswordIssuedAt;

    static OwnerSummaryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
