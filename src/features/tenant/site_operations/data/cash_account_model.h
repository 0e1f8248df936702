#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// A cash account of the company's cash book, to which a collection can be booked.
struct CashAccountModel {
    QString id;
    QString name;

    static CashAccountModel fromJson(const QJsonObject& json);
};

} // namespace velmora
