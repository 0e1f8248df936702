#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A bank account to which residents pay, for one property or, naming none, for all.
struct BankAccountModel {
    QString id;
    std::optional<QString> propertyId;
    std::optional<QString> propertyName;
    QString bankName;
    QString accountHolder;
    QString iban; // as received
    std::optional<QString> description;
    int displayOrder = 0;
    bool isActive = true;

    // The IBAN in groups of four characters as received (spaces count), the last possibly
    // shorter, joined by single spaces.
    QString formattedIban() const;

    static BankAccountModel fromJson(const QJsonObject& json);
};

} // namespace velmora
