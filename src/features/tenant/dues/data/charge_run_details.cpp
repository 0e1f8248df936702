/*
 * Reads a run's details for the history leniently: missing or mistyped values become empty texts,
 * zero amounts or false, so one odd line does not cost the whole list.
 */
#include "features/tenant/dues/data/charge_run_details.h"

#include <QJsonArray>
#include <QJsonValue>

namespace velmora {

namespace {

Money chargeDetailMoney(const QJsonValue& value)
{
    return Money::fromWire(value).value_or(Money());
}

} // namespace

ChargeLineState ChargeRunDetailLine::state() const
{
    // The order of the tests matters. A reversed line stays Reversed even with nothing open, and a
    // settled one is Paid before its paid amount is looked at; 40 paid with 60 open is Partial.
    if (reversed)
        return ChargeLineState::Reversed;
    if (openAmount.isZero())
        return ChargeLineState::Paid;
    if (paidAmount.sign() > 0)
        return ChargeLineState::Partial;
    return ChargeLineState::Unpaid;
}

ChargeRunDetailLine ChargeRunDetailLine::fromJson(const QJsonObject& json)
{
    return {.blockName = json.value(u"block_name").toString(),
            .unitNumber = json.value(u"unit_number").toString(),
            .amount = chargeDetailMoney(json.value(u"amount")),
            .paidAmount = chargeDetailMoney(json.value(u"paid_amount")),
            .openAmount = chargeDetailMoney(json.value(u"open_amount")),
            .reversed = json.value(u"reversed") == QJsonValue(true)};
}

ChargeRunDetails ChargeRunDetails::fromJson(const QJsonObject& json)
{
    ChargeRunDetails details;
    // An element that is not an object still becomes a line, with empty fields.
    for (const QJsonValue& line : json.value(u"lines").toArray())
        details.lines.append(ChargeRunDetailLine::fromJson(line.toObject()));
    return details;
}

} // namespace velmora
