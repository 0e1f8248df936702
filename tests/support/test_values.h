#pragma once

#include "core/money/money.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

// Values many tests write the same way. Tests of one area compile into one program (and in unity
// batches), so each of these is defined here once instead of in every file that uses it.
namespace velmora::test_values {

// A JSON null, and a key or body that is not there at all.
inline const QJsonValue kNull(QJsonValue::Null);
inline const QJsonValue kMissing(QJsonValue::Undefined);
inline const QJsonValue kNoBody(QJsonValue::Undefined);

// "Now" for records that read a missing instant as the present.
inline const QDateTime kNow(QDate(2026, 12, 14), QTime(11, 45), Qt::LocalTime);

// The demo service's two companies.
inline const QString kMarmara = QStringLiteral("t-marmara");
inline const QString kBogazici = QStringLiteral("t-bogazici");

// An amount written in kuruş: lira(125050) is ₺1.250,50.
inline Money lira(qint64 kurus)
{
    return Money::fromKurus(kurus);
}

} // namespace velmora::test_values
