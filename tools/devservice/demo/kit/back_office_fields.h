#pragma once

#include <initializer_list>
#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace devservice {

class DemoState;
class Responder;

// The checks the back office's writes share: a broken field is a 422 list as the framework
// makes it (each check answers it itself and returns false or none), and the keys the service
// sets itself are never taken from a body.
namespace back_office_fields {

inline const QString kRecordRequired = QStringLiteral("Bu alan zorunludur.");

QJsonValue recordNull();

// A live office of the company, or 422 on `office_id`.
bool knownOffice(DemoState& state, const QString& tenantId, const QJsonValue& officeId,
                 Responder& responder);

QDate recordDay(const QJsonValue& value);

// The amounts of a body, each read or refused with 422 on its key.
std::optional<QList<qint64>> recordAmounts(const QJsonObject& body, Responder& responder);

// A paid record needs its day (not after today) and one of the three methods.
bool checkPayment(const QJsonObject& body, Responder& responder);

// Whether a live record of the company has `value` (trimmed, any case) under `key`.
bool usedValue(DemoState& state, const QString& collection, const QString& tenantId,
               const QString& key, const QString& value);

// The body's `key` when it names one of the company's records (or is null), else 422.
bool optionalOwn(DemoState& state, const QString& tenantId, const QJsonObject& body,
                 const QString& key, const QString& collection, Responder& responder);

// Each key a text of two characters at least, else 422 on the first that is not.
bool requiredTexts(const QJsonObject& body, std::initializer_list<const char*> keys,
                   Responder& responder);

// The amount under `key`, else 422 on it.
std::optional<qint64> requiredAmount(const QJsonObject& body, const QString& key,
                                     Responder& responder);

} // namespace back_office_fields
} // namespace devservice
