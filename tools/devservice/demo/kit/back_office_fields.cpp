/*
 * Validates the fields of back office requests against the stored records and the money rules. A
 * check that fails sends its own field error through the responder and returns false or no value,
 * so the caller must stop there without answering again. Amounts pass through the kurus helpers,
 * while references to other records are looked up by id and then matched to the company.
 */
#include "demo/kit/back_office_fields.h"

#include "demo/demo_state.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

using namespace Qt::StringLiterals;

namespace devservice::back_office_fields {

using namespace tenant_scope;

QJsonValue recordNull()
{
    return QJsonValue(QJsonValue::Null);
}

bool knownOffice(DemoState& state, const QString& tenantId, const QJsonValue& officeId,
                 Responder& responder)
{
    // A value that is not a string turns into an empty id here, so the type is tested as well as
    // the lookup.
    const auto office = state.findById(back_office_records::kOffices, officeId.toString());
    if (officeId.isString() && office && office->value(u"tenant_id").toString() == tenantId)
        return true;
    fieldError(responder, QStringLiteral("body"), QStringLiteral("office_id"),
               QStringLiteral("Ofis seçin."));
    return false;
}

// Text that is not an ISO date, or a value that is no text, gives an invalid date, so callers must
// test isValid() before comparing.
QDate recordDay(const QJsonValue& value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

std::optional<QList<qint64>> recordAmounts(const QJsonObject& body, Responder& responder)
{
    // Filled in the order net, tax, total, which callers have to rely on since the keys are not
    // returned.
    QList<qint64> amounts;
    for (const auto* key : {"net_amount", "tax_amount", "total_amount"}) {
        const QJsonValue given = body.value(QLatin1String(key));
        // This goes first because an amount beyond the limit gets its own message; the next check
        // would call it missing.
        if (kurus::refuseBeyondLimit(responder, QLatin1String(key), given))
            return std::nullopt;
        const auto amount = kurus::fromRequest(given);
        if (!amount) {
            fieldError(responder, QStringLiteral("body"), QLatin1String(key),
                       QStringLiteral("Tutar zorunludur"));
            return std::nullopt;
        }
        amounts.append(*amount);
    }
    return amounts;
}

bool checkPayment(const QJsonObject& body, Responder& responder)
{
    // An unpaid record passes whatever its day and method hold.
    if (body.value(u"payment_status").toString() != u"PAID")
        return true;
    const QDate paidOn = recordDay(body.value(u"paid_on"));
    // The bound is one day past the local date: on 10 March, 11 March passes and 12 March is
    // refused.
    if (!paidOn.isValid() || paidOn > QDate::currentDate().addDays(1)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("paid_on"),
                   QStringLiteral("Ödeme tarihi gelecekte olamaz."));
        return false;
    }
    static const QStringList methods{u"BANK_TRANSFER"_s, u"CARD"_s, u"CASH"_s};
    if (!methods.contains(body.value(u"payment_method").toString())) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("payment_method"),
                   QStringLiteral("Ödeme yöntemi seçin."));
        return false;
    }
    return true;
}

bool usedValue(DemoState& state, const QString& collection, const QString& tenantId,
               const QString& key, const QString& value)
{
    // Only the stored side is trimmed, so `value` should arrive trimmed. Archived records are
    // passed over, which frees their values for reuse.
    for (const auto& stored : state.collection(collection)) {
        const QJsonObject record = stored.toObject();
        if (record.value(u"tenant_id").toString() == tenantId
            && record.value(key).toString().trimmed().compare(value, Qt::CaseInsensitive) == 0
            && !back_office_records::isArchived(record))
            return true;
    }
    return false;
}

bool optionalOwn(DemoState& state, const QString& tenantId, const QJsonObject& body,
                 const QString& key, const QString& collection, Responder& responder)
{
    const QJsonValue id = body.value(key);
    // An absent key and an explicit null both mean that no record is linked.
    if (id.isNull() || id.isUndefined())
        return true;
    const auto record = state.findById(collection, id.toString());
    if (record && record->value(u"tenant_id").toString() == tenantId)
        return true;
    // Another company's record gets the same answer as an id that does not exist.
    fieldError(responder, u"body"_s, key, u"Kayıt bulunamadı."_s);
    return false;
}

bool requiredTexts(const QJsonObject& body, std::initializer_list<const char*> keys,
                   Responder& responder)
{
    for (const auto* key : keys) {
        // Surrounding white space does not count: " a " has length 1 and is refused.
        if (trimmed(body.value(QLatin1String(key))).size() < 2) {
            fieldError(responder, u"body"_s, QLatin1String(key), kRecordRequired);
            return false;
        }
    }
    return true;
}

std::optional<qint64> requiredAmount(const QJsonObject& body, const QString& key,
                                     Responder& responder)
{
    if (kurus::refuseBeyondLimit(responder, key, body.value(key)))
        return std::nullopt;
    const auto amount = kurus::fromRequest(body.value(key));
    if (!amount)
        fieldError(responder, u"body"_s, key, u"Tutar zorunludur"_s);
    // Empty after the field error above, which tells the caller that the request is already
    // answered.
    return amount;
}

} // namespace devservice::back_office_fields
