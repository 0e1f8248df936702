#pragma once

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// An employee assigned to a contract's location.
struct ServiceStaff {
    QString id;
    QString employeeId;
    QString serviceType;
    QString staffName;
    QDate startsOn;
    std::optional<QDate> endsOn;
    std::optional<QString> note;

    static ServiceStaff fromJson(const QJsonObject& json);
};

} // namespace velmora
