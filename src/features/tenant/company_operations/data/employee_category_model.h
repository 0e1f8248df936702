#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A personnel category: a group the company made for its employees (security, cleaning, …).
struct EmployeeCategoryModel {
    QString id;
    QString name; // empty when the service sends none

    // One category: its id a text that is not empty (a category without one names nothing an
    // employee could carry), its name a text when sent.
    static EmployeeCategoryModel fromJson(const QJsonObject& json);
    // The categories of a list answer, read one by one as they came: one that cannot be read is
    // left out, so that no chip or choice stands for nothing and the others still list. An
    // element that is no object fails the answer, as any list of records does.
    static QList<EmployeeCategoryModel> listFromJson(const QJsonArray& categories);
};

} // namespace velmora
