#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One recorded cost of an employee, as the employee file's history shows it: every key is read
// as it came and none fails the record.
struct EmployeeCostModel {
    QString costType;                   // a text, else empty
    std::optional<Money> amount;        // none when it is no amount
    std::optional<QString> paidOn;      // the payment day as the service wrote it
    std::optional<QString> periodMonth; // as sent (`sentText`)
    std::optional<QString> periodYear;
    std::optional<QString> createdAt;   // the recording moment as written, when given
    std::optional<QString> description; // when given

    static EmployeeCostModel fromJson(const QJsonObject& json);
};

} // namespace velmora
