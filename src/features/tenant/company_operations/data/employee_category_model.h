#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// A personnel category: a group the company made for its employees (security, cleaning, …).
struct EmployeeCategoryModel {
    QString id;
    QString name;

    static EmployeeCategoryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
